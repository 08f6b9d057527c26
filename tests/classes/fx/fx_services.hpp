#pragma once

#include "Classes/services.hpp"
#include "platform/text/fonts.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace zr::testing {

// The services a class sees, over the baked pictures and sounds of the build folder, with silent sound
// and a preference folder of each test's own.
struct FxServices {
    explicit FxServices(float width = 865, float height = 486.4f, std::uint64_t seed = 7);

    void step(Ms time)
    {
        const Ms end = engine.now() + time;
        while (engine.now() < end) audio.advance(kStep), engine.step();
    }
    std::size_t heard(const std::string& file_part)
    {
        std::size_t n = 0;
        for (const audio::Heard& h : audio.heard()) n += h.file.find(file_part) != std::string::npos;
        return n;
    }

    std::filesystem::path scratch;
    Engine engine;
    audio::Audio audio{audio::Output::silent};
    ResourceFailures failures;
    Resources resources;
    Preferences prefs;
    std::optional<text::Fonts> fonts;
    PictureCache pictures;
    Links links;
    WallClock clock;
    SystemBars bars;
    SoundControls sound_controls{audio, engine.tweens, resources, prefs};
    Localization localization{resources, "Ziroza"};
    BackButton backbutton{engine.timers, [] {}};
    Director director{engine.scenes, bars, "Scenes.landing"};
    Analytics analytics;
    Ads ads;
    Overlays overlays;
    DeviceInfo device;
    Utils utils;
    EasingX easingx{engine};
    Settings settings;
    Services services;
};

// Nodes under a node, itself excluded.
std::size_t descendants(const Node& node);

}  // namespace zr::testing
