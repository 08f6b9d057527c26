#include "session.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace zr;

namespace {

struct SessionTest : ::testing::Test {
    std::filesystem::path data =
        std::filesystem::path(::testing::TempDir()) /
        ("drive_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    void SetUp() override { std::filesystem::remove_all(data); }
    std::unique_ptr<drive::Session> session(int w = 1280, int h = 720, std::uint64_t seed = 1)
    {
        return std::make_unique<drive::Session>(AppOptions{.screen_width = w,
                                                           .screen_height = h,
                                                           .seed = seed,
                                                           .data_dir = data,
                                                           .resources = ZIROZA_BUILD_DIR,
                                                           .sound_device = false});
    }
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
    for (const char* bad :
         {"bogus", "wait", "down 1", "open Nowhere", "open Scenes.landing {\"level\": \"x\"}"}) {
        EXPECT_TRUE(answer(*s, bad).contains("error")) << bad;
    }
    EXPECT_TRUE(s->failed());
}

TEST_F(SessionTest, MonkeyVisitsScreensAndLeavesTheAppWhole)
{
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

}  // namespace
