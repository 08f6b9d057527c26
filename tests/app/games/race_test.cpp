// The race by touch: the speed model, the road's layout, the lane buttons, hits, the turbo's leap, the
// clock, and leaving at the finish.
#include "app/app_world.hpp"
#include "game_world.hpp"

#include "Classes/Games/Running/Pony.hpp"
#include "Classes/Games/Running/Running.hpp"
#include "Classes/Games/Running/Stage.hpp"

#include <cmath>

namespace zr::testing {
namespace {

// Checks the race at two levels. The speed, trail and layout cases build a lone pony or stage and
// drive it by direct calls, so their numbers follow from how often a call was made. Other cases
// open the whole race scene and act through taps, the back button and engine time. Timed events
// are mostly bracketed: one check shortly before the expected moment and one shortly after it.
// Scene cases must open the scene before they ask for the game, its pony or its stage, because
// these are looked up afresh through the current scene.
constexpr const char* kRaceScene = "Scenes.Games.scene-running";

using running::ElementType;
using running::Stage;

struct Race : GameWorld {
    running::Running& game() const
    {
        auto* g = scene() ? dynamic_cast<running::Running*>(scene()->game()) : nullptr;
        EXPECT_NE(g, nullptr);
        return *g;
    }
    running::Pony& pony() const { return game().pony(); }
    running::Stage& stage() const { return game().stage(); }
    // Adds a fresh pony straight to the engine's stage, which is not the race's own stage, so no
    // race scene has to be open. Each call gives a new pony that starts again at speed 1.
    running::Pony& loose_pony() { return app->engine.stage.add<running::Pony>(app->services); }
    void step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) app->engine.step();
    }
    // Calls the speed update directly and steps no engine frame, so speed can be advanced while
    // timed effects such as the turbo stand still.
    void blend(running::Pony& p, int frames)
    {
        for (int i = 0; i < frames; ++i) p.updateSpeed();
    }
};

TEST_F(Race, SpeedClimbsToTheTopAndNeverPassesIt)
{
    auto& p = loose_pony();
    EXPECT_FLOAT_EQ(p.getSpeed(), 1);
    blend(p, 1);
    EXPECT_FLOAT_EQ(p.getSpeed(), 1.02f);
    // Each blend adds 0.02, so 195 in all give 1 + 195 * 0.02 = 4.9. The top of 5 needs 200, and
    // the further 500 blends must leave it there.
    blend(p, 194);
    EXPECT_NEAR(p.getSpeed(), 4.9f, 1e-4);
    blend(p, 500);
    EXPECT_LE(p.getSpeed(), 5);
    EXPECT_NEAR(p.getSpeed(), 5, 1e-4);
}

TEST_F(Race, MovesChangeTheSpeedFromTheLastBlend)
{
    struct Case {
        const char* move;
        int warm_up;  // blends before the move: 50 gives 2, 700 a steady 5
        float during, after;
    };
    // The expected value already holds the one blend made after the move. A dizzy pony drops from
    // 5 to 4 and climbs to 4.02; a hop drops to 4.8 and climbs to 4.82. The star is tried from 5
    // and from 2 because the gain differs: 5 becomes 8, but 2 becomes 7.
    for (const Case c : {Case{"dizzy", 700, 4.02f, 4.02f}, Case{"hop", 700, 4.82f, 4.82f},
                         Case{"star", 700, 8, 5}, Case{"star", 50, 7, 2.6f}}) {
        SCOPED_TRACE(std::string(c.move) + " from " + std::to_string(c.warm_up));
        auto& p = loose_pony();
        blend(p, c.warm_up);
        const std::string move = c.move;
        if (move == "dizzy") p.animateDisy();
        if (move == "hop") p.animatedJump();
        if (move == "star") p.startTurbo();
        blend(p, 1);
        EXPECT_NEAR(p.getSpeed(), c.during, 1e-3);
        if (move != "star") continue;
        app->engine.run_for(4900ms);
        blend(p, 1);
        EXPECT_NEAR(p.getSpeed(), c.during, 1e-3) << "held for the whole turbo";
        // 4900 ms is still inside the turbo and 5100 ms is past it, so the two checks pin its end
        // to about five seconds.
        app->engine.run_for(200ms);
        blend(p, 1);
        EXPECT_NEAR(p.getSpeed(), c.after, 1e-3) << "back from the speed before the star";
    }
}

