/*
 * Runs the older startup routine against the services of an app that is already running and checks
 * the globals it returns. Each test first writes preferences, then calls run(), which reads them,
 * fills in defaults and may store values for the next call. Several calls in one test therefore
 * act like several launches with the same stored data.
 */
#include "Spare/Shell/main_old.hpp"
#include "app/app.hpp"
#include "app/app_world.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace zr::testing {
namespace {

struct OldStartupRun : ::testing::Test {
    std::filesystem::path data = fresh_data_dir("old_startup_");
    std::unique_ptr<App> app;

    void SetUp() override
    {
        app = start_app(data, 1280, 720);
        app->engine.run_for(200ms);
    }
    Preferences& prefs() { return app->services.preference; }
    spare::OldStartup run(const std::string& device_language = "en")
    {
        // The resource and temp folders differ, so a test can tell from lang_dir which one was
        // chosen.
        return spare::run_old_startup(
            app->services,
            {.device_language = device_language, .resource_dir = data / "res", .temp_dir = data / "tmp"});
    }
};

TEST_F(OldStartupRun, FirstRunDefaultsAndInstallTime)
{
    // Empties the keys first, since values stored by the app's own start would hide the defaults
    // that a first run must give.
    for (const char* key : {"music", "sound", "overlay", "border", "autosnap", "hint", "selected_size",
                            "language", "day_of_install", "lang_dir", "dificulty"})
        prefs().set(key, Value());
    auto globals = run("pt");
    for (const auto& [key, value] : globals.config)
        EXPECT_EQ(value.as_bool(), std::optional<bool>(true)) << key;
    // Also keeps the loop above from passing on an empty map.
    EXPECT_EQ(globals.config.size(), 6u);
    EXPECT_EQ(globals.selected_size, spare::size_conf[0]);
    EXPECT_EQ(globals.language, "Portuguese");
    EXPECT_EQ(globals.language_name, "Português");
    EXPECT_EQ(globals.lang_dir, data / "res");
    EXPECT_EQ(globals.lang_path, "Assets/Ziroza/sounds/Speech/Portuguese/");
    EXPECT_EQ(app->services.settings.language, "Portuguese");
    const auto installed = prefs().get("day_of_install").as_number();
    ASSERT_TRUE(installed);
    // Preferences hold numbers as floating point, so the stored time is cast back before it is
    // compared with the whole-number install time.
    EXPECT_EQ(static_cast<std::int64_t>(*installed), globals.install_time);
    // The wait has to be exceeded, not just reached: at exactly the install time plus kHouseAdWait
    // the answer is still no, and one unit later it is yes.
    EXPECT_FALSE(globals.can_show_house_ad(globals.install_time + spare::kHouseAdWait));
    EXPECT_TRUE(globals.can_show_house_ad(globals.install_time + spare::kHouseAdWait + 1));
    EXPECT_EQ(run().install_time, globals.install_time);  // written once
}

TEST_F(OldStartupRun, StoredValuesAndTheirFallbacks)
{
    // With no stored language the device language decides, and a code that is not known, such as
    // "xx", comes out as English.
    prefs().set("language", Value());
    EXPECT_EQ(run("xx").language, "English");
    prefs().set("music", Value("off"));
    prefs().set("dificulty", Value("HARD"));
    prefs().set("lang_dir", Value("temp"));
    prefs().set("selected_size", spare::stored_size(spare::size_conf[3]));
    auto globals = run();
    // The stored text is passed on as it is and not turned into a true or false.
    EXPECT_EQ(globals.config.at("music").as_text(), std::optional<std::string>("off"));
    EXPECT_EQ(globals.music, std::optional<std::string>("off"));
    // The stored "HARD" is not taken over; the result is "easy".
    EXPECT_EQ(globals.dificulty, "easy");
    EXPECT_EQ(globals.lang_dir, data / "tmp");
    EXPECT_EQ(globals.selected_size, spare::size_conf[3]);
    // Music that never started and music that is paused both count as switched off.
    EXPECT_TRUE(!app->audio.music_playing() || app->audio.music_paused());

    // What the stored size may hold: a record of the right form, a label, or something else.
    EXPECT_EQ(spare::read_size(Value("5x4")), spare::size_conf[4]);
    // A map with nothing but a label lacks the right form, so it gives the first size, as the bare
    // number below does.
    EXPECT_EQ(spare::read_size(Value(Value::Map{{"label", Value("4x4")}})), spare::size_conf[0]);
    EXPECT_EQ(spare::read_size(Value(3.0)), spare::size_conf[0]);
}

TEST_F(OldStartupRun, AdvertTestsAndCheerList)
{
    auto globals = run();
    std::vector<bool> answers;
    // The answer flips on every call, starting with yes. The turn is kept in globals, so all four
    // calls must go to the same object.
    for (int i = 0; i < 4; ++i) answers.push_back(globals.can_show_interstitial());
    EXPECT_EQ(answers, (std::vector<bool>{true, false, true, false}));

    // There is no cheer file yet, and that gives an empty result rather than an error.
    EXPECT_FALSE(globals.get_random_cheer());
    std::filesystem::create_directories(data / "res" / globals.lang_path / "cheer");
    // The temporary stream is destroyed at the end of this statement, which closes the file, so
    // the read that follows sees all of it.
    std::ofstream(data / "res" / globals.lang_path / "cheer/data.plist")
        << "<plist><dict><key>bravo</key><string>a.mp3</string><key>super</key><string>b.mp3</string></dict>"
           "</plist>";
    // The list is made of the keys, not the file names beside them. The same globals object finds
    // the file now, so the earlier miss was not remembered.
    EXPECT_EQ(globals.get_random_cheer(), (std::vector<std::string>{"bravo", "super"}));
}

}  // namespace
}  // namespace zr::testing
