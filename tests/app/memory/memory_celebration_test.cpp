/*
 * Plays memory levels up to the winning tap and then moves engine time through what follows: the
 * cheer, the applause, the balloons, the next button and the release of the back key. The helper
 * win() stops right at the last tap, so the run_for calls after it add up to the time since the
 * win. Other tests leave the game early and check that nothing stays behind. The last one measures
 * the building of the scene by the real clock instead.
 */
#include "memory_fixture.hpp"

#include "Classes/Button.hpp"

#include <chrono>

using namespace zr;
using namespace std::chrono_literals;

namespace {

// Plays every pair of a level but the last, and opens the last pair: the win happens on that step.
void win(MemoryTest& t, int pairs)
{
    // find_pair waits until each pair is judged; with 3 pairs it runs twice. The last pair is
    // tapped by hand below, without that wait, so that the caller's times start at the win.
    for (int pair = 1; pair < pairs; ++pair) t.find_pair();
    for (MemoryBox* box : t.shown_boxes()) {
        // Boxes already matched have lost their listeners, so the first box that still has them
        // belongs to the last pair.
        if (!box->has_touch_listeners()) continue;
        t.tap(*box);
        t.tap(t.twin_of(*box));
        return;
    }
}

// Counts the node itself and everything below it, so two stages can be compared by size.
std::size_t nodes(const Node& n)
{
    std::size_t count = 1;
    for (const auto& c : n.children()) count += nodes(*c);
    return count;
}

}  // namespace

TEST_F(MemoryTest, TheWinCheersInTheLanguageOrPlaysApplauseAlone)
{
    for (const bool has_cheers : {true, false}) {
        open_level(1);
        // Chosen after start-up, as the languages screen does: the cheers follow it, not the start's folder.
        app->settings.language = has_cheers ? "German" : "Nowhere";
        win(*this, 3);
        EXPECT_TRUE(app->backbutton.locked());
        EXPECT_TRUE(heard("Sounds/"));  // the winning pair's picture sound
        // The picture's sound was taken from the log by the check above. Nothing else may sound up
        // to 1950 ms, and by 2050 ms exactly one file has started, which places the cheer at about
        // two seconds.
        app->engine.run_for(1950ms);
        EXPECT_TRUE(app->audio.heard().empty());
        app->engine.run_for(100ms);
        const auto first = app->audio.heard();
        ASSERT_EQ(first.size(), 1u) << has_cheers;
        EXPECT_NE(first[0].file.find(has_cheers ? "/Speech/German/cheer/" : "applause"), std::string::npos)
            << first[0].file;
        // With a cheer the applause comes after it; without one the applause was already the first
        // sound.
        if (has_cheers) {
            app->engine.run_for(4000ms);
            EXPECT_TRUE(heard("applause"));
        }
    }
}

TEST_F(MemoryTest, BalloonsAndTheNextButtonFollowTheCheer)
{
    open_level(1);
    win(*this, 3);
    app->engine.run_for(3100ms);
    EXPECT_GT(app->engine.physics.bodies(), 0u);

    app->back();  // locked: nothing happens
    app->engine.run_for(500ms);
    EXPECT_EQ(app->engine.scenes.current(), kMemoryScene);
    EXPECT_EQ(scene().next_button(), nullptr);

    // This makes 3100 + 500 + 5500 = 9100 ms since the win, just past the nine seconds for which
    // the back key is locked. The button exists by then, and has another 1100 ms to reach full
    // alpha and its place.
    app->engine.run_for(5500ms);
    EXPECT_FALSE(app->backbutton.locked());
    ASSERT_NE(scene().next_button(), nullptr);
    app->engine.run_for(1100ms);
    SheetButton& next = *scene().next_button();
    EXPECT_FLOAT_EQ(next.alpha(), 1);
    EXPECT_FLOAT_EQ(next.x(), app->services.layout.W - 70);
    EXPECT_TRUE(heard("bubble-pop"));
    tap(next);
    app->engine.run_for(2000ms);
    EXPECT_EQ(app->engine.scenes.current(), kMemoryScene);
    EXPECT_EQ(scene().level(), 2);
}

