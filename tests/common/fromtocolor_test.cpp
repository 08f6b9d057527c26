/*
 * Runs colour mixes on an engine and reads the node's tint at chosen times, then checks that a mix
 * stops when its object is removed or its id is cancelled. Colours go in as 0 to 255 and are read
 * back as 0 to 1.
 */
#include "common/fromtocolor.hpp"
#include "platform/engine.hpp"

#include <gtest/gtest.h>

using namespace zr;

TEST(FromToColor, MixesEachComponentAfterItsDelayAndOutlivesTheObjectsOwnTweens)
{
    Engine engine;
    Group& node = engine.stage.add<Group>();
    node.set_tint(0.2f, 0.2f, 0.2f);
    fromtocolor(engine.tweens, node,
                {.from = {0, 100, 255}, .to = {255, 100, 0}, .time = 1000ms, .delay = 500ms});
    engine.tweens.cancel(node);
    engine.run_for(400ms);
    EXPECT_FLOAT_EQ(node.tint().r, 0.2f);  // nothing before its first step
    // Now at 1000 ms, 500 of them after the delay, so red is half way from 0 to 1, while green
    // holds at 100 / 255.
    engine.run_for(600ms);
    EXPECT_NEAR(node.tint().r, 0.5f, 0.02f);
    EXPECT_NEAR(node.tint().g, 100 / 255.0f, 1e-5f);
    EXPECT_NEAR(node.tint().b, 0.5f, 0.02f);
    engine.run_for(600ms);
    EXPECT_FLOAT_EQ(node.tint().r, 1.0f);
    EXPECT_FLOAT_EQ(node.tint().b, 0.0f);
    EXPECT_EQ(engine.tweens.live(), 0u);
}

TEST(FromToColor, EndsWithItsObjectOrItsHandle)
{
    Engine engine;
    Group& kept = engine.stage.add<Group>();
    Group& gone = engine.stage.add<Group>();
    const TweenId id = fromtocolor(engine.tweens, kept);
    fromtocolor(engine.tweens, gone);
    int calls = 0;
    // This form hands each colour to a callback, yet still ends with the object.
    fromtocolor(engine.tweens, gone, [&calls](Colour) { ++calls; });
    engine.run_for(100ms);
    const int before = calls;
    gone.remove();
    engine.tweens.cancel(id);
    const Colour held = kept.tint();
    engine.run_for(1000ms);
    EXPECT_EQ(calls, before);
    EXPECT_FLOAT_EQ(kept.tint().r, held.r);
    EXPECT_EQ(engine.tweens.live(), 0u);
}
