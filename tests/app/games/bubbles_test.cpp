// The bubble cannon: the stored level, the collision rules, pausing around a finished board, the ends of
// a level, and leaving while an end wait runs.
#include "game_world.hpp"

#include "Classes/Games/Bubbles/BubblesSheet.hpp"
#include "Classes/Games/Bubbles/Cannon.hpp"
#include "Classes/Games/Bubbles/Config.hpp"
#include "Classes/Games/Bubbles/Crew.hpp"
#include "Classes/Games/Bubbles/Falling.hpp"
#include "Classes/Games/Bubbles/Game.hpp"
#include "Classes/Games/Bubbles/SideCannon.hpp"
#include "Classes/Graphics/Text.hpp"

#include <cmath>
#include <numbers>
#include <set>

namespace zr::testing {
namespace {

constexpr const char* kBubblesScene = "Scenes.Games.Pack2.scene-Bubbles";
constexpr Ms kIntro = 4100ms;

struct Bubbles : GameWorld {
    // Valid only while the Bubbles scene stands. It is looked up at every call, so after a replay
    // it gives the new board.
    bubbles::Game& game() const { return *dynamic_cast<bubbles::Game*>(scene()->game()); }
    // Opens the board and runs past the intro. A test that needs the time before play calls open()
    // alone.
    void open_bubbles()
    {
        open(kBubblesScene);
        app->engine.run_for(kIntro);
    }
    // The first child named "ball", or null when the board has none. A hit can spend a ball, so
    // fetch one shortly before using it.
    Node* a_ball() const
    {
        for (const auto& child : game().children())
            if (child->name == "ball") return child.get();
        return nullptr;
    }
    // Waits for the board to bring out pieces until one of a kind is there.
    bubbles::Falling* wait_for(const std::string& kind, Ms limit = 30s)
    {
        // The pieces are looked at before each wait, so one already there costs no game time. The
        // default limit allows 300 looks, 100 ms apart, and then the result is null.
        for (Ms gone{}; gone < limit; gone += 100ms) {
            for (bubbles::Falling* p : game().pieces())
                if (p->name == kind && !p->completed) return p;
            app->engine.run_for(100ms);
        }
        return nullptr;
    }
    // Reports a contact straight to the collision listeners, with `a` as the node that met `b`.
    // The nodes need not touch, so a rule can be tried without steering a ball to its target.
    void contact(Node& a, Node& b)
    {
        app->engine.physics.collisions.emit(Collision{.phase = ContactPhase::began, .self = &a, .other = &b});
    }
    // Hits every live piece with a ball until the board ends the level.
    void clear_level()
    {
        // The count bounds the loop at 200 seconds of game time, so a board that never ends fails
        // the caller's phase check instead of hanging the test.
        for (int i = 0; i < 2000 && game().phase() == bubbles::BoardPhase::playing; ++i) {
            // The ball is fetched again for each piece, because the hit before may have spent it.
            // Pieces with y at or below zero are still coming in from above the top and are left
            // alone.
            for (bubbles::Falling* p : game().pieces())
                if (Node* ball = a_ball(); ball && !p->completed && p->y() > 0) contact(*ball, *p);
            app->engine.run_for(100ms);
        }
    }
};

TEST_F(Bubbles, StoredLevelOutsideOneToFiveCountsAsOne)
{
    struct Case {
        Value stored;
        int level;
    };
    // The number must be whole and from 1 to 5. An absent value, 2.5, the text "4" and true all
    // count as 1, just as 0 and 6 do; nothing is rounded or converted.
    const Case cases[] = {{Value{}, 1},    {Value{3}, 3},  {Value{5}, 5},   {Value{0}, 1},   {Value{6}, 1},
                          {Value{2.5}, 1}, {Value{-2}, 1}, {Value{"4"}, 1}, {Value{true}, 1}};
    for (const Case& c : cases) {
        app->prefs.set(bubbles::kLevelKey, c.stored);
        EXPECT_EQ(bubbles::Game::stored_level(app->prefs), c.level) << to_json(c.stored);
    }
    // Goes through a real board this time: the level it falls back to must also replace the bad
    // value in the store.
    app->prefs.set(bubbles::kLevelKey, 2.5);
    open(kBubblesScene);
    EXPECT_EQ(game().level(), 1);
    EXPECT_EQ(game().caption().text(), "LEVEL: 1");
    EXPECT_EQ(app->prefs.get(bubbles::kLevelKey).as_number(), 1.0)
        << "what the board plays is what it stores";
}

// The caption, the storm and its band sit on the content centre, and flight times are measured against the
// length from (W, 0) to (0, cX).
TEST_F(Bubbles, CaptionStormAndReachAreTakenFromTheContentCentre)
{
    for (const CentredShape& shape : kCentredShapes) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        use_screen(shape.width, shape.height);
        open(kBubblesScene);
        const float W = app->services.layout.W;
        EXPECT_NEAR(game().caption().x(), shape.cX, 1e-3);
        EXPECT_NEAR(game().caption().y(), shape.cY, 1e-3);
        EXPECT_NEAR(game().storm().y(), shape.cY, 1e-3);
        const Node* band = nullptr;
        for (const auto& child : game().children())
            if (child->name == "electric-band") band = child.get();
        ASSERT_NE(band, nullptr);
        // y grows downwards, so the band lies 40 units above the centre.
        EXPECT_NEAR(band->y(), shape.cY - 40, 1e-3);
        // Before any aim the aim vector's point is (cos 0, sin 0).
        const Vec2 m = game().muzzle();
        // The flight time is the level's ballSpeed scaled by d / D, where d runs from the muzzle
        // to the aim point (1, 0). With W 1280 and cX 640, D is about 1431, so a muzzle 715.5
        // units from that point would give half of ballSpeed.
        const double d = std::hypot(m.x - 1.0, m.y), D = std::hypot(W, shape.cX);
        EXPECT_NEAR(game().flight_time().count(), bubbles::kLevels[0].ballSpeed.count() * d / D, 1e-3);
    }
}

TEST_F(Bubbles, BallMeetingTwoMonstersInOneStepIsSpentOnTheFirst)
{
    open_bubbles();
    bubbles::Falling* first = wait_for(bubbles::kMonster);
    ASSERT_TRUE(first);
    first->completed = false;
    bubbles::Falling* second = nullptr;
    // Runs on until a second monster is out while the first is still unhit; the assertion below
    // checks both, since a ball may have reached the first in the meantime.
    for (Ms gone{}; !second && gone < 30s; gone += 100ms) {
        app->engine.run_for(100ms);
        for (bubbles::Falling* p : game().pieces())
            if (p != first && p->name == bubbles::kMonster && !p->completed) second = p;
    }
    ASSERT_TRUE(second && !first->completed);
    // Hold everything still and put both monsters where a ball is: one physics step meets both.
    app->engine.tweens.pause_all();
    Node* ball = a_ball();
    ASSERT_TRUE(ball);
    // The steps may free the ball, so its fate is read from the watch and not through the pointer.
    const Watch ball_alive = ball->watch();
    first->set_position(ball->x(), ball->y());
    second->set_position(ball->x(), ball->y());
    app->engine.step();
    app->engine.step();
    EXPECT_FALSE(ball_alive.alive());
    // Two unequal bools mean one true and one false, so this fails when neither monster burst as
    // well as when both did.
    EXPECT_NE(first->completed, second->completed) << "exactly one monster burst";
}

TEST_F(Bubbles, BonusBubbleIsSetOffAndTheBallFliesOn)
{
    open_bubbles();
    bubbles::Falling* bonus = nullptr;
    // Any piece that is not a monster will do. The test does not choose the kind, so the branches
    // below cover each one.
    for (Ms gone{}; !bonus && gone < 60s; gone += 100ms) {
        app->engine.run_for(100ms);
        for (bubbles::Falling* p : game().pieces())
            if (p->name != bubbles::kMonster && !p->completed && p->y() > 0) bonus = p;
    }
    ASSERT_TRUE(bonus);
    Node* ball = a_ball();
    ASSERT_TRUE(ball);
    // Kind and pace are noted before the contact, which completes the piece and may change the
    // pace.
    const std::string kind = bonus->name;
    const Ms pace = game().enemySpeed;
    contact(*ball, *bonus);
    EXPECT_TRUE(bonus->completed);
    EXPECT_FALSE(ball->removed());
    if (kind == "rapidF") {
        EXPECT_EQ(game().shot_interval(), 250ms);
        EXPECT_TRUE(game().rapid_fire());
    } else if (kind == "slow") {
        // enemySpeed is a time, so doubling it slows the pieces: a step of 700 ms would take 1400.
        EXPECT_EQ(game().enemySpeed, pace * 2);
    } else if (kind == "electricity") {
        EXPECT_TRUE(game().electrified());
    } else {
        for (bubbles::Falling* p : game().pieces()) EXPECT_TRUE(p->completed) << "the bomb clears the board";
    }
    // Long enough for an effect to run out. The checks below serve every kind, because values the
    // bonus did not touch must be at rest anyway.
    app->engine.run_for(5600ms);
    EXPECT_EQ(game().shot_interval(), 500ms);
    EXPECT_EQ(game().enemySpeed, pace);
    EXPECT_FALSE(game().electrified());
}

// A touch above the muzzle aims the barrel at it; a drag follows the finger; a cancelled touch ends the
// pony's firing as a release does.
TEST_F(Bubbles, TouchAimsTheCannonAndACancelEndsTheDrag)
{
    open(kBubblesScene);  // during the intro: the band aims before play starts
    // The muzzle is given in the board's own space and touches in the content's, so it is
    // converted before the finger is placed around it.
    const Vec2 muzzle = game().to_content(game().muzzle());
    // 100 to the right and 100 up make 45 degrees: the angle is zero straight up and grows to the
    // right.
    app->engine.touch.press({muzzle.x + 100, muzzle.y - 100});
    app->engine.run_for(50ms);
    EXPECT_NEAR(game().aim_angle(), 45, 0.5f);
    EXPECT_NEAR(game().cannon().getAngle(), 45, 0.5f);
    // The muzzle turns with the barrel, so the next aim is taken from where it now is.
    const Vec2 turned = game().to_content(game().muzzle());
    const Vec2 finger{muzzle.x - 100, muzzle.y - 100};
    // The sideways distance comes first and the upward one second, which puts zero straight up.
    // From the old muzzle this finger would be at -45. The muzzle has since swung right, so the
    // angle is wider: if it had moved 30 right and 10 down, atan2(-130, 110) would give about
    // -49.8.
    const float expected =
        std::atan2(finger.x - turned.x, turned.y - finger.y) * 180 / std::numbers::pi_v<float>;
    app->engine.touch.move(finger);
    app->engine.run_for(300ms);
    EXPECT_NEAR(game().cannon().getAngle(), expected, 0.5f);
    EXPECT_LT(expected, -45);
    EXPECT_EQ(game().ponny().showing(), "pony-stand-2") << "firing: the second frame after a quarter second";
    app->engine.touch.cancel();
    app->engine.run_for(1000ms);
    EXPECT_EQ(game().ponny().showing(), "pony-stand-2") << "the loop stopped where it was";
}

TEST_F(Bubbles, ResumeAddsTheListenerAtMostOnceAndNeverToAFinishedBoard)
{
    open_bubbles();
    bubbles::Falling* monster = wait_for(bubbles::kMonster);
    ASSERT_TRUE(monster);
    game().pause();
    game().resume();
    // The second call must change nothing. If it added the listener again, the single pause below
    // could leave one behind, and the board would still hear collisions while paused.
    game().resume();
    game().pause();
    EXPECT_FALSE(game().listening());
    Node* ball = a_ball();
    ASSERT_TRUE(ball);
    contact(*ball, *monster);
    EXPECT_FALSE(monster->completed) << "a paused board hears no collision";
    game().resume();
    EXPECT_TRUE(game().listening());

    // After clean() the listener is gone for good, and the pause and resume that follow must not
    // bring it back.
    game().clean();
    EXPECT_FALSE(game().listening());
    game().pause();
    game().resume();
    EXPECT_FALSE(game().listening()) << "a finished board must not hear the next game's collisions";
    contact(*ball, *monster);
    EXPECT_FALSE(monster->completed);
}

TEST_F(Bubbles, UnaimedCannonLosesTheLevelAndReplayPlaysItAgain)
{
    // Level 2 and not 1, so that a replay of the same level can be told from a fall back to the
    // first.
    app->prefs.set(bubbles::kLevelKey, 2);
    open_bubbles();
    count_heard("");
    // Nothing aims the cannon here. The loop waits up to 120 seconds of game time for the monsters
    // to use up the hearts.
    for (int i = 0; i < 1200 && !scene()->game_over(); ++i) app->engine.run_for(100ms);
    ASSERT_TRUE(scene()->game_over());
    EXPECT_EQ(game().phase(), bubbles::BoardPhase::lost);
    EXPECT_EQ(game().lives().getLivesCount(), 0);
    EXPECT_EQ(scene()->game_over()->stars(), 0);
    EXPECT_EQ(count_heard("Bubbles/Sounds/life-lose.mp3"), 3u)
        << "no sound for monsters after the last heart";
    EXPECT_EQ(count_heard("Bubbles/Sounds/game-lose.mp3"), 1u);
    // A lost level leaves the stored one as it was; a cleared one moves it on.
    EXPECT_EQ(app->prefs.get(bubbles::kLevelKey).as_number(), 2.0);
    choose(*scene()->game_over(), games::DialogSection::Replay);
    app->engine.run_for(1500ms);
    ASSERT_EQ(current(), kBubblesScene);
    EXPECT_EQ(game().level(), 2);
}

TEST_F(Bubbles, ClearedLevelsAdvanceAndTheLastShowsTheHeartsLeft)
{
    open_bubbles();
    clear_level();
    ASSERT_EQ(game().phase(), bubbles::BoardPhase::won);
    app->engine.run_for(3600ms);
    ASSERT_TRUE(scene()->game_over());
    EXPECT_EQ(scene()->game_over()->stars(), 3);
    EXPECT_EQ(app->prefs.get(bubbles::kLevelKey).as_number(), 2.0);
    choose(*scene()->game_over(), games::DialogSection::Replay);
    app->engine.run_for(1500ms);
    EXPECT_EQ(game().level(), 2) << "Replay after a cleared level plays the next";

    // Bubbles is left first, so that the 5 is in the store before a new board is made and reads
    // it.
    app->open(app->services.director.home, std::nullopt);
    app->engine.run_for(1000ms);
    app->prefs.set(bubbles::kLevelKey, 5);
    open_bubbles();
    ASSERT_EQ(game().level(), 5);
    // One of the three hearts is given up, so the two stars below must come from the hearts left.
    game().lives().decrease();
    clear_level();
    ASSERT_EQ(game().phase(), bubbles::BoardPhase::won);
    app->engine.run_for(3200ms);
    ASSERT_TRUE(scene()->game_over());
    EXPECT_EQ(scene()->game_over()->stars(), 2);
    // There is no level 6, so clearing level 5 stores 1 again.
    EXPECT_EQ(app->prefs.get(bubbles::kLevelKey).as_number(), 1.0);
}

TEST_F(Bubbles, LeavingDuringTheEndWaitEndsItAndLeavesNothing)
{
    // The node count to compare with is taken on a home screen returned to from a game, as the
    // last one will be.
    open(kFeedingScene);
    back();
    app->engine.run_for(600ms);
    back();
    app->engine.run_for(2000ms);
    ASSERT_EQ(current(), app->services.director.home);
    const std::size_t nodes = app->engine.stage.node_count();

    open_bubbles();
    // Counted while the board is playing, so that the end wait shows as exactly one more and its
    // end as a return to this number.
    const std::size_t waits = app->services.overlays.live();
    while (game().lives().getLivesCount() > 0) game().lives().decrease();
    app->engine.run_for(3000ms);  // the completion check finds no heart left and starts its wait
    ASSERT_EQ(game().phase(), bubbles::BoardPhase::lost);
    ASSERT_EQ(app->services.overlays.live(), waits + 1);
    app->open(app->services.director.home, std::nullopt);
    app->engine.run_for(3000ms);
    EXPECT_EQ(app->services.overlays.live(), waits) << "the wait must not block the next screen";
    EXPECT_EQ(app->engine.physics.bodies(), 0u);
    // The default anchor belongs to the whole stage, so a value left behind by a game would shift
    // what the next screen builds.
    EXPECT_EQ(app->engine.stage.default_anchor().x, 0.5f);
    EXPECT_EQ(app->engine.stage.node_count(), nodes);
}

}  // namespace
}  // namespace zr::testing

