/*
 * Stores preferences in a folder of the test's own and checks what Settings::read makes of them
 * together with the device's language code. A stored value counts only when it has a usable type
 * and content; otherwise the next source or a default takes its place. The predicate passed to
 * read decides which languages may be chosen.
 */
#include "common/settings.hpp"

#include <gtest/gtest.h>

using namespace zr;

namespace {

struct SettingsTest : ::testing::Test {
    // Named after the running test, so tests running side by side do not see each other's
    // preferences.
    std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) /
        ("settings_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Runs before the test body opens its Preferences, so nothing stored by an earlier run is
    // read.
    void SetUp() override { std::filesystem::remove_all(folder); }
    static bool offered(const std::string& l) { return l == "German" || l == "English" || l == "Thai"; }
};

TEST_F(SettingsTest, DefaultsWhenNothingIsStored)
{
    Preferences prefs(folder);
    const Settings s = Settings::read(prefs, "xx", offered);
    EXPECT_TRUE(s.config.music && s.config.hint && s.config.autosnap && s.config.border && s.config.overlay);
    EXPECT_EQ(s.selected_size.label, "3x3");
    EXPECT_EQ(s.dificulty, "easy");
    EXPECT_EQ(s.language, "English");  // a code the locale table lacks
    EXPECT_EQ(s.lang_path, "Assets/Ziroza/sounds/Speech/English/");
}

TEST_F(SettingsTest, DeviceLanguageUnlessOneIsStoredAndOffered)
{
    Preferences prefs(folder);
    EXPECT_EQ(Settings::read(prefs, "de", offered).language_name, "Deutsch");
    prefs.set("language", Value("Thai"));
    prefs.set("language_name", Value("ไทย"));
    EXPECT_EQ(Settings::read(prefs, "de", offered).language, "Thai");
    // A stored name the list does not offer counts as not stored: it would go into file paths.
    prefs.set("language", Value("../../etc"));
    // The refused name leaves the device's "de" to decide, which gives German, not the English
    // default.
    EXPECT_EQ(Settings::read(prefs, "de", offered).language, "German");
}

TEST_F(SettingsTest, StoredSpeechFolderAndCheerFolderOfAStoredLanguage)
{
    Preferences prefs(folder);
    prefs.set("language", Value("German"));
    prefs.set("lang_dir", Value("temp"));
    prefs.set("lang_path", Value("Assets/Ziroza/sounds/Speech/German/"));
    Settings s = Settings::read(prefs, "en", offered);
    EXPECT_EQ(s.lang_dir, LangDir::temporary);
    EXPECT_EQ(s.language_name, "German");  // no stored native name: the English one
    // One path climbs out at its start, one is absolute, and one climbs out from the middle. Each
    // gives way to the stored language's own folder.
    for (const char* escape : {"../../secrets/", "/etc/", "Assets/../../x/"}) {
        prefs.set("lang_path", Value(escape));
        EXPECT_EQ(Settings::read(prefs, "en", offered).lang_path, "Assets/Ziroza/sounds/Speech/German/")
            << escape;
    }
    // An unknown word reads as the resources folder, even though "temp" was stored before.
    prefs.set("lang_dir", Value("elsewhere"));
    EXPECT_EQ(Settings::read(prefs, "en", offered).lang_dir, LangDir::resources);
}

TEST_F(SettingsTest, StoredGridAndSwitchesOfEveryTypeReadSafely)
{
    struct Case {
        Value ssize, selected, hint;
        std::string grid;
        bool hint_on;
    };
    // A usable ssize decides the grid, and selected_size is asked when ssize is missing or no
    // known grid, as with "9x9" giving way to "4x3". With neither, it is 3x3. The hint goes off
    // for false or "off"; a number, a list or nothing leaves it on.
    const Case cases[] = {
        {Value("4x4"), Value(), Value(false), "4x4", false},
        {Value(), Value("5x4"), Value("off"), "5x4", false},
        {Value("9x9"), Value("4x3"), Value(3.0), "4x3", true},
        {Value(7.0), Value(true), Value(Value::List{}), "3x3", true},
        // The older size menu's whole record: its label counts, anything else in it does not.
        {Value(), Value(Value::Map{{"label", Value("4x3")}, {"x", Value(4.0)}, {"y", Value(3.0)}}), Value(),
         "4x3", true},
        {Value(), Value(Value::Map{{"label", Value(2.0)}}), Value(), "3x3", true},
        {Value(), Value(Value::Map{{"x", Value(4.0)}}), Value(), "3x3", true},
    };
    for (const Case& c : cases) {
        // Each row starts from an empty store, cleared before Preferences opens it.
        std::filesystem::remove_all(folder);
        Preferences prefs(folder);
        prefs.set("ssize", c.ssize);
        prefs.set("selected_size", c.selected);
        prefs.set("hint", c.hint);
        const Settings s = Settings::read(prefs, "en", offered);
        EXPECT_EQ(s.selected_size.label, c.grid);
        EXPECT_EQ(s.config.hint, c.hint_on);
    }
}

TEST_F(SettingsTest, DayOfInstallIsWrittenOnce)
{
    Preferences prefs(folder);
    remember_day_of_install(prefs, 1000);
    remember_day_of_install(prefs, 2000);
    // The second call finds 1000 stored and leaves it, so 2000 is dropped.
    EXPECT_EQ(prefs.get("day_of_install").as_number(), 1000);
}

}  // namespace
