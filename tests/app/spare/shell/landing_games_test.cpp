/*
 * Opens the game-choice scene in a running app and checks its opening pulse, the placing of its
 * cards and title, and how a touch picks a game. Expected positions are worked out again from the
 * app's layout values, so a change to the scene's formulas has to be made here too. Because the
 * pulse belongs to the first creation in a run, the tests leave the scene and open it again when
 * they need cards at rest.
 */
#include "Spare/Shell/Scenes/landing_games.hpp"
#include "app/app.hpp"
#include "app/app_world.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace zr::testing {
namespace {

// Searches depth first, the node itself before its children, and gives the first match or null
// when no node has the name.
const Node* named(const Node& node, const std::string& name)
{
    if (node.name == name) return &node;
    for (const auto& child : node.children())
        if (const Node* found = named(*child, name)) return found;
    return nullptr;
}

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
        // The cast to a reference throws if another scene is current, so a failed opening ends the
        // test here. The result is valid only until the scene is left.
        return dynamic_cast<spare::LandingGames&>(*app->engine.scenes.current_scene());
    }
};

TEST_F(LandingGamesScreen, OnlyTheFirstCreationInARunPulsesTheFirstCard)
{
    const float rest = app->services.layout.globalScale;
    // 600 ms after opening, the first card is caught in mid-pulse, clearly larger than its resting
    // scale.
    EXPECT_GT(open().card(1)->x_scale(), rest + 0.05f);
    app->open("Scenes.landing", std::nullopt);
    app->engine.run_for(1500ms);
    auto& again = open();
    app->engine.run_for(500ms);
    EXPECT_FLOAT_EQ(again.card(1)->x_scale(), rest);
}

// The cards' origins stand where the row's formula puts them, and the row's origin, not its outline, is
// centred by the row's measured size; the title stands on the content's centre.
TEST_F(LandingGamesScreen, CardsAndRowArePlacedByTheirOrigins)
{
    for (auto [width, height] : {std::pair{1024, 768}, std::pair{1600, 720}}) {
        app.reset();
        app = start_app(data, width, height);
        app->open(spare::kLandingGamesScene, std::nullopt);
        app->engine.run_for(600ms);
        app->open("Scenes.landing", std::nullopt);  // a second creation stands at rest, with no pulse
        app->engine.run_for(600ms);
        auto& scene = open();
        const Layout& l = app->services.layout;
        const float gs = l.globalScale, gap = l.aspect == "wi" ? 35 : 20;
        constexpr float w = 120, h = 191;  // the home card frames
        for (int i = 1; i <= 4; ++i) {
            // With gs 1 and a gap of 20, card 1 stands at 60 + 10 = 70 and card 2 at 140 + 70 =
            // 210. Only the step between cards is scaled: with gs 0.5 card 2 stands at 70 + 70 =
            // 140.
            EXPECT_FLOAT_EQ(scene.card(i)->x(), (w * gs + gap * gs) * static_cast<float>(i - 1) + w / 2 + 10);
            EXPECT_FLOAT_EQ(scene.card(i)->y(), h / 2 + 20);
        }
        Group& row = *scene.row();
        // If the outline began at the origin, centring by either would give the same place and the
        // two checks below could not tell them apart.
        ASSERT_LT(row.local_bounds().x, 0) << "the frames reach left of the row's origin";
        EXPECT_FLOAT_EQ(row.x(), (l.W - row.width()) / 2) << width;
        EXPECT_FLOAT_EQ(row.y(), (l.H - row.height()) / 2) << width;
        const Node* title = named(scene.view(), "title");
        ASSERT_NE(title, nullptr);
        EXPECT_FLOAT_EQ(title->x(), l.nominal_width / 2) << "the content's centre, not the screen's";
    }
}

TEST_F(LandingGamesScreen, ATouchThatEndsOnACardOpensItsGame)
{
    auto& scene = open();
    // A point at the left edge, off the cards: the press begins here and only the release lands on
    // card 3, which alone decides the game.
    const Vec2 outside{5, app->services.layout.H / 2};
    app->engine.touch.press(outside);
    app->engine.run_for(30ms);
    app->engine.touch.release(scene.card(3)->screen_bounds().centre());
    app->engine.run_for(1000ms);
    EXPECT_EQ(app->engine.scenes.current(), "Scenes.Games.scene-jumping");
}

}  // namespace
}  // namespace zr::testing
