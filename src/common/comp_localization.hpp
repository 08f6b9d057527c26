#pragma once

#include "platform/data/resources.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zr {

// A language the app offers: its English name (the folder of its words and speech) and its own name.
struct LanguageEntry {
    std::string name;
    std::string value;
};

inline constexpr const char* kWordNotFound = "***** WORD NOT FOUND *****";

// The current language's words, and the list of languages. A language without a word file of its own
// falls back to English.
class Localization {
public:
    Localization(const Resources& resources, std::string theme)
        : resources_(resources), theme_(std::move(theme))
    {
    }

    // Builds the word list of a language, replacing the previous one.
    void construct(const std::string& language);
    std::string get(const std::string& key) const;
    // Read from the language file on the first call; later calls give the same list.
    const std::vector<LanguageEntry>& the_lang_list();
    // The language whose words are loaded (English when the asked-for one had none).
    const std::string& loaded() const { return loaded_; }
    // Whether the language list offers this English name.
    bool offers(const std::string& language);

    std::string speech_folder(const std::string& language) const;

private:
    bool load(const std::string& language);

    const Resources& resources_;
    std::string theme_;
    std::map<std::string, std::string> words_;
    std::string loaded_;
    std::optional<std::vector<LanguageEntry>> languages_;
};

// The download hook for a language's speech; every language ships with the app, so it fetches nothing.
struct DownloadManager {
    void download_language(const std::string&) {}
};

}  // namespace zr
