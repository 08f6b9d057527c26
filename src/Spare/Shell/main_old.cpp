/*
 * Turns stored preferences and the device's language into the state the app starts with.
 * `run_old_startup` gathers it in an `OldStartup`, filling gaps with defaults, and passes the
 * language and difficulty on to the shared settings before the localization is built. The methods
 * of `OldStartup` work on that result: the cheer lookup needs its speech folder, and the house
 * advert check its install time.
 */
#include "Spare/Shell/main_old.hpp"

#include "platform/data/property_list.hpp"

#include <utility>

namespace zr::spare {
namespace {

// Each device code leads to the language's English name, which becomes `language` and part of the
// speech path, and then to the name stored as `language_name`.
constexpr std::array<std::pair<const char*, std::pair<const char*, const char*>>, 28> kLocales{{
    {"en", {"English", "English"}},
    {"af", {"Afrikaans", "Afrikaans"}},
    {"ar", {"Arabic", "العربية"}},
    {"zh", {"Chinese", "中国的"}},
    {"da", {"Danish", "Dansk"}},
    {"nl", {"Dutch", "Nederlands"}},
    {"fil", {"Filipino", "Filipino"}},
    {"fi", {"Finnish", "Suomi"}},
    {"fr", {"French", "Français"}},
    {"de", {"German", "Deutsch"}},
    {"el", {"Greek", "ελληνικά"}},
    {"hi", {"Hindi", "हिन्दी"}},
    {"id", {"Indonesian", "Bahasa Indonesia"}},
    {"it", {"Italian", "Italiano"}},
    {"ja", {"Japanese", "にほんご"}},
    {"ko", {"Korean", "한국의"}},
    {"mk", {"Macedonian", "Македонски"}},
    {"ms", {"Malay", "هاس ملايو"}},
    {"no", {"Norwegian", "Norsk"}},
    {"pl", {"Polish", "Polski"}},
    {"pt", {"Portuguese", "Português"}},
    {"ru", {"Russian", "Русский"}},
    {"sr", {"Serbian", "Српски"}},
    {"es", {"Spanish", "Español"}},
    {"th", {"Thai", "ไทย"}},
    {"tr", {"Turkish", "Türk"}},
    {"uk", {"Ukrainian", "Український"}},
    {"vi", {"Vietnamese", "Việtnam"}},
}};

}  // namespace

std::optional<std::vector<std::string>> OldStartup::get_random_cheer() const
{
    // The parts of the name are simply joined, so `lang_path` must end in a slash, as the default
    // built at startup does.
    const std::filesystem::path file = lang_dir / (lang_path + "cheer/data.plist");
    std::error_code error;
    // With an error code the check does not throw; a path that cannot be examined counts as
    // missing.
    if (!std::filesystem::exists(file, error)) return std::nullopt;
    const auto entries = read_dictionary(file);
    if (!entries) return std::nullopt;
    std::vector<std::string> keys;
    // Only the keys are wanted. An empty dictionary gives an empty list, while a missing or
    // unreadable file gives no list.
    for (const PlistEntry& entry : *entries) keys.push_back(entry.key);
    return keys;
}

bool OldStartup::can_show_interstitial()
{
    // The question itself moves the counter, so ask once per occasion. Starting from 0, the
    // answers run false, true, false, true.
    interstitial_counter = (interstitial_counter + 1) % 2;
    return interstitial_counter == 0;
}

bool OldStartup::can_show_house_ad(std::int64_t now) const
{
    // Divided as doubles so that part of a wait counts: one and a half waits give 1.5 and pass,
    // where whole numbers would give 1 and fail. Exactly one wait is not enough.
    return static_cast<double>(now - install_time) / static_cast<double>(kHouseAdWait) > 1;
}

OldStartup run_old_startup(Services& services, const OldStartupPlaces& places)
{
    Preferences& prefs = services.preference;
    OldStartup out;
    services.bars.set_immersive();
    for (const char* key : {"music", "sound", "overlay", "border", "autosnap", "hint"}) {
        const Value stored = prefs.get(key);
        // A switch that was never stored counts as on. The default goes only into the result, not
        // back into the preferences.
        out.config[key] = stored.is_nothing() ? Value(true) : stored;
    }
    out.selected_size = read_size(prefs.get("selected_size"));

    services.sound_controls.prepare_effect(interface_effects());

    out.music = prefs.get("music").as_text();
    const auto language = prefs.get("language").as_text();
    const auto language_name = prefs.get("language_name").as_text();
    const auto lang_dir = prefs.get("lang_dir").as_text();
    const auto lang_path = prefs.get("lang_path").as_text();
    if (prefs.get("dificulty").as_text() == std::optional<std::string>("hard")) out.dificulty = "hard";
    log("startup", "music " + out.music.value_or("nil"));
    // Only the stored word "off" silences the music; with nothing stored it plays.
    if (out.music == std::optional<std::string>("off")) {
        services.sound_controls.stop_music();
    } else {
        services.sound_controls.play_music(std::string("Assets/") + current_teheme + "/sounds/music.mp3");
    }
    out.sound = "on";

    if (language) {
        out.language = *language;
        // A language stored without its display name is shown under its own name.
        out.language_name = language_name.value_or(*language);
    } else {
        // English stands unless a code matches in full: "de" gives German and Deutsch, while a
        // longer form such as "de-DE" matches no entry.
        out.language = out.language_name = "English";
        for (const auto& [code, names] : kLocales) {
            if (places.device_language == code) {
                out.language = names.first;
                out.language_name = names.second;
            }
        }
    }
    // The stored value is a marker, not a path: "temp" picks the temporary folder, and anything
    // else, or nothing, the resources.
    out.lang_dir = lang_dir == std::optional<std::string>("temp") ? places.temp_dir : places.resource_dir;
    // A stored path wins over the one built from the language, which for German ends in
    // "sounds/Speech/German/".
    out.lang_path = lang_path
                        ? *lang_path
                        : std::string("Assets/") + current_teheme + "/sounds/Speech/" + out.language + "/";

    // The app's screens read these: give them the language and difficulty chosen here.
    services.settings.language = out.language;
    services.settings.language_name = out.language_name;
    services.settings.dificulty = out.dificulty;
    services.localization.construct(out.language);
    services.analytics.logEvent("app_level", "start");

    if (const auto installed = prefs.get("day_of_install").as_number()) {
        // Seconds since 1970 fit a 64-bit count with room to spare; anything stored beyond reads as 0.
        out.install_time = *installed >= 0 && *installed < 1e17 ? static_cast<std::int64_t>(*installed) : 0;
    } else {
        out.install_time = services.clock.seconds();
        // Written only when no number is stored, so later starts keep the first day. A double
        // holds whole seconds exactly up to 2^53.
        prefs.set("day_of_install", Value(static_cast<double>(out.install_time)));
    }
    return out;
}

}  // namespace zr::spare
