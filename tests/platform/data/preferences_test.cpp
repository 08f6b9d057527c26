/*
 * Checks that Preferences keeps typed values in prefs.json across restarts and survives damaged
 * files, interrupted saves and failed saves. A restart is played by constructing a second
 * Preferences on the same folder, since construction is when the file is read. Tests of damage
 * write prefs.json or its neighbours by hand before that construction, so the order of writing and
 * constructing matters. Where a log line is expected, stderr is captured around the call that
 * should produce it.
 */
#include "platform/data/preferences.hpp"

#include "platform/data/scratch_folder.hpp"

#include <gtest/gtest.h>

using namespace zr;
using zr::testing::ScratchFolder;

namespace {

// Covers text, a boolean, whole and fractional numbers, a filled and an empty map, a list and
// non-ASCII text. The fraction .25 is exact in binary, so the store can be compared for equality
// after a round trip.
const Value::Map& typical_store()
{
    static const Value::Map store{
        {"music", "off"},
        {"overlay", false},
        {"dificulty", "hard"},
        {"bubblesLevel", 4},
        {"spin_time", 1735430400.25},
        {"SolvedPuzzles", Value(Value::Map{{"01", 1}, {"30", 1}})},
        {"spin_puzzles", Value(Value::List{Value("05"), Value("11")})},
        {"SolvedShadowPuzzles", Value(Value::Map{})},
        {"language_name", "Español"},
    };
    return store;
}

TEST(Preferences, ValuesKeepTheirTypesAcrossARestart)
{
    ScratchFolder folder;
    {
        Preferences prefs(folder / "data");  // the folder is made by the first save
        EXPECT_TRUE(prefs.get("music").is_nothing());
        // Each set is a save of its own, so the file is rewritten once per key.
        for (const auto& [key, value] : typical_store()) EXPECT_TRUE(prefs.set(key, value));
    }
    const Preferences reopened(folder / "data");
    // Comparing the whole map also catches keys that were lost or added, which checks of single
    // keys would miss.
    EXPECT_EQ(reopened.all(), typical_store());
    // Comparing with false, instead of using EXPECT_FALSE, tells a stored false from an empty
    // optional.
    EXPECT_EQ(reopened.get("overlay").as_bool(), false);
    EXPECT_FALSE(reopened.get("bubblesLevel").as_text().has_value());  // a number is not read as text
    EXPECT_EQ(reopened.get("SolvedPuzzles").at("30").as_number(), 1.0);
}

TEST(Preferences, SeveralKeysSaveTogetherAndNothingRemovesAKey)
{
    ScratchFolder folder;
    Preferences prefs(folder.path());
    prefs.set("step", 3);
    // The empty braces for "step" make a Value holding nothing, and setting that removes the key
    // stored just before.
    EXPECT_TRUE(prefs.set(Value::Map{{"language", "Deutsch"}, {"language_name", "Deutsch"}, {"step", {}}}));
    const Preferences reopened(folder.path());
    EXPECT_EQ(reopened.get("language").as_text(), "Deutsch");
    EXPECT_EQ(reopened.get("language_name").as_text(), "Deutsch");
    EXPECT_TRUE(reopened.get("step").is_nothing());
    // get answers nothing for a missing key as well, so only this check shows that the key itself
    // is gone.
    EXPECT_FALSE(reopened.all().contains("step"));
}

TEST(Preferences, AnUnreadableFileIsKeptAsideAndPlayStartsFromDefaults)
{
    struct Case {
        const char* what = "";
        std::string bytes;
    };
    const std::string good = R"({"music":"off","SolvedPuzzles":{"01":1}})";
    // The good text has 40 characters, so "cut short" keeps 20 and ends inside the second key, at
    // "Solv. The binary case passes its length because its first byte is a NUL. The list and the
    // bare number are valid JSON, yet they are refused because the top level must be a table.
    const Case cases[] = {
        {"empty", ""},
        {"cut short", good.substr(0, good.size() / 2)},
        {"not JSON", "music=off\n"},
        {"a list instead of a table", R"(["music","off"])"},
        {"a bare number", "42"},
        {"bad UTF-8", "{\"music\":\"o\xff\"}"},
        {"binary junk", std::string("\0\x01\x02PNG", 6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case keeps the expected name at unreadable-1.
        ScratchFolder folder;
        folder.write("prefs.json", c.bytes);
        ::testing::internal::CaptureStderr();
        Preferences prefs(folder.path());
        const std::string logged = ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(prefs.all().empty());
        EXPECT_NE(logged.find("preferences - "), std::string::npos) << logged;
        EXPECT_EQ(prefs.set_aside(), folder / "prefs.json.unreadable-1");
        // The damaged bytes must be kept exactly, so that nothing in them is lost.
        EXPECT_EQ(ScratchFolder::read(folder / "prefs.json.unreadable-1"), c.bytes);

        EXPECT_TRUE(prefs.set("music", "on"));
        EXPECT_EQ(Preferences(folder.path()).get("music").as_text(), "on");
    }
}

TEST(Preferences, EachUnreadableFileGetsItsOwnName)
{
    ScratchFolder folder;
    folder.write("prefs.json", "{");
    ::testing::internal::CaptureStderr();
    Preferences first(folder.path());
    // The first constructor has already moved the old file aside, so this writes a new prefs.json.
    // The second constructor must then skip the taken name and use unreadable-2.
    folder.write("prefs.json", "}");
    Preferences second(folder.path());
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(ScratchFolder::read(folder / "prefs.json.unreadable-1"), "{");
    EXPECT_EQ(ScratchFolder::read(folder / "prefs.json.unreadable-2"), "}");
}

TEST(Preferences, ALeftoverFromAnInterruptedSaveIsIgnoredAndCleared)
{
    ScratchFolder folder;
    Preferences(folder.path()).set("bubblesLevel", 2);
    // Stands for a save that stopped halfway: the new text is incomplete while prefs.json still
    // holds the last full save.
    folder.write("prefs.json.saving", R"({"bubblesLev)");
    const Preferences reopened(folder.path());
    EXPECT_EQ(reopened.get("bubblesLevel").as_number(), 2.0);
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.json.saving"));
}

TEST(Preferences, AFailedSaveIsLoggedAndTheValuesStayUntilASaveSucceeds)
{
    ScratchFolder folder;
    const std::filesystem::path data = folder / "data";
    Preferences prefs(data);
    ASSERT_TRUE(prefs.set("music", "off"));

    // The data folder turns into a file, so no save can succeed.
    std::filesystem::remove_all(data);
    folder.write("data", "in the way");
    ::testing::internal::CaptureStderr();
    // The save fails but the value stays in memory, so the return value tells whether the disk is
    // up to date, not whether the value was accepted.
    EXPECT_FALSE(prefs.set("SolvedPuzzles", Value(Value::Map{{"01", 1}})));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("preferences - could not save"),
              std::string::npos);
    EXPECT_EQ(prefs.get("SolvedPuzzles").at("01").as_number(), 1.0);
    EXPECT_EQ(prefs.get("music").as_text(), "off");

    std::filesystem::remove(data);
    // A save writes the whole store, so setting an unrelated key also brings the earlier unsaved
    // progress to disk. The data folder is made again on the way.
    EXPECT_TRUE(prefs.set("sound", "on"));
    const Preferences reopened(data);
    EXPECT_EQ(reopened.get("music").as_text(), "off");
    EXPECT_EQ(reopened.get("SolvedPuzzles").at("01").as_number(), 1.0);
    EXPECT_EQ(reopened.get("sound").as_text(), "on");
}

}  // namespace
