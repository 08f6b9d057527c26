#include "Spare/Shell/Scenes/landing_games.hpp"
#include "app/app.hpp"
#include "app/app_world.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace zr::testing {
namespace {

struct LandingGamesScreen : ::testing::Test {
    std::filesystem::path data = fresh_data_dir("landing_games_");
    std::unique_ptr<App> app;

    void SetUp() override
    {
        app = start_app(data, 1024, 768);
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
