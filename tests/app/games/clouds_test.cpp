// The clouds adventure by touch: measuring the scratched cover, the cloud field's placement, dragging the
// key pieces, the duel's turns and what is left when the scene is left at its end.
#include "game_world.hpp"

#include "Classes/Games/Clouds/Castle.hpp"
#include "Classes/Games/Clouds/Cloud.hpp"
#include "Classes/Games/Clouds/Clouds.hpp"
#include "Classes/Games/Clouds/Config.hpp"
#include "Classes/Games/Clouds/Duelists.hpp"
#include "Classes/Games/Clouds/Game.hpp"
#include "Classes/Games/Clouds/Objects.hpp"
#include "Classes/Games/Clouds/Progress.hpp"
#include "Classes/Games/Clouds/Puzzle.hpp"
#include "Classes/Games/Clouds/Scratch.hpp"

#include <cmath>

namespace zr::testing {
namespace {

// Plays the clouds adventure with simulated touches, letting engine time run by fixed amounts and
// then reading the game's state. One fixture opens the scene and the others build on it: one swaps
// the scene's cover and cloud field for a field of its own, another jumps straight to the duel.
// Many waits are chosen to fall just before or just after a moment in an animation, so changing a
// duration in the game means reworking the sums here. Absence is checked as well as presence: taps
// that must not count, sounds that must stop, and overlays that must be gone.
constexpr const char* kCloudsScene = "Scenes.Games.Pack2.scene-Clouds";

struct Clouds : GameWorld {
    // Call this only while the clouds scene is open: the cast result is dereferenced directly, so
    // another kind of game here would be a null dereference.
    clouds::Clouds& game() const { return *dynamic_cast<clouds::Clouds*>(scene()->game()); }
    void open_clouds() { open(kCloudsScene); }