TEST_F(MemoryTest, TheLastLevelLeadsToItselfAgain)
{
    open_level(9);
    // The table ends at level 5, so asking for 9 opens 5, which has the six pairs played below.
    EXPECT_EQ(scene().level(), 5);
    win(*this, 6);
    app->engine.run_for(10s);
    ASSERT_NE(scene().next_button(), nullptr);
    tap(*scene().next_button());
    app->engine.run_for(2000ms);
    EXPECT_EQ(scene().level(), 5);
    EXPECT_EQ(board().matched(), 0);
}

TEST_F(MemoryTest, LeavingMidCelebrationLeavesNothingBehind)
{
    // The home screen's size is taken before any level is played, as the measure for what a
    // celebration leaves in the stage.
    app->director.jumpToScene(app->director.home);
    app->engine.run_for(1000ms);
    const std::size_t home_nodes = nodes(app->engine.stage);
    // The three moments fall before the cheer, among the balloons, and after the back key is free
    // again. Only at the last does back() itself lead home.
    for (const Ms at : {500ms, 3500ms, 9500ms}) {
        open_level(1);
        win(*this, 3);
        app->engine.run_for(at);
        app->back();
        app->engine.run_for(at < 9s ? 0ms : 1000ms);
        if (at < 9s) {
            // Locked until 9 s: the home button is the way out.
            EXPECT_EQ(app->engine.scenes.current(), kMemoryScene);
            app->director.animateTopTo(app->director.home);
        }
        app->engine.run_for(3000ms);
        EXPECT_EQ(app->engine.scenes.current(), app->director.home) << at.count();
        EXPECT_FALSE(app->backbutton.locked()) << at.count();
        EXPECT_EQ(app->engine.physics.bodies(), 0u) << at.count();
        EXPECT_EQ(app->services.overlays.live(), 0u) << at.count();
        EXPECT_EQ(app->engine.tweens.live(), 0u) << at.count();
        EXPECT_EQ(nodes(app->engine.stage), home_nodes) << at.count();
    }
}

TEST_F(MemoryTest, TheBackKeyDuringAMissLeavesAtOnceAndTheBlockerRunsOut)
{
    open_level(3);
    MemoryBox& a = *board().boxes()[0];
    tap(a);
    tap(other_than(a));
    // The key comes 200 ms into the miss. At 800 ms home is showing while the blocker still lives,
    // and at 1200 ms its second is over.
    app->engine.run_for(200ms);
    app->back();
    app->engine.run_for(600ms);
    EXPECT_EQ(app->engine.scenes.current(), app->director.home);
    EXPECT_EQ(app->services.overlays.live(), 1u);  // the miss's own blocker keeps its time
    app->engine.run_for(400ms);
    EXPECT_EQ(app->services.overlays.live(), 0u);
}

// The scene's own work, with its pictures decoded: the first decode of the background and the thumbnail
// sheet costs more than the scene itself and is measured apart.
TEST_F(MemoryTest, TheSceneBuildsInUnderATenthOfASecond)
{
    const PictureRef background = app->pictures.picture("Assets/Interface/bg.png");
    const SheetRef thumbnails = app->pictures.sheet(kThumbnailSheet);
    for (const int level : {1, 5}) {
        app->director.jumpToScene(app->director.home);
        app->engine.run_for(500ms);
        const auto start = std::chrono::steady_clock::now();
        app->director.jumpToScene(kMemoryScene, SceneParams{.level = level});
        // The first step is timed too, so that work put off to the first frame also counts against
        // the bound.
        app->engine.step();
        const auto spent = std::chrono::steady_clock::now() - start;
        ASSERT_EQ(scene().level(), level);
        EXPECT_LT(spent, 100ms) << level;
    }
}
