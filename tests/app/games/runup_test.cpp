// The run-up by touch: the profiles by screen shape, the road's count and pace, swipes and what they are
// ignored for, knocks and stars through the sensors, the way to lose, and leaving in the middle of a run.
#include "game_world.hpp"

#include "Classes/Games/RunUp/EnemyManager.hpp"
#include "Classes/Games/RunUp/Game.hpp"
#include "Classes/Games/RunUp/Player.hpp"
#include "Classes/Games/RunUp/Road.hpp"

namespace zr::testing {
namespace {

constexpr const char* kRunUpScene = "Scenes.Games.Pack2.--scene-RunUp";

struct RunUp : GameWorld {
    runup::Game& game() const
    {
        auto* g = scene() ? dynamic_cast<runup::Game*>(scene()->game()) : nullptr;
        EXPECT_NE(g, nullptr);
        return *g;
    }
    void start()
    {
        open(kRunUpScene);
        app->engine.run_for(1500ms);  // the game starts 2 s after it is built
        ASSERT_TRUE(game().started());
    }
    void swipe(Vec2 by)
    {
        const Vec2 from{app->services.layout.W / 2, app->services.layout.H / 2};
        app->engine.touch.press(from);
        app->engine.run_for(50ms);
        app->engine.touch.move({from.x + by.x / 2, from.y + by.y / 2});
        app->engine.run_for(50ms);
        app->engine.touch.release({from.x + by.x, from.y + by.y});
        app->engine.run_for(20ms);
    }
    // Drops a thing onto the pony, to be met by the sensors at the next step.
    template <class T> T& put_on_pony()
    {
        auto& thing = game().spawner().add<T>(app->services, game().config());
        thing.set_position(game().player().x(), game().player().y());
        return thing;
    }
};

TEST(RunUpConfig, ProfileByAspectRatio)
{
    const std::vector<std::pair<double, std::string>> cases{{1.33, "tablet"}, {1.49, "tablet"},
                                                            {1.5, "between"}, {1.78, "between"},
                                                            {2.0, "between"}, {2.2, "mobile"}};
    for (const auto& [ratio, profile] : cases) EXPECT_EQ(runup::Config::profile(ratio), profile) << ratio;
    EXPECT_EQ(runup::Config::of(2.2).enemyManager.enemySpeed, 6000ms);
    EXPECT_EQ(runup::Config::of(1.33).enemyManager.startScale, 0.5f);
}

TEST_F(RunUp, TheMeadowMeetsTheSkyHoweverHighTheCloudsLiftTheHorizon)
{
    // The horizon follows the sky's bounds, clouds included, so it lies lower on some builds than others;
    // the meadow must still reach up under the sky's foot, or a strip of the scene's background shows.
    bool low_horizon = false;
    for (int build = 0; build < 8; ++build) {
        open("Scenes.landing");
        open(kRunUpScene);
        const runup::Sky& sky = game().sky();
        const float foot = sky.y() + sky.pattern().height();
        const Node* meadow = nullptr;
        for (const auto& child : game().children())
            if (child->name == "meadow") meadow = child.get();
        ASSERT_NE(meadow, nullptr);
        EXPECT_LT(meadow->y(), foot) << "build " << build;
        EXPECT_FLOAT_EQ(meadow->y() + meadow->height(), app->services.layout.H);
        low_horizon = low_horizon || game().spawner().horizon() - 60 > foot;
    }
    EXPECT_TRUE(low_horizon) << "no build put the horizon low enough to show the case";
}

TEST_F(RunUp, SwipesChangeLaneOrJumpOnceTheRunHasBegun)
{
    open(kRunUpScene);
    swipe({-200, 0});  // before the start: nothing listens
    app->engine.run_for(500ms);
    EXPECT_EQ(game().player().lane(), runup::Lane::centre);
    app->engine.run_for(1500ms);
    ASSERT_TRUE(game().started());

    swipe({-50, 0});  // exactly 50 does nothing
    app->engine.run_for(400ms);
    EXPECT_EQ(game().player().lane(), runup::Lane::centre);
    swipe({-80, -200});  // sideways wins over upwards
    app->engine.run_for(400ms);
    EXPECT_EQ(game().player().lane(), runup::Lane::left);
    EXPECT_FALSE(game().player().jumping());
    swipe({-200, 0});  // further out from an outer lane: nowhere to go
    app->engine.run_for(400ms);
    EXPECT_EQ(game().player().lane(), runup::Lane::left);
    EXPECT_FLOAT_EQ(game().player().x(), app->services.layout.cX() - runup::kLaneSpacing);
    swipe({0, 200});  // downwards does nothing
    EXPECT_FALSE(game().player().jumping());

    swipe({0, -120});
    EXPECT_TRUE(game().player().jumping());
    EXPECT_TRUE(game().harmless());
    app->engine.run_for(600ms);
    swipe({0, -120});  // a second jump neither restarts nor lengthens the harmless window
    app->engine.run_for(350ms);
    EXPECT_FALSE(game().harmless());
    app->engine.run_for(200ms);
    EXPECT_FALSE(game().player().jumping());
}

// The road, the pony's lanes and the horizon's lanes are laid out about the content centre.
TEST_F(RunUp, RoadAndLanesStandOnTheContentCentre)
{
    for (const CentredShape& shape : kCentredShapes) {
        SCOPED_TRACE(shape.width);
        use_screen(shape.width, shape.height);
        start();
        EXPECT_NEAR(game().road().x(), shape.cX, 1e-3);
        EXPECT_NEAR(game().player().x(), shape.cX, 1e-3);
        const std::array<float, 3> horizon{shape.cX - 50, shape.cX, shape.cX + 50};
        for (std::size_t i = 0; i < horizon.size(); ++i)
            EXPECT_NEAR(game().spawner().lanes()[i], horizon[i], 1e-3);
        swipe({200, 0});
        app->engine.run_for(400ms);
        ASSERT_EQ(game().player().lane(), runup::Lane::right);
        EXPECT_NEAR(game().player().x(), shape.cX + 175, 1e-3);
    }
}

// After a turbo the road goes back to the pace it had before it, even when the count passed a phase's start
// meanwhile; the new phase comes with the first segment added after the turbo.
TEST_F(RunUp, AfterATurboThePaceIsTheOneFromBeforeIt)
{
    open(kRunUpScene);
    auto& road = game().add<runup::Road>(app->services, game().config());  // one that nobody steps
    for (int i = 0; i < 70; ++i) road.addPart();
    ASSERT_EQ(road.stepTime(), 500ms);
    road.speedUp();
    EXPECT_EQ(road.stepTime(), 300ms);
    for (int i = 0; i < 10; ++i) road.addPart();  // 80 added: the second phase's count
    EXPECT_EQ(road.stepTime(), 300ms);
    app->engine.run_for(5100ms);
    EXPECT_FALSE(road.turbo());
    EXPECT_EQ(road.stepTime(), 500ms);
    road.addPart();
    EXPECT_EQ(road.stepTime(), 400ms);
}

TEST_F(RunUp, RoadCountsItsSegmentsAndQuickensThenEnds)
{
    start();
    std::vector<int> seen;
    game().road().segmentsChange.connect(game(), [&](int current) { seen.push_back(current); });
    int ends = 0;
    game().road().roadEnd.connect(game(), [&] { ++ends; });
    game().pause();  // keep things off the road: only the road's own pace is under test
    game().resume();
    auto& road = game().road();
    EXPECT_EQ(road.stepTime(), 500ms);
    while (road.added() < 76 && !::testing::Test::HasFailure()) {
        app->engine.run_for(100ms);
        game().spawner().pauseGenerate();
        for (const auto& child : game().spawner().children())
            if (auto* thing = dynamic_cast<runup::RoadObject*>(child.get())) thing->active = false;
    }
    EXPECT_EQ(road.stepTime(), 400ms);
    EXPECT_EQ(road.parts().size(), 30u);
    for (int i = 0; i < 200 && !road.ended(); ++i) {
        app->engine.run_for(200ms);
        for (const auto& child : game().spawner().children())
            if (auto* thing = dynamic_cast<runup::RoadObject*>(child.get())) thing->active = false;
    }
    ASSERT_TRUE(road.ended());
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(road.added(), 150);
    EXPECT_EQ(road.parts().size(), 30u);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 150);
    int end_pieces = 0;
    for (const Picture* p : road.parts()) end_pieces += p->name == "road-end";
    EXPECT_EQ(end_pieces, 1);
    EXPECT_FALSE(game().spawner().spawning()) << "spawning stops past four fifths of the way";
}

TEST_F(RunUp, AnObstacleCostsOneHeartHoweverOftenItTouches)
{
    start();
    game().spawner().pauseGenerate();
    auto& rock = put_on_pony<runup::Enemy>();
    app->engine.run_for(100ms);
    EXPECT_FALSE(rock.active);
    EXPECT_FALSE(game().input()) << "swipes wait for the knock to land";
    app->engine.run_for(300ms);
    EXPECT_TRUE(game().input());
    EXPECT_EQ(game().lives().getLivesCount(), 2);
    EXPECT_EQ(count_heard("RunUp/Sounds/hit-"), 1u);
    app->engine.run_for(2000ms);
    EXPECT_EQ(game().lives().getLivesCount(), 2);
}

TEST_F(RunUp, AJumpIsHarmlessButAStarGivesATurboThatBurstsObstacles)
{
    start();
    game().spawner().pauseGenerate();
    swipe({0, -150});
    auto& rock = put_on_pony<runup::Enemy>();
    app->engine.run_for(100ms);
    EXPECT_TRUE(rock.active) << "ignored while the jump is harmless";
    rock.remove();
    app->engine.run_for(1200ms);

    put_on_pony<runup::Star>();
    app->engine.run_for(100ms);
    EXPECT_EQ(game().mode(), runup::RunMode::turbo);
    EXPECT_TRUE(game().player().shield()->visible());
    EXPECT_EQ(count_heard("RunUp/Sounds/turbo"), 1u);
    put_on_pony<runup::Enemy>();
    app->engine.run_for(500ms);
    EXPECT_EQ(game().lives().getLivesCount(), 3);
    EXPECT_EQ(count_heard("RunUp/Sounds/puff"), 1u);
    app->engine.run_for(5000ms);
    EXPECT_EQ(game().mode(), runup::RunMode::normal);
    EXPECT_FALSE(game().player().shield()->visible());
}

TEST_F(RunUp, LosingEveryHeartEndsWithNoStar)
{
    start();
    game().spawner().pauseGenerate();
    for (int i = 0; i < 3; ++i) {
        put_on_pony<runup::Enemy>();
        app->engine.run_for(1400ms);
    }
    EXPECT_EQ(game().lives().getLivesCount(), 0);
    EXPECT_EQ(scene()->game_over(), nullptr);
    app->engine.run_for(1500ms);
    ASSERT_NE(scene()->game_over(), nullptr);
    EXPECT_EQ(scene()->game_over()->stars(), 0);
    EXPECT_TRUE(game().isPaused());
}

TEST_F(RunUp, LeavingMidRunLeavesNoListenerBodyOrOverlay)
{
    start();
    app->engine.run_for(3000ms);
    back();
    app->engine.run_for(600ms);
    back();  // home from the pause dialog
    app->engine.run_for(1500ms);
    EXPECT_EQ(current(), "Scenes.landing");
    EXPECT_FALSE(app->engine.touch.app_listener) << "a swipe on the next screen reaches no run-up handler";
    EXPECT_EQ(app->engine.physics.bodies(), 0u);
    EXPECT_EQ(app->services.overlays.live(), 0u);
    app->engine.run_for(5000ms);
    EXPECT_EQ(current(), "Scenes.landing");
}

}  // namespace
}  // namespace zr::testing