    // The circles of the grid that a finger can reach without touching the back button.
    std::vector<Vec2> reachable_circles() const
    {
        std::vector<Vec2> points;
        // Only the corner where both coordinates are at most 100 is left out, so a circle at (150,
        // 50) stays in. The order of circles() is kept, which lets a caller use each index once to
        // rub a fresh circle.
        for (const Node* c : game().circles())
            if (c->x() > 100 || c->y() > 100) points.push_back(c->position());
        return points;
    }
    void stroke(Vec2 from, Vec2 to)
    {
        // The 20 ms after each event lets the engine run between press, move and release, so they
        // are not handled as one instant.
        app->engine.touch.press(from);
        app->engine.run_for(20ms);
        app->engine.touch.move(to);
        app->engine.run_for(20ms);
        app->engine.touch.release(to);
        app->engine.run_for(20ms);
    }
};

TEST_F(Clouds, ATouchBeforeTheGridIsLaidCountsNothing)
{
    open();  // any game scene under it; the game is built on its own, without the scene's enter
    // The game is added straight to the stage, so nothing has laid its circles yet and the total
    // is still zero.
    auto& lone = app->engine.stage.add<clouds::Clouds>(app->services);
    app->engine.run_for(100ms);
    EXPECT_EQ(lone.circles_total(), 0);
    stroke({400, 300}, {420, 300});
    // With no circles the share would be zero divided by zero; it has to come out as 0, because a
    // NaN would spread into the bar's length.
    EXPECT_EQ(lone.share(), 0.0f);
    ASSERT_NE(lone.bar(), nullptr);
    app->engine.run_for(200ms);
    EXPECT_TRUE(std::isfinite(lone.bar()->shown()));
    // With nothing rubbed away the bar rests at the threshold's fraction of its full length, not
    // at zero.
    EXPECT_NEAR(lone.bar()->shown(), clouds::Clouds::kThreshold * lone.bar()->full(), 0.01f);
    EXPECT_NE(lone.scratch(), nullptr) << "nothing rubbed away, so the cover stays";
    // This game belongs to the stage and not to the open scene, so it is taken away by hand.
    lone.remove();
}

TEST_F(Clouds, TheCoverGoesOnlyWhenMoreThanItsShareIsRubbedAway)
{
    open_clouds();
    auto& game = this->game();
    const int total = game.circles_total();
    ASSERT_GT(total, 80);
    // The smallest count whose share is strictly above the threshold. With a threshold of 0.5 and
    // 90 circles, 45 would be exactly the share and still too few, so this gives 46.
    const int needed = static_cast<int>(std::floor(clouds::Clouds::kThreshold * total)) + 1;

    // A stroke the system cancels ends like a lifted finger: its loop stops.
    const std::vector<Vec2> points = reachable_circles();
    app->engine.touch.press(points[0]);
    app->engine.run_for(50ms);
    // The small move is what makes this a stroke with a looping sound; it must stay short enough
    // to rub only the one circle, as the count of 1 below expects.
    app->engine.touch.move(points[0] + Vec2{5, 0});
    app->engine.run_for(50ms);
    EXPECT_EQ(app->audio.looping(), 1u);
    app->engine.touch.cancel();
    app->engine.run_for(20ms);
    EXPECT_EQ(app->audio.looping(), 0u);
    EXPECT_FALSE(game.scratch()->held());
    EXPECT_EQ(game.erased(), 1);

    count_heard("");
    // Circle 0 went with the cancelled stroke, so the taps start at 1. If 46 are needed, indices 1
    // to 44 add 44 circles to that one and leave 45 erased, one short.
    for (int i = 1; i < needed - 1; ++i) tap(points[static_cast<std::size_t>(i)]);
    EXPECT_EQ(game.erased(), needed - 1);
    EXPECT_LE(game.share(), clouds::Clouds::kThreshold);
    // The same wait as after the deciding tap below, so a cover that was going to leave would be
    // gone by now.
    app->engine.run_for(1000ms);
    ASSERT_NE(game.scratch(), nullptr) << "at or below the share a release changes nothing";

    tap(points[static_cast<std::size_t>(needed - 1)]);  // a tap: no move, so no finishing sound
    EXPECT_GT(game.share(), clouds::Clouds::kThreshold);
    EXPECT_EQ(count_heard("bar-finish"), 0u);
    app->engine.run_for(1000ms);
    EXPECT_EQ(game.scratch(), nullptr);
    EXPECT_EQ(game.bar(), nullptr);
    EXPECT_EQ(game.stage(), clouds::CloudsStage::collect);
}

TEST_F(Clouds, LeavingMidStrokeStopsTheRubbingSound)
{
    open_clouds();
    const Vec2 at = reachable_circles().back();
    app->engine.touch.press(at);
    app->engine.run_for(50ms);
    app->engine.touch.move(at - Vec2{30, 0});
    app->engine.run_for(50ms);
    ASSERT_EQ(app->audio.looping(), 1u);
    // The first back does not leave the scene yet; the second one, after a pause, goes home.
    back();
    app->engine.run_for(600ms);
    back();  // home with the finger still down
    app->engine.run_for(1500ms);
    EXPECT_EQ(current(), "Scenes.landing");
    EXPECT_EQ(app->audio.looping(), 0u);
}

TEST_F(Clouds, CloudsAreAlwaysPlacedInTheirBand)
{
    open_clouds();
    // Placement differs between fields, so many fresh ones are tried instead of trusting a single
    // layout.
    for (int round = 0; round < 25; ++round) {
        auto& field = game().add<clouds::Objects>(app->services, clouds::kKeyName);
        field.addObjects();  // nine clouds cannot always keep their distance here: this must still end
        ASSERT_EQ(field.clouds().size(), 9u);
        const Rect band = field.band();
        int hiding = 0;
        for (const clouds::Cloud* c : field.clouds()) {
            EXPECT_GE(c->x(), band.x);
            EXPECT_LE(c->x(), band.x + band.w);
            EXPECT_GE(c->y(), band.y);
            EXPECT_LE(c->y(), band.y + band.h + 1);
            // A cloud that hides a piece has its bone pointer set; with nine clouds and seven
            // pieces, two stay empty.
            hiding += c->bone ? 1 : 0;
        }
        EXPECT_EQ(hiding, 7);
        field.remove();
        app->engine.run_for(20ms);
    }
}

TEST_F(Clouds, KeyPiecesSnapOnlyCloseToTheirPlaceAndReturnOtherwise)
{
    open_clouds();
    auto& game = this->game();
    auto& puzzle = game.add<clouds::Puzzle>(app->services, game, clouds::kKeyName);
    const auto& order = puzzle.order();
    // Sorts a copy of the range [from, to), so pieces may come in any order within their group but
    // not cross into another. The expected names must already be in sorted order, since only the
    // copy is sorted.
    const auto in_group = [&](std::size_t from, std::size_t to, std::vector<std::string> names) {
        std::vector<std::string> part(order.begin() + static_cast<long>(from),
                                      order.begin() + static_cast<long>(to));
        std::ranges::sort(part);
        return part == names;
    };
    EXPECT_TRUE(in_group(0, 3, {"key-1", "key-2", "key-4"}));
    EXPECT_TRUE(in_group(3, 5, {"key-3", "key-5"}));
    EXPECT_TRUE(in_group(5, 7, {"key-6", "key-7"}));

    // Long enough for the puzzle's opening to finish and the first piece to be on offer.
    app->engine.run_for(5600ms);
    const clouds::KeyPiece* piece = puzzle.offered();
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->name, order[0]);
    const auto& place = clouds::Config::of(app->services.layout.aspectRatio).bonesPuzzle.at(clouds::kKeyName);

