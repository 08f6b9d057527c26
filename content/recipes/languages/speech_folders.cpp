// Each language's speech folder: its word list, its cheer list with the spoken cheers, and the marker
// sound by which the app knows the folder is there; beside them the language list and the titles.
#include "bake/recipe.hpp"
#include "languages/catalogue.hpp"
#include "languages/plist.hpp"
#include "languages/titles.hpp"
#include "languages/word_list.hpp"
#include "sound/speech.hpp"

#include <string>

namespace zr::languages {
namespace {

const std::string kSpeech = "Assets/Ziroza/sounds/Speech/";
constexpr std::string_view kMarker = "pufferfish.mp3";

std::string folder(const Language& language)
{
    return kSpeech + std::string(language.english) + "/";
}

std::string language_list()
{
    std::vector<Entry> entries;
    for (const Language& language : kLanguages) entries.emplace_back(language.english, language.native);
    return plist(entries);
}

std::string title_list()
{
    std::vector<Entry> entries;
    for (const Title& title : kTitles) entries.emplace_back(title.language, title.title);
    return plist(entries);
}

void add_lists(bake::Registry& registry)
{
    registry.add(bake::FileRecipe{.path = kSpeech + "languages.plist", .bytes = language_list});
    registry.add(bake::FileRecipe{.path = "Assets/Ziroza/titles.plist", .bytes = title_list});
    for (const Language& language : kLanguages) {
        registry.add(bake::FileRecipe{.path = folder(language) + "data.plist",
                                      .bytes = [&language] { return plist(word_entries(language)); }});
        registry.add(bake::FileRecipe{.path = folder(language) + "cheer/data.plist",
                                      .bytes = [&language] { return plist(cheer_entries(language)); }});
    }
}

// The marker speaks the language's own name, so that the folder's one sound of its own is also a check
// that its voice works.
void add_voices(bake::Registry& registry)
{
    for (const Language& language : kLanguages) {
        registry.add(
            bake::SoundRecipe{.path = folder(language) + std::string(kMarker), .samples = [&language] {
                                  return sound::speak(language.english, language.voice_native());
                              }});
        for (const Cheer& cheer : language.cheers) {
            registry.add(
                bake::SoundRecipe{.path = folder(language) + "cheer/" + std::string(cheer.name) + ".mp3",
                                  .samples = [&language, &cheer] {
                                      return sound::speak(language.english, cheer.voice_line());
                                  }});
        }
    }
}

const bake::Recipes lists{add_lists};
const bake::Recipes voices{add_voices};

}  // namespace
}  // namespace zr::languages
