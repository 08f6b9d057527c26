/*
 * Checks when timer ticks fire against the engine's fixed steps, and how pausing, cancelling and
 * removing the owner affect them.
 */
#include "platform/engine.hpp"

#include <gtest/gtest.h>

#include <vector>

using namespace zr;

namespace {

TEST(Timers, EveryTickOfAShortPeriodFiresAtItsOwnTime)
{
    Engine engine;
    Group& owner = engine.stage.add<Group>();
    std::vector<double> at;
    engine.timers.after(
        owner, 5ms, [&](const TimerTick&) { at.push_back(engine.timers.now().count()); }, 6);
    engine.step();
    engine.step();
    // Two steps cover 33.3 ms, enough for ticks at 5, 10 and so on up to 30 ms. Inside a tick the
    // timers' clock reads the tick's own due time, not the end of the step.
    ASSERT_EQ(at.size(), 6u);
    EXPECT_DOUBLE_EQ(at.back(), 30.0);
}

TEST(Timers, ATickOfARoundPeriodFallsInTheStepThatReachesIt)
{
    // A 50 ms period lands on every third step; summed steps miss it by a rounding error now and then, which
    // must not put a tick a step late.
    Engine engine;
    Group& owner = engine.stage.add<Group>();
    std::vector<long> late;
    int ticks = 0;
    engine.timers.after(
        owner, 50ms,
        [&](const TimerTick& t) {
            ++ticks;
            // Tick n belongs in step 3n, and 60 s hold 1200 periods of 50 ms.
            if (engine.steps() != 3u * static_cast<unsigned>(t.count)) late.push_back(t.count);
        },
        0);
    engine.run_for(60s);
    EXPECT_EQ(ticks, 1200);
    EXPECT_TRUE(late.empty()) << late.size() << " ticks a step late";
}

TEST(Timers, PausedTimerKeepsTheRestOfItsPeriod)
{
    Engine engine;
    Group& owner = engine.stage.add<Group>();
    int ticks = 0;
    const TimerId id = engine.timers.after(owner, 1000ms, [&](const TimerTick&) { ++ticks; });
    engine.run_for(600ms);
    engine.timers.pause(id);
    engine.run_for(5000ms);
    engine.timers.resume(id);
    // The pause at 600 ms left 400 ms to go: 350 ms are not enough, and the next 100 ms are.
    engine.run_for(350ms);
    EXPECT_EQ(ticks, 0);
    engine.run_for(100ms);
    EXPECT_EQ(ticks, 1);
}

TEST(Timers, TweenCancellationDoesNotTouchTimersAndOwnersEndThem)
{
    Engine engine;
    Group& owner = engine.stage.add<Group>();
    int ticks = 0;
    // A count of 0 repeats until the timer is cancelled or its owner goes.
    engine.timers.after(
        owner, 100ms, [&](const TimerTick&) { ++ticks; }, 0);
    engine.tweens.cancel_all();
    engine.run_for(250ms);
    EXPECT_EQ(ticks, 2);
    owner.remove();
    engine.run_for(500ms);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(engine.timers.live(), 0u);
}

TEST(Timers, CancellingInsideTheTickStopsIt)
{
    Engine engine;
    Group& owner = engine.stage.add<Group>();
    int ticks = 0;
    // Declared before the call because the callback captures it by reference; it is assigned
    // before the engine runs and the third tick reads it.
    TimerId id;
    id = engine.timers.after(
        owner, 10ms,
        [&](const TimerTick&) {
            if (++ticks == 3) engine.timers.cancel(id);
        },
        0);
    engine.run_for(200ms);
    EXPECT_EQ(ticks, 3);
}

}  // namespace
