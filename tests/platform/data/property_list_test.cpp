/*
 * Checks how a property list is read into a tree of named elements and how its dictionary becomes
 * key and value entries in file order. PropertyList::read takes a file and PropertyList::parse
 * takes text; dictionary_entries then works on the result, while read_dictionary covers both steps
 * for a file. Unusable input must give an empty optional and a log line, never a partial result.
 */
#include "platform/data/property_list.hpp"

#include "platform/data/scratch_folder.hpp"

#include <gtest/gtest.h>

using namespace zr;
using zr::testing::ScratchFolder;

namespace {

// Holds one entry for each way a value can be written: plain text, entities, an empty element, a
// bare <true/>, CDATA, and a last key with no value.
constexpr std::string_view kWordList = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
    <!-- words of the home screen -->
    <key>puzzle</key>
    <string>Rompecabezas</string>
    <key>amp</key>
    <string>Sí &amp; no &lt;3</string>
    <key>empty</key>
    <string/>
    <key>flag</key>
    <true/>
    <key>cdata</key>
    <string><![CDATA[<b>bold</b>]]></string>
    <key>dangling</key>
</dict>
</plist>
)";

TEST(PropertyList, ReadsTheTreeAndTheDictionaryInFileOrder)
{
    ScratchFolder folder;
    const std::optional<PropertyList> list = PropertyList::read(folder.write("data.plist", kWordList));
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(list->root().name, "plist");
    ASSERT_EQ(list->root().children.size(), 1u);
    EXPECT_EQ(list->root().children[0].name, "dict");
    // Six keys and five values make 11, because the last key has no value. The XML comment and the
    // white space between elements are not counted.
    EXPECT_EQ(list->root().children[0].children.size(), 11u);

    const std::optional<std::vector<PlistEntry>> entries = dictionary_entries(*list);
    ASSERT_TRUE(entries.has_value());
    // A <true/> element gives its own name as the value, and a key without a value gives an empty
    // string, just like <string/>.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"puzzle", "Rompecabezas"}, {"amp", "Sí & no <3"},    {"empty", ""},
        {"flag", "true"},           {"cdata", "<b>bold</b>"}, {"dangling", ""}};
    // Must stop the test on a mismatch, since the loop below indexes entries by the expected size.
    ASSERT_EQ(entries->size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ((*entries)[i].key, expected[i].first);
        EXPECT_EQ((*entries)[i].value, expected[i].second);
    }
}

TEST(PropertyList, ADamagedOrMissingFileGivesNothingAndALogLine)
{
    // Opens and closes 5000 dictionaries in balance, so the XML is well formed and only its depth
    // is extreme.
    const std::string deep = std::string("<plist>") + [] {
        std::string nest;
        for (int i = 0; i < 5000; ++i) nest += "<dict>";
        for (int i = 0; i < 5000; ++i) nest += "</dict>";
        return nest;
    }() + "</plist>";
    struct Case {
        const char* what = "";
        std::optional<std::string> bytes;  // nothing: the file is missing
    };
    // The first 200 characters of the word list end inside its XML comment, before any key has
    // been read.
    const Case cases[] = {
        {"missing", std::nullopt},
        {"empty", ""},
        {"cut short", std::string(kWordList.substr(0, 200))},
        {"not XML", "puzzle = Rompecabezas"},
        {"mismatched tags", "<plist><dict><key>a</string></dict></plist>"},
        {"nested absurdly deep", deep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder folder;
        // Tests whether bytes are present, not whether they are empty: the "empty" case still
        // writes a file of zero length, and only "missing" points at a path that does not exist.
        const std::filesystem::path file =
            c.bytes ? folder.write("data.plist", *c.bytes) : folder / "absent/data.plist";
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(read_dictionary(file).has_value());
        EXPECT_NE(::testing::internal::GetCapturedStderr().find("plist - "), std::string::npos);
    }
}

TEST(PropertyList, AListWithoutADictionaryHasNoEntries)
{
    ::testing::internal::CaptureStderr();
    const std::optional<PropertyList> list =
        PropertyList::parse("<plist><array><string>a</string></array></plist>");
    ASSERT_TRUE(list.has_value());
    // The text parsed well, so a missing dictionary is reported here and not by parse.
    EXPECT_FALSE(dictionary_entries(*list).has_value());
    const std::optional<PropertyList> bare =
        PropertyList::parse("<dict><key>k</key><string>v</string></dict>");
    ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(bare.has_value());
    // A dictionary is also accepted as the root element itself, without a plist element around it.
    ASSERT_EQ(dictionary_entries(*bare)->size(), 1u);
}

}  // namespace
