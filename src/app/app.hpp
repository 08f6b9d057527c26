#pragma once

#include "Classes/Util/Overlay.hpp"
#include "Classes/services.hpp"
#include "app/scenes.hpp"
#include "app/screen_metrics.hpp"
#include "platform/audio/audio.hpp"
#include "platform/data/log.hpp"
#include "platform/data/preferences.hpp"
#include "platform/data/resources.hpp"
#include "platform/data/user_folders.hpp"
#include "platform/display/picture_data.hpp"
#include "platform/display/text.hpp"
#include "platform/engine.hpp"
#include "platform/system/device.hpp"
#include "platform/text/fonts.hpp"

#include <any>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace zr {

struct AppOptions {
    int screen_width = 1280;
    int screen_height = 720;
    std::uint64_t seed = 1;
    std::optional<std::filesystem::path> data_dir;  // the user's data folder, else the usual one
    std::optional<std::string> locale;              // the device's language code, else the system's
    std::filesystem::path resources;                // the folder that holds Assets/ and common/
    std::optional<std::int64_t> wall_seconds;       // a fixed wall clock, for tests and the driver
    bool sound_device = true;                       // false plays silently, with the same timing
};

// Everything that lasts for a run: the engine, the platform's services and the app's own. A test starts a
// fresh app in a line; the window and the driver both drive one.
class App {
public:
    explicit App(const AppOptions& options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    const AppOptions& options() const { return options_; }
    const ScreenMetrics& metrics() const { return metrics_; }

    // The start-up sequence: services, settings, sounds, music, language, then the home scene.
    void start();

    // One fixed step; nothing moves while the app is suspended.
    void step();
    // The earliest time a step has something to do, and what; none while suspended, or while the screen
    // stands still until some input comes (music plays on by itself).
    std::optional<Due> next_due() const;
    // Moves the clocks on by whole steps in which nothing is due, as if they had been stepped.
    void idle(std::int64_t steps);
    void suspend();
    void resume();
    bool suspended() const { return suspended_; }

    // The back key pressed and released; when nothing handles it the app quits.
    void back();
    bool quit_requested() const { return quit_; }
    void request_quit() { quit_ = true; }

    // Jumps to a scene through the director, as the driver and tests do; false for an unknown name.
    bool open(const std::string& scene, std::optional<SceneParams> params = std::nullopt);

    // Pixels a content unit covers on this screen; it chooses pictures' high-resolution twins.
    float pixel_scale() const { return metrics_.scale; }
    // How much of a picture's twin on each side its GPU copy keeps on this display.
    float gpu_share(float twin_scale) const;
    TextContext text() const { return {.fonts = fonts ? &*fonts : nullptr, .pixel_scale = pixel_scale()}; }

    AppOptions options_;
    ScreenMetrics metrics_;
    UserFolders folders;
    ResourceFailures failures;
    Resources resources;
    Preferences prefs;
    std::optional<text::Fonts> fonts;
    PictureCache pictures;
    audio::Audio audio;
    DeviceInfo device;
    WallClock wall_clock;
    Links links;
    SystemBars bars;
    Engine engine;
    Settings settings;
    SoundControls sound_controls;
    Localization localization;
    BackButton backbutton;
    Director director;
    Analytics analytics;
    Ads ads;
    Overlays overlays;
    Utils utils;
    EasingX easingx;
    Services services;

private:
    bool suspended_ = false;
    bool quit_ = false;
    std::string settled_scene_;    // the scene that stood at the end of the last step
    int steps_to_hand_back_ = -1;  // until memory freed since the last scene change goes back; -1: none due
};

}  // namespace zr
