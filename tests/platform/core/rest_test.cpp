/*
 * Checks how the engine decides that it may rest. The first two tests turn a due time into a wait
 * for the loop and into a number of steps to pass unrun, and the third lists which activities make
 * next_due() report something. The last plays one Script in two engines, stepping one throughout
 * and letting the other idle between due times, and expects the same log, clock and ball position
 * from both.
 */
#include "platform/display/sprite.hpp"
#include "platform/engine.hpp"
#include "platform/run_loop.hpp"

#include "strip_sheet.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

using namespace zr;
using zr::testing::strip;

namespace {

class Ball : public Node {
public:
    Rect local_bounds() const override { return {-10, -10, 20, 20}; }
};

TEST(Resting, TheLoopWaitsUntilTheStepAtWhichSomethingIsDue)
{
    const Ms step = kStep;
    struct Case {
        const char* what;
        LoopWait wait;
        std::optional<Ms> want;
    };
    // A due time is rounded up to the end of its step before the owed time comes off. With steps
    // of about 16.7 ms, something due in 20 ms falls in the second step, which ends at 33.3 ms;
    // with 5 ms owed the wait is 28.3 ms. Owing 40 ms exceeds a whole step, so that wait is held
    // at zero rather than going negative.
    const Case cases[] = {
        {"nothing due waits for an event", {.owed = 5ms, .until_due = {}, .until_draw = {}}, std::nullopt},
        {"due at once is the next step", {.owed = 0ms, .until_due = 0ms, .until_draw = {}}, step},
        {"less what is owed already", {.owed = 10ms, .until_due = 0ms, .until_draw = {}}, step - 10ms},
        {"overdue does not wait", {.owed = 40ms, .until_due = -5ms, .until_draw = {}}, 0ms},
        {"a due time inside a step waits for its end",
         {.owed = 5ms, .until_due = 20ms, .until_draw = {}},
         2.0 * step - 5ms},
        {"a second on is sixty steps", {.owed = 0ms, .until_due = 1000ms, .until_draw = {}}, 60.0 * step},
        {"a changed stage is drawn at its time", {.owed = 0ms, .until_due = {}, .until_draw = 4ms}, 4ms},
        {"the sooner of the two", {.owed = 0ms, .until_due = 500ms, .until_draw = 7ms}, 7ms},
    };
    for (const Case& c : cases) {
        const auto got = time_to_wait(c.wait);
        // An empty result means waiting for an event without a limit, which differs from a wait of
        // zero, so presence is compared before the value.
        ASSERT_EQ(got.has_value(), c.want.has_value()) << c.what;
        if (got) {
            EXPECT_NEAR(got->count(), c.want->count(), 1e-9) << c.what;
        }
    }
}

TEST(Resting, OnlyStepsCertainToHaveNothingDuePassUnrun)
{
    struct Case {
        std::optional<Ms> until_due;
        std::int64_t want;
    };
    // The step that reaches the due time has to run, so the count stops one short of it: 1000 ms
    // is reached by step 60, which leaves 59 to pass. With nothing due the answer is the largest
    // integer, and a caller has to bound it by the time it wants to cover.
    const Case cases[] = {
        {std::nullopt, std::numeric_limits<std::int64_t>::max()},
        {-3ms, 0},
        {0ms, 0},
        {kStep, 0},  // due at the next step
        {kStep + 1ms, 1},
        {1000ms, 59},
        // A hair past a step's time may be a rounding of it: that step is run rather than skipped.
        {10.0 * kStep + Ms{1e-6}, 9},
    };
    for (const Case& c : cases) {
        // The -1.0 stands for an empty due time in a failure message.
        EXPECT_EQ(idle_steps(c.until_due), c.want) << (c.until_due ? c.until_due->count() : -1.0);
    }
}

TEST(Resting, WhatKeepsTheRunAwake)
{
    struct Case {
        const char* what;
        std::function<void(Engine&, Node&)> make;
        // Empty when the activity must not keep the run awake; the time in the next field is then
        // not compared.
        std::optional<std::string> due;
        Ms at;  // after the making
    };
    // Both sprite cases share this helper and differ only in the play() call, so playback and not
    // the sprite's presence is what asks for frame callbacks.
    const auto sprite = [](Engine& e, bool playing) {
        auto& s = e.stage.add<Sprite>(strip(2), std::vector<Sequence>{{.name = "idle", .frames = {1, 2}}});
        if (playing) s.play();
    };
    const Case cases[] = {
        {"nothing at all", [](Engine&, Node&) {}, std::nullopt, 0ms},
        {"a sprite standing still", [&](Engine& e, Node&) { sprite(e, false); }, std::nullopt, 0ms},
        {"a sprite playing", [&](Engine& e, Node&) { sprite(e, true); }, "frame callbacks", 0ms},
        {"a frame callback of its own", [](Engine& e, Node& n) { e.frames.add(n, [](Ms) {}); },
         "frame callbacks", 0ms},
        {"a tween moving", [](Engine& e, Node& n) { e.tweens.to(n, {.x = 5.0f}); }, "tweens", 0ms},
        {"a tween paused", [](Engine& e, Node& n) { e.tweens.pause(e.tweens.to(n, {.x = 5.0f})); },
         std::nullopt, 0ms},
        {"a tween still in its delay",
         [](Engine& e, Node& n) { e.tweens.to(n, {.x = 5.0f}, {.delay = 300ms}); }, "tweens", 300ms},
        {"a wait", [](Engine& e, Node& n) { e.tweens.wait(n, 700ms, [] {}); }, "tweens", 700ms},
        {"a timer", [](Engine& e, Node& n) { e.timers.after(n, 2500ms, [](const TimerTick&) {}); }, "timers",
         2500ms},
        {"a timer paused",
         [](Engine& e, Node& n) { e.timers.pause(e.timers.after(n, 2500ms, [](const TimerTick&) {})); },
         std::nullopt, 0ms},
        {"a finger held down",
         [](Engine& e, Node&) {
             e.touch.press({10, 10});
         },
         "finger held down", 0ms},
        {"a body falling",
         [](Engine& e, Node&) {
             e.physics.start();
             e.physics.add_body(e.stage.add<Ball>(), {.shape = CircleShape{}});
         },
         "moving bodies", 0ms},
        {"a body in a world not running",
         [](Engine& e, Node&) { e.physics.add_body(e.stage.add<Ball>(), {.shape = CircleShape{}}); },
         std::nullopt, 0ms},
    };
    for (const Case& c : cases) {
        Engine engine;
        // Moves the clock off zero first, so a due time given relative to the start of an
        // activity, rather than on the engine's clock, would show up below.
        engine.run_for(100ms);
        Group& owner = engine.stage.add<Group>();
        c.make(engine, owner);
        const auto due = engine.next_due();
        ASSERT_EQ(due.has_value(), c.due.has_value()) << c.what;
        if (!due) continue;
        EXPECT_EQ(std::string(due->what), *c.due) << c.what;
        EXPECT_NEAR((due->at - engine.now()).count(), c.at.count(), 1e-9) << c.what;
    }
}

// A run of timers, tweens, a sprite and a ball that falls to rest, logged with the clock at each event.
struct Script {
    Engine engine;
    // The times are kept as unrounded doubles and later compared exactly, so even a rounding
    // difference between the two runs fails the test.
    std::vector<std::pair<std::string, double>> log;
    // Null until drop_ball() runs from the 2000 ms wait.
    Ball* ball = nullptr;

