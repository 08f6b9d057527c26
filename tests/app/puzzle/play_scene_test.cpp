/*
 * Plays the puzzle scenes in a real app and checks what they save, where they lead and what they
 * leave behind. Each test calls start() first, because the fixture holds no app until then, and
 * runs the engine by hand to let animations pass. Saved preferences live in the fixture's data
 * folder, so a second start() within a test stands for a restart of the app.
 */
#include "Classes/Button.hpp"
#include "Classes/Puzzle/difficulty_chooser.hpp"
#include "Classes/Slider.hpp"
#include "Scenes/Puzzle/scene_settings.hpp"
#include "puzzle_world.hpp"

#include <chrono>

using namespace zr;
using namespace std::chrono_literals;

namespace {

using PlaySceneTest = PuzzleWorld;

// Sends a whole key stroke without stepping the engine; callers run the engine afterwards to see
// where it led.
void press_back(App& app)
{
    app.engine.keys.press(Key::back);
    app.engine.keys.release(Key::back);
}

TEST_F(PlaySceneTest, TheSolvedMarkIsSavedAtTheLastPieceAndSurvivesARestart)
{
    start();
    // Another puzzle is marked beforehand, so saving "12" has to add to the stored map and not
    // replace it.
    app->prefs.set("SolvedPuzzles", Value(Value::Map{{"03", 1}}));
    PuzzlePlay& scene = play("12", 19);
    past_intro();
    solve(*scene.board());
    EXPECT_EQ(scene.phase(), PlayPhase::celebrating);
    EXPECT_TRUE(is_solved(app->prefs, "12"));
    EXPECT_TRUE(is_solved(app->prefs, "03")) << "the other marks are kept";
    EXPECT_TRUE(app->backbutton.locked());
    // The app is torn down while the celebration still runs and before another engine step, so the
    // mark has to be stored by the time the last piece lands.
    start();
    EXPECT_TRUE(is_solved(app->prefs, "12"));
    EXPECT_TRUE(is_solved(app->prefs, "03"));
}

TEST_F(PlaySceneTest, TheCelebrationEndsWithTheNextButtonAndTheBackKeyFree)
{
    start();
    PuzzlePlay& scene = play("30", 1);
    past_intro();
    solve(*scene.board());
    press_back(*app);
    app->engine.run_for(500ms);
    EXPECT_EQ(app->engine.scenes.current(), kPuzzlePlay) << "the back key waits for the celebration";
    // The count caps the wait at 1800 steps, so a celebration that never ends fails the assertion
    // below instead of hanging the run.
    for (int i = 0; i < 60 * 30 && scene.phase() != PlayPhase::finished; ++i) app->engine.step();
    ASSERT_EQ(scene.phase(), PlayPhase::finished);
    EXPECT_FALSE(app->backbutton.locked());
    ASSERT_NE(scene.next_button(), nullptr);
    app->engine.run_for(1100ms);
    const Vec2 next = scene.next_button()->screen_bounds().centre();
    app->engine.touch.press(next);
    app->engine.touch.release(next);
    app->engine.run_for(1500ms);
    // Fetched afresh from the engine, since the earlier reference need not outlive the scene
    // change.
    auto* again = dynamic_cast<PuzzlePlay*>(app->engine.scenes.current_scene());
    ASSERT_NE(again, nullptr);
    // The list runs downwards from "30", so the puzzle after position 1 is "29" at position 2.
    EXPECT_EQ(again->position(), 2);
    EXPECT_EQ(again->puzzle(), "29");
}

TEST_F(PlaySceneTest, LeavingMidCelebrationLeavesNothingBehind)
{
    start();
    PuzzlePlay& scene = play("07", 24);
    past_intro();
    solve(*scene.board());
    // On to the balloon shower, which flies above everything outside the scene's view.
    for (int i = 0; i < 60 * 20 && app->engine.physics.bodies() == 0; ++i) app->engine.step();
    // Without bodies in flight here, the zero counts after leaving would prove nothing.
    ASSERT_GT(app->engine.physics.bodies(), 0u);
    app->director.jumpToScene(kPuzzleMenu, SceneParams{.bobject_index = 24});
    app->engine.run_for(2500ms);
    EXPECT_FALSE(app->backbutton.locked());
    EXPECT_EQ(app->overlays.live(), 0u);
    EXPECT_EQ(app->engine.physics.bodies(), 0u);
    auto* menu = dynamic_cast<PuzzleMenu*>(app->engine.scenes.current_scene());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->slider()->current(), 3) << "positions 21 to 30 are on page 3";
}

