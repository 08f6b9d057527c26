// The game frame, played on the feeding scene: the back key and button, both dialogs and their routes, and
// what is left after leaving.
#include "game_world.hpp"

#include "Classes/Button.hpp"
#include "Classes/Games/cartoon_fx.hpp"

namespace zr::testing {
namespace {

using games::DialogSection;
using Frame = GameWorld;

TEST_F(Frame, BackKeyPausesThenGoesHome)
{
    open();
    ASSERT_NE(scene(), nullptr);
    back();
    ASSERT_NE(scene()->pause_dialog(), nullptr);
    EXPECT_TRUE(feeding_game()->isPaused());
    EXPECT_EQ(app->backbutton.size(), 1u);

    back();  // within the back key's rest: swallowed
    EXPECT_EQ(current(), kFeedingScene);
    app->engine.run_for(600ms);
    back();
    app->engine.run_for(600ms);
    EXPECT_EQ(current(), "Scenes.landing");
}

// Bursts come and go all through a game; each one after the last had gone would read and decode the
// effects sheet afresh in the middle of play.
TEST_F(Frame, TheEffectsSheetIsHeldForTheStayOnly)
{
    open();
    const std::weak_ptr<const Sheet> held = app->pictures.sheet(games::kGamesEffectsSheet);
    app->engine.run_for(3000ms);
    EXPECT_FALSE(held.expired());
    back();
    app->engine.run_for(600ms);
    back();
    app->engine.run_for(1500ms);
    ASSERT_EQ(current(), "Scenes.landing");
    EXPECT_TRUE(held.expired()) << "it goes with the scene";
}

TEST_F(Frame, BackButtonOpensOnePauseAndResumeContinues)
{
    open();
    tap(*scene()->back_button());
    games::PauseDialog* pause = scene()->pause_dialog();
    ASSERT_NE(pause, nullptr);
    tap(*scene()->back_button());  // under the backdrop: nothing reaches it
    EXPECT_EQ(scene()->pause_dialog(), pause);

    choose(*pause, DialogSection::Resume);
    EXPECT_EQ(scene()->pause_dialog(), nullptr);
    EXPECT_FALSE(feeding_game()->isPaused());
    app->engine.run_for(100ms);
    EXPECT_EQ(current(), kFeedingScene);
}

TEST_F(Frame, CompletionDialogShowsTheScoreAndPausesOverIt)
{
    open();
    app->engine.run_for(66000ms);
    games::CompletedDialog* done = scene()->game_over();
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->stars(), 1);  // no right press
    const Picture* home = done->button(DialogSection::Home);
    EXPECT_EQ(home->alpha(), 0) << "Home rises only 2200 ms after the dialog comes";

    back();
    ASSERT_NE(scene()->pause_dialog(), nullptr);
    choose(*scene()->pause_dialog(), DialogSection::Resume);
    EXPECT_EQ(scene()->pause_dialog(), nullptr);
    EXPECT_EQ(scene()->game_over(), done);
    app->engine.run_for(600ms);
    back();
    back();
    app->engine.run_for(1200ms);
    EXPECT_EQ(current(), kFeedingScene) << "the second press fell in the back key's rest";
}

TEST_F(Frame, ReplayBuildsAFreshGame)
{
    open();
    const Watch first = scene()->game()->watch();
    back();
    choose(*scene()->pause_dialog(), DialogSection::Replay);
    app->engine.run_for(1500ms);
    EXPECT_EQ(current(), kFeedingScene);
    ASSERT_NE(scene(), nullptr);
    EXPECT_FALSE(first.alive());
    EXPECT_EQ(scene()->pause_dialog(), nullptr);
    EXPECT_FALSE(feeding_game()->isPaused());
}

TEST_F(Frame, SecondChoiceDuringTheChangeDoesNothing)
{
    open();
    back();
    games::PauseDialog& pause = *scene()->pause_dialog();
    app->engine.run_for(3000ms);
    tap(*pause.button(DialogSection::Home));
    back();  // between the scene's exit and the next enter
    app->engine.run_for(1500ms);
    EXPECT_EQ(current(), "Scenes.landing");
    EXPECT_EQ(app->director.currentScene, "Scenes.landing");
}

TEST_F(Frame, LeavingDuringTheFinaleLeavesNothing)
{
    const std::size_t fresh_nodes = app->engine.stage.node_count();
    open();
    app->engine.run_for(62000ms);  // the time is up; the end event waits 4500 ms
    ASSERT_EQ(feeding_game()->phase(), feeding::FeedingPhase::time_up);
    back();
    back();
    app->engine.run_for(600ms);
    back();
    app->engine.run_for(6000ms);
    EXPECT_EQ(current(), "Scenes.landing");
    EXPECT_EQ(app->overlays.live(), 0u);
    EXPECT_EQ(app->engine.tweens.live(), 0u);
    EXPECT_EQ(app->engine.stage.node_count(), fresh_nodes);
}

}  // namespace
}  // namespace zr::testing