namespace zr::testing {
namespace {

TEST_F(Bubbles, FallingPiecesStepDownAndZigzagFromTheirColumn)
{
    int zigzags = 0, straight = 0;  // on the stage, away from any board that might stop its pieces
    for (int i = 0; i < 12; ++i) {
        const bool monster = i % 2 == 0;
        // The casts give both branches of the conditional one type, as references to Enemy and
        // Extras do not convert to each other.
        bubbles::Falling& piece =
            monster
                ? static_cast<bubbles::Falling&>(app->engine.stage.add<bubbles::Enemy>(app->services, 700ms))
                : static_cast<bubbles::Falling&>(
                      app->engine.stage.add<bubbles::Extras>(app->services, 700ms));
        const float column = 300;
        piece.set_position(column, -piece.piece_height());
        piece.move();
        app->engine.run_for(500ms + 700ms);  // the entry drop and the first step
        float y = piece.y();
        // The drop brings a monster to half its height and a bonus to its full height; the first
        // step adds 15 or 20. Pieces 80 tall would stand at 55 and 100.
        EXPECT_NEAR(y, piece.piece_height() * (monster ? 0.5f : 1.0f) + (monster ? 15 : 20), 0.5f);
        for (int step = 1; step <= 4; ++step) {
            // A zigzagging piece is to the left of its column after odd steps and back in it after
            // even ones. A monster from column 300 goes 250, 300, 250, 300; a bonus swings by 10
            // instead. A straight piece stays at 300.
            const float swing = piece.zigzag() && step % 2 ? (monster ? 50.0f : 10.0f) : 0.0f;
            EXPECT_NEAR(piece.x(), column - swing, 0.5f) << "after step " << step;
            app->engine.run_for(700ms);
            const float fall = piece.y() - y;
            y = piece.y();
            if (monster) {
                // A monster's fall may differ from step to step within 10 to 20, while a bonus
                // falls 20 each time. The half unit allows for rounding.
                EXPECT_GE(fall, 10 - 0.5f);
                EXPECT_LE(fall, 20 + 0.5f);
            } else {
                EXPECT_NEAR(fall, 20, 0.5f);
            }
        }
        (piece.zigzag() ? zigzags : straight)++;
        piece.remove();
    }
    // Both ways of falling must turn up among the twelve pieces, or the sideways check above would
    // have covered one of them alone.
    EXPECT_GT(zigzags, 0);
    EXPECT_GT(straight, 0);
}

// Built on the stage after the board has registered the game's sounds, away from any board.
TEST_F(Bubbles, APieceBurstsOnceWhateverTheCalls)
{
    open_bubbles();
    open();  // the feeding game: the bubble sounds stay registered, and no board plays them
    // Forgets what the board and the scene change played, so the counts below belong to the pieces
    // built here.
    heard_reset();
    auto& monster = app->engine.stage.add<bubbles::Enemy>(app->services, 300ms);
    monster.set_position(200, -monster.piece_height());
    monster.move();  // and the end of every step calls it again
    // Two seconds hold several steps of 300 ms, each calling move() again, so a sound tied to the
    // call would be heard more than once.
    app->engine.run_for(2s);
    EXPECT_EQ(count_heard("monster-"), 1u) << "one call as it starts to fall";
    const Watch monster_alive = monster.watch();
    monster.destroy();
    monster.destroy();
    EXPECT_EQ(count_heard("monsters-puff"), 1u);
    EXPECT_TRUE(monster.burst().playing());
    // With the 40 ms below this brackets the removal: still there 530 ms after the first
    // destroy(), gone by 570.
    app->engine.run_for(530ms);
    EXPECT_TRUE(monster_alive.alive());
    app->engine.run_for(40ms);
    EXPECT_FALSE(monster_alive.alive());

    auto& bonus = app->engine.stage.add<bubbles::Extras>(app->services, 300ms);
    const Watch bonus_alive = bonus.watch();
    bonus.destroy();
    app->engine.run_for(100ms);
    // Shown again by hand, so that the second destroy() has something to hide.
    bonus.wrapper().set_visible(true);
    bonus.destroy();  // hides the bubble again and nothing more
    EXPECT_FALSE(bonus.wrapper().visible());
    // 270 ms after the first call the icon has grown to 1.25 and is already hidden, though the
    // piece itself lives on.
    app->engine.run_for(170ms);
    EXPECT_NEAR(bonus.icon().x_scale(), 1.25f, 0.01f);
    EXPECT_FALSE(bonus.icon().visible());
    // Now 370 ms after the first call, and 420 after the next wait. Had the second destroy()
    // started the time again, the piece would live until 500 and the last check would fail.
    app->engine.run_for(100ms);
    EXPECT_TRUE(bonus_alive.alive());
    app->engine.run_for(50ms);
    EXPECT_FALSE(bonus_alive.alive()) << "gone 400 ms after the first call";
}

TEST_F(Bubbles, HeartsGoFromTheLeftAndThePonyHoldsItsFrame)
{
    open_bubbles();
    const SheetRef sheet = app->services.pictures.sheet(bubbles::kMainSheet);
    auto& lives = app->engine.stage.add<bubbles::Lives>(app->services, sheet);
    for (int lost = 0; lost < 3; ++lost) {
        EXPECT_EQ(lives.getLivesCount(), 3 - lost);
        lives.decrease();
        // Hearts up to the index just lost are grey: after the first loss heart 0, after the
        // second hearts 0 and 1.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(lives.hearts()[i].grey->visible(), i <= lost) << lost << i;
    }
    EXPECT_EQ(lives.getLivesCount(), 0);
    // Index 0 is left of index 1, which is what makes the order above a loss from the left.
    EXPECT_LT(lives.hearts()[0].group->x(), lives.hearts()[1].group->x());

    auto& pony = app->engine.stage.add<bubbles::Ponny>(app->services, sheet);
    EXPECT_EQ(pony.showing(), "pony-pause");
    pony.fire();
    app->engine.run_for(300ms);
    pony.stopFire();
    app->engine.run_for(1s);
    EXPECT_EQ(pony.showing(), "pony-stand-2") << "stopped in the second frame, and stays there";
    pony.win();
    EXPECT_EQ(pony.showing(), "pony-level-over");

    std::set<int> rapid;
    // Half of the balls are rapid-fire ones and half plain. The plain ones must have colour 1,
    // while the colours of the fifty rapid ones are collected in a set.
    for (int i = 0; i < 100; ++i) {
        auto& ball = app->engine.stage.add<bubbles::Ball>(app->services, sheet, i % 2 == 0);
        if (i % 2 == 0)
            rapid.insert(ball.colour());
        else
            EXPECT_EQ(ball.colour(), 1);
        ball.remove();
    }
    // Equal sets prove two things: no colour outside 1 to 5 came up, and none of the five was
    // missing.
    EXPECT_EQ(rapid, (std::set<int>{1, 2, 3, 4, 5}));
}

TEST_F(Bubbles, TheSideCannonAnswersEachBallAtItsMouthUntilItGoes)
{
    open_bubbles();
    bubbles::Game& board = game();
    board.moveLeft();
    // Ten turns of five degrees make -50. The extra 50 ms keeps the check clear of both the tenth
    // turn and the eleventh.
    app->engine.run_for(1050ms);
    EXPECT_NEAR(board.aim_angle(), -50, 0.01) << "five degrees every 100 ms";
    board.showSidePipe();
    app->engine.run_for(16600ms);  // the longest wait, and the pipe's slide
    bubbles::SideCannon* pipe = board.side_cannon();
    bubbles::SideCannonTarget* mouth = board.side_target();
    ASSERT_NE(pipe, nullptr);
    ASSERT_NE(mouth, nullptr);
    ASSERT_NE(pipe->ball(), nullptr) << "the muzzle marker comes once the pipe is in";
    EXPECT_TRUE(board.side_balls());
    EXPECT_TRUE(app->engine.physics.has_body(*mouth));
    // A ball at the mouth ends there, and a side ball follows 250 ms later, behind everything, from the
    // pipe's muzzle towards the left edge.
    Node* ball = a_ball();
    ASSERT_NE(ball, nullptr);
    contact(*ball, *mouth);
    EXPECT_TRUE(ball->removed());
    // Just past the 250 ms delay, so the side ball is out but has hardly moved from its start.
    app->engine.run_for(260ms);
    // The first child is the one drawn behind the others, so finding the ball here checks its
    // depth as well as its arrival.
    const Node& back = *board.children().front();
    EXPECT_EQ(back.name, "ball");
    const float start = back.x();
    EXPECT_GT(start, app->services.layout.W / 2);
    const Watch flying = back.watch();
    app->engine.step();
    // `back` refers to the node itself, so the watch must confirm that it still exists before its
    // position is read again.
    ASSERT_TRUE(flying.alive());
    EXPECT_LT(back.x(), start) << "on its way across";
    app->engine.run_for(12s);
    EXPECT_FALSE(board.side_balls());
    // By now the pipe and its mouth may be freed, so the board is asked again and the earlier
    // pointers are not used.
    EXPECT_EQ(board.side_cannon(), nullptr);
    EXPECT_EQ(board.side_target(), nullptr);
}

}  // namespace
}  // namespace zr::testing
