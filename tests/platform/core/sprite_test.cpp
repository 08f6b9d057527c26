/*
 * Plays sprites on the engine's clock and checks the events they send and the frame they stand on,
 * with blank sheets from strip() for pictures.
 */
#include "platform/display/sprite.hpp"
#include "platform/engine.hpp"

#include "strip_sheet.hpp"

#include <gtest/gtest.h>

using namespace zr;
using zr::testing::strip;

namespace {

TEST(Sprite, PlaysFramesLoopsAndEndsOnTheAppClock)
{
    Engine engine;
    auto& sprite = engine.stage.add<Sprite>(
        strip(4), std::vector<Sequence>{{.name = "run", .frames = {1, 2, 3, 4}, .time = 400ms, .loops = 2}});
    std::vector<std::pair<SpritePhase, int>> seen;
    sprite.events.connect(sprite, [&](const SpriteEvent& e) { seen.emplace_back(e.phase, e.frame); });
    sprite.play();
    engine.run_for(1000ms);
    using P = SpritePhase;
    // Four frames in 400 ms last 100 ms each, and two loops take 800 of the 1000 ms. A repeat
    // reports loop instead of next for frame 1, and the end reports the last frame.
    const std::vector<std::pair<P, int>> want{{P::began, 1}, {P::next, 2}, {P::next, 3},
                                              {P::next, 4},  {P::loop, 1}, {P::next, 2},
                                              {P::next, 3},  {P::next, 4}, {P::ended, 4}};
    EXPECT_EQ(seen, want);
    EXPECT_FALSE(sprite.playing());
}

TEST(Sprite, TimeScaleChangesSpeedButKeepsTheFrame)
{
    Engine engine;
    auto& sprite = engine.stage.add<Sprite>(
        strip(10),
        std::vector<Sequence>{{.name = "a", .frames = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, .time = 1000ms}});
    sprite.play();
    engine.run_for(310ms);
    const int at = sprite.frame_index();
    sprite.set_time_scale(2);
    EXPECT_EQ(sprite.frame_index(), at);
    engine.run_for(200ms);
    // At double speed 200 ms cover 400 ms of the sequence, which is four frames of 100 ms.
    EXPECT_EQ(sprite.frame_index(), at + 4);
}

}  // namespace
