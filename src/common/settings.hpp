#pragma once

#include "platform/data/preferences.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zr {

// The jigsaw's switches and the app's sound switches, true when never stored.
struct Config {
    bool music = true, sound = true, overlay = true, border = true, autosnap = true, hint = true;
};

// One jigsaw grid: columns, rows, the tab allowance added to each cell, and the tray's piece scale. The
// allowance need not be whole: the earlier size list has one of 27.5.
struct GridSize {
    std::string label;
    int x, y;
    float node;
    float lscalex;
};

inline const std::array<GridSize, 4> possible_sizes{
    GridSize{"3x3", 3, 3, 30, 0.35f}, GridSize{"4x3", 4, 3, 30, 0.45f}, GridSize{"4x4", 4, 4, 25, 0.45f},
    GridSize{"5x4", 5, 4, 25, 0.5f}};
const GridSize* grid_size(const std::string& label);

// Where a language's cheer list is looked for.
enum class LangDir { resources, temporary };

// A row of the device-locale table: the code the platform reports, the English name, the native name.
struct LocaleRow {
    const char* code;
    const char* language;
    const char* language_name;
};
const std::vector<LocaleRow>& locale_table();

inline constexpr const char* current_teheme = "Ziroza";
inline constexpr const char* first_file = "pufferfish.mp3";
inline constexpr std::array<const char*, 10> colors{"8229b0", "00d000", "d70000", "f13bd6", "05bdd8",
                                                    "1515e0", "e1e10f", "f56606", "5f3408", "040404"};

// The settings of a run, read from the preferences at start-up and changed only by their owners.
struct Settings {
    Config config;
    float loffsetx = 0, yoffset = 10, lscalex = 0.65f;  // the jigsaw board recomputes these
    GridSize selected_size = possible_sizes[0];
    std::string dificulty = "easy";
    std::optional<std::string> music;  // "on", "off" or never stored; only "off" silences
    std::string sound = "on";
    std::string language = "English";
    std::string language_name = "English";
    LangDir lang_dir = LangDir::resources;
    std::string lang_path;
    // The scene of the home card chosen last in this run (not stored): home reopens on its page.
    std::optional<std::string> _G_LAST_SCENE;

    // `offered` says whether the language list offers an English name: a stored language it does not offer
    // counts as not stored, since the name goes into file paths.
    static Settings read(const Preferences& prefs, const std::string& device_language,
                         const std::function<bool(const std::string&)>& offered);
    // The speech folder of a language in the resources.
    static std::string speech_path(const std::string& language);
};

// Stores the time of the first start, once.
void remember_day_of_install(Preferences& prefs, std::int64_t now_seconds);

}  // namespace zr
