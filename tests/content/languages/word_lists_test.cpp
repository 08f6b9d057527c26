/*
 * Checks the compiled-in language tables as plain data: titles, word lists, cheers and the lines
 * handed to the voices. Three string predicates at the top, for UTF-8, file names and pinyin,
 * return a bool, and the tests apply them to the entries while looping over the shared language
 * array. Sizes are asserted before two tables are walked by one index, because a mismatch there
 * would read past the shorter one. Distinctness is tested by filling a set and comparing its size
 * with the expected count.
 */
#include "languages/catalogue.hpp"
#include "languages/titles.hpp"
#include "languages/word_list.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace zr::languages {
namespace {

// Whether text is well-formed UTF-8 (no stray, overlong or truncated sequences).
bool valid_utf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const int length = c < 0x80           ? 1
                           : (c >> 5) == 0x6  ? 2
                           : (c >> 4) == 0xE  ? 3
                           : (c >> 3) == 0x1E ? 4
                                              : 0;
        // The length test comes before the loop below reads text[i + k], so a sequence cut off at
        // the end is refused without reading past it. Leads 0xC0 and 0xC1 would spell values that
        // fit in one byte: 0xC1 0x81 gives 0x41, a plain 'A'.
        if (length == 0 || i + length > text.size() || (length == 2 && c < 0xC2)) return false;
        for (int k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return false;
        i += length;
    }
    return true;
}

// Lower-case ASCII letters, digits and underscores: a name that is the same file on every file system.
bool file_safe(std::string_view name)
{
    auto allowed = [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; };
    return !name.empty() && name.size() <= 40 && std::ranges::all_of(name, allowed);
}

// Syllables of lower-case letters, each closed by its tone number, separated by single spaces.
bool pinyin(std::string_view line)
{
    // True while a syllable has letters but no tone yet. In "zhen1 bang4" it is set by z, cleared
    // by 1, set by b and cleared by 4, so the line ends with it false; "zhen" ends with it true
    // and fails.
    bool letters = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c >= 'a' && c <= 'z') {
            letters = true;
        } else if (c >= '1' && c <= '5' && letters) {
            letters = false;
            // The increment consumes the separating space along with the tone. A second space then
            // reaches the final else and fails, and a trailing one is caught by the back() test.
            if (i + 1 < line.size() && line[++i] != ' ') return false;
        } else {
            return false;
        }
    }
    return !line.empty() && !letters && line.back() != ' ';
}

TEST(Languages, ScreenOrderMatchesTheTitlesAndNamesAreDistinct)
{
    ASSERT_EQ(kLanguages.size(), 31u);
    // Must stop the test on failure, since the loop uses one index for both arrays.
    ASSERT_EQ(kTitles.size(), kLanguages.size());
    std::set<std::string_view> natives;
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        const Language& language = kLanguages[i];
        EXPECT_EQ(kTitles[i].language, language.english);
        EXPECT_NE(kTitles[i].title.find("Ziroza"), std::string_view::npos) << language.english;
        EXPECT_TRUE(valid_utf8(kTitles[i].title)) << language.english;
        EXPECT_TRUE(valid_utf8(language.native)) << language.english;
        natives.insert(language.native);
        // Compares addresses, so the lookup has to return the array's own element, and two entries
        // sharing an English name could not both pass.
        EXPECT_EQ(find_language(language.english), &kLanguages[i]);
    }
    EXPECT_EQ(natives.size(), kLanguages.size());
    EXPECT_EQ(find_language("Klingon"), nullptr);
}

TEST(Languages, EveryWordListHoldsEveryKeyOnce)
{
    const auto reference = word_entries(kEnglish);
    for (const Language& language : kLanguages) {
        const auto entries = word_entries(language);
        ASSERT_EQ(entries.size(), reference.size()) << language.english;
        std::set<std::string_view> keys;
        std::set<std::string_view> pictures(language.words.pictures.begin(), language.words.pictures.end());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const auto& [key, word] = entries[i];
            // Keys must match English position by position, not just as a set.
            EXPECT_EQ(key, reference[i].first);
            EXPECT_FALSE(word.empty()) << language.english << " " << key;
            EXPECT_TRUE(valid_utf8(word)) << language.english << " " << key;
            keys.insert(key);
        }
        EXPECT_EQ(keys.size(), entries.size()) << language.english;
        EXPECT_EQ(pictures.size(), kPictureCount) << language.english << ": two pictures share a name";
    }
}

TEST(Cheers, EachLanguageHasDistinctCheersWithFileSafeNames)
{
    for (const Language& language : kLanguages) {
        std::set<std::string_view> names, texts;
        for (const Cheer& cheer : language.cheers) {
            EXPECT_TRUE(file_safe(cheer.name)) << language.english << " " << cheer.name;
            EXPECT_TRUE(valid_utf8(cheer.text) && valid_utf8(cheer.voice_line())) << cheer.name;
            names.insert(cheer.name);
            texts.insert(cheer.text);
        }
        EXPECT_GE(names.size(), 4u) << language.english;
        // Two differently named cheers with the same text would leave fewer texts than names.
        EXPECT_EQ(texts.size(), names.size()) << language.english;
    }
}

// The voices of these languages need their lines in a form other than the written one.
TEST(Cheers, VoiceLinesAreInTheFormTheirVoiceReads)
{
    auto every_cheer = [](const Language& language, auto&& check) {
        for (const Cheer& cheer : language.cheers)
            EXPECT_TRUE(check(cheer.voice_line())) << cheer.voice_line();
        // The language's own name is spoken too, so it must obey the same form as the cheers.
        EXPECT_TRUE(check(language.voice_native())) << language.voice_native();
    };
    every_cheer(kChinese, pinyin);
    // Hiragana and katakana are U+3040 to U+30FF, three bytes each starting 0xE3 0x81..0x83.
    every_cheer(kJapanese, [](std::string_view s) {
        // Whole groups of three make s[i + 1] readable. Spaces, ASCII and kanji all fail the lead
        // and range test.
        if (s.size() % 3 != 0) return false;
        for (std::size_t i = 0; i < s.size(); i += 3) {
            const auto lead = static_cast<unsigned char>(s[i]), next = static_cast<unsigned char>(s[i + 1]);
            if (lead != 0xE3 || next < 0x81 || next > 0x83) return false;
        }
        return true;
    });
    // The harakat fatha, damma, kasra and sukun are U+064E to U+0652 (0xD9 0x8E..0x92).
    every_cheer(kArabic, [](std::string_view s) {
        // One vowel mark anywhere is enough. Writing the bound as i + 1 < size avoids the wrap
        // that size() - 1 would have on an empty line.
        for (std::size_t i = 0; i + 1 < s.size(); ++i)
            if (static_cast<unsigned char>(s[i]) == 0xD9 && static_cast<unsigned char>(s[i + 1]) >= 0x8E &&
                static_cast<unsigned char>(s[i + 1]) <= 0x92)
                return true;
        return false;
    });
    every_cheer(kThai, [](std::string_view s) { return s.starts_with("[[") && s.ends_with("]]"); });
}

}  // namespace
}  // namespace zr::languages
