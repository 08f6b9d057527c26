/*
 * Checks easing curves first as plain functions of elapsed time, start, change and duration, then
 * as the motion of tweens on an engine's frames. The curve tests need no engine; the later ones
 * share a fixture that holds an engine, the tween runner, one node and a log. Callbacks add labels
 * to the log, and run_for or step moves the clock on, so a test can compare the node's values and
 * the order of events at chosen times. Time passes only in those calls.
 */
#include "common/comp_easingx.hpp"
#include "platform/engine.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace zr;

namespace {

using easingx::curve_named;

// One expected point of a curve. Values may lie outside 0 to 1, since the back and elastic curves
// overshoot: outBack at 0.5 is 1.0876975, past its target.
struct Mid {
    const char* name;
    float at, value;  // progress and the value there, for a move from 0 by 1
};

// Mid values of the published equations; the elastic and in-out back rows tell these curves apart from
// the platform's own shapes.
constexpr Mid kMids[] = {
    {"linear", 0.5f, 0.5f},
    {"inQuad", 0.5f, 0.25f},
    {"outQuad", 0.5f, 0.75f},
    {"inOutQuad", 0.25f, 0.125f},
    {"inCubic", 0.5f, 0.125f},
    {"outCubic", 0.5f, 0.875f},
    {"inOutCubic", 0.25f, 0.0625f},
    {"inQuart", 0.5f, 0.0625f},
    {"outQuart", 0.5f, 0.9375f},
    {"inQuint", 0.5f, 0.03125f},
    {"outQuint", 0.5f, 0.96875f},
    {"inExpo", 0.5f, 0.03125f},
    {"outExpo", 0.5f, 0.96875f},
    {"inOutExpo", 0.25f, 0.015625f},
    {"inSine", 0.5f, 0.2928932f},
    {"outSine", 0.5f, 0.7071068f},
    {"inOutSine", 0.5f, 0.5f},
    {"inCirc", 0.5f, 0.1339746f},
    {"outCirc", 0.5f, 0.8660254f},
    {"inOutCirc", 0.5f, 0.5f},
    {"inElastic", 0.5f, -0.015625f},
    {"inElastic", 0.9f, -0.25f},
    {"outElastic", 0.5f, 0.984375f},
    {"outElastic", 0.3f, 1.125f},
    {"inOutElastic", 0.25f, 0.0119694f},
    {"inOutElastic", 0.75f, 0.9880306f},
    {"inBack", 0.5f, -0.0876975f},
    {"outBack", 0.5f, 1.0876975f},
    {"inOutBack", 0.25f, -0.0996818f},
    {"inOutBack", 0.75f, 1.0996818f},
    {"outBounce", 0.5f, 0.765625f},
    {"inBounce", 0.5f, 0.234375f},
    {"inOutBounce", 0.25f, 0.1171875f},
};

TEST(EasingCurves, EveryCurveStartsAndEndsExactlyAndHoldsStillWithoutChange)
{
    // The names come from curve_names, so the loop also reaches curves that kMids has no row for.
    // The fixed count makes a dropped or added name show up here.
    ASSERT_EQ(easingx::curve_names().size(), 31u);
    for (std::string_view name : easingx::curve_names()) {
        SCOPED_TRACE(std::string(name));
        const easingx::Curve curve = curve_named(name);
        // The change is added to the start: from 10 by -20 ends at -10. Equality is exact, so a
        // curve whose formula only comes near its ends, as an exponential does, has to return them
        // outright.
        EXPECT_EQ(curve(0, 10, -20, 400), 10.0f);
        EXPECT_EQ(curve(400, 10, -20, 400), -10.0f);
        for (float t : {50.0f, 133.0f, 399.0f}) EXPECT_EQ(curve(t, 7, 0, 400), 7.0f);
    }
}

TEST(EasingCurves, MidValuesFollowThePublishedEquations)
{
    for (const Mid& mid : kMids) {
        SCOPED_TRACE(std::string(mid.name) + " at " + std::to_string(mid.at));
        const easingx::Curve curve = curve_named(mid.name);
        // For outElastic at 0.3 this asks for time 240 of 800 and expects 1.125; the second call,
        // from 5 by -2, expects 5 - 2.25 = 2.75.
        EXPECT_NEAR(curve(mid.at * 800, 0, 1, 800), mid.value, 1e-5f);
        // The start and the change scale the shape.
        EXPECT_NEAR(curve(mid.at * 800, 5, -2, 800), 5 - 2 * mid.value, 1e-5f);
    }
}

TEST(EasingCurves, AnUnknownNameIsLinear)
{
    for (const char* name : {"", "bogus", "OutQuad", "easeOutQuad"}) {
        // Compares the curves themselves, not sampled values. "OutQuad" is in the list because the
        // lookup respects case.
        EXPECT_EQ(curve_named(name), curve_named("linear")) << name;
    }
}

// A target that is not a node: whatever is set is read back, and the mask keys too.
struct Proxy : Tweenable {
    // A key that was never set reads as 0, so a tween on an untouched proxy starts from 0.
    std::map<Prop, float> values;
    // Ends with the proxy, which is how a tween holding a Watch learns that its object is gone.
    Lifetime life;
    float get(Prop prop) const override
    {
        auto it = values.find(prop);
        return it == values.end() ? 0 : it->second;
    }
    void set(Prop prop, float value) override { values[prop] = value; }
    Watch watch() const override { return life.watch(); }
};

// The engine comes first because easing and node are built from it, and members are constructed in
// declaration order and destroyed in reverse.
struct EasingXTest : ::testing::Test {
    Engine engine;
    EasingX easing{engine};
    Group& node = engine.stage.add<Group>();
    std::vector<std::string> log;