    // Lifted without a move, or taken away by the system: back to the bottom, smaller.
    for (const bool cancelled : {false, true}) {
        const Rect box = piece->picture->screen_bounds();
        // Grips 8 inside the picture's right edge, or inside the screen's edge if the picture
        // reaches past it. With a screen 1000 wide and a picture ending at 1100, the finger goes
        // down at x 992.
        const Vec2 grip{std::min(box.x + box.w, app->services.layout.W) - 8, box.y + box.h / 2};
        app->engine.touch.press(grip);
        app->engine.run_for(20ms);
        // A held piece has its own scale, which must give way to the configured resting scale scO
        // once it is back.
        EXPECT_FLOAT_EQ(piece->picture->x_scale(), 0.75f);
        cancelled ? app->engine.touch.cancel() : app->engine.touch.release(grip);
        app->engine.run_for(600ms);
        EXPECT_FLOAT_EQ(piece->picture->x(), app->services.layout.nominal_width / 2);
        EXPECT_FLOAT_EQ(piece->picture->y(), app->services.layout.H + place.at(piece->name).oy);
        EXPECT_FLOAT_EQ(piece->picture->x_scale(), place.at(piece->name).scO);
    }

    // Exactly 20 away does not snap; nearer does, at once and exactly.
    const Vec2 snap = puzzle.key().to_content(piece->snap);
    const Vec2 grip = piece->picture->screen_bounds().centre();
    app->engine.touch.press(grip);
    app->engine.run_for(20ms);
    app->engine.touch.move(snap + Vec2{20, 0});
    app->engine.run_for(20ms);
    EXPECT_FALSE(piece->placed);
    app->engine.touch.move(snap + Vec2{19, 0});
    app->engine.run_for(20ms);
    EXPECT_TRUE(piece->placed);
    // Compared with the unconverted snap point, since the picture's position is relative to the
    // key. The piece is already there while the finger is still down.
    EXPECT_FLOAT_EQ(piece->picture->x(), piece->snap.x);
    app->engine.touch.release(snap);
    app->engine.run_for(400ms);
    EXPECT_EQ(puzzle.placed(), 1);
    ASSERT_NE(puzzle.offered(), nullptr);
    EXPECT_EQ(puzzle.offered()->name, order[1]);
}

// The hint hand comes 2 s after the key reaches its corner, even when the key has already been dragged onto
// the door by then.
TEST_F(Clouds, TheKeysHintHandShowsEvenAfterTheDoorWasReached)
{
    open_clouds();
    auto& game = this->game();
    auto& puzzle = game.add<clouds::Puzzle>(app->services, game, clouds::kKeyName);
    // The puzzle runs here without the rest of the adventure, so the castle is put up by this
    // handler; its door is the target for the finished key.
    puzzle.puzzleFinished.connect(puzzle, [&] {
        game.castle = &game.add<clouds::Castle>(app->services);
        game.castle->set_position(app->services.layout.nominal_width / 2,
                                  app->services.layout.nominal_height / 2);
    });
    int doors = 0;
    puzzle.onDoorOpened.connect(puzzle, [&] { ++doors; });
    app->engine.run_for(5600ms);
    for (int i = 0; i < 7; ++i) {
        const clouds::KeyPiece* piece = puzzle.offered();
        ASSERT_NE(piece, nullptr) << i;
        const Vec2 from = piece->picture->screen_bounds().centre();
        app->engine.touch.press(from);
        app->engine.run_for(20ms);
        // Moves straight onto the snap point, a distance of zero, so each of the seven pieces
        // locks at once; the 800 ms after release brings the next one on offer.
        app->engine.touch.move(puzzle.key().to_content(piece->snap));
        app->engine.run_for(20ms);
        app->engine.touch.release(puzzle.key().to_content(piece->snap));
        app->engine.run_for(800ms);
    }
    app->engine.run_for(2000ms);
    ASSERT_EQ(puzzle.state(), clouds::PuzzleState::key_ready);
    ASSERT_NE(game.castle, nullptr);

    // Once the key is whole, the first piece's picture serves as the place to take hold of it.
    const Vec2 key = puzzle.pieces().front().picture->screen_bounds().centre();
    app->engine.touch.press(key);
    app->engine.run_for(20ms);
    app->engine.touch.move(game.castle->door->screen_bounds().centre());
    app->engine.run_for(20ms);
    app->engine.touch.release(game.castle->door->screen_bounds().centre());
    ASSERT_EQ(doors, 1);

    const Node* hand = nullptr;
    for (const auto& child : puzzle.children())
        if (child->name == "key-hand") hand = child.get();
    ASSERT_NE(hand, nullptr);
    // The door is already open but the hint's delay is not over; seeing the hand hidden here
    // proves that it appears later and was not left showing.
    EXPECT_FALSE(hand->visible());
    app->engine.run_for(2400ms);
    EXPECT_TRUE(hand->visible());
    EXPECT_GT(hand->alpha(), 0.5f);  // in the middle of its pulse
}

// A field of its own over the game, with the game's cover and field gone, so that every tap lands on it.
struct CloudField : Clouds {
    clouds::Objects* field = nullptr;
    void SetUp() override
    {
        Clouds::SetUp();
        open_clouds();
        game().scratch()->remove();
        game().field()->remove();
        field = &game().add<clouds::Objects>(app->services, clouds::kKeyName);
        field->addObjects();
    }
    void tap_cloud(const clouds::Cloud& cloud) { tap(cloud.picture().screen_bounds().centre()); }
    // Taps the cloud, a squash apart, until it bursts.
    void burst(const clouds::Cloud& cloud)
    {
        // The limit of five taps ends the loop even if a cloud ignores them. Each tap is followed
        // by 600 ms, so the method returns that long after the last tap, which later timings count
        // on.
        for (int i = 0; i < 5 && cloud.state() != clouds::CloudState::burst; ++i) {
            tap_cloud(cloud);
            app->engine.run_for(600ms);
        }
    }
};

TEST_F(CloudField, ACloudCountsItsTapsAndBurstsOnTheLast)
{
    clouds::Cloud& cloud = *field->clouds().front();
    tap_cloud(cloud);
    // Taps during the cloud's entrance are dropped, not saved up for when it is ready.
    EXPECT_EQ(cloud.taps(), 0) << "not yet ready";
    app->engine.run_for(2000ms);
    heard_reset();
    tap_cloud(cloud);
    tap_cloud(cloud);  // during the squash: nothing
    EXPECT_EQ(cloud.taps(), 1);
    EXPECT_EQ(count_heard("cloud-hit"), 1u);
    app->engine.run_for(100ms);
    EXPECT_FLOAT_EQ(cloud.bar().alpha(), 1);
    // One counted tap fills one part in taps_needed: with five needed, a fifth of the full length.
    EXPECT_NEAR(cloud.bar().shown(), cloud.bar().full() / static_cast<float>(cloud.taps_needed()), 0.1f);
    app->engine.run_for(500ms);
    // One tap is already counted, so this stops one short of the burst: with five needed, taps 2,
    // 3 and 4.
    for (int tap = 2; tap < cloud.taps_needed(); ++tap) {
        tap_cloud(cloud);
        app->engine.run_for(600ms);
    }
    EXPECT_EQ(cloud.taps(), cloud.taps_needed() - 1);
    EXPECT_EQ(cloud.state(), clouds::CloudState::ready);
    int completed = 0;
    cloud.onCloudCompleted.connect(*field, [&completed] { ++completed; });
    tap_cloud(cloud);
    EXPECT_EQ(count_heard("cloud-burst"), 1u);
    // The last tap plays the burst sound in place of the hit, so there is one hit fewer than taps:
    // four hits for five taps.
    EXPECT_EQ(count_heard("cloud-hit"), static_cast<std::size_t>(cloud.taps_needed() - 1));
    app->engine.run_for(500ms);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(cloud.picture().alpha(), 0);
    EXPECT_FALSE(cloud.bar().visible());
    ASSERT_NE(cloud.bone, nullptr);
    EXPECT_TRUE(cloud.bone->visible()) << "its piece shows as the cloud goes";
    tap_cloud(cloud);
    EXPECT_EQ(cloud.taps(), cloud.taps_needed()) << "a burst cloud takes no more taps";
}

TEST_F(CloudField, EachPieceCountsAsItLandsAndTheBagClosesAfterTheSeventh)
{
    app->engine.run_for(2000ms);
    int finished = 0;
    field->onCollectFinished.connect(*field, [&finished] { ++finished; });
    // Two clouds burst close together send two pieces on their way at once.
    const auto& clouds = field->clouds();
    tap_cloud(*clouds[0]);
    tap_cloud(*clouds[1]);
    // The first taps plus up to four more make five for each cloud; one that has burst is skipped.
    for (int tap = 1; tap < 5; ++tap) {
        app->engine.run_for(600ms);
        for (int c : {0, 1})
            if (clouds[c]->state() != clouds::CloudState::burst) tap_cloud(*clouds[c]);
    }
    ASSERT_EQ(clouds[0]->state(), clouds::CloudState::burst);
    ASSERT_EQ(clouds[1]->state(), clouds::CloudState::burst);
    app->engine.run_for(5500ms);  // past the second landing, 5100 ms after a fifth tap
    EXPECT_EQ(field->collected(), 2);
    for (std::size_t c = 2; c < 6; ++c) burst(*clouds[c]);
    // The last piece lands 4600 ms after its cloud's burst is reported, 500 ms after the tap.
    ASSERT_NE(clouds[6]->state(), clouds::CloudState::burst);
    burst(*clouds[6]);
    // 600 and 4400 make 5000 ms since the last tap, 100 ms before the seventh piece lands at 5100.
    // The next 200 ms carries the time past that landing.
    app->engine.run_for(4400ms);  // on top of the 600 ms after the last tap
    EXPECT_EQ(field->collected(), 6);
    app->engine.run_for(200ms);
    EXPECT_EQ(field->collected(), 7);
    EXPECT_FALSE(field->clouds()[7]->bone) << "the last two clouds hide nothing";
    EXPECT_NE(field->clouds()[7]->state(), clouds::CloudState::burst);
    // This makes 7000 ms since the last tap and the next wait 7200, so the finish signal must come
    // between 1900 and 2100 ms after the landing.
    app->engine.run_for(1800ms);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(field->bag().closed->visible()) << "closed, on its way down";
    app->engine.run_for(200ms);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(field->bag().closed->visible());
}

struct CloudsDuel : Clouds {
    clouds::Game* duel = nullptr;