TEST_F(Race, AfterTheFinishThePonySlowsToAStop)
{
    auto& p = loose_pony();
    blend(p, 700);
    p.hasEnded = true;
    float run = 0;
    // From 5, losing 0.04 a frame takes 125 frames to reach 0. The speeds summed on the way are
    // 0.04 * (124 + 123 + ... + 0) = 310, which is the distance the pony still runs after the
    // finish.
    for (int frame = 0; frame < 125; ++frame) {
        blend(p, 1);
        run += p.getSpeed();
    }
    EXPECT_NEAR(p.getSpeed(), 0, 1e-4) << "0.04 less each frame";
    EXPECT_NEAR(run, 310, 0.5);
    blend(p, 2);
    EXPECT_EQ(p.getSpeed(), 0) << "and never below";
}

TEST_F(Race, TheTrailThickensWithSpeed)
{
    struct Case {
        const char* state;
        int warm_up;
        std::size_t stars_in_40_frames;
    };
    for (const Case c :
         {Case{"steady", 700, 10}, Case{"start", 0, 2}, Case{"turbo", 700, 40}, Case{"dizzy", 700, 0}}) {
        SCOPED_TRACE(c.state);
        // The trail stars are counted among the pony's siblings, so each case gets a group of its
        // own and removes it afterwards; stars of one case can't add to the next.
        auto& box = app->engine.stage.add<Group>();
        auto& p = box.add<running::Pony>(app->services);
        p.endEmit();
        blend(p, c.warm_up);
        const std::string state = c.state;
        if (state == "turbo") p.startTurbo();
        if (state == "dizzy") p.animateDisy();
        // At the steady speed of 5 one call in four leaves a star, hence 10 from 40. In a turbo
        // each call leaves one, and a dizzy pony leaves none.
        for (int i = 0; i < 40; ++i) p.emitSmallStars();
        const auto stars =
            std::ranges::count_if(box.children(), [](const auto& n) { return n->name == "trail-star"; });
        EXPECT_EQ(static_cast<std::size_t>(stars), c.stars_in_40_frames);
        box.remove();
    }
}

TEST_F(Race, EachRunOfFourSegmentsHoldsOneStar)
{
    for (int race = 0; race < 4; ++race) {
        // The rules must hold for each of several separately built stages, not just for one
        // layout.
        auto& s = app->engine.stage.add<running::Stage>(app->services);
        const auto& list = s.elements();
        ASSERT_EQ(list.size(), 28u);
        EXPECT_EQ(list[0], nullptr);
        for (int run = 0; run < 5; ++run) {
            int stars = 0;
            // Slot 0 is empty, so the runs start at 1: slots 1 to 4, 5 to 8, and so on up to 20.
            // Slots 21 to 26 lie outside the runs and hold obstacles only.
            for (int i = run * 4 + 1; i <= run * 4 + 4; ++i) stars += list[i]->type == ElementType::star;
            EXPECT_EQ(stars, 1) << "run " << run;
        }
        for (std::size_t i = 1; i <= 26; ++i) {
            if (i > 20) {
                EXPECT_EQ(list[i]->type, ElementType::obs) << i;
            }
            // A segment is 20000 / 30, about 666.7 long, and things stand in its middle: slot 1 is
            // at 1000. The end in slot 27 stands at its segment's start instead, 27 * 666.7 =
            // 18000.
            EXPECT_NEAR(list[i]->x(), (i + 0.5) * 20000.0 / 30, 0.01);
            const float y = list[i]->y();
            EXPECT_TRUE(y == s.element_y(1) || y == s.element_y(2) || y == s.element_y(3)) << i;
        }
        EXPECT_EQ(list[27]->type, ElementType::theEnd);
        EXPECT_FLOAT_EQ(list[27]->x(), 18000);
        s.remove();
    }
}