    // Makes a callback that logs the given label and ignores the object. It holds the fixture's
    // address, so it may run only while the fixture lives.
    EaseCallback note(std::string what)
    {
        return [this, what](Tweenable&) { log.push_back(what); };
    }
};

TEST_F(EasingXTest, MovesToTargetsAndByDeltasWithExactEnds)
{
    node.set_position(10, 20);
    // x goes from 10 to 110, a change of 100, while the second tween adds its 30 to y's 20 and
    // ends at 50. Both run on one node at once, each on its own properties.
    const EaseHandle tween = easing.to(node, {.x = 110.0f, .alpha = 0.0f, .time = 200ms});
    const EaseHandle moved = easing.to(node, {.y = 30.0f, .delta = true, .time = 200ms});
    EXPECT_EQ(tween->track(EaseProp::x).change, 100.0f);
    EXPECT_EQ(moved->track(EaseProp::y).end, 50.0f);
    EXPECT_FALSE(tween->track(EaseProp::rotation).animated);
    EXPECT_EQ(easing.live().size(), 2u);

    // Half of the 200 ms has passed, so x is near 10 + 50 = 60 and y near 20 + 15 = 35.
    engine.run_for(100ms);
    EXPECT_NEAR(node.x(), 60.0f, 1.0f);
    EXPECT_NEAR(node.y(), 35.0f, 0.5f);
    // 220 ms in all is past the end, and the comparison turns exact: the last frame must leave the
    // target itself.
    engine.run_for(120ms);
    EXPECT_EQ(node.x(), 110.0f);
    EXPECT_EQ(node.y(), 50.0f);
    EXPECT_EQ(node.alpha(), 0.0f);
    EXPECT_TRUE(tween->gone());
    EXPECT_TRUE(easing.live().empty());
    EXPECT_EQ(engine.frames.live(), 0u);
}

TEST_F(EasingXTest, ATweenWithNoPropertyIsATimer)
{
    easing.to(node, {.time = 7500ms, .onComplete = note("done")});
    engine.run_for(7480ms);
    EXPECT_TRUE(log.empty());
    // 7480 + 20 is exactly 7500 ms, so completion must come on the frame that reaches the time,
    // not one later.
    engine.run_for(20ms);
    EXPECT_EQ(log, std::vector<std::string>{"done"});
    engine.run_for(1s);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(EasingXTest, ZeroTimeEndsOnTheFirstFrameAfterTheDelay)
{
    easing.to(node,
              {.x = 40.0f, .time = 0ms, .delay = 50ms, .onStart = note("start"), .onComplete = note("done")});
    EXPECT_TRUE(log.empty());
    engine.step();
    EXPECT_EQ(log, std::vector<std::string>{"start"});  // the start callback does not wait for the delay
    // One frame plus 30 ms must stay under the 50 ms delay, which holds for frames shorter than 20
    // ms; the next 30 ms then pass it.
    engine.run_for(30ms);
    EXPECT_EQ(node.x(), 0.0f);
    engine.run_for(30ms);
    EXPECT_EQ(node.x(), 40.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "done"}));
}

