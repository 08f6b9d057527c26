// The colour-flip game by touch: flipping ponies, the grids and their steps, the clock's stars, the single
// end report, the first-play hint, and leaving at any moment.
#include "game_world.hpp"

#include "Classes/Common/Stars.hpp"
#include "Classes/Games/Color/Color.hpp"
#include "Classes/Games/Color/Grid.hpp"

namespace zr::testing {
namespace {

using color::Animal;
using color::CellColour;
using color::ColorPhase;

inline constexpr const char* kColourScene = "Scenes.Games.Pack2.scene-Color";
constexpr Ms kPoppedIn = 1000ms;  // the slowest pony of a grid has popped in by then

struct Colour : GameWorld {
    std::vector<GameEndEvent> ends;

    void play()
    {
        open(kColourScene);
        game().ended.connect(game(), [this](const GameEndEvent& e) { ends.push_back(e); });
    }
    // A fresh app and game, for each case of a table.
    void replay()
    {
        app.reset();
        SetUp();
        ends.clear();
        play();
    }
    color::Color& game() const { return *dynamic_cast<color::Color*>(scene()->game()); }
    // Steps until the clock shows its last second, which ends within one step of a second later.
    void run_to_last_second()
    {
        while (game().clock().text() != "00:01") app->engine.step();
    }
    void run_to_end()
    {
        for (int i = 0; i < 800 && ends.empty(); ++i) app->engine.run_for(100ms);
    }
    // The ponies whose colour differs from the first one's.
    std::vector<Animal*> odd_ones() const
    {
        std::vector<Animal*> odd;
        const auto& cells = game().grid().cells();
        for (Animal* cell : cells)
            if (cell->color() != cells[0]->color()) odd.push_back(cell);
        return odd;
    }
    // Taps the odd ones but `leave`, once they have popped in.
    void flip_odd_ones(std::size_t leave = 0)
    {
        app->engine.run_for(kPoppedIn);
        std::vector<Animal*> odd = odd_ones();
        for (std::size_t i = 0; i + leave < odd.size(); ++i) tap(*odd[i]);
    }
    // Completes the grid in play and waits for the next one.
    void finish_grid()
    {
        flip_odd_ones();
        app->engine.run_for(600ms);
    }
};

TEST_F(Colour, TheStarStripIsCentredOnTheContentCentre)
{
    for (const CentredShape& shape : kCentredShapes) {
        use_screen(shape.width, shape.height);
        open(kColourScene);
        EXPECT_NEAR(game().strip().x(), shape.cX - game().strip().width() / 2, 1e-3) << shape.width;
    }
}

TEST_F(Colour, OneTapDoesTheFirstGridAndTheNextComesHalfASecondLater)
{
    play();
    const auto& first = game().grid();
    ASSERT_EQ(first.cells().size(), 2u);
    EXPECT_NE(first.cells()[0]->color(), first.cells()[1]->color()) << "no grid starts done";
    app->engine.run_for(kPoppedIn);
    count_heard("");
    Animal& second = *first.cells()[1];
    const CellColour was = second.shown();
    tap(second);
    EXPECT_EQ(count_heard("Color/Sounds/splatter.mp3"), 1u);
    app->engine.run_for(100ms);
    EXPECT_NE(second.shown(), was);
    EXPECT_EQ(game().phase(), ColorPhase::between);
    EXPECT_EQ(game().strip().count()->text(), "19");
    EXPECT_EQ(count_heard("Color/Sounds/yes"), 1u);
    EXPECT_EQ(app->prefs.get("step").as_number(), 2.0);

    // Touches are swallowed until the next grid comes.
    Animal& one = *first.cells()[0];
    const CellColour kept = one.color();
    tap(one);
    EXPECT_EQ(one.color(), kept);
    app->engine.run_for(400ms);
    EXPECT_EQ(game().phase(), ColorPhase::playing);
    EXPECT_EQ(game().grid().step(), 2);
    EXPECT_EQ(game().grid().cells().size(), 3u);
}

TEST_F(Colour, TwoQuickTapsFlipOnceWithTwoSplashes)
{
    play();
    app->engine.run_for(kPoppedIn);
    Animal& cell = *game().grid().cells()[0];
    const CellColour was = cell.shown();
    count_heard("");
    const Vec2 at = cell.screen_bounds().centre();
    for (int i = 0; i < 2; ++i) {
        app->engine.touch.press(at);
        app->engine.run_for(20ms);
        app->engine.touch.release(at);
        app->engine.run_for(20ms);
    }
    EXPECT_EQ(count_heard("Color/Sounds/splatter.mp3"), 2u);
    app->engine.run_for(300ms);
    EXPECT_NE(cell.shown(), was);
    EXPECT_EQ(cell.color(), cell.shown());
}

TEST_F(Colour, GridsClimbTheStepsAndTwentyEndWithThreeStarsOnce)
{
    play();
    int previous = 0;
    for (int n = 1; n <= color::kGridGoal; ++n) {
        ASSERT_EQ(game().grid_number(), n);
        const color::Grid& grid = game().grid();
        const int step = grid.step();
        if (n <= color::kLastStep) {
            EXPECT_EQ(step, n);
        } else {
            EXPECT_TRUE(step == previous + 1 || step >= color::kRestartFrom) << n;
        }
        const color::Step& shapes = color::kSteps[static_cast<std::size_t>(step - 1)];
        const auto [rows, columns] = grid.shape();
        EXPECT_TRUE((rows == shapes.first.rows && columns == shapes.first.columns) ||
                    (rows == shapes.second.rows && columns == shapes.second.columns));
        EXPECT_EQ(grid.cells().size(), static_cast<std::size_t>(rows * columns));
        if (step <= color::kOnePonyUpTo) {
            EXPECT_STREQ(grid.pony().name, "pony1") << n;
        }
        previous = step;
        if (n < color::kGridGoal) finish_grid();
    }
    flip_odd_ones(1);
    const Vec2 last = odd_ones()[0]->screen_bounds().centre();
    app->engine.touch.press(last);
    while (game().phase() != ColorPhase::closing) app->engine.step();
    const Ms done = app->engine.now();
    app->engine.touch.release(last);
    EXPECT_EQ(app->prefs.get("step").as_number(), 1.0);
    while (ends.empty() && app->engine.now() - done < 5000ms) app->engine.run_for(20ms);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_NEAR(static_cast<double>((app->engine.now() - done).count()), 3500, 20);
    EXPECT_EQ(ends[0].stars, 3);
    ASSERT_NE(scene()->game_over(), nullptr);
    EXPECT_EQ(scene()->game_over()->stars(), 3);
    app->engine.run_for(3000ms);
    // The stars stand on the panel even though the scene anchors new pictures by their top-left corner.
    const Rect panel = scene()->game_over()->background()->screen_bounds();
    for (const auto& slot : scene()->game_over()->slots()) {
        const Rect star = slot.full->screen_bounds();
        EXPECT_GE(star.x, panel.x);
        EXPECT_LE(star.x + star.w, panel.x + panel.w);
        EXPECT_LE(star.y + star.h, panel.y + panel.h);
    }
    app->engine.run_for(30000ms);
    EXPECT_EQ(ends.size(), 1u) << "the clock's run-out after the last grid reports nothing";
}

// The way to fewer stars: the clock runs out with the grid in play counted.
TEST_F(Colour, TheClockGivesStarsByTheGridInPlay)
{
    struct Case {
        int completed, stars;
    };
    for (const Case c : {Case{0, 1}, Case{6, 2}, Case{13, 3}}) {
        replay();
        for (int i = 0; i < c.completed; ++i) finish_grid();
        ASSERT_EQ(game().grid_number(), c.completed + 1);
        run_to_end();
        ASSERT_EQ(ends.size(), 1u) << c.completed;
        EXPECT_EQ(ends[0].stars, c.stars) << c.completed;
        ASSERT_NE(scene()->game_over(), nullptr);
        EXPECT_EQ(scene()->game_over()->stars(), c.stars);
    }
    for (const Case c : {Case{5, 1}, Case{12, 2}, Case{19, 3}})
        EXPECT_EQ(color::Color::stars_for(c.completed + 1), c.stars) << c.completed;
}

// A flip that begins before the clock runs out and completes the last grid after it: the run-out has already
// reported the end, so the closing reports nothing more.
TEST_F(Colour, ALastFlipJustAfterTheRunOutReportsNoSecondEnd)
{
    play();
    for (int i = 1; i < color::kGridGoal; ++i) finish_grid();
    flip_odd_ones(1);
    ASSERT_EQ(odd_ones().size(), 1u);
    Animal& last = *odd_ones()[0];
    run_to_last_second();
    app->engine.run_for(950ms);
    ASSERT_TRUE(ends.empty());
    tap(last);  // pressed just before the end; its swap lands after it
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].stars, 3);
    app->engine.run_for(100ms);
    EXPECT_EQ(game().grid_number(), color::kGridGoal);
    app->engine.run_for(6000ms);
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(Colour, CountdownRunsOnUnderThePauseDialog)
{
    play();
    back();
    ASSERT_NE(scene()->pause_dialog(), nullptr);
    const std::string before = game().clock().text();
    app->engine.run_for(10000ms);
    EXPECT_EQ(before, "01:10");
    EXPECT_EQ(game().clock().text(), "01:00");
    run_to_end();
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].stars, 1);
    ASSERT_NE(scene()->game_over(), nullptr);
    EXPECT_GT(scene()->game_over()->index_in_parent(), scene()->pause_dialog()->index_in_parent());
}

