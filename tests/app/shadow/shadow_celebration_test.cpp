/*
 * Plays slides of the shadow game to their end and checks what follows: the stored record, the
 * cheering, the locked back key, the blocker over the screen and the next button. Time moves when
 * a test runs the engine, so waits are counted in game time. A test calls start(), opens a slide
 * and places its three figures with place_current(); until_next() then waits out the celebration.
 * The last test leaves early instead and compares the engine's counts with those of the menu.
 */
#include "shadow_world.hpp"

namespace zr::shadow_test {
namespace {

using ShadowEnd = ShadowWorld;

Value solved_record(App& app)
{
    return app.prefs.get(ShadowScene::kSolvedKey);
}

TEST_F(ShadowEnd, ASolvedSlideIsStoredCelebratedBehindALockAndLeadsToTheNext)
{
    start();
    // Slide 4 is stored as solved beforehand, so solving it again must leave two entries, not
    // three, and the entry for slide 7 must survive the write.
    app->prefs.set(ShadowScene::kSolvedKey, Value(Value::Map{{"Slide_7", 1}, {"Slide_4", 1}}));
    open_slide(4);
    for (int i = 0; i < 3; ++i) place_current();
    EXPECT_EQ(game().progress(), ShadowScene::Progress::celebrating);
    app->back();
    app->engine.run_for(2000ms);
    EXPECT_EQ(app->engine.scenes.current(), "Scenes.Shadow.shadow");  // the back key waits
    EXPECT_EQ(solved_record(*app).at("Slide_4").as_number(), 1.0);
    EXPECT_EQ(solved_record(*app).at("Slide_7").as_number(), 1.0);
    EXPECT_EQ(solved_record(*app).as_map()->size(), 2u);

    ASSERT_TRUE(until_next());
    EXPECT_TRUE(heard("/cheer/"));
    EXPECT_TRUE(heard("aplauz"));
    EXPECT_FALSE(app->backbutton.locked());
    const Vec2 next = game().next_button()->screen_bounds().centre();
    app->engine.touch.press(next);
    app->engine.step();
    app->engine.touch.release(next);
    app->engine.run_for(3000ms);
    EXPECT_EQ(game().slide_index(), 5);
}

TEST_F(ShadowEnd, NextAfterTheTenthSlideOpensTheFirst)
{
    start();
    open_slide(10);
    for (int i = 0; i < 3; ++i) place_current();
    ASSERT_TRUE(until_next());
    const Vec2 next = game().next_button()->screen_bounds().centre();
    app->engine.touch.press(next);
    app->engine.step();
    app->engine.touch.release(next);
    app->engine.run_for(3000ms);
    EXPECT_EQ(game().slide_index(), 1);
}

TEST_F(ShadowEnd, WhileBalloonsFallNoTouchReachesTheGame)
{
    start();
    open_slide(6);
    for (int i = 0; i < 3; ++i) place_current();
    bool blocked = false;
    // Gives up after 600 runs of 50 ms, which is 30 seconds of game time, if no next button
    // appears.
    for (int i = 0; i < 600 && !game().next_button(); ++i) {
        app->engine.run_for(50ms);
        // The back button, top left, is covered as long as the blocker stands.
        if (game().touches_blocked()) {
            blocked = true;
            app->engine.touch.press({40, 40});
            app->engine.step();
            app->engine.touch.release({40, 40});
            app->engine.step();
            EXPECT_EQ(app->engine.scenes.current(), "Scenes.Shadow.shadow");
        }
    }
    // Without this check the test would pass even if the blocker never came up, because the
    // expectation inside the loop would not have run.
    EXPECT_TRUE(blocked);
}

// Leaving at any moment leaves no node, tween, body or lock behind.
TEST_F(ShadowEnd, LeavingMidDragOrMidCelebrationLeavesNothingBehind)
{
    start();
    app->open("Scenes.Shadow.main-menu");
    app->engine.run_for(1000ms);
    // The menu has nodes and tweens of its own, so leftovers show up as a difference from these
    // counts, not from zero.
    const std::size_t menu_nodes = app->engine.stage.node_count();
    const std::size_t menu_tweens = app->engine.tweens.live();

    for (const bool mid_drag : {true, false}) {
        open_slide(8);
        if (mid_drag) {
            until_piece();
            // The finger stays down here and is lifted after the back key has been pressed, so the
            // release arrives while the game is being left.
            drag_by(piece_on_screen(), {20, -20}, false);
        } else {
            for (int i = 0; i < 3; ++i) place_current();
            for (int i = 0; i < 400 && !game().touches_blocked(); ++i) app->engine.run_for(50ms);
            ASSERT_TRUE(game().touches_blocked());
        }
        if (mid_drag) {
            app->back();
            app->engine.run_for(100ms);
            app->engine.touch.release({100, 100});
        } else {
            // The back key is locked while celebrating, so the menu is opened directly.
            app->open("Scenes.Shadow.main-menu");
        }
        app->engine.run_for(1500ms);
        EXPECT_EQ(app->engine.scenes.current(), "Scenes.Shadow.main-menu") << mid_drag;
        EXPECT_FALSE(app->backbutton.locked()) << mid_drag;
        EXPECT_EQ(app->engine.physics.bodies(), 0u) << mid_drag;
        EXPECT_EQ(app->engine.tweens.live(), menu_tweens) << mid_drag;
        EXPECT_EQ(app->engine.stage.node_count(), menu_nodes) << mid_drag;
    }
}

}  // namespace
}  // namespace zr::shadow_test
