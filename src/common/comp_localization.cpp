/*
 * Keeps one language's words in a map and the list of languages in a cached vector, both read from
 * property lists under the theme's speech folder. `construct` has to load a language before `get`
 * can find a word; the language list does not depend on it.
 */
#include "common/comp_localization.hpp"

#include "platform/data/log.hpp"
#include "platform/data/property_list.hpp"

namespace zr {

std::string Localization::speech_folder(const std::string& language) const
{
    return "Assets/" + theme_ + "/sounds/Speech/" + language + "/";
}

bool Localization::load(const std::string& language)
{
    const auto file = resources_.find(speech_folder(language) + "data.plist");
    if (!file) return false;
    const auto entries = read_dictionary(*file);
    if (!entries) return false;
    // Cleared only after the new file has been read, so a failed `load` by itself leaves the words
    // untouched.
    words_.clear();
    for (const PlistEntry& e : *entries) words_[e.key] = e.value;  // a later duplicate wins
    loaded_ = language;
    return true;
}

void Localization::construct(const std::string& language)
{
    words_.clear();
    loaded_.clear();
    if (load(language)) return;
    log("localization", "no word list for " + language + ", using English");
    load("English");
}

std::string Localization::get(const std::string& key) const
{
    auto it = words_.find(key);
    return it == words_.end() ? kWordNotFound : it->second;
}

const std::vector<LanguageEntry>& Localization::the_lang_list()
{
    if (!languages_) {
        // Filled in before the read, so a missing or unreadable file leaves an empty list that is
        // kept and not tried again.
        languages_.emplace();
        if (auto file = resources_.find("Assets/" + theme_ + "/sounds/Speech/languages.plist")) {
            if (auto entries = read_dictionary(*file)) {
                for (const PlistEntry& e : *entries) languages_->push_back({e.key, e.value});
            }
        }
    }
    return *languages_;
}

bool Localization::offers(const std::string& language)
{
    for (const auto& l : the_lang_list()) {
        if (l.name == language) return true;
    }
    return false;
}

}  // namespace zr