TEST_F(EasingXTest, FractionListenerRunsOnceAtItsShareOfTheTime)
{
    struct Case {
        double fraction;
        std::vector<std::string> expected;
        float x_seen;  // where the object stood when the listener ran (-1: it never ran)
    };
    // At a share of 1.0 the listener and the completion both come at the end, listener first. A
    // share of 1.5 would need 1500 ms of a 1000 ms tween, so it is never reached.
    const Case cases[] = {
        {0.5, {"frac", "done"}, 50},
        {1.0, {"frac", "done"}, 100},
        {1.5, {"done"}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fraction);
        log.clear();
        node.set_x(0);
        float seen = -1;
        // The listener refers to this pass's locals; the 1100 ms run ends the 1000 ms tween before
        // they go out of scope.
        EaseFrac frac{.fraction = c.fraction, .listener = [&](Tweenable& t) {
                          log.push_back("frac");
                          seen = t.get(Prop::x);
                      }};
        easing.to(node, {.x = 100.0f, .time = 1000ms, .onComplete = note("done"), .onFrac = frac});
        engine.run_for(1100ms);
        EXPECT_EQ(log, c.expected);
        // The listener runs before that frame's values are applied, on the first frame at or past the share.
        EXPECT_NEAR(seen, c.x_seen, 2.0f);
    }
}

TEST_F(EasingXTest, PausedTimeDoesNotCount)
{
    const EaseHandle tween = easing.to(node, {.x = 100.0f, .time = 1000ms, .onComplete = note("done")});
    engine.run_for(500ms);
    easing.pause(tween);
    const float held = node.x();
    engine.run_for(2000ms);
    EXPECT_EQ(node.x(), held);
    EXPECT_FALSE(tween->isActive);
    easing.resume(tween);
    // 500 + 480 = 980 ms count so far, without the 2000 ms of the pause; the next 40 ms pass 1000.
    engine.run_for(480ms);
    EXPECT_TRUE(log.empty());
    engine.run_for(40ms);
    EXPECT_EQ(log, std::vector<std::string>{"done"});
    EXPECT_EQ(node.x(), 100.0f);
}

TEST_F(EasingXTest, OperationsOnAllTweens)
{
    Group& other = engine.stage.add<Group>();
    // No time is given, so the default length applies. It must exceed the 200 ms these tweens run
    // before cancelAll, or a completion would be logged.
    easing.to(node, {.x = 100.0f, .onComplete = note("a")});
    easing.to(other, {.y = 100.0f, .onComplete = note("b")});
    engine.run_for(100ms);
    easing.pauseAll();
    const EaseHandle later = easing.to(other, {.alpha = 0.0f, .time = 100ms});
    engine.run_for(1s);
    EXPECT_LT(node.x(), 50.0f);
    EXPECT_EQ(other.alpha(), 0.0f);  // started after the pause, so it ran
    EXPECT_TRUE(log.empty());

    easing.resumeAll();
    engine.run_for(100ms);
    const float x = node.x();
    easing.cancelAll();
    EXPECT_TRUE(easing.live().empty());
    engine.run_for(1s);
    EXPECT_EQ(node.x(), x);
    EXPECT_TRUE(log.empty());
    easing.cancel(later);  // gone already: nothing happens
}