TEST_F(PlaySceneTest, BackInMidDragReturnsToTheMenuPageOfThePuzzle)
{
    start();
    PuzzlePlay& scene = play("20", 11);
    past_intro();
    const Vec2 p = scene.board()->pieces()[0]->screen_bounds().centre();
    app->engine.touch.press(p);
    // No release follows, so the piece is still held when the back key arrives.
    app->engine.touch.move({p.x + 40, p.y});
    press_back(*app);
    app->engine.run_for(1000ms);
    auto* menu = dynamic_cast<PuzzleMenu*>(app->engine.scenes.current_scene());
    ASSERT_NE(menu, nullptr);
    // Ten puzzles make a page, so position 11 is the first on page 2: (11 - 1) / 10 + 1.
    EXPECT_EQ(menu->slider()->current(), 2);
}

TEST_F(PlaySceneTest, TheListSkipsWonIdsThatAreNotPuzzlesAndNextWraps)
{
    start();
    // Only "27" is added: "99" names no puzzle and 7 is a number, not text. With the 30 entries
    // always listed that makes 31, and at ten to a page 31 items need 4 pages.
    app->prefs.set("spin_puzzles", Value(Value::List{Value("27"), Value("99"), Value(7)}));
    const std::vector<std::string> list = puzzle_list(app->prefs);
    ASSERT_EQ(list.size(), 31u);
    EXPECT_EQ(list.front(), "30");
    EXPECT_EQ(list[29], "01");
    EXPECT_EQ(list[30], "27");
    PuzzleMenu& m = menu();
    EXPECT_EQ(m.items().size(), 31u);
    EXPECT_EQ(m.slider()->pages(), 4);
}

TEST_F(PlaySceneTest, MenuThumbnailsAreGreyUntilSolvedAndOpenOnAShortTouch)
{
    start();
    app->prefs.set("SolvedPuzzles", Value(Value::Map{{"30", 1}}));
    PuzzleMenu& m = menu();
    EXPECT_EQ(m.items()[0]->children().size(), 2u) << "a solved puzzle has no grey copy";
    EXPECT_EQ(m.items()[1]->children().size(), 3u);
    const Vec2 c = m.items()[1]->screen_bounds().centre();
    // The longer travel goes first because it must leave the menu open; a travel of 4 opens the
    // puzzle, after which there would be no thumbnail to touch. The limit of 5 itself already
    // counts as too far.
    for (float travel : {5.0f, 4.0f}) {
        app->engine.touch.press(c);
        app->engine.touch.move({c.x, c.y + travel});
        app->engine.touch.release({c.x, c.y + travel});
        app->engine.run_for(100ms);
        EXPECT_EQ(app->engine.scenes.current() == kPuzzlePlay, travel < 5) << travel;
    }
    app->engine.run_for(600ms);
    auto* scene = dynamic_cast<PuzzlePlay*>(app->engine.scenes.current_scene());
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->puzzle(), "29");
    EXPECT_EQ(scene->position(), 2);
}

TEST_F(PlaySceneTest, TheChooserStoresTheDifficultyForTheNextBoard)
{
    start();
    app->director.jumpToScene(kPuzzleSettings);
    app->engine.run_for(100ms);
    auto* settings = dynamic_cast<PuzzleSettings*>(app->engine.scenes.current_scene());
    ASSERT_NE(settings, nullptr);
    DifficultyChooser& chooser = *settings->chooser();
    EXPECT_TRUE(chooser.easy().is_on());
    for (int round = 0; round < 2; ++round) {  // the second tap on "hard" keeps it on
        const Vec2 hard = chooser.hard().screen_bounds().centre();
        app->engine.touch.press(hard);
        app->engine.touch.release(hard);
        EXPECT_TRUE(chooser.hard().is_on());
        EXPECT_FALSE(chooser.easy().is_on());
    }
    EXPECT_EQ(app->prefs.get("dificulty").as_text(), std::optional<std::string>("hard"));
    // The restart shows that the difficulty is read back from storage. It also destroys the scene
    // that settings and chooser refer to, so neither may be used from here on.
    start();
    EXPECT_EQ(app->settings.dificulty, "hard");
    EXPECT_EQ(play("05").board()->form(), BoardForm::hard);
}

}  // namespace
