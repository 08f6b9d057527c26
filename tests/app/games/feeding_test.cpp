// The feeding game by touch: judging presses, the bar, the score, the clock and the food cycle.
#include "game_world.hpp"

#include "Classes/Games/Feeding/Timer.hpp"
#include "Classes/Games/Feeding/Unicorn.hpp"
#include "Classes/Graphics/pie_chart.hpp"

namespace zr::testing {
namespace {

using Feeding = GameWorld;

TEST_F(Feeding, WrongPressChangesNothingButShakes)
{
    open();
    auto& game = *feeding_game();
    const std::string plate = game.table().getCurrentFoodName();
    const std::string wrong = wrong_food();
    count_heard("");
    press_food(wrong);
    EXPECT_EQ(game.right_answers(), 0);
    EXPECT_EQ(game.table().getCurrentFoodName(), plate);
    EXPECT_EQ(count_heard("Feeding/Sounds/no.mp3"), 1u);
    app->engine.run_for(200ms);
    EXPECT_NE(game.buttons().button(wrong)->x(), game.buttons().button(wrong)->rest_x);
    app->engine.run_for(1000ms);
    EXPECT_EQ(game.buttons().button(wrong)->x(), game.buttons().button(wrong)->rest_x);
    EXPECT_EQ(game.unicorn().right_eye().sequence(), "eye-normal");
}

// The hint pulses the first right button; once that plate is eaten the button is a wrong one, and a press on
// it wiggles it, before or during the pulse. Whenever the press comes, the button ends at its own size and
// place.
TEST_F(Feeding, AWiggleDuringTheHintsPulseEndsAtRest)
{
    for (const Ms press_at : {300ms, 900ms, 1300ms, 1850ms, 2300ms}) {  // 300: wiggling as the pulse starts
        use_screen(1280, 720);
        const Ms built = app->engine.now();
        app->open(kFeedingScene, std::nullopt);
        app->engine.run_for(100ms);
        auto& game = *feeding_game();
        const std::string hinted = game.table().getCurrentFoodName();
        feeding::FoodButton& button = *game.buttons().button(hinted);
        press_right();
        app->engine.run_for(built + press_at - app->engine.now());
        ASSERT_NE(game.table().getCurrentFoodName(), hinted);
        press_food(hinted);
        app->engine.run_for(3000ms);
        EXPECT_FLOAT_EQ(button.x_scale(), 1.0f) << press_at.count();
        EXPECT_FLOAT_EQ(button.y_scale(), 1.0f) << press_at.count();
        EXPECT_FLOAT_EQ(button.x(), button.rest_x) << press_at.count();
        EXPECT_FLOAT_EQ(button.y(), 0) << press_at.count();  // the row's top
    }
}

// The nod after a bite cuts a head shake short; either way round, the head ends upright where it belongs.
TEST_F(Feeding, AHeadShakeAndANodTogetherEndWithTheHeadAtRest)
{
    struct Case {
        const char* order;
        Ms between;
    };
    for (const Case c : {Case{"wrong then right", 0ms}, Case{"right then wrong", 300ms}}) {
        use_screen(1280, 720);
        open();
        auto& game = *feeding_game();
        const Vec2 rest{game.unicorn().head().x(), game.unicorn().head().y()};
        if (c.order[0] == 'w') {
            press_food(wrong_food());
            app->engine.run_for(c.between);
            press_right();
        } else {
            press_right();
            app->engine.run_for(c.between);
            press_food(wrong_food());
        }
        app->engine.run_for(2000ms);
        EXPECT_FLOAT_EQ(game.unicorn().head().x(), rest.x) << c.order;
        EXPECT_FLOAT_EQ(game.unicorn().head().y(), rest.y) << c.order;
        EXPECT_FLOAT_EQ(game.unicorn().head().rotation(), 0) << c.order;
    }
}

TEST_F(Feeding, QuickRightPressesEachTakeTheNextPlate)
{
    open();
    auto& game = *feeding_game();
    const std::string second = game.table().plates()[1]->food;
    const std::string eaten = game.table().getCurrentFoodName();
    press_right();
    EXPECT_EQ(game.table().getCurrentFoodName(), second) << "judged at once, before the row moves";
    press_food(eaten);  // the plate just eaten is wrong now
    EXPECT_EQ(game.right_answers(), 1);
    press_right();
    EXPECT_EQ(game.right_answers(), 2);
    app->engine.run_for(2000ms);
    EXPECT_EQ(game.table().plates().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(game.table().plates()[i]->x(), game.table().place_x(i));
}

TEST_F(Feeding, ScoreByRightPresses)
{
    struct Case {
        int right, stars;
    };
    for (const Case c : {Case{0, 1}, Case{20, 1}, Case{30, 1}, Case{31, 2}, Case{45, 2}, Case{46, 3}})
        EXPECT_EQ(feeding::Feeding::score_for(c.right), c.stars) << c.right;
}

TEST_F(Feeding, HeartsComeAfterEachStarMark)
{
    open();
    count_heard("");
    for (int i = 0; i < 22; ++i) {
        press_right();
        app->engine.run_for(150ms);
    }
    app->engine.run_for(3000ms);
    EXPECT_EQ(count_heard("Feeding/Sounds/hearts.mp3"), 1u) << "with the 21st press only";
    EXPECT_EQ(count_heard("Feeding/Sounds/yummy.mp3"), 1u);
}

TEST_F(Feeding, PressesOnAFullBarLetTheChefIconShrinkBack)
{
    open();
    auto& game = *feeding_game();
    for (int i = 0; i < 45; ++i) {
        press_right();
        app->engine.run_for(150ms);
    }
    app->engine.run_for(200ms);  // the pulse is under way
    const Picture& icon = *game.bar().icon();
    EXPECT_GT(icon.x_scale(), 1.3f);
    press_right();
    app->engine.run_for(150ms);
    press_right();
    app->engine.run_for(1500ms);
    EXPECT_FLOAT_EQ(icon.x_scale(), 1.0f);
    EXPECT_FLOAT_EQ(icon.y_scale(), 1.0f);
    EXPECT_FLOAT_EQ(icon.x(), game.bar().window().width());
}

TEST_F(Feeding, PausedTimeDoesNotCount)
{
    open();
    auto& game = *feeding_game();
    back();
    app->engine.run_for(10000ms);
    game.pause();  // twice changes nothing
    choose(*scene()->pause_dialog(), games::DialogSection::Resume);
    game.resume();  // nor a resume while running
    app->engine.run_for(50000ms);
    EXPECT_EQ(game.phase(), feeding::FeedingPhase::playing);
    app->engine.run_for(13000ms);
    EXPECT_EQ(game.phase(), feeding::FeedingPhase::time_up);
    press_right();
    EXPECT_EQ(game.right_answers(), 0) << "presses after the time is up do nothing";
}

TEST_F(Feeding, ClockShowsTheTimeLeft)
{
    open();
    auto& clock = feeding_game()->clock();
    app->engine.run_for(500ms);
    EXPECT_FLOAT_EQ(clock.hand().rotation(), 360 * 59.0f / 60);  // after the first tick
    clock.setTimeProgress(0.5f);
    EXPECT_FLOAT_EQ(clock.hand().rotation(), 180);
    ASSERT_NE(clock.pie(), nullptr);
    EXPECT_EQ(clock.pie()->slices().size(), 1u);
    clock.setTimeProgress(0);
    EXPECT_TRUE(clock.pie()->slices().empty());
}

TEST_F(Feeding, FoodCycleCarriesIntoTheNextGame)
{
    open();
    std::vector<std::string> seen;
    for (const auto* plate : feeding_game()->table().plates()) seen.push_back(plate->food);
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_NE(seen[i], seen[i - 1]);
    back();
    choose(*scene()->pause_dialog(), games::DialogSection::Replay);
    app->engine.run_for(1500ms);
    ASSERT_NE(feeding_game(), nullptr);
    // The first game made four plates; the cycle of six goes on from the fifth.
    const std::string next_first = feeding_game()->table().plates()[0]->food;
    EXPECT_NE(next_first, seen[3]);
    std::vector<std::string> all = seen;
    for (const auto* plate : feeding_game()->table().plates()) all.push_back(plate->food);
    EXPECT_EQ(all[6], all[0]) << "each food comes back every sixth plate";
    EXPECT_EQ(all[7], all[1]);
}

}  // namespace
}  // namespace zr::testing