TEST_F(EasingXTest, CompletionMayChainAndCancel)
{
    Group& other = engine.stage.add<Group>();
    const EaseHandle victim = easing.to(other, {.x = 100.0f, .time = 1000ms, .onComplete = note("victim")});
    // The callback changes the set of tweens in the middle of a frame: it ends one and starts
    // another on the object it was handed.
    easing.to(node, {.x = 50.0f, .time = 100ms, .onComplete = [&](Tweenable& obj) {
                         log.push_back("first");
                         easing.cancel(victim);
                         easing.to(obj, {.x = 0.0f, .time = 100ms, .onComplete = note("second")});
                     }});
    engine.run_for(110ms);
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    // The first tween has finished and the victim is cancelled, which leaves the one started in
    // the callback.
    EXPECT_EQ(easing.live().size(), 1u);
    engine.run_for(110ms);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(node.x(), 0.0f);
    engine.run_for(1s);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(EasingXTest, FromShowsTheGivenStateAndReturns)
{
    EaseParams fade{.alpha = 0.0f, .time = 100ms};
    // The given value shows at once, before any frame, and the caller's params are rewritten to
    // the value to go back to: alpha 0 goes in, 1 comes out.
    easing.from(node, fade);
    EXPECT_EQ(node.alpha(), 0.0f);
    EXPECT_EQ(fade.alpha, 1.0f);
    engine.run_for(120ms);
    EXPECT_EQ(node.alpha(), 1.0f);
}

TEST_F(EasingXTest, FromByDeltasReturnsEveryProperty)
{
    Proxy proxy;
    EaseParams params{.delta = true, .time = 100ms};
    // Each property starts at its own index so that a mix-up between two shows. Property 3 starts
    // at 3, jumps to 13, and returns to 3 by the -10 left in params.
    for (std::size_t i = 0; i < kEasePropCount; ++i) {
        const auto p = static_cast<EaseProp>(i);
        proxy.set(ease_prop_key(p), static_cast<float>(i));
        params[p] = 10.0f;
    }
    easing.from(proxy, params);
    for (std::size_t i = 0; i < kEasePropCount; ++i) {
        const auto p = static_cast<EaseProp>(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(proxy.get(ease_prop_key(p)), static_cast<float>(i) + 10);
        EXPECT_EQ(params[p], -10.0f);
    }
    engine.run_for(120ms);
    for (std::size_t i = 0; i < kEasePropCount; ++i) {
        EXPECT_EQ(proxy.get(ease_prop_key(static_cast<EaseProp>(i))), static_cast<float>(i)) << i;
    }
    EXPECT_EQ(proxy.values.size(), kEasePropCount);  // thirteen distinct keys
}

TEST_F(EasingXTest, RemovedObjectEndsTheTweenWithAWarningAndNoCompletion)
{
    easing.to(node, {.x = 100.0f, .time = 1000ms, .onComplete = note("done")});
    engine.run_for(250ms);
    node.remove();
    // Capture begins after the removal, so the warning has to come from the next frame, once and
    // with nothing else on stderr.
    testing::internal::CaptureStderr();
    engine.step();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), std::string(EasingX::kObjectMissing) + "\n");
    EXPECT_TRUE(easing.live().empty());
    engine.run_for(1s);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(engine.frames.live(), 0u);
}

TEST_F(EasingXTest, StartCallbackNeverSeesAnObjectRemovedBeforeTheFirstFrame)
{
    auto proxy = std::make_unique<Proxy>();
    // The start callback has to wait for a frame and a check of the object; run from inside this
    // call, it would log "start".
    easing.to(*proxy, {.x = 1.0f, .onStart = note("start"), .onComplete = note("done")});
    proxy.reset();  // freed at once, not just taken out of a tree
    testing::internal::CaptureStderr();
    engine.run_for(600ms);
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(easing.live().empty());
}

TEST_F(EasingXTest, AnUnknownTransitionMovesLinearly)
{
    easing.to(node, {.x = 100.0f, .transition = "wobble", .time = 1000ms});
    engine.run_for(500ms);
    EXPECT_NEAR(node.x(), 50.0f, 1.0f);
}

}  // namespace
