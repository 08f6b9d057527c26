/*
 * Lists a language's cheers by name and builds the path of a randomly numbered object sound.
 */
#include "common/cheers.hpp"

#include "platform/data/property_list.hpp"

namespace zr {

std::optional<std::vector<std::string>> get_random_cheer(Settings& settings, const Resources& resources)
{
    // Written before the lookup, so the settings keep the new path even when the function goes on
    // to return nothing.
    settings.lang_path = Settings::speech_path(settings.language);
    const Root root = settings.lang_dir == LangDir::temporary ? Root::cache : Root::resources;
    const auto file = resources.find(settings.lang_path + "cheer/data.plist", root);
    if (!file) return std::nullopt;
    const auto entries = read_dictionary(*file);
    if (!entries) return std::nullopt;
    std::vector<std::string> names;
    names.reserve(entries->size());
    // Only the keys are used; the entries' values are ignored.
    for (const PlistEntry& e : *entries) names.push_back(e.key);
    return names;
}

int get_dino_sound(Random& random)
{
    return random.between(1, 18);
}

std::string dino_sound_path(Random& random)
{
    return std::string("Assets/") + current_teheme + "/sounds/Sounds/" +
           std::to_string(get_dino_sound(random)) + ".mp3";
}

}  // namespace zr
