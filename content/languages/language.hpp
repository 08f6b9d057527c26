#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The app's languages as data: each one's native name, the words its screens show, and the cheers its
// voice speaks when a child finishes a game.
namespace zr::languages {

// The puzzle pictures, by id "01" to "30": their names are words of every language.
inline constexpr std::size_t kPictureCount = 30;

// What the screens ask a language's word list for. Every field is one key of the word list (see
// word_list.hpp); a struct rather than a map so that no language can leave a key out unnoticed.
struct Words {
    std::string_view privacy_policy;                       // the parents' screen's link to the privacy page
    std::string_view mail_subject;                         // the greeting that the parents' mail opens with
    std::string_view completed;                            // heading of the completion dialog
    std::string_view paused;                               // heading of the pause dialog
    std::string_view level;                                // written before a level number
    std::array<std::string_view, kPictureCount> pictures;  // puzzle "01" first
};

// A spoken cheer. `name` is its sound's file name (ASCII, no spaces); `spoken` is what the voice reads
// when the written text would mislead it: kana for Japanese, pinyin with tone numbers for Chinese, vowel
// marks for Arabic, phonemes in [[ ]] for Thai.
struct Cheer {
    std::string_view name;
    std::string_view text;
    std::string_view spoken;

    constexpr std::string_view voice_line() const { return spoken.empty() ? text : spoken; }
};

inline constexpr std::size_t kCheerCount = 5;

struct Language {
    std::string_view english;        // the key of the titles and the name of the speech folder
    std::string_view native;         // how the language calls itself, as the languages screen lists it
    std::string_view spoken_native;  // the native name as the voice reads it, when it differs
    Words words;
    std::array<Cheer, kCheerCount> cheers;

    constexpr std::string_view voice_native() const { return spoken_native.empty() ? native : spoken_native; }
};

}  // namespace zr::languages
