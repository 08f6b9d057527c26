/*
 * Drives whole app sessions through text commands and checks the JSON that comes back. Each test
 * starts its session on the fixture's data folder, sends lines through one parsing helper and
 * reads the scene, clock, sounds and sound device state from the answers. Asking for "heard" also
 * empties the list of sounds, so tests ask once before the action they measure to drop what came
 * earlier.
 */
#include "session.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace zr;

namespace {

struct SessionTest : ::testing::Test {
    // Named after the running test, so that tests run side by side do not delete each other's
    // files.
    std::filesystem::path data =
        std::filesystem::path(::testing::TempDir()) /
        ("drive_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an earlier run left; a folder that does not exist is no error here.
    void SetUp() override { std::filesystem::remove_all(data); }
    // Sessions made within one test share the data folder, which is emptied before the test and
    // not between them.
    std::unique_ptr<drive::Session> session(int w = 1280, int h = 720, std::uint64_t seed = 1,
                                            bool sound = false)
    {
        return std::make_unique<drive::Session>(AppOptions{.screen_width = w,
                                                           .screen_height = h,
                                                           .seed = seed,
                                                           .data_dir = data,
                                                           .resources = ZIROZA_BUILD_DIR,
                                                           .sound_device = sound});
    }
    // Lets an answer with an error through unreported, because one test sends bad commands on
    // purpose.
    static nlohmann::json answer(drive::Session& s, const std::string& line)
    {
        return nlohmann::json::parse(s.run(line));
    }
};

TEST_F(SessionTest, AnswersEveryCommandWithTheSceneAndTheClock)
{
    auto s = session();
    const auto scenes = answer(*s, "scenes");
    EXPECT_EQ(scenes["scene"], "Scenes.landing");
    EXPECT_FALSE(scenes.contains("error")) << scenes.dump();
    EXPECT_NE(std::find(scenes["scenes"].begin(), scenes["scenes"].end(), "Scenes.scene-parents"),
              scenes["scenes"].end());
    EXPECT_DOUBLE_EQ(answer(*s, "wait 100")["ms"].get<double>(), 100.0);
    const auto tree = answer(*s, "tree");
    EXPECT_GT(tree["nodes"].size(), 10u);
    const auto heard = answer(*s, "heard");
    ASSERT_FALSE(heard["sounds"].empty());
    EXPECT_EQ(heard["sounds"][0]["file"], "Assets/Ziroza/sounds/music.mp3");
    // An unknown word, missing arguments, an unknown scene, and a level given as text.
    for (const char* bad :
         {"bogus", "wait", "down 1", "open Nowhere", "open Scenes.landing {\"level\": \"x\"}"}) {
        EXPECT_TRUE(answer(*s, bad).contains("error")) << bad;
    }
    EXPECT_TRUE(s->failed());
}

TEST_F(SessionTest, MonkeyVisitsScreensAndLeavesTheAppWhole)
{
    // The same seed on three shapes of screen: 4:3, 16:9 and 20:9.
    for (auto [w, h] : {std::pair{1024, 768}, std::pair{1280, 720}, std::pair{1600, 720}}) {
        auto s = session(w, h, 7);
        const auto result = answer(*s, "monkey 200");
        EXPECT_FALSE(result.contains("error")) << result.dump();
        EXPECT_GE(result["visited"].size(), 1u);
        // Home can always be reached again, by touches and the back key, from wherever the monkey left it.
        const auto home = answer(*s, "home");
        EXPECT_FALSE(home.contains("error")) << home.dump();
        EXPECT_EQ(home["scene"], "Scenes.landing");
    }
}

// The tests run on the dummy driver, whose mixer runs on wall time like a sound card's.
TEST_F(SessionTest, SuspendLetsTheSoundDeviceGoAndResumePutsItsPlayBack)
{
    auto s = session(1280, 720, 1, true);
    // Asks afresh at each call, so each check sees the state of that moment.
    const auto sound = [&] { return answer(*s, "stats")["sound"]; };
    answer(*s, "wait 1500");
    ASSERT_TRUE(sound()["device"]);
    ASSERT_TRUE(sound()["music"]);
    answer(*s, "suspend");
    EXPECT_FALSE(sound()["device"]);
    EXPECT_EQ(sound()["mixing"], 0);
    EXPECT_FALSE(sound()["music"]);
    answer(*s, "resume");
    // One snapshot for the three checks, since the mixer runs on while commands are sent.
    const auto back = sound();
    EXPECT_TRUE(back["device"]);
    EXPECT_TRUE(back["music"]);
    // Where the app's clock left it, not from the top.
    EXPECT_NEAR(back["music_ms"].get<double>(), 1500.0, 150.0);

    // Sounds registered before the suspend still reach the mixer.
    answer(*s, "heard");
    // The list was emptied just before, so the first sound heard now must come from this tap.
    answer(*s, "tap 400 360");
    const auto heard = answer(*s, "heard")["sounds"];
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard[0]["file"], "Assets/sounds/effects/button.mp3");
    EXPECT_GE(sound()["mixing"].get<int>(), 1);
    answer(*s, "wait 1000");

    // A loop running at the suspend is playing again after it.
    answer(*s, "open Scenes.Games.Pack2.--scene-Target");
    answer(*s, "wait 2000");
    // Without a running loop here, the check after the resume would prove nothing.
    ASSERT_EQ(answer(*s, "stats")["loops"], 1);
    answer(*s, "suspend");
    answer(*s, "wait 500");
    answer(*s, "resume");
    // Exactly one: the loop is back, and not doubled.
    EXPECT_EQ(sound()["mixing"], 1);
    EXPECT_FALSE(s->failed());
}

// The pause dialog's buttons rise 400, 550 and 700 ms after the back key, each with its sound, heard at the
// time of that step to the microsecond.
TEST_F(SessionTest, HearsEachSoundAtTheTimeOfTheStepThatPlayedIt)
{
    auto s = session();
    answer(*s, "open Scenes.Games.scene-feeding");
    answer(*s, "wait 1000");
    // Drops the opening's sounds, which would otherwise turn up in the first step's answer and
    // fail its time check.
    answer(*s, "heard");
    const double pressed = answer(*s, "back")["ms"];
    std::vector<double> rises;
    // The steps must reach past the last rise at 700 ms, so 60 are enough only while a step lasts
    // at least about 11.7 ms.
    for (int i = 0; i < 60; ++i) {
        const double step = answer(*s, "wait 1")["ms"];  // one step
        const auto heard = answer(*s, "heard");
        for (const auto& sound : heard["sounds"]) {
            EXPECT_EQ(sound["ms"].get<double>(), step) << sound.dump();
            if (sound["file"].get<std::string>() == "Assets/Ziroza/Games/Sounds/slide.mp3") {
                rises.push_back(sound["ms"]);
            }
        }
    }
    // Stops the test on any other count, as the loop below indexes three due times by the rises
    // found. With the key pressed at 1000 ms, the rises must be at 1400, 1550 and 1700 ms.
    ASSERT_EQ(rises.size(), 3u);
    const double due[] = {400, 550, 700};
    for (std::size_t i = 0; i < rises.size(); ++i) EXPECT_DOUBLE_EQ(rises[i] - pressed, due[i]) << i;
}

}  // namespace
