/*
 * Checks tweens, waits and sequences on the engine's fixed-step clock: when they start and end, in
 * what order completions run, and what pausing, cancelling or losing the target does to them. The
 * fixture supplies an engine, one group as the usual target and a log for callbacks. Most tests
 * start tweens, run the engine for a stretch chosen around a due time, and then compare values or
 * the log.
 */
#include "platform/engine.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace zr;

namespace {

struct TweenTest : ::testing::Test {
    Engine engine;
    // Initialised from the engine, so it has to be declared after it.
    Group& node = engine.stage.add<Group>();
    std::vector<std::string> log;
};

TEST_F(TweenTest, DefaultsToHalfASecondLinearWithExactEnd)
{
    engine.tweens.to(node, {.x = 100.0f});
    engine.run_for(250ms);
    // Half of the default 500 ms gives 50. One step moves x by about 3.3, so the tolerance of 4
    // allows for being a step off.
    EXPECT_NEAR(node.x(), 50.0f, 4.0f);
    engine.run_for(260ms);
    EXPECT_EQ(node.x(), 100.0f);
    EXPECT_EQ(engine.tweens.live(), 0u);
}

TEST_F(TweenTest, ZeroTimeCompletesInTheNextStepNeverInsideTheCall)
{
    bool done = false;
    engine.tweens.to(node, {.alpha = 0.0f}, {.time = 0ms, .on_complete = [&] { done = true; }});
    EXPECT_FALSE(done);
    // Even with no duration the value must not change before a step runs; callers can finish their
    // setup after the call.
    EXPECT_EQ(node.alpha(), 1.0f);
    engine.step();
    EXPECT_TRUE(done);
    EXPECT_EQ(node.alpha(), 0.0f);
}

TEST_F(TweenTest, StartValuesAndStartCallbackWaitForTheDelay)
{
    // A value the node never has, showing that the callback has not run yet.
    float seen = -1;
    engine.tweens.to(node, {.x = 10.0f},
                     {.time = 100ms, .delay = 100ms, .on_start = [&] { seen = node.x(); }});
    node.set_x(5);  // moved during the delay: the tween starts from here
    engine.run_for(50ms);
    EXPECT_EQ(seen, -1);
    engine.run_for(60ms);
    // At 110 ms the tween is past its delay, but on_start reads exactly 5, so it runs before the
    // tween moves the value.
    EXPECT_EQ(seen, 5.0f);
    engine.run_for(200ms);
    EXPECT_EQ(node.x(), 10.0f);
}

TEST_F(TweenTest, CompletionsRunInOrderOfDueTimeThenCreation)
{
    Group& other = engine.stage.add<Group>();
    engine.tweens.to(node, {.x = 1.0f}, {.time = 10ms, .on_complete = [&] { log.push_back("b10"); }});
    engine.tweens.to(other, {.x = 1.0f}, {.time = 5ms, .on_complete = [&] { log.push_back("a5"); }});
    engine.tweens.to(other, {.y = 1.0f}, {.time = 10ms, .on_complete = [&] { log.push_back("c10"); }});
    // One step of 16.7 ms reaches all three due times. The 5 ms tween completes first although it
    // was created second, and the two at 10 ms keep their order of creation.
    engine.step();
    EXPECT_EQ(log, (std::vector<std::string>{"a5", "b10", "c10"}));
}

TEST_F(TweenTest, ChainsDoNotDrift)
{
    // Ten 25 ms waits in a chain end at 250 ms, although a step is 16.7 ms long.
    int links = 0;
    Ms ended{};
    // Captures itself by reference to start the next link, so it has to stay in scope until the
    // chain is over.
    std::function<void()> next = [&] {
        if (++links == 10) {
            // In a completion the clock reads the due time of that tween. If it read the end of
            // the step, each 25 ms link would stretch to 33.3 ms and the chain would end near 333
            // ms.
            ended = engine.tweens.now();
            return;
        }
        engine.tweens.wait(node, 25ms, next);
    };
    engine.tweens.wait(node, 25ms, next);
    engine.run_for(400ms);
    EXPECT_EQ(links, 10);
    EXPECT_NEAR(ended.count(), 250.0, 1e-6);
}

TEST_F(TweenTest, EndsInTheStepThatReachesItsDueTime)
{
    // The clock is a sum of 1/60 s steps, which misses round times by a rounding error: a wait of 50 ms
    // that ends every third step, begun at any step, still ends in the step whose clock reads its due time.
    for (int begun_at = 0; begun_at < 60; ++begun_at) {
        engine.step();
        for (const Ms length : {50ms, 400ms, 1000ms}) {
            const Ms due = engine.tweens.now() + length;
            Ms ended{-1};
            engine.tweens.wait(node, length, [&] { ended = engine.tweens.now(); });
            // Gives 3, 24 and 60 steps; rounding to the nearest keeps a division that falls just
            // short from losing a step.
            const auto steps = static_cast<int>(std::lround(length / kStep));
            for (int i = 1; i < steps; ++i) engine.step();
            // A step short of its due time it has not ended; at the due time's step it has.
            EXPECT_LT(ended.count(), 0) << "begun at step " << begun_at << ", " << length.count() << " ms";
            engine.step();
            EXPECT_NEAR(ended.count(), due.count(), 1e-6)
                << "begun at step " << begun_at << ", " << length.count() << " ms";
        }
    }
}

TEST_F(TweenTest, LaterTweenWinsOnOneProperty)
{
    engine.tweens.to(node, {.x = 100.0f}, {.time = 100ms});
    // Both end at the same time, so the due time cannot decide between them and the one created
    // later must.
    engine.tweens.to(node, {.x = -100.0f}, {.time = 100ms});
    engine.run_for(200ms);
    EXPECT_EQ(node.x(), -100.0f);
}

TEST_F(TweenTest, PauseCancelByHandleObjectTagAndAll)
{
    Group& other = engine.stage.add<Group>();
    const TweenId a = engine.tweens.to(node, {.x = 100.0f}, {.time = 100ms, .tag = "walk"});
    engine.tweens.to(other, {.x = 100.0f}, {.time = 100ms, .tag = "walk"});
    engine.run_for(50ms);
    engine.tweens.pause_tag("walk");
    const float held = node.x();
    engine.run_for(500ms);
    EXPECT_EQ(node.x(), held);
    // Resumes one tween by its handle although both were paused by tag. Half of its 100 ms was
    // left, which the 70 ms run covers.
    engine.tweens.resume(a);
    engine.run_for(70ms);
    EXPECT_EQ(node.x(), 100.0f);   // it kept the rest of its time
    EXPECT_LT(other.x(), 100.0f);  // still paused
    bool completed = false;
    engine.tweens.to(node, {.y = 5.0f}, {.delay = 1000ms, .on_complete = [&] { completed = true; }});
    // Takes a tween still in its delay as well as the one left paused on the other group; the live
    // count below covers both.
    engine.tweens.cancel_all();
    engine.run_for(2000ms);
    EXPECT_FALSE(completed);
    EXPECT_EQ(engine.tweens.live(), 0u);
}

TEST_F(TweenTest, PauseAllHoldsOnlyTheTweensThatExistNow)
{
    Group& other = engine.stage.add<Group>();
    engine.tweens.to(node, {.x = 100.0f}, {.time = 100ms});
    engine.tweens.pause_all();
    // Created after pause_all(), so it runs to its end while the earlier one stays where it was.
    engine.tweens.to(other, {.x = 100.0f}, {.time = 100ms});
    engine.run_for(200ms);
    EXPECT_EQ(node.x(), 0.0f);
    EXPECT_EQ(other.x(), 100.0f);
}

TEST_F(TweenTest, EndsSilentlyWithItsOwnerOrAnAncestor)
{
    Group& parent = engine.stage.add<Group>();
    Group& child = parent.add<Group>();
    bool completed = false;
    engine.tweens.to(child, {.x = 1.0f}, {.time = 100ms, .on_complete = [&] { completed = true; }});
    engine.step();
    // The tween belongs to the child, and removing the parent has to end it too.
    parent.remove();
    parent.remove();  // twice is harmless
    engine.run_for(200ms);
    EXPECT_FALSE(completed);
    EXPECT_EQ(engine.tweens.live(), 0u);
}

TEST_F(TweenTest, RemovingTheTargetInsideItsOwnCompletionIsSafe)
{
    Group& doomed = engine.stage.add<Group>();
    engine.tweens.to(doomed, {.x = 1.0f}, {.time = 10ms, .on_complete = [&] {
                                               doomed.remove();
                                               // Starts a tween from inside a completion whose
                                               // target has just been removed; with zero time it
                                               // finishes within the rest of the 50 ms run.
                                               engine.tweens.to(node, {.x = 3.0f}, {.time = 0ms});
                                           }});
    engine.run_for(50ms);
    EXPECT_EQ(node.x(), 3.0f);
    EXPECT_EQ(engine.stage.node_count(), 3u);  // stage, scenes layer, node
}

}  // namespace

