#include "Spare/Shell/Scenes/landing_games.hpp"
#include "app/app.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace zr::testing {
namespace {

struct LandingGamesScreen : ::testing::Test {
    std::filesystem::path data =
        std::filesystem::path(::testing::TempDir()) /
        ("landing_games_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::unique_ptr<App> app;

    void SetUp() override
    {
        std::filesystem::remove_all(data);
        app = std::make_unique<App>(AppOptions{.screen_width = 1024,
                                               .screen_height = 768,
                                               .data_dir = data,
                                               .resources = ZIROZA_BUILD_DIR,
                                               .sound_device = false});
        app->start();
        app->engine.run_for(1500ms);
    }
    spare::LandingGames& open()
    {
        app->open(spare::kLandingGamesScene, std::nullopt);
        app->engine.run_for(600ms);
        return dynamic_cast<spare::LandingGames&>(*app->engine.scenes.current_scene());
    }
};

TEST_F(LandingGamesScreen, OnlyTheFirstCreationInARunPulsesTheFirstCard)
{
    const float rest = app->services.layout.globalScale;
    EXPECT_GT(open().card(1)->x_scale(), rest + 0.05f);
    app->open("Scenes.landing", std::nullopt);
    app->engine.run_for(1500ms);
    auto& again = open();
    app->engine.run_for(500ms);
    EXPECT_FLOAT_EQ(again.card(1)->x_scale(), rest);
}

TEST_F(LandingGamesScreen, ATouchThatEndsOnACardOpensItsGame)
{
    auto& scene = open();
    const Vec2 outside{5, app->services.layout.H / 2};
    app->engine.touch.press(outside);
    app->engine.run_for(30ms);
    app->engine.touch.release(scene.card(3)->screen_bounds().centre());
    app->engine.run_for(1000ms);
    EXPECT_EQ(app->engine.scenes.current(), "Scenes.Games.scene-jumping");
}

}  // namespace
}  // namespace zr::testing
