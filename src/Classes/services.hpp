#pragma once

#include "Classes/Util/Overlay.hpp"
#include "Classes/Util/director.hpp"
#include "Classes/utils.hpp"
#include "common/comp_analytics.hpp"
#include "common/comp_backbutton.hpp"
#include "common/comp_device.hpp"
#include "common/comp_easingx.hpp"
#include "common/comp_localization.hpp"
#include "common/comp_sound_control.hpp"
#include "common/settings.hpp"
#include "platform/audio/audio.hpp"
#include "platform/data/log.hpp"
#include "platform/data/preferences.hpp"
#include "platform/data/resources.hpp"
#include "platform/display/picture_data.hpp"
#include "platform/display/text.hpp"
#include "platform/engine.hpp"
#include "platform/system/device.hpp"

namespace zr {

// Screen metrics that layouts read: the visible content size (margins included), the configured content
// area of the formulas, the shape, and the widgets' scale.
//
// Two different middles: the content centre (cX, cY) is the middle of the configured area, which sits at
// the top left of the visible one, so it lies left of (or above) W / 2 and H / 2 whenever the screen is
// wider (or taller) than that area. A layout that says "the centre" means cX and cY; one that says half
// the width means W / 2.
struct Layout {
    float W = 0, H = 0;         // visible content width and height: the whole screen in content units
    float nominal_width = 0;    // the configured area: the formulas' long side
    float nominal_height = 0;   // the configured area: the formulas' short side
    std::string aspect = "sq";  // "wi" above 1.5
    float globalScale = 1.25f;
    double aspectRatio = 1.7;

    // The content centre, the middle of the configured area.
    float cX() const { return nominal_width / 2; }
    float cY() const { return nominal_height / 2; }
};

// What every screen and class reaches: the engine, the platform's services and the app's own. One per run,
// owned by the app.
struct Services {
    Engine& engine;
    audio::Audio& audio;
    Resources& resources;
    Preferences& preference;
    PictureCache& pictures;
    TextContext text;
    ResourceFailures& failures;
    Links& links;
    WallClock& clock;
    SystemBars& bars;
    SoundControls& sound_controls;
    Localization& localization;
    BackButton& backbutton;
    Director& director;
    Analytics& analytics;
    Ads& ads;
    Overlays& overlays;
    Utils& utils;
    EasingX& easingx;
    DeviceFlags device;
    Settings& settings;
    Layout layout;
};

}  // namespace zr
