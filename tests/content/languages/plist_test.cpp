/*
 * Writes lists with plist() and reads them back with the strict test reader, so escaping, the
 * refusal of bad characters and entry order are checked through the text itself. The last test
 * does this for the real data of every language.
 */
#include "languages/catalogue.hpp"
#include "languages/plist.hpp"
#include "languages/titles.hpp"
#include "languages/word_list.hpp"
#include "plist_reader.hpp"

#include <gtest/gtest.h>

namespace zr::languages {
namespace {

using Pairs = std::vector<std::pair<std::string_view, std::string_view>>;

// Copies the views into strings, the type the reader returns, so the two lists can be compared.
test::PlistPairs owned(const Pairs& pairs)
{
    return {pairs.begin(), pairs.end()};
}

TEST(Plist, MarkupInWordsIsEscapedAndReadsBack)
{
    const Pairs entries{
        {"a&b", "<b>bold</b>"}, {"quote", "say \"hi\" & 'bye'"}, {"emoji", "ポニー 🦄"}, {"", ""}};
    const std::string text = plist(entries);
    EXPECT_EQ(text.find("<b>"), std::string::npos);
    const auto read = test::read_plist(text);
    ASSERT_TRUE(read) << text;
    EXPECT_EQ(*read, owned(entries));
}

TEST(Plist, ControlCharactersAreRefused)
{
    // The length 5 is given because a view made from a plain literal would stop at the NUL and
    // miss the case.
    for (std::string_view bad : {std::string_view("bell\a"), std::string_view("nul\0x", 5)}) {
        const Pairs entries{{"key", bad}};
        EXPECT_THROW(plist(entries), std::invalid_argument);
    }
    const Pairs fine{{"key", "tab\tand\nnewline"}};
    EXPECT_NO_THROW(plist(fine));
}

// Every file the app reads comes back with its entries in file order, the order the screens rely on.
TEST(Plist, EveryShippedListReadsBackInOrder)
{
    Pairs names;
    for (const Language& language : kLanguages) names.emplace_back(language.english, language.native);
    Pairs titles;
    for (const Title& title : kTitles) titles.emplace_back(title.language, title.title);
    // Two lists for the whole app, then two more for each language.
    std::vector<Pairs> lists{names, titles};
    for (const Language& language : kLanguages) {
        lists.push_back(word_entries(language));
        lists.push_back(cheer_entries(language));
    }
    for (const Pairs& list : lists) {
        const auto read = test::read_plist(plist(list));
        ASSERT_TRUE(read) << list.front().first;
        EXPECT_EQ(*read, owned(list));
    }
}

}  // namespace
}  // namespace zr::languages