    // The callbacks hold this, so a Script has to stay where it was constructed for as long as its
    // engine runs.
    Script()
    {
        Group& owner = engine.stage.add<Group>();
        auto& sprite = engine.stage.add<Sprite>(
            strip(4),
            std::vector<Sequence>{{.name = "wave", .frames = {1, 2, 3, 4}, .time = 400ms, .loops = 1}});
        sprite.events.connect(sprite,
                              [this](const SpriteEvent& e) { note("sprite " + std::to_string(e.frame)); });
        // Starts a chain in which each part sets off the next: the timer at 250 ms starts a 300 ms
        // tween, whose completion near 550 ms plays the 400 ms sprite. The sprite is therefore
        // over before the wait ends at 2000 ms.
        engine.timers.after(owner, 250ms, [this, &owner, &sprite](const TimerTick&) {
            note("tick");
            engine.tweens.to(owner, {.x = 40.0f}, {.time = 300ms, .on_complete = [this, &sprite] {
                                                       note("moved");
                                                       sprite.play();
                                                   }});
        });
        // The ball is dropped once the sprite has played alone, so that each part is the only thing due
        // for a while.
        engine.tweens.wait(owner, 2000ms, [this, &owner] {
            note("waited");
            // Three beats, about 500 ms apart from 2500 ms on, fall into the time when the ball
            // may be moving or already at rest.
            engine.timers.after(
                owner, 500ms, [this](const TimerTick& t) { note("beat " + std::to_string(t.count)); }, 3);
            drop_ball();
        });
        // A paused tween is never due, so it must neither keep the second run awake nor move while
        // steps pass unrun.
        engine.tweens.pause(engine.tweens.to(owner, {.y = 9.0f}, {.time = 100ms}));
        engine.physics.start();
        Ball& floor = engine.stage.add<Ball>();
        floor.set_position(100, 300);
        // The floor is a fixed body, so it does not count as moving and cannot keep the engine
        // awake by itself.
        engine.physics.add_body(floor, {.type = BodyType::fixed, .shape = BoxShape{400, 20}});
    }
    void drop_ball()
    {
        ball = &engine.stage.add<Ball>();
        ball->set_position(100, 100);
        engine.physics.add_body(*ball, {.shape = CircleShape{}, .bounce = 0.3f});
        engine.physics.on_collision(*ball, [this](const Collision& c) {
            if (c.phase == ContactPhase::began) note("bounce");
        });
    }
    void note(const std::string& what) { log.emplace_back(what, engine.now().count()); }
};

TEST(Resting, PassingIdleStepsUnrunIsTheSameRunAsSteppingThem)
{
    constexpr Ms kRun = 8000ms;
    Script stepped;
    stepped.engine.run_for(kRun);

    // As the window's loop does it: steps before the next due time pass unrun, the others run.
    Script sleeping;
    int ran = 0;
    // The clock is a sum of steps and may end a hair short of 8000 ms; the margin keeps that from
    // costing an extra step.
    while (sleeping.engine.now() < kRun - Ms{1e-6}) {
        const auto due = sleeping.engine.next_due();
        // Adding one half rounds to the nearest whole step, since the division can come out
        // slightly below the true count.
        const auto left = static_cast<std::int64_t>((kRun - sleeping.engine.now()) / kStep + 0.5);
        // Bounding by the steps left stops the run at its end even when nothing is due and
        // idle_steps() returns the largest integer.
        const std::int64_t idle = std::min(
            idle_steps(due ? std::optional<Ms>(due->at - sleeping.engine.now()) : std::nullopt), left);
        // Zero means that the very next step may have work, so it is run in full; either branch
        // moves the clock on, and the loop ends.
        if (idle > 0) {
            sleeping.engine.idle(idle);
        } else {
            sleeping.engine.step();
            ++ran;
        }
    }
    EXPECT_EQ(sleeping.log, stepped.log);
    EXPECT_EQ(sleeping.engine.now(), stepped.engine.now());
    // Steps passed by idle() have to be counted like those that are run.
    EXPECT_EQ(sleeping.engine.steps(), stepped.engine.steps());
    EXPECT_EQ(sleeping.ball->y(), stepped.ball->y());
    EXPECT_GT(stepped.log.size(), 10u);
    // The ball has come to rest and every event is over: nothing more is due.
    EXPECT_EQ(sleeping.engine.next_due(), std::nullopt);
    // Equal results would prove little if hardly anything had been skipped, so fewer than half of
    // the steps may actually have been run.
    EXPECT_LT(ran, static_cast<int>(stepped.engine.steps()) / 2);
}

}  // namespace
