/*
 * Lets one callback of each listed kind remove its own node and a sibling while it runs, then
 * steps on to see what survives. Each kind gets a new Engine, so the live counts read at the end
 * belong to that kind alone.
 */
#include "platform/engine.hpp"

#include <gtest/gtest.h>

#include <functional>

using namespace zr;

namespace {

class Box : public Node {
public:
    // The bounds are centred on the origin, so the touch and tap kinds hit an unmoved box by
    // pressing at {0, 0}.
    Rect local_bounds() const override { return {-50, -50, 100, 100}; }
    bool hit_by_bounds() const override { return true; }
};

// Each kind of callback removes its own node (and a sibling) from inside, twice; nothing of theirs runs
// after, and the step frees them.
TEST(Removal, FromInsideEveryKindOfCallback)
{
    using Arm = std::function<void(Engine&, Node & self, std::function<void()> remove)>;
    const std::pair<const char*, Arm> kinds[] = {
        {"tween completion",
         [](Engine& e, Node& n, auto r) { e.tweens.to(n, {.x = 1.0f}, {.time = 10ms, .on_complete = r}); }},
        {"tween start",
         [](Engine& e, Node& n, auto r) { e.tweens.to(n, {.x = 1.0f}, {.time = 50ms, .on_start = r}); }},
        {"timer",
         [](Engine& e, Node& n, auto r) {
             e.timers.after(
                 n, 10ms, [r](const TimerTick&) { r(); }, 0);
         }},
        {"frame", [](Engine& e, Node& n, auto r) { e.frames.add(n, [r](Ms) { r(); }); }},
        {"touch",
         [](Engine& e, Node& n, auto r) {
             n.on_touch([r](const TouchEvent&) { return r(), true; });
             // The removal already happens during this press, before any step has run; the release
             // then arrives with the node gone.
             e.touch.press({0, 0});
             e.touch.release({0, 0});
         }},
        {"tap",
         [](Engine& e, Node& n, auto r) {
             n.on_tap([r](const TapEvent&) { return r(), true; });
             e.touch.press({0, 0});
             e.touch.release({0, 0});
         }},
    };
    for (const auto& [name, arm] : kinds) {
        SCOPED_TRACE(name);
        Engine engine;
        Box& self = engine.stage.add<Box>();
        Group& sibling = engine.stage.add<Group>();
        int after = 0;
        // These two watch for survivors: due at 200 ms and 100 ms, both would raise the count
        // within the 500 ms run if removal left them alive.
        engine.tweens.to(sibling, {.y = 5.0f}, {.time = 200ms, .on_complete = [&] { ++after; }});
        engine.timers.after(
            self, 100ms, [&](const TimerTick&) { ++after; }, 0);
        arm(engine, self, [&] {
            self.remove();
            self.remove();
            sibling.remove();
        });
        engine.run_for(500ms);
        EXPECT_EQ(after, 0);
        EXPECT_EQ(engine.stage.node_count(), 2u);  // the stage and its scenes layer
        EXPECT_EQ(engine.tweens.live(), 0u);
        EXPECT_EQ(engine.timers.live(), 0u);
        EXPECT_EQ(engine.frames.live(), 0u);
    }
}

}  // namespace