namespace {

TEST_F(TweenTest, SequenceReadsTopToBottomAndEndsWithItsTarget)
{
    engine.tweens.sequence(node)
        .to({.y = -50.0f}, 300ms, Ease::out_expo)
        .then(
            [&] { log.push_back("up at " + std::to_string(static_cast<int>(engine.tweens.now().count()))); })
        .wait(100ms)
        .to({.y = 0.0f}, 300ms)
        .then([&] {
            log.push_back("down at " + std::to_string(static_cast<int>(engine.tweens.now().count())));
        });
    engine.run_for(1000ms);
    // The parts add up: 300 ms for the first move, 100 ms of waiting and another 300 ms bring the
    // second callback to 700 ms.
    EXPECT_EQ(log, (std::vector<std::string>{"up at 300", "down at 700"}));
    EXPECT_EQ(node.y(), 0.0f);

    Group& gone = engine.stage.add<Group>();
    engine.tweens.sequence(gone).wait(100ms).then([&] { log.push_back("never"); });
    // Removed before any step has run, so the sequence ends without reaching its callback and the
    // log keeps its two entries.
    gone.remove();
    engine.run_for(300ms);
    EXPECT_EQ(log.size(), 2u);
}

}  // namespace

namespace {

// A target that is no node: a volume a tween can move, alive while its owner keeps it.
struct Volume : Tweenable {
    float level = 1;
    // Ends together with the Volume; the watch handed out below is how a tween learns that its
    // target is gone.
    Lifetime life;
    // The property is ignored because there is a single value to move, so whichever one a tween
    // names reads and writes the level.
    float get(Prop) const override { return level; }
    void set(Prop, float value) override { level = value; }
    Watch watch() const override { return life.watch(); }
};

TEST_F(TweenTest, TargetNeedNotBeANodeAndEndsWithItsOwnLifetime)
{
    // Held by pointer so that the test can destroy the target at a chosen moment, in the middle of
    // a tween.
    auto volume = std::make_unique<Volume>();
    engine.tweens.to(*volume, {.more = {{Prop::custom_first, 0.0f}}}, {.time = 100ms});
    engine.run_for(50ms);
    EXPECT_NEAR(volume->level, 0.5f, 0.05f);
    engine.run_for(60ms);
    EXPECT_EQ(volume->level, 0.0f);

    bool completed = false;
    engine.tweens.to(*volume, {.more = {{Prop::custom_first, 1.0f}}},
                     {.time = 100ms, .on_complete = [&] { completed = true; }});
    engine.step();
    volume.reset();  // the owner goes: the tween ends silently, touching nothing
    engine.run_for(200ms);
    EXPECT_FALSE(completed);
    EXPECT_EQ(engine.tweens.live(), 0u);
}

TEST_F(TweenTest, CancelAllTakesPausedAndDelayedAndLeavesValuesAsTheyStand)
{
    Group& other = engine.stage.add<Group>();
    int completions = 0;
    const auto count = [&] { ++completions; };
    // Three tweens in different states, one running, one in its delay and one about to be paused,
    // on separate properties so that none overrides another.
    engine.tweens.to(node, {.x = 100.0f}, {.time = 100ms, .on_complete = count});
    engine.tweens.to(other, {.x = 100.0f}, {.time = 100ms, .delay = 500ms, .on_complete = count});
    const TweenId paused = engine.tweens.to(other, {.y = 100.0f}, {.time = 100ms, .on_complete = count});
    engine.run_for(50ms);
    engine.tweens.pause(paused);
    // Taken just before cancelling: both are partway to 100 and must neither jump to the end nor
    // fall back to the start.
    const float x = node.x(), y = other.y();
    engine.tweens.cancel_all();
    engine.run_for(1000ms);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(node.x(), x);
    EXPECT_EQ(other.y(), y);
    EXPECT_EQ(other.x(), 0.0f);
    // The handle may still be asked about after its tween was cancelled, and it answers that
    // nothing is running.
    EXPECT_FALSE(engine.tweens.running(paused));
}

}  // namespace
