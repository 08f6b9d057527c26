#pragma once

#include "Classes/services.hpp"
#include "platform/data/value.hpp"

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zr::spare {

// A jigsaw grid of the earlier start-up: columns, rows, the tab allowance added to each cell and the scale
// of a piece in the tray.
struct OldGridSize {
    std::string label;
    int x = 0, y = 0;
    double node = 0, lscalex = 0;
    bool operator==(const OldGridSize&) const = default;
};

extern const std::array<OldGridSize, 5> size_conf;

// The stored form of a size: the whole record, as the earlier size menu saves it.
Value stored_size(const OldGridSize& size);
// The size a stored value names: a whole record of the right form, or the label of a row (the form the
// live start-up stores); anything else gives the first row.
OldGridSize read_size(const Value& stored);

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
