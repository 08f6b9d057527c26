// The washing game played by touch on the real app: each tool cleans as it is rubbed over the pony or held
// still, a stage ends only at a move that finds nothing left and hands over once the tool is let go, the
// three things to wear snap onto their outlines, and the game ends with three stars. Leaving with a tool
// in hand, or losing the touch, leaves no sound behind.
#include "Classes/Games/Cleaning/Accessories.hpp"
#include "Classes/Games/Cleaning/Cleaning.hpp"
#include "Classes/Games/Cleaning/ProgressIndicator.hpp"
#include "Classes/Games/Cleaning/Tool.hpp"
#include "game_world.hpp"

namespace zr::testing {
namespace {

using cleaning::Dirt;
using cleaning::StageState;
using cleaning::WashPhase;

constexpr const char* kWashingScene = "Scenes.Games.scene-cleaning";

struct WashingGame : GameWorld {
    void SetUp() override
    {
        GameWorld::SetUp();
        open(kWashingScene);
    }
    cleaning::Cleaning& game() const { return *dynamic_cast<cleaning::Cleaning*>(scene()->game()); }
    cleaning::Tool& tool() const { return *game().tool(); }
    void run(Ms time) { app->engine.run_for(time); }

    Vec2 finger{};
    void press_tool()
    {
        finger = tool().to_content({0, 0});
        app->engine.touch.press(finger);
        run(20ms);
    }
    // Small moves about the finger, one every step, for `time`.
    void rub(Ms time)
    {
        const Ms end = app->engine.now() + time;
        for (int i = 0; app->engine.now() < end; ++i) {
            app->engine.touch.move(finger + Vec2{static_cast<float>(i % 2), 0});
            app->engine.step();
        }
    }
    void release()
    {
        app->engine.touch.release(finger);
        run(20ms);
    }
    // Puts the tool's sensor over the middle of the pony's body.
    void hold_over_pony()
    {
        const Vec2 sensor = tool().sensor->screen_bounds().centre();
        finger = finger + (game().pony().to_content({20, 50}) - sensor);
        app->engine.touch.move(finger);
        run(20ms);
    }
    // Holds the tool still until its timer has taken every item, then ends the stage with one move.
    void clean_by_holding(Dirt dirt)
    {
        press_tool();
        for (int i = 0; i < 120 && game().pony().remaining(dirt) > 0; ++i) run(1000ms);
        rub(600ms);
        release();
        run(1200ms);  // the hand-over, and the next tool growing in
    }
};

TEST_F(WashingGame, EachStageCleansByItsTimerAndEndsOnlyAtTheNextMove)
{
    struct Step {
        WashPhase phase;
        Dirt dirt;
        Ms interval;
        const char* icon;
    };
    constexpr std::array<Step, 4> kSteps{{{WashPhase::wind, Dirt::leaves, 1000ms, "bar-blow"},
                                          {WashPhase::sponge, Dirt::stains, 2000ms, "bar-sponge"},
                                          {WashPhase::rain, Dirt::foam, 1000ms, "bar-rain"},
                                          {WashPhase::sun, Dirt::drops, 1000ms, "bar-sun"}}};
    for (const Step& step : kSteps) {
        SCOPED_TRACE(step.icon);
        run(600ms);  // the tool grows in
        ASSERT_EQ(game().phase(), step.phase);
        EXPECT_EQ(game().bar().icon()->name, step.icon);
        // A tool starts with its whole height on screen, and the rain cloud's height counts its rain.
        if (step.phase == WashPhase::rain) {
            EXPECT_GT(app->services.layout.H - tool().y(), 250);
        }
        cleaning::Pony& pony = game().pony();
        const int before = pony.remaining(step.dirt);
        press_tool();
        if (before > 0) {
            // Held still: the first item goes after two seconds and one interval, then one per interval.
            run(2000ms + step.interval - 80ms);
            EXPECT_EQ(pony.remaining(step.dirt), before);
            run(100ms);
            EXPECT_EQ(pony.remaining(step.dirt), before - 1);
            for (int i = 0; i < 60 && pony.remaining(step.dirt) > 0; ++i) run(step.interval);
            run(step.interval * 2);
            EXPECT_EQ(game().stage_state(), StageState::active) << "no move has found the stage clean yet";
        }
        rub(100ms);
        EXPECT_EQ(game().stage_state(), StageState::finished);
        cleaning::Tool* old = game().tool();
        const Watch old_alive = old->watch();
        release();
        EXPECT_EQ(game().stage_state(), StageState::vanishing);
        EXPECT_EQ(count_heard("vanish"), 1u);
        run(640ms);
        EXPECT_EQ(game().tool(), old);
        run(80ms);
        EXPECT_NE(game().tool(), old);
        run(50ms);
        EXPECT_FALSE(old_alive.alive());
        heard_reset();
    }
    EXPECT_EQ(game().phase(), WashPhase::accessories);
    EXPECT_EQ(game().pony().total(Dirt::foam), 40) << "eight stains, five blobs each";
}

TEST_F(WashingGame, AMovingToolChecksOncePerWindowAndTakesOneItemAtATime)
{
    run(600ms);
    press_tool();
    hold_over_pony();
    rub(1100ms);  // the gate opens at 0, 500 and 1000 ms
    EXPECT_EQ(game().pony().remaining(Dirt::leaves), 15 - 3);
    EXPECT_GT(game().bar().window().width(), 0);
}

TEST_F(WashingGame, LeavingWithAToolInHandStopsItsLoop)
{
    run(600ms);
    press_tool();
    hold_over_pony();
    EXPECT_EQ(app->audio.looping(), 1);
    back();  // the pause dialog: the game and its loop play on beneath it
    run(600ms);
    EXPECT_EQ(app->audio.looping(), 1);
    back();  // home
    run(1500ms);
    EXPECT_EQ(current(), "Scenes.landing");
    EXPECT_EQ(app->audio.looping(), 0);
}

TEST_F(WashingGame, ACancelledTouchLetsGoOfTheTool)
{
    run(600ms);
    press_tool();
    EXPECT_TRUE(tool().held());
    app->engine.touch.cancel();
    run(20ms);
    EXPECT_FALSE(tool().held());
    EXPECT_EQ(app->audio.looping(), 0);
    run(5000ms);
    EXPECT_EQ(game().pony().remaining(Dirt::leaves), 15) << "the hold timer stopped with the touch";
}

TEST_F(WashingGame, DressedInThreeThingsTheGameEndsWithThreeStars)
{
    clean_by_holding(Dirt::leaves);
    clean_by_holding(Dirt::stains);
    clean_by_holding(Dirt::foam);
    clean_by_holding(Dirt::drops);
    ASSERT_EQ(game().phase(), WashPhase::accessories);
    cleaning::Accessories& wear = *game().accessories();
    std::vector<std::string> order;
    double snapped = 0;
    for (int n = 0; n < 3; ++n) {
        run(2000ms);  // offered a second after the last one is on, grown in a second later
        cleaning::Accessory* piece = wear.offered();
        ASSERT_NE(piece, nullptr);
        order.push_back(piece->frame_name);
        const Vec2 waiting = piece->position();
        const Vec2 target = piece->outline->position();
        if (n == 0) {
            // Dropped short of its outline, it goes back to the panel, and its outline stays half shown.
            tap(waiting);
            EXPECT_EQ(count_heard("wrong"), 1u);
            EXPECT_FLOAT_EQ(piece->outline->alpha(), 0.5f);
            app->engine.touch.press(waiting);
            app->engine.touch.move(target + Vec2{0, 30});
            app->engine.touch.cancel();  // a lost touch drops it as a release does
            run(400ms);
            EXPECT_FALSE(piece->hasBegan);
            EXPECT_NEAR(piece->x(), waiting.x, 0.01f);
        }
        app->engine.touch.press(waiting);
        run(20ms);
        app->engine.touch.move(target + Vec2{6, 6});  // within reach of the outline's middle
        snapped = app->engine.now().count();
        EXPECT_TRUE(piece->inPlace);
        EXPECT_EQ(piece->position(), target);
        app->engine.touch.release(target);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"uacc1", "uacc3", "uacc2"}));
    // From the third snap: applause after a second, the celebration two seconds later, the end 4.5 s after.
    const auto until = [&](double ms) { run(Ms{snapped + ms - app->engine.now().count()}); };
    heard_reset();
    until(980);
    EXPECT_EQ(count_heard("aplauz"), 0u);
    until(1020);
    EXPECT_EQ(count_heard("aplauz"), 1u);
    until(7460);  // within a frame
    EXPECT_EQ(scene()->game_over(), nullptr);
    until(7520);
    ASSERT_NE(scene()->game_over(), nullptr);
    EXPECT_EQ(scene()->game_over()->stars(), 3);
}

}  // namespace
}  // namespace zr::testing
