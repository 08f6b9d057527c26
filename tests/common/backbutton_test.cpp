/*
 * Exercises the stack of back-button callbacks: a press runs the top entry, or quits when there is
 * none, and then starts a pause of half a second in which presses are swallowed. The pause runs on
 * engine time, so tests move it on with `run_for`.
 */
#include "common/comp_backbutton.hpp"
#include "platform/engine.hpp"

#include <gtest/gtest.h>

using namespace zr;

namespace {

struct BackTest : ::testing::Test {
    Engine engine;
    int quits = 0;
    BackButton back{engine.timers, [this] { ++quits; }};

    // The single | is needed: || would skip the key-up event whenever the key-down one was taken.
    bool press() { return back.on_key({Key::back, KeyPhase::down}) | back.on_key({Key::back, KeyPhase::up}); }
};

TEST_F(BackTest, SecondPressWithinHalfASecondIsSwallowed)
{
    int calls = 0;
    back.push([&] { ++calls; });
    back.push([&] { ++calls; });
    press();
    engine.run_for(300ms);
    press();
    EXPECT_EQ(calls, 1);
    engine.run_for(300ms);
    // This is 600 ms after the first press but 300 ms after the swallowed one, so a swallowed
    // press does not restart the pause.
    press();
    EXPECT_EQ(calls, 2);
}

TEST_F(BackTest, ACallbackThatPushesKeepsItsOwnEntryOnTop)
{
    int calls = 0;
    std::function<void()> self = [&] {
        ++calls;
        back.push(self);
    };
    back.push(self);
    for (int i = 0; i < 3; ++i) {
        press();
        engine.run_for(600ms);
    }
    EXPECT_EQ(calls, 3);
    // The entry must be taken off before its callback runs; otherwise the one pushed from inside
    // would be lost or the stack would grow.
    EXPECT_EQ(back.size(), 1u);
    EXPECT_EQ(quits, 0);
}

TEST_F(BackTest, EmptyStackQuitsAndLockSwallowsEveryKey)
{
    EXPECT_FALSE(back.on_key({Key::back, KeyPhase::up}));  // no down seen yet: the system's
    press();
    EXPECT_EQ(quits, 1);
    engine.run_for(600ms);
    back.lock();
    EXPECT_TRUE(back.on_key({Key::volume_up, KeyPhase::down}));
    press();
    EXPECT_EQ(quits, 1);
    back.unlock();
    EXPECT_FALSE(back.on_key({Key::volume_up, KeyPhase::down}));
}

TEST_F(BackTest, ThePauseOfAPressOutlastsAnUnlockAndEndsAnyLockTakenDuringIt)
{
    int calls = 0;
    for (int i = 0; i < 3; ++i) back.push([&] { ++calls; });
    press();
    back.unlock();  // a screen left by that press lets go of its lock, not of the pause
    engine.run_for(450ms);
    // At 450 ms the pause still holds; the next press, at 550 ms, gets through.
    press();
    EXPECT_EQ(calls, 1);

    engine.run_for(100ms);
    press();
    EXPECT_EQ(calls, 2);
    back.lock();  // taken while the pause runs: it ends with it
    engine.run_for(300ms);
    EXPECT_TRUE(back.locked());
    engine.run_for(300ms);
    EXPECT_FALSE(back.locked());
    press();
    EXPECT_EQ(calls, 3);
}

TEST_F(BackTest, CancellingEveryTimerLeavesNoKeySwallowedForEver)
{
    press();
    EXPECT_EQ(quits, 1);
    // This also drops any timer that would end the pause, so the pause must not rely on one
    // firing.
    engine.timers.cancel_all();
    engine.run_for(600ms);
    press();
    EXPECT_EQ(quits, 2);
}

}  // namespace