TEST_F(Race, StarsByWholeSecondsRoundedHalfUp)
{
    struct Case {
        Ms time;
        int stars;
    };
    // 54400 ms rounds to 54 s and keeps three stars, while 54500 ms rounds to 55 s and gets two.
    // The next step down lies in the same way between 64 and 65 s.
    for (const Case c : {Case{54400ms, 3}, Case{54500ms, 2}, Case{64499ms, 2}, Case{64500ms, 1}})
        EXPECT_EQ(running::Running::stars_for(running::Running::seconds_of(c.time)), c.stars)
            << c.time.count();
}

TEST_F(Race, LaneButtonsMoveOneLaneAtATime)
{
    open(kRaceScene);
    auto& g = game();
    count_heard("");
    tap(g.down_button());
    EXPECT_EQ(stage().lane(), 3);
    tap(g.up_button());
    EXPECT_EQ(stage().lane(), 3) << "no new lane while a hop runs";
    app->engine.run_for(500ms);
    tap(g.down_button());
    EXPECT_EQ(stage().lane(), 3) << "nothing below the bottom lane";
    // Three taps but one sound: neither the tap during the hop nor the one at the bottom lane may
    // start another hop.
    EXPECT_EQ(count_heard("Running/Sounds/jump1.mp3"), 1u);
    // The up button answers well above and to the left of its arrow.
    const Rect arrow = g.up_button().screen_bounds();
    tap(Vec2{arrow.x - arrow.w, arrow.y - 1.5f * arrow.h});
    EXPECT_EQ(stage().lane(), 2);
    app->engine.run_for(500ms);
    // A touch taken away by the system counts as a release.
    app->engine.touch.press(arrow.centre());
    app->engine.run_for(30ms);
    app->engine.touch.cancel();
    app->engine.run_for(500ms);
    EXPECT_EQ(stage().lane(), 1);
    EXPECT_FLOAT_EQ(pony().y(), stage().pony_y(1));
}

// On a 4:3 screen the pony stands furthest behind the middle of its segment, so a meeting depends on the
// pictures being wide enough.
TEST_F(Race, AHitSetsTheWorldBackInTheSameLane)
{
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1280, 720}, std::pair{2400, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        use_screen(width, height);
        open(kRaceScene);
        std::size_t first = 1;
        while (stage().elements()[first]->type != ElementType::obs)
            stage().elements()[first++]->set_visible(false);  // as if caught: no turbo to leap it
        const float obstacle_y = stage().elements()[first]->y();
        // The pony starts in the middle lane, so an obstacle in another lane is one tap away. Only
        // one lane matches the obstacle's height, so the loop taps at most once.
        for (int lane = 1; lane <= 3; ++lane)
            if (obstacle_y == stage().element_y(lane) && lane != stage().lane())
                tap(lane < stage().lane() ? game().up_button() : game().down_button());
        const int lane = stage().lane();
        float before = stage().distance();
        // Steps single frames to keep the distance from just before the hit, which the setback of
        // 200 is measured from. The frame limit ends the loop if no hit comes.
        for (int i = 0; i < 60 * 40 && pony().canMove; ++i) {
            before = stage().distance();
            step();
        }
        ASSERT_FALSE(pony().canMove) << "the pony ran into the obstacle in its lane";
        EXPECT_EQ(Stage::segment_of(before), static_cast<int>(first));
        EXPECT_FLOAT_EQ(stage().distance(), before - 200);
        app->engine.run_for(1000ms);
        EXPECT_FALSE(pony().canMove) << "dizzy for 1200 ms";
        // Track and pony must move back together: the track shifts by minus the distance and the
        // pony stands at 0.35 of the width plus the distance, so on screen it stays in place.
        EXPECT_FLOAT_EQ(stage().track().x(), -stage().distance());
        EXPECT_FLOAT_EQ(pony().x(), app->services.layout.W * 0.35f + stage().distance());
        app->engine.run_for(300ms);
        EXPECT_TRUE(pony().canMove);
        EXPECT_EQ(stage().lane(), lane);
    }
}

TEST_F(Race, ALaneChangeDuringATurboLeapLandsInTheNewLane)
{
    open(kRaceScene);
    pony().startTurbo();
    pony().jump();
    app->engine.run_for(100ms);
    // Unlike an ordinary hop, a turbo leap accepts a lane change in mid-air. The landing must then
    // use the new lane's height, not the one the leap began from.
    tap(game().down_button());
    app->engine.run_for(1000ms);
    EXPECT_EQ(stage().lane(), 3);
    EXPECT_FLOAT_EQ(pony().y(), stage().pony_y(3));
}

