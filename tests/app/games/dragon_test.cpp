// The dragon hop, played by touches on its band: hops and rows, gaps and fire, the two ends and what is
// left after leaving in the middle of the celebration.
#include "game_world.hpp"

#include "Classes/Button.hpp"

#include "Classes/Common/Lives.hpp"
#include "Classes/Games/Dragon/Dragon.hpp"
#include "Classes/Games/Dragon/Fireball.hpp"
#include "Classes/Games/Dragon/Pillars.hpp"
#include "Classes/Games/Dragon/Pony.hpp"
#include "Classes/Games/Dragon/TheDragon.hpp"

#include <cmath>

namespace zr::testing {
namespace {

using dragon::Hop;
using games::DialogSection;
constexpr const char* kDragonScene = "Scenes.Games.Pack2.scene-Dragon";

struct DragonHop : GameWorld {
    void SetUp() override
    {
        GameWorld::SetUp();
        open(kDragonScene);
    }
    dragon::Dragon& game() const { return *dynamic_cast<dragon::Dragon*>(scene()->game()); }

    // A touch in one half of the band; its phase "began" asks for the hop.
    void touch(Hop side)
    {
        const Layout& l = app->services.layout;
        tap(Vec2{side == Hop::left ? l.W / 4 : 3 * l.W / 4, l.H - 80});
    }
    // Steps until the rows have settled and the pony can hop again.
    void settle()
    {
        for (int i = 0; i < 400 && !(game().settled() && game().ready()); ++i) app->engine.run_for(20ms);
    }
    static int target(int column, Hop side)
    {
        return side == Hop::left ? std::max(1, column - 1) : std::min(5, column + 1);
    }
    bool pillar_ahead(Hop side) const { return game().rows()[1]->has(target(game().column(), side)); }
    bool fire_in(int column) const
    {
        const dragon::Fireball* fire = game().fireball();
        return fire && fire->getPosition() == column && fire->getY() + 80 > game().config().dangerY;
    }
    // How many rows past the next the pony can still go from `column` on row `index` of the list.
    int reach(std::size_t index, int column) const
    {
        const auto& rows = game().rows();
        if (index + 1 >= rows.size()) return 0;
        int best = -1;
        for (const Hop side : {Hop::left, Hop::right})
            if (rows[index + 1]->has(target(column, side)))
                best = std::max(best, 1 + reach(index + 1, target(column, side)));
        return std::max(best, 0);
    }
    // One careful hop: onto a pillar that leads on, clear of the fire, waiting for the fire to pass if it
    // must.
    void safe_hop()
    {
        settle();
        for (int i = 0; i < 200; ++i) {
            std::optional<Hop> best;
            int most = -1;
            for (const Hop side : {Hop::left, Hop::right}) {
                const int to = target(game().column(), side);
                if (pillar_ahead(side) && !fire_in(to) && reach(1, to) > most)
                    most = reach(1, to), best = side;
            }
            if (best) {
                touch(*best);
                return;
            }
            if (fire_in(game().column())) break;
            app->engine.run_for(50ms);
        }
        touch(pillar_ahead(Hop::left) ? Hop::left : Hop::right);
    }
    void safe_hops_to(int row)
    {
        for (int i = 0; i < 200 && game().hop_count() < row && !game().over(); ++i) safe_hop();
    }
    // Hops on until a gap lies one hop away, then hops into it.
    void fall_once()
    {
        for (int i = 0; i < 40; ++i) {
            settle();
            for (const Hop side : {Hop::left, Hop::right})
                if (!pillar_ahead(side)) {
                    touch(side);
                    return;
                }
            safe_hop();
        }
        FAIL() << "no gap came within reach";
    }
};

TEST_F(DragonHop, EachHopMovesOneColumnAndBringsTheRowsNearer)
{
    for (const dragon::Pillars* row : game().rows())
        EXPECT_EQ(row->totalNumber, 5);  // the first six are whole
    struct Case {
        Hop side;
        int column;
        float facing;
    };
    const Case cases[] = {{Hop::right, 4, -1}, {Hop::right, 5, -1}, {Hop::right, 5, -1}, {Hop::left, 4, 1}};
    for (const Case& c : cases) {
        const dragon::Pillars* ahead = game().rows()[1];
        const int before = game().hop_count();
        touch(c.side);
        EXPECT_EQ(game().column(), c.column);
        EXPECT_EQ(game().pony().getPony().x_scale(), c.facing);
        touch(c.side);  // still in the row advance: dropped
        EXPECT_EQ(game().hop_count(), before + 1);
        app->engine.run_for(300ms);
        EXPECT_EQ(game().rows().front(), ahead);
        EXPECT_EQ(game().rows().size(), 6u);
        EXPECT_NEAR(game().rows().front()->y(), game().config().pillars[0].y, 0.01);
    }
    EXPECT_EQ(game().rows().back()->alpha(), 0.0f);  // the new far row comes in unseen
}

TEST_F(DragonHop, RowsWithGapsKeepAtLeastThreePillars)
{
    std::array<int, 3> gaps{};
    for (int i = 0; i < 400; ++i) {
        dragon::Pillars row(app->services, true);
        int count = 0;
        for (int c = 1; c <= 5; ++c) count += row.has(c);
        ASSERT_GE(count, 3);
        EXPECT_EQ(count, row.totalNumber);
        ++gaps[static_cast<std::size_t>(5 - count)];
    }
    for (const int seen : gaps) EXPECT_GT(seen, 0);
}

TEST_F(DragonHop, FallingThroughAGapCostsAHeartAndFliesBackToAPillar)
{
    fall_once();
    const int hop = game().hop_count();
    app->engine.run_for(400ms);  // the landing at the top of the hop, then a drop of 200 ms
    EXPECT_FALSE(game().pony().visible());
    EXPECT_EQ(count_heard("fall-down"), 1u);
    touch(Hop::left);  // hops wait for the pony's return
    EXPECT_EQ(game().hop_count(), hop);
    app->engine.run_for(2300ms);
    EXPECT_TRUE(game().ready());
    EXPECT_TRUE(game().pony().visible());
    EXPECT_EQ(count_heard("bring-up"), 1u);
    EXPECT_TRUE(game().rows().front()->has(game().column()));
    EXPECT_NEAR(game().pony().getPony().x(), dragon::column_x(app->services.layout.W, game().column()), 0.5);
    EXPECT_EQ(game().lives().getCurrentLives(), 2);
}

TEST_F(DragonHop, FireReachingThePonysColumnBurnsIt)
{
    for (int i = 0; i < 200 && !game().fireball(); ++i) app->engine.run_for(50ms);
    ASSERT_TRUE(game().fireball());
    const int fire = game().fireball()->getPosition();
    // Walk into the fire's column; an edge hop changes the pony's stride when it is out of step.
    for (int i = 0; i < 10 && game().column() != fire && game().fireball(); ++i) {
        settle();
        const Hop side = game().column() < fire || game().column() == 1 ? Hop::right : Hop::left;
        touch(side);
    }
    ASSERT_TRUE(game().fireball());
    for (int i = 0; i < 500 && game().fireball(); ++i) app->engine.run_for(20ms);
    EXPECT_EQ(count_heard("fb-hit"), 1u);
    EXPECT_EQ(game().pony().getPony().sequence(), dragon::Pony::BURNED);
    EXPECT_TRUE(game().pony().burn_smoke().visible());
    app->engine.run_for(1600ms);
    EXPECT_EQ(game().pony().getPony().sequence(), dragon::Pony::DEFAULT);
    EXPECT_EQ(game().lives().getCurrentLives(), 2);
}

TEST_F(DragonHop, LosingEveryHeartEndsWithOneStarAfterABlockingWait)
{
    for (int i = 0; i < 3 && !game().over(); ++i) {
        fall_once();
        app->engine.run_for(300ms);
    }
    for (int i = 0; i < 500 && !game().over(); ++i) app->engine.run_for(20ms);
    tap(*scene()->back_button());  // swallowed by the wait
    EXPECT_EQ(scene()->pause_dialog(), nullptr);
    app->engine.run_for(2100ms);
    ASSERT_NE(scene()->game_over(), nullptr);
    EXPECT_EQ(scene()->game_over()->stars(), 1);
    EXPECT_TRUE(game().isPaused());
    // A pause dialog over the completion dialog: its Resume leaves the ended game frozen and silent.
    const std::size_t breaths = count_heard("fierball");
    back();
    ASSERT_NE(scene()->pause_dialog(), nullptr);
    choose(*scene()->pause_dialog(), DialogSection::Resume);
    EXPECT_EQ(scene()->pause_dialog(), nullptr);
    EXPECT_NE(scene()->game_over(), nullptr);
    EXPECT_TRUE(game().isPaused());
    app->engine.run_for(6000ms);
    EXPECT_EQ(count_heard("fierball"), breaths);
    const Watch first = game().watch();
    choose(*scene()->game_over(), DialogSection::Replay);  // through the transition into a fresh game
    app->engine.run_for(2000ms);
    ASSERT_EQ(current(), kDragonScene);
    EXPECT_FALSE(first.alive());
    EXPECT_EQ(game().hop_count(), 1);
    EXPECT_EQ(game().lives().getCurrentLives(), 3);
}

// A whole course, falling `falls` times on the way.
struct Course {
    int falls;
    int stars;
};

class DragonCourse : public DragonHop, public ::testing::WithParamInterface<Course> {};

TEST_P(DragonCourse, ReachingTheDragonWinsByTheHeartsLeft)
{
    for (int i = 0; i < GetParam().falls; ++i) fall_once();
    safe_hops_to(55);
    EXPECT_FALSE(game().approaching());
    safe_hop();  // the 55th hop: the dragon is surprised and breathes no more
    EXPECT_TRUE(game().approaching());
    EXPECT_EQ(count_heard("dragon-hmm"), 1u);
    EXPECT_EQ(game().fireball(), nullptr);
    safe_hops_to(60);
    EXPECT_TRUE(game().won());
    EXPECT_EQ(game().dragon().face_sprite().sequence(), dragon::TheDragon::SAD);
    const Ms hop59 = app->engine.now();
    while (!scene()->game_over() && app->engine.now() - hop59 < 9000ms) app->engine.run_for(20ms);
    ASSERT_NE(scene()->game_over(), nullptr);
    EXPECT_NEAR(static_cast<double>((app->engine.now() - hop59).count()), 6000, 150);
    EXPECT_EQ(scene()->game_over()->stars(), GetParam().stars);
    EXPECT_EQ(game().fireball(), nullptr);
    EXPECT_TRUE(game().dragon().stars().visible());
    EXPECT_EQ(count_heard("boss-end"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Hearts, DragonCourse, ::testing::Values(Course{0, 3}, Course{1, 3}, Course{2, 2}));

TEST_F(DragonHop, PauseHoldsTheFireballAndResumeLetsItGoOn)
{
    for (int i = 0; i < 200 && !game().fireball(); ++i) app->engine.run_for(50ms);
    ASSERT_TRUE(game().fireball());
    tap(*scene()->back_button());
    ASSERT_NE(scene()->pause_dialog(), nullptr);
    EXPECT_TRUE(game().isPaused());
    const float y = game().fireball()->getY();
    app->engine.run_for(1000ms);
    EXPECT_EQ(game().fireball()->getY(), y);
    choose(*scene()->pause_dialog(), DialogSection::Resume);
    EXPECT_FALSE(game().isPaused());
    app->engine.run_for(200ms);
    EXPECT_GT(game().fireball() ? game().fireball()->getY() : 1e9f, y);
}

// Starts on the home screen, to count what a fresh one holds.
struct DragonFromHome : DragonHop {
    void SetUp() override { GameWorld::SetUp(); }
};

TEST_F(DragonFromHome, LeavingDuringTheCelebrationLeavesNothing)
{
    const std::size_t fresh_nodes = app->engine.stage.node_count();
    open(kDragonScene);
    safe_hops_to(60);
    app->engine.run_for(3300ms);  // on the dragon, circling stars, the last wait under way
    ASSERT_EQ(scene()->game_over(), nullptr);
    back();
    app->engine.run_for(600ms);  // the back key rests after each press
    back();
    app->engine.run_for(600ms);
    EXPECT_EQ(current(), "Scenes.landing");
    EXPECT_EQ(app->overlays.live(),
              0u);  // the game's last wait ended with it: nothing blocks the home screen
    app->engine.run_for(8000ms);
    EXPECT_EQ(current(), "Scenes.landing");
    EXPECT_EQ(app->engine.tweens.live(), 0u);
    EXPECT_EQ(app->engine.stage.node_count(), fresh_nodes);
    EXPECT_EQ(app->engine.stage.default_anchor(), Vec2(0.5f, 0.5f));
}

}  // namespace
}  // namespace zr::testing
