/*
 * Turns stored preferences and the device's language into the settings of one run. Reading starts
 * from defaults and overwrites only what a stored value supports, so an empty store still gives a
 * complete result. The grid lookup and the locale table serve that reading, and the speech folder
 * is worked out last because it depends on the language chosen. The install time is written
 * separately, straight to the preferences.
 */
#include "common/settings.hpp"

#include "platform/data/resources.hpp"

#include <functional>

namespace zr {

// The pointer leads into the constant size list, so it stays valid for the run and the caller must
// not free it. Labels must match exactly; an unknown one gives null.
const GridSize* grid_size(const std::string& label)
{
    for (const GridSize& g : possible_sizes) {
        if (g.label == label) return &g;
    }
    return nullptr;
}

const std::vector<LocaleRow>& locale_table()
{
    static const std::vector<LocaleRow> rows{
        {"en", "English", "English"},
        {"af", "Afrikaans", "Afrikaans"},
        {"ar", "Arabic", "العربية"},
        {"zh", "Chinese", "中国的"},
        {"da", "Danish", "Dansk"},
        {"nl", "Dutch", "Nederlands"},
        {"fil", "Filipino", "Filipino"},
        {"fi", "Finnish", "Suomi"},
        {"fr", "French", "Français"},
        {"de", "German", "Deutsch"},
        {"el", "Greek", "ελληνικά"},
        {"hi", "Hindi", "हिन्दी"},
        {"id", "Indonesian", "Bahasa Indonesia"},
        {"it", "Italian", "Italiano"},
        {"ja", "Japanese", "にほんご"},
        {"ko", "Korean", "한국의"},
        {"mk", "Macedonian", "Македонски"},
        {"ms", "Malay", "هاس ملايو"},
        {"no", "Norwegian", "Norsk"},
        {"pl", "Polish", "Polski"},
        {"pt", "Portuguese", "Português"},
        {"ru", "Russian", "Русский"},
        {"sr", "Serbian", "Српски"},
        {"es", "Spanish", "Español"},
        {"th", "Thai", "ไทย"},
        {"tr", "Turkish", "Türk"},
        {"uk", "Ukrainian", "Український"},
        {"vi", "Vietnamese", "Việtnam"},
    };
    return rows;
}

// For "French" this gives "Assets/Ziroza/sounds/Speech/French/". The closing slash lets a file
// name be appended directly.
std::string Settings::speech_path(const std::string& language)
{
    return std::string("Assets/") + current_teheme + "/sounds/Speech/" + language + "/";
}

Settings Settings::read(const Preferences& prefs, const std::string& device_language,
                        const std::function<bool(const std::string&)>& offered)
{
    Settings s;
    bool* switches[] = {&s.config.music,  &s.config.sound,    &s.config.overlay,
                        &s.config.border, &s.config.autosnap, &s.config.hint};
    const char* names[] = {"music", "sound", "overlay", "border", "autosnap", "hint"};
    for (std::size_t i = 0; i < std::size(names); ++i) {
        // The sound switches are stored as "on"/"off", the jigsaw's as booleans; either reads.
        const Value v = prefs.get(names[i]);
        // A value that is neither boolean nor text leaves the switch at its default of true, and
        // any text but "off" turns it on.
        if (auto b = v.as_bool()) *switches[i] = *b;
        if (auto t = v.as_text()) *switches[i] = *t != "off";
    }
    // The jigsaw settings store the chosen grid under "ssize"; an older key is read too. Anything that
    // names no size gives the first.
    for (const char* key : {"ssize", "selected_size"}) {
        const Value stored = prefs.get(key);
        // The earlier start-up stores the whole grid record; its label names the size.
        auto label = stored.as_text();
        if (!label) label = stored.at("label").as_text();
        if (label) {
            // The search stops only at a label that names a known size, so an unknown label under
            // the first key still lets the older key decide.
            if (const GridSize* g = grid_size(*label)) {
                s.selected_size = *g;
                break;
            }
        }
    }
    if (prefs.get("dificulty").as_text() == std::optional<std::string>("hard")) s.dificulty = "hard";
    s.music = prefs.get("music").as_text();

    const auto stored = prefs.get("language").as_text();
    // Without an `offered` function no stored language is accepted. The stored name, folder kind
    // and speech path are then ignored too, as they belong to that language.
    if (stored && offered && offered(*stored)) {
        s.language = *stored;
        s.language_name = prefs.get("language_name").as_text().value_or(*stored);
        s.lang_dir = prefs.get("lang_dir").as_text() == std::optional<std::string>("temp")
                         ? LangDir::temporary
                         : LangDir::resources;
        // A stored speech path is used only when it stays inside its folder.
        if (auto path = prefs.get("lang_path").as_text(); path && clean_resource_path(*path))
            s.lang_path = *path;
    } else {
        // Codes are compared whole, so one with a region added matches no row. With no match the
        // English defaults stay.
        for (const LocaleRow& row : locale_table()) {
            if (device_language == row.code) {
                s.language = row.language;
                s.language_name = row.language_name;
            }
        }
    }
    // Covers both a path never stored and one refused above.
    if (s.lang_path.empty()) s.lang_path = speech_path(s.language);
    return s;
}

void remember_day_of_install(Preferences& prefs, std::int64_t now_seconds)
{
    // Only a missing value is filled, so later starts keep the first time.
    if (prefs.get("day_of_install").kind() == Value::Kind::nothing) {
        prefs.set("day_of_install", Value(static_cast<double>(now_seconds)));
    }
}

}  // namespace zr