TEST_F(Race, TheFinishLineInAnOuterLaneBringsThePonyToTheMiddle)
{
    open(kRaceScene);
    tap(game().up_button());
    app->engine.run_for(700ms);
    ASSERT_FLOAT_EQ(pony().y(), stage().pony_y(1));
    // Puts a finish line right on the pony and asks for the collision directly, so the race need
    // not be run to its end.
    auto& line = stage().track().add<running::TrackElement>(ElementType::theEnd);
    line.add<Picture>(app->services.pictures.sheet("Assets/Ziroza/Games/Running/Running.png"), "finishline");
    line.set_position(pony().x(), pony().y());
    count_heard("");
    bool finished = false;
    pony().onFinished.connect(pony(), [&] { finished = true; });
    pony().checkHitCollision(line);
    EXPECT_TRUE(pony().hasEnded);
    EXPECT_EQ(count_heard("Running/Sounds/finish.mp3"), 1u);
    // The pony is already on its way to the middle, and this tap must not turn it back to the top
    // lane.
    tap(game().up_button());
    app->engine.run_for(1600ms);
    EXPECT_FLOAT_EQ(pony().y(), stage().pony_y(2)) << "no lane moves after the finish";
    EXPECT_FALSE(finished);
    app->engine.run_for(200ms);
    EXPECT_TRUE(finished);
    EXPECT_EQ(pony().sequence(), "florest-stand");
}

TEST_F(Race, PausedTimeDoesNotCount)
{
    open(kRaceScene);
    back();
    ASSERT_TRUE(game().isPaused());
    const float distance = stage().distance();
    app->engine.run_for(10000ms);
    EXPECT_FLOAT_EQ(stage().distance(), distance) << "the run is held";
    choose(*scene()->pause_dialog(), games::DialogSection::Resume);
    EXPECT_FALSE(game().isPaused());
    app->engine.run_for(2000ms);
    EXPECT_GT(stage().distance(), distance);
    pony().onFinished.emit();
    // 2.7 s rounds to 3. Had the ten paused seconds counted, the result would be 13.
    EXPECT_EQ(game().time_played(), 3) << "0.6 s before the pause and 2.1 s after it";
}

TEST_F(Race, TheEndEventFollowsTheCelebration)
{
    open(kRaceScene);
    count_heard("");
    pony().onFinished.emit();
    app->engine.run_for(1950ms);
    EXPECT_EQ(count_heard("applause"), 0u);
    app->engine.run_for(100ms);
    EXPECT_EQ(count_heard("applause"), 1u);
    // This reaches 6450 ms after the finish, with the game-over dialog still to come; the next 200
    // ms must bring it.
    app->engine.run_for(4400ms);
    EXPECT_EQ(scene()->game_over(), nullptr);
    app->engine.run_for(200ms);
    ASSERT_NE(scene()->game_over(), nullptr);
    EXPECT_EQ(scene()->game_over()->stars(), 3);
}

TEST_F(Race, LeavingDuringTheCelebrationLeavesNothingBehind)
{
    // Taken before the race opens, so that after going home any node the race left behind shows as
    // a difference.
    const std::size_t nodes = app->engine.stage.node_count();
    open(kRaceScene);
    pony().onFinished.emit();
    app->engine.run_for(2500ms);
    ASSERT_GT(app->overlays.live(), 0u);
    back();
    choose(*scene()->pause_dialog(), games::DialogSection::Home);
    // Runs to about 8.5 s after the finish, beyond the moment the game-over dialog would have
    // come, so an end wait that outlived the race would show itself here.
    app->engine.run_for(6000ms);
    EXPECT_EQ(current(), "Scenes.landing");
    EXPECT_EQ(app->overlays.live(), 0u) << "the end wait went with the race";
    EXPECT_EQ(app->engine.stage.node_count(), nodes);
    EXPECT_EQ(app->engine.frames.live(), 0u);
    EXPECT_EQ(app->engine.tweens.live(), 0u);
}

}  // namespace
}  // namespace zr::testing