// The waits after the last grid belong to the scene: leaving ends them, and nothing of the game acts on
// the home screen or blocks it.
TEST_F(Colour, LeavingDuringTheClosingLeavesNothing)
{
    const std::size_t fresh_nodes = app->engine.stage.node_count();
    play();
    for (int i = 1; i < color::kGridGoal; ++i) finish_grid();
    flip_odd_ones();
    app->engine.run_for(200ms);
    ASSERT_EQ(game().phase(), ColorPhase::closing);
    back();
    app->engine.run_for(600ms);
    back();
    app->engine.run_for(1000ms);
    EXPECT_EQ(current(), "Scenes.landing");
    EXPECT_EQ(app->overlays.live(), 0u) << "no blocker of the game's waits lies over the home screen";
    app->engine.run_for(6000ms);
    EXPECT_TRUE(ends.empty());
    EXPECT_EQ(app->engine.tweens.live(), 0u);
    EXPECT_EQ(app->engine.timers.live(), 0u);
    EXPECT_EQ(app->engine.stage.node_count(), fresh_nodes);
    EXPECT_EQ(app->engine.stage.default_anchor().x, 0.5f);
}

TEST_F(Colour, HandHintsTheFirstTwoGamesOnly)
{
    struct Case {
        std::optional<std::string> stored;
        bool hint;
        std::optional<std::string> saved;
    };
    for (const Case& c :
         {Case{std::nullopt, true, "1"}, Case{"1", true, "false"}, Case{"false", false, "false"}}) {
        app.reset();
        SetUp();
        if (c.stored) app->prefs.set("seftecolor", Value(*c.stored));
        play();
        EXPECT_EQ(game().grid().hand() != nullptr, c.hint) << c.stored.value_or("absent");
        EXPECT_EQ(app->prefs.get("seftecolor").as_text(), c.saved);
        EXPECT_EQ(game().step(), 1);
    }
}

}  // namespace
}  // namespace zr::testing