    void SetUp() override
    {
        Clouds::SetUp();
        open_clouds();
        game().loadGame();
        // Fetched only after loadGame(), which takes the adventure to the duel without playing the
        // earlier stages.
        duel = game().duel();
    }
    // Waits until the button has risen into sight and takes a press.
    void wait_for(const clouds::PlayButton& button)
    {
        const auto ready = [&] {
            // Being enabled is not enough: the duel must also be between turns and the button
            // risen. Height grows downwards, so y falls towards ty as it comes up.
            return button.enabled() && duel->phase() == clouds::DuelPhase::waiting && button.y() <= button.ty;
        };
        // Gives up after 400 steps of 50 ms, 20 seconds in all.
        for (int i = 0; i < 400 && !ready(); ++i) app->engine.run_for(50ms);
        // A failed assertion here returns from this helper only; the calling test carries on.
        ASSERT_TRUE(ready());
    }
};

TEST_F(CloudsDuel, OnePressOneTurnAndTheThirdTurnIsWon)
{
    const auto& buttons = duel->buttons();
    for (int round = 1; duel->phase() != clouds::DuelPhase::won; ++round) {
        ASSERT_LE(round, 3) << "won by the third turn whatever is pressed";
        wait_for(*buttons[0]);
        tap(*buttons[0]);
        EXPECT_EQ(duel->turns(), round);
        // The later buttons finish rising during the turn: they take no press until the next round.
        app->engine.run_for(1200ms);
        tap(*buttons[1]);
        tap(*buttons[2]);
        EXPECT_EQ(duel->turns(), round);
        EXPECT_FALSE(buttons[1]->enabled());
        app->engine.run_for(1000ms);
        if (duel->phase() == clouds::DuelPhase::won) break;
        // A turn that does not win counts as lost, so until the win both counts stay equal.
        EXPECT_EQ(duel->lost_turns(), round);
        if (round == 2) {
            // After two lost turns a different button is pressed, to show that the third turn's
            // win does not hang on repeating the same move.
            wait_for(*buttons[2]);
            tap(*buttons[2]);  // the dragon now plays the move that this one beats
            app->engine.run_for(2500ms);
            EXPECT_EQ(duel->dragon().currentAction, clouds::beaten_by(buttons[2]->move()));
            EXPECT_EQ(duel->phase(), clouds::DuelPhase::won);
            break;
        }
    }
    EXPECT_LE(duel->lost_turns(), 2);
}

TEST_F(CloudsDuel, LeavingDuringTheClosingWaitLeavesNothingBehind)
{
    for (int round = 0; round < 3 && duel->phase() != clouds::DuelPhase::won; ++round) {
        wait_for(*duel->buttons()[0]);
        tap(*duel->buttons()[0]);
        app->engine.run_for(2500ms);
    }
    ASSERT_EQ(duel->phase(), clouds::DuelPhase::won);
    app->engine.run_for(13000ms);  // into the celebration's wait
    // Shows that the celebration's wait is really running; without it the later check for no
    // overlays would prove nothing.
    ASSERT_EQ(app->services.overlays.live(), 1u);
    back();
    app->engine.run_for(600ms);
    back();  // home, while the wait still runs
    app->engine.run_for(1500ms);
    EXPECT_EQ(current(), "Scenes.landing");
    EXPECT_EQ(app->services.overlays.live(), 0u) << "no blocker over the home screen";
    // Gives a timer that outlived the scene time to fire and change the screen.
    app->engine.run_for(5000ms);
    EXPECT_EQ(current(), "Scenes.landing");
    EXPECT_EQ(app->audio.looping(), 0u);
}

TEST_F(CloudsDuel, TheEndAlwaysShowsThreeStarsOverAPausedGame)
{
    for (int round = 0; round < 3 && duel->phase() != clouds::DuelPhase::won; ++round) {
        wait_for(*duel->buttons()[0]);
        tap(*duel->buttons()[0]);
        app->engine.run_for(2500ms);
    }
    app->engine.run_for(20000ms);
    ASSERT_NE(scene()->game_over(), nullptr);
    // Three stars come however many turns were lost on the way.
    EXPECT_EQ(scene()->game_over()->stars(), 3);
    EXPECT_TRUE(game().isPaused());
    EXPECT_EQ(game().stage(), clouds::CloudsStage::ended);
}

}  // namespace
}  // namespace zr::testing
