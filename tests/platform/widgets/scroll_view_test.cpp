/*
 * Drives a ScrollView through a real Engine by pressing, moving and releasing a finger, then reads
 * the view's offset. Offsets run from 0 down to minus the content's length beyond the window, so
 * scrolling on makes them smaller. The first test covers who owns the touch, the second the limits
 * and the glide.
 */
#include "platform/engine.hpp"
#include "platform/widgets/scroll_view.hpp"

#include <gtest/gtest.h>

using namespace zr;

namespace {

// Its bounds hold the press at (20, 20), so the touch reaches the box before the view.
class Box : public Node {
public:
    Rect local_bounds() const override { return {0, 0, 50, 50}; }
    bool hit_by_bounds() const override { return true; }
};

// A finger within the slop (10 units, exactly 10 included) stays the child's; past it, either way, the view
// takes the touch over and scrolls by the travel along its own axis.
TEST(ScrollView, TakesTheTouchOverFromAChildOnceItTravels)
{
    const struct {
        ScrollAxis axis;
        std::vector<Vec2> moves;  // from a press at (20, 20)
        std::vector<Phase> heard;
        float offset;
    } cases[] = {
        {ScrollAxis::horizontal,
         {{15, 20}, {10, 20}, {-40, 20}, {-80, 20}},
         {Phase::began, Phase::moved, Phase::moved, Phase::cancelled},
         -100},
        {ScrollAxis::vertical, {{30, 20}, {31, 20}}, {Phase::began, Phase::moved, Phase::cancelled}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.axis == ScrollAxis::horizontal ? "along" : "across");
        Engine engine;
        auto& view = engine.stage.add<ScrollView>(200.0f, 100.0f, c.axis);
        view.set_content_length(600);
        auto& button = view.content().add<Box>();
        std::vector<Phase> phases;
        button.on_touch([&](const TouchEvent& e) {
            phases.push_back(e.phase);
            // The box claims the touch, so the view has to take it from a child that holds it.
            if (e.phase == Phase::began) engine.touch.set_focus(button);
            return true;
        });
        engine.touch.press({20, 20});
        for (const Vec2 p : c.moves) engine.touch.move(p);
        engine.touch.release(c.moves.back());
        EXPECT_EQ(phases, c.heard);
        EXPECT_FLOAT_EQ(view.offset(), c.offset);
    }
}

TEST(ScrollView, StaysWithinItsContentAndGlidesToAStop)
{
    Engine engine;
    auto& view = engine.stage.add<ScrollView>(200.0f, 100.0f, ScrollAxis::vertical);
    view.set_content_length(300);
    engine.touch.press({50, 90});
    // The last move is to y = -390, a travel of 480 where just 200 can be scrolled.
    for (float y = 90; y >= -400; y -= 30) {
        engine.touch.move({50, y});
        engine.step();
    }
    EXPECT_FLOAT_EQ(view.offset(), -200);  // 300 of content in a window of 100
    engine.touch.release({50, -400});
    // Starts the second drag away from both ends, leaving 150 to go before -200.
    view.scroll_to(-50);
    engine.touch.press({50, 50});
    engine.touch.move({50, 40});
    engine.step();
    engine.touch.move({50, 20});
    engine.touch.release({50, 20});
    // Read before the clock runs again, so it holds the drag without the glide.
    const float let_go = view.offset();
    engine.run_for(2000ms);
    EXPECT_LT(view.offset(), let_go);  // it glided on
    EXPECT_GE(view.offset(), -200);
}

}  // namespace
