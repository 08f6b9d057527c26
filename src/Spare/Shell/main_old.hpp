#pragma once

#include "Classes/services.hpp"
#include "Spare/Jigsaw/old_sizes.hpp"
#include "platform/data/value.hpp"

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zr::spare {

// Where the earlier start-up looks: the device's language code and the two base folders of the speech.
struct OldStartupPlaces {
    std::string device_language;
    std::filesystem::path resource_dir;
    std::filesystem::path temp_dir;
};

// What the earlier start-up leaves behind for a run.
struct OldStartup {
    std::map<std::string, Value> config;  // music, sound, overlay, border, autosnap, hint
    OldGridSize selected_size;
    float loffsetx = 0, roffsetx = 0, yoffset = 10, lscalex = 0.65f;
    std::optional<std::string> music;
    std::string sound = "on";
    std::string dificulty = "easy";
    std::string language, language_name;
    std::filesystem::path lang_dir;
    std::string lang_path;
    std::int64_t install_time = 0;
    int interstitial_counter = -1;

    // The keys of the current language's cheer list in file order; nothing when it has none.
    std::optional<std::vector<std::string>> get_random_cheer() const;
    // Yes on every other call, starting with yes.
    bool can_show_interstitial();
    // Yes once more than two days have passed since the first run.
    bool can_show_house_ad(std::int64_t now) const;
};

// Runs the earlier start-up on the app's services: reads the stored settings, registers its sounds, starts
// or stops the music, loads the words of its language and records the install time. It hands its language
// and difficulty to the app's settings, so the screens it opens find what they need. It opens no scene.
OldStartup run_old_startup(Services& services, const OldStartupPlaces& places);

inline constexpr std::int64_t kHouseAdWait = 172800;  // seconds

}  // namespace zr::spare
