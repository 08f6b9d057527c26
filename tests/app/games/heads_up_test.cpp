// The heads-up widgets on a real app's games sheet: hearts, the vertical bar, the star strip, the countdown.
#include "game_world.hpp"

#include "Classes/Common/Lives.hpp"
#include "Classes/Common/ProgressIndicator.hpp"
#include "Classes/Common/Stars.hpp"

namespace zr::testing {
namespace {

using HeadsUp = GameWorld;

TEST_F(HeadsUp, HeartsGoOneByOneAndTheLastIsReportedOnce)
{
    auto& lives = app->engine.stage.add<common::Lives>(app->services, 3);
    int lost = 0;
    lives.onLivesLost.connect(lives, [&] { ++lost; });
    // The count changes when the heart has gone, not at the call: it still reads 3 here and 2
    // after 600 ms.
    lives.decrease();
    EXPECT_EQ(lives.getCurrentLives(), 3);
    app->engine.run_for(600ms);
    EXPECT_EQ(lives.getCurrentLives(), 2);
    EXPECT_FALSE(lives.hearts()[0].full->visible());
    lives.decrease();
    lives.decrease();  // two at once: each takes its own heart
    // The loss lands between 450 and 550 ms after the call, so the two checks of lost stand on
    // either side of it.
    app->engine.run_for(450ms);
    EXPECT_EQ(lost, 0);
    app->engine.run_for(100ms);
    EXPECT_EQ(lost, 1);
    // The last heart is told through onLivesLost; the count stops at 1 and does not reach 0.
    EXPECT_EQ(lives.getCurrentLives(), 1);
    lives.decrease();
    app->engine.run_for(600ms);
    EXPECT_EQ(lost, 1);
    EXPECT_TRUE(lives.hearts()[0].empty->visible());
    lives.remove();
}

TEST_F(HeadsUp, VerticalBarCapsAtTheTopAndPulsesOnce)
{
    auto& bar = app->engine.stage.add<common::ProgressIndicatorVertical>(app->services);
    const float top = 281;  // the frame's height
    // Uncapped, 1.2 would make the window 1.2 * 281 = 337.2 high; it must stop at 281, with the
    // marker at y 0.
    bar.setPC(1.2f);
    app->engine.run_for(150ms);
    EXPECT_FLOAT_EQ(bar.window().height(), top);
    EXPECT_FLOAT_EQ(bar.marker()->y(), 0);
    app->engine.run_for(250ms);
    EXPECT_GT(bar.marker()->x_scale(), 1) << "the first full bar pulses";
    app->engine.run_for(1000ms);
    bar.setPC(1);
    app->engine.run_for(400ms);
    EXPECT_FLOAT_EQ(bar.marker()->x_scale(), 1) << "only once until a new icon";
    // A new icon arms the pulse again, so the next full value swells the marker once more.
    bar.setIcon("bar-position");
    bar.setPC(1);
    app->engine.run_for(400ms);
    EXPECT_GT(bar.marker()->x_scale(), 1);
    bar.setPC(1);  // a bar kept full while it pulses
    app->engine.run_for(1000ms);
    EXPECT_FLOAT_EQ(bar.marker()->x_scale(), 1) << "the pulse ends at full size";
    bar.remove();
}

TEST_F(HeadsUp, StarStripShowsItsCountAndFraction)
{
    count_heard("");
    auto& stars = app->engine.stage.add<common::Stars>(app->services, "20");
    // count_heard adds up all that was heard since the fixture began, so 1 also means that no star
    // sound came earlier.
    EXPECT_EQ(count_heard("star.mp3"), 1u) << "building it shows an empty strip, with its sound";
    ASSERT_NE(stars.count(), nullptr);
    EXPECT_EQ(stars.count()->text(), "20");
    EXPECT_FLOAT_EQ(stars.window().width(), 0);
    stars.showStar(0.5f);
    // The full strip is 59 * 1.5 = 88.5 wide, so half a star opens the window to 44.25.
    EXPECT_FLOAT_EQ(stars.window().width(), 59 * 1.5f * 0.5f);
    stars.updateText("19");
    EXPECT_EQ(stars.count()->text(), "19");
    stars.remove();
}

TEST_F(HeadsUp, CountdownFormatsPausesAndEndsOnce)
{
    struct Case {
        int seconds;
        const char* text;
    };
    for (const Case c : {Case{90, "01:30"}, Case{70, "01:10"}, Case{60, "01:00"}, Case{59, "00:59"},
                         Case{5, "00:05"}, Case{0, "00:00"}, Case{119, "01:59"}, Case{120, "02:00"}})
        EXPECT_EQ(common::Timer::adjustFormat(c.seconds), c.text) << c.seconds;

    auto& timer = app->engine.stage.add<common::Timer>(app->services, 70);
    int done = 0;
    timer.onTimerComplete.connect(timer, [&] { ++done; });
    EXPECT_EQ(timer.text(), "01:10");
    app->engine.run_for(2000ms);
    EXPECT_EQ(timer.text(), "01:10") << "not counting before initialize";
    timer.initialize();
    // The 10 ms over the second put the check clearly past the first tick, from 70 to 69.
    app->engine.run_for(1010ms);
    EXPECT_EQ(timer.text(), "01:09");
    timer.pause();
    app->engine.run_for(5000ms);
    timer.resume();
    // The 5000 ms of the pause do not count: 1010 + 68000 = 69010 of 70000 ms have run, so the end
    // is still 990 ms off and falls within the next 1000 ms.
    app->engine.run_for(68000ms);
    EXPECT_EQ(done, 0);
    app->engine.run_for(1000ms);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(timer.text(), "00:00");
    app->engine.run_for(3000ms);
    EXPECT_EQ(done, 1);
    timer.remove();
}

}  // namespace
}  // namespace zr::testing
