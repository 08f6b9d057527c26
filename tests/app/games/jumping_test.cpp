// The jumping game by touch: the row, steps onto gaps and the rescue, the ends with and without stars, what
// taps are ignored, and leaving in the middle of a fall or of the finish.
#include "game_world.hpp"

#include "Classes/Games/Jumping/Jumping.hpp"
#include "Classes/Games/Jumping/JumpingSheet.hpp"
#include "Classes/Games/Jumping/Lives.hpp"
#include "Classes/Games/Jumping/Pony.hpp"
#include "Classes/Games/Jumping/Stage.hpp"

#include <set>

namespace zr::testing {
namespace {

using jumping::JumpKind;
constexpr const char* kJumpingScene = "Scenes.Games.scene-jumping";
constexpr Ms kHop = 700ms;  // a hop and the row's slide, settled
constexpr Ms kFallAndRescue =
    2300ms;  // the top of a long hop, the drop, the rise and the way back onto the row

// Plays the jumping game through its own buttons. Positions count from 1 along the row, and a null
// entry in the field is a gap.
struct Jumping : GameWorld {
    // Looked up afresh at each call, so it follows every newly opened scene. A game scene must be
    // current, as scene() is used without a check.
    jumping::Jumping& game() const
    {
        auto* g = dynamic_cast<jumping::Jumping*>(scene()->game());
        EXPECT_NE(g, nullptr);
        return *g;
    }
    jumping::Stage& row() const { return game().stage(); }
    // Position 3 reads field[2]. A position off either end of the row answers false, just as a gap
    // does.
    bool platform_at(int position) const
    {
        const auto& field = row().field();
        return position >= 1 && position <= static_cast<int>(field.size()) &&
               field[static_cast<std::size_t>(position - 1)] != nullptr;
    }
    // The tap itself runs the clock for 70 ms, 20 of them after the release, and settle comes on
    // top of that.
    void jump(JumpKind kind, Ms settle = kHop)
    {
        tap(game().button(kind).face());
        app->engine.run_for(settle);
    }
    // Hops safely on until `stop` holds for the current position.
    template <class Stop> void walk_until(Stop stop)
    {
        // The condition is tried before the first hop, so a walk that already stands at the right
        // place does not move.
        while (!stop(row().position())) {
            // A failed ASSERT leaves this helper alone, not the calling test; it also keeps the
            // loop from tapping on for ever once the finish is reached.
            ASSERT_FALSE(game().finished());
            // Two steps always clear the gap because gaps are one place wide; a wider one would
            // make this walk cost lives.
            jump(platform_at(row().position() + 1) ? JumpKind::one_step : JumpKind::two_steps);
        }
    }
    void walk_to_finish()
    {
        // Finishing is noticed after the last hop has settled for kHop, so the finish has already
        // been under way for a while on return.
        walk_until([this](int) { return game().finished(); });
    }
    // Steps onto the next gap, with the rescue played out.
    void fall_once()
    {
        walk_until([this](int p) { return !platform_at(p + 1); });
        // The rescue sets her back where she stood, so a second call may fall into the same gap
        // without walking.
        jump(JumpKind::one_step, kFallAndRescue);
    }
};

TEST_F(Jumping, RowIsGroupsOfOneKindWithSingleGapsAndThreeFinishPlatforms)
{
    open(kJumpingScene);
    for (int copy = 0; copy < 3; ++copy) {
        // The first pass checks the scene's own row, the others newly built ones, so the rules are
        // not judged on a single row.
        const jumping::Stage& stage = copy == 0 ? row() : game().add<jumping::Stage>(app->services, 650ms);
        const auto& field = stage.field();
        // The bounds are those of 29 groups with one gap after each and three finish platforms: 29
        // * (1 + 1) + 3 = 61 at the shortest, 29 * (4 + 1) + 3 = 148 at the longest.
        ASSERT_GE(field.size(), 61u);
        ASSERT_LE(field.size(), 148u);
        ASSERT_NE(field.front(), nullptr);
        int groups = 0, run = 0;
        std::string kind;
        for (std::size_t i = 0; i < field.size(); ++i) {
            const jumping::Platform* p = field[i];
            // In a row of 61 this holds for the indices 58, 59 and 60.
            const bool last_three = i + 3 >= field.size();
            if (!p) {
                ++groups;
                // A gap closes the group before it. Two gaps side by side would close a group of 0
                // and fail here, which is how single gaps are proved.
                EXPECT_TRUE(run >= 1 && run <= 4) << "group " << groups << " has " << run;
                run = 0, kind.clear();
                continue;
            }
            ++run;
            if (kind.empty()) kind = p->kind;
            EXPECT_EQ(p->kind, kind) << "one kind in each group";
            EXPECT_EQ(p->finish, last_three);
            // Platforms stand 95 apart with gaps keeping their place: index 0 is at -15, index 2
            // at 175 whether or not index 1 is a gap.
            EXPECT_FLOAT_EQ(p->x(), 95.0f * static_cast<float>(i) - 15);
            EXPECT_FLOAT_EQ(p->y(), -60);
            const Colour t = p->tint();
            const bool white = t.r == 1 && t.g == 1 && t.b == 1;
            if (!p->kind.starts_with("p-cloud")) {
                EXPECT_TRUE(white) << p->kind << " keeps its colours";
            }
        }
        EXPECT_EQ(groups, jumping::kGroups);
        // No gap follows the finish, so run still holds the length of the last stretch.
        EXPECT_EQ(run, jumping::kFinishPlatforms);
        EXPECT_FLOAT_EQ(stage.end_unicorn().x(), field.back()->x() - 10);
    }
}

TEST_F(Jumping, CloudsTakeTheSixTints)
{
    open(kJumpingScene);
    std::set<std::uint32_t> tints;
    // Several rows are gathered because the comparison is exact: each of the six tints has to turn
    // up, and no other may.
    for (int copy = 0; copy < 6; ++copy) {
        auto& stage = game().add<jumping::Stage>(app->services, 650ms);
        for (const jumping::Platform* p : stage.field()) {
            if (!p || !p->kind.starts_with("p-cloud")) continue;
            const Colour c = p->tint();
            // Packs the channels as 0xRRGGBB. Rounding matters, since a float channel times 255
            // can come out just under the whole number and would be cut down by one.
            tints.insert(static_cast<std::uint32_t>(std::lround(c.r * 255)) << 16 |
                         static_cast<std::uint32_t>(std::lround(c.g * 255)) << 8 |
                         static_cast<std::uint32_t>(std::lround(c.b * 255)));
        }
    }
    EXPECT_EQ(tints, (std::set<std::uint32_t>{0xffffff, 0x69f142, 0xffd202, 0xff7326, 0xff26fc, 0x268cff}));
}

TEST_F(Jumping, AStepOntoAGapCostsALifeAndBalloonsBringHerBack)
{
    struct Case {
        const char* name;
        JumpKind kind;
        int gap_ahead;  // where the gap is, counted from the unicorn
        int back_to;    // where she ends up, counted the same way
        int lives;
    };
    for (const Case c : {Case{"one step onto the gap", JumpKind::one_step, 1, 0, 2},
                         Case{"two steps onto the gap", JumpKind::two_steps, 2, 1, 2},
                         Case{"two steps over the gap", JumpKind::two_steps, 1, 2, 3}}) {
        SCOPED_TRACE(c.name);
        open(kJumpingScene);
        // For a gap two ahead the place between must be a platform, as that is where the rescue
        // sets her down.
        walk_until(
            [&](int p) { return !platform_at(p + c.gap_ahead) && (c.gap_ahead == 1 || platform_at(p + 1)); });
        const int from = row().position();
        // The unicorn keeps her place on the screen and the row slides beneath her, so her rest
        // position must return exactly while the row moves 95 for each place gained.
        const float rest_x = game().pony().x(), rest_y = game().pony().y(), row_x = row().x();
        const std::size_t falls = count_heard("Jumping/Sounds/fall.mp3"),
                          ups = count_heard("Jumping/Sounds/up.mp3");
        jump(c.kind, kFallAndRescue);
        EXPECT_EQ(row().position(), from + c.back_to);
        EXPECT_EQ(game().lives().getLivesCount(), c.lives);
        EXPECT_TRUE(game().input());
        EXPECT_FLOAT_EQ(game().pony().x(), rest_x);
        EXPECT_FLOAT_EQ(game().pony().y(), rest_y);
        EXPECT_NEAR(row().x(), row_x - 95.0f * static_cast<float>(c.back_to), 0.5f);
        EXPECT_EQ(count_heard("Jumping/Sounds/fall.mp3") - falls, c.lives == 3 ? 0u : 1u);
        EXPECT_EQ(count_heard("Jumping/Sounds/up.mp3") - ups, c.lives == 3 ? 0u : 1u);
        // Goes back to the landing scene so that the next case opens a new game with three lives;
        // the 600 ms let the back key's rest pass, or the second press would be swallowed.
        back();
        app->engine.run_for(600ms);
        back();
        app->engine.run_for(1000ms);
    }
}

TEST_F(Jumping, ThirdFallEndsTheGameWithNoStars)
{
    open(kJumpingScene);
    fall_once();
    fall_once();
    walk_until([this](int p) { return !platform_at(p + 1); });
    const std::size_t dances = count_heard("Jumping/Sounds/happy.mp3"), pops = count_heard("fireworks-pop");
    tap(game().button(JumpKind::one_step).face());  // the top of this hop comes 162.5 ms after the tap
    // With the 20 ms inside tap this is 500 ms after the release; the drop ends at 162.5 + 400 =
    // 562.5 ms, and the next 100 ms carry the clock past it.
    app->engine.run_for(480ms);
    EXPECT_EQ(scene()->game_over(), nullptr) << "the drop lasts 400 ms";
    app->engine.run_for(100ms);
    ASSERT_NE(scene()->game_over(), nullptr);
    EXPECT_EQ(scene()->game_over()->stars(), 0);
    EXPECT_FALSE(game().pony().visible());
    EXPECT_FALSE(game().input());
    app->engine.run_for(5000ms);
    EXPECT_EQ(count_heard("Jumping/Sounds/happy.mp3"), dances);
    EXPECT_EQ(count_heard("fireworks-pop"), pops) << "no celebration";
}

TEST_F(Jumping, FinishGivesAStarForEachLifeLeftAfterTheDanceAndTheBursts)
{
    open(kJumpingScene);
    fall_once();
    // Stops one safe hop short of the finish. Position p + 1 is field[p], so the first branch
    // looks at the next platform and the second at the one beyond a gap.
    walk_until([this](int p) {
        return platform_at(p + 1)
                   ? row().field()[static_cast<std::size_t>(p)]->finish
                   : platform_at(p + 2) && row().field()[static_cast<std::size_t>(p + 1)]->finish;
    });
    const std::size_t hops = count_heard("Jumping/Sounds/JumpA1.mp3");
    const std::size_t dances = count_heard("Jumping/Sounds/happy.mp3"), pops = count_heard("fireworks-pop");
    const std::size_t cheers = count_heard("aplauz-2sec");
    const bool one = platform_at(row().position() + 1);
    tap(game().button(one ? JumpKind::one_step : JumpKind::two_steps).face());
    app->engine.run_for(one ? 200ms : 350ms);  // just past the top of the hop
    // The finish counts from the top of the hop, before she lands.
    ASSERT_TRUE(game().finished());
    EXPECT_TRUE(row().checkField()->finish);
    const std::size_t landing_hops = count_heard("Jumping/Sounds/JumpA1.mp3");
    jump(JumpKind::one_step, 900ms);
    EXPECT_EQ(count_heard("Jumping/Sounds/JumpA1.mp3"), landing_hops) << "taps after the finish do nothing";
    EXPECT_LE(landing_hops - hops, 1u);
    EXPECT_EQ(count_heard("Jumping/Sounds/happy.mp3") - dances, 1u);
    EXPECT_EQ(count_heard("aplauz-2sec"), cheers);
    app->engine.run_for(1000ms);
    EXPECT_EQ(count_heard("aplauz-2sec") - cheers, 1u);
    // The end is still missing 4200 ms after the applause was heard and there 400 ms later, which
    // brackets the 4500 ms wait.
    app->engine.run_for(4200ms);
    EXPECT_EQ(scene()->game_over(), nullptr) << "the end comes 4500 ms after the applause";
    app->engine.run_for(400ms);
    ASSERT_NE(scene()->game_over(), nullptr);
    // Three lives less the one fall make two stars.
    EXPECT_EQ(scene()->game_over()->stars(), 2);
    EXPECT_EQ(count_heard("fireworks-pop") - pops, 10u);
}

TEST_F(Jumping, TapsAreIgnoredMidJumpAndOnlyTheEndOfATouchJumps)
{
    open(kJumpingScene);
    walk_until([this](int p) { return platform_at(p + 1) && platform_at(p + 2); });
    const int from = row().position();
    const Vec2 one = game().button(JumpKind::one_step).face().screen_bounds().centre();
    app->engine.touch.press(one);
    app->engine.run_for(300ms);
    EXPECT_EQ(row().position(), from) << "a press alone does not jump";
    app->engine.touch.release(one);
    app->engine.run_for(100ms);
    // The position moves on while she is still in the air, ahead of the 162.5 ms top of the hop.
    EXPECT_EQ(row().position(), from + 1);
    tap(game().button(JumpKind::two_steps).face());
    EXPECT_EQ(row().position(), from + 1) << "still in the air";
    app->engine.run_for(200ms);  // the one-step hop is over; the row still slides
    if (platform_at(row().position() + 1)) {
        // Pressed and released by hand, not through tap, so that the row's x can be read at the
        // very moment before the release.
        app->engine.touch.press(one);
        app->engine.run_for(50ms);
        const float sliding = row().x();
        app->engine.touch.release(one);
        app->engine.run_for(kHop);
        EXPECT_NEAR(row().x(), sliding - 95, 0.5f) << "the next step starts from where the slide got to";
    }
}

TEST_F(Jumping, RunsOnUnderThePauseDialog)
{
    open(kJumpingScene);
    walk_until([this](int p) { return !platform_at(p + 1); });
    tap(game().button(JumpKind::one_step).face());
    back();
    ASSERT_NE(scene()->pause_dialog(), nullptr);
    // Unlike the feeding game, this one does not report itself paused while the dialog is up.
    EXPECT_FALSE(game().isPaused());
    app->engine.run_for(kFallAndRescue);
    EXPECT_TRUE(game().input()) << "the rescue went on";
    EXPECT_EQ(game().lives().getLivesCount(), 2);
}

// Leaving mid-fall or mid-finish ends the game's waits with the scene: nothing acts on the next screen.
TEST_F(Jumping, LeavingDuringAFallOrTheFinishLeavesNothing)
{
    struct Case {
        const char* name;
        bool finish;
        // Counted from the tap into the gap, or from the settled last hop when the case goes to
        // the finish.
        Ms into;
    };
    for (const Case c : {Case{"mid-fall", false, 250ms}, Case{"mid-rescue", false, 900ms},
                         Case{"mid-dance", true, 1500ms}, Case{"mid-bursts", true, 3500ms}}) {
        SCOPED_TRACE(c.name);
        // Each pass begins and ends on the landing scene, so the two counts compare like with
        // like.
        const std::size_t fresh_nodes = app->engine.stage.node_count();
        open(kJumpingScene);
        if (c.finish) {
            walk_to_finish();
        } else {
            walk_until([this](int p) { return !platform_at(p + 1); });
            tap(game().button(JumpKind::one_step).face());
        }
        app->engine.run_for(c.into);
        back();
        app->engine.run_for(600ms);
        back();
        app->engine.run_for(600ms);
        EXPECT_EQ(current(), "Scenes.landing");
        // Checked before the long run below: the waits must have been ended by leaving, not have
        // run out by themselves.
        EXPECT_EQ(app->overlays.live(), 0u) << "no wait of the game outlives its scene";
        app->engine.run_for(8000ms);
        EXPECT_EQ(app->engine.tweens.live(), 0u);
        EXPECT_EQ(app->engine.stage.node_count(), fresh_nodes);
    }
}

}  // namespace
}  // namespace zr::testing
