#pragma once

#include "languages/language.hpp"

#include <string_view>
#include <utility>
#include <vector>

namespace zr::languages {

using Entry = std::pair<std::string_view, std::string_view>;  // key, text

// The puzzle ids, which are also the word keys of the pictures' names.
inline constexpr std::array<std::string_view, kPictureCount> kPictureIds{
    "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "13", "14", "15",
    "16", "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27", "28", "29", "30"};

// A language's word list in file order: the screens' words, then the pictures' names by puzzle id.
inline std::vector<Entry> word_entries(const Language& language)
{
    const Words& w = language.words;
    std::vector<Entry> entries{
        {"privacy_policy", w.privacy_policy},
        {"mail_subject", w.mail_subject},
        {"completed", w.completed},
        {"paused", w.paused},
        {"level", w.level},
    };
    for (std::size_t i = 0; i < kPictureCount; ++i) entries.emplace_back(kPictureIds[i], w.pictures[i]);
    return entries;
}

// The cheer list: each cheer's sound name with its written text (the app reads only the names).
inline std::vector<Entry> cheer_entries(const Language& language)
{
    std::vector<Entry> entries;
    for (const Cheer& cheer : language.cheers) entries.emplace_back(cheer.name, cheer.text);
    return entries;
}

}  // namespace zr::languages
