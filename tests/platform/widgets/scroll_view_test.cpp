#include "platform/engine.hpp"
#include "platform/widgets/scroll_view.hpp"

#include <gtest/gtest.h>

using namespace zr;

namespace {

class Box : public Node {
public:
    Rect local_bounds() const override { return {0, 0, 50, 50}; }
    bool hit_by_bounds() const override { return true; }
};

TEST(ScrollView, TakesTheTouchOverFromAChildOnceItTravels)
{
    Engine engine;
    auto& view = engine.stage.add<ScrollView>(200.0f, 100.0f, ScrollAxis::horizontal);
    view.set_content_length(600);
    auto& button = view.content().add<Box>();
    std::vector<Phase> phases;
    button.on_touch([&](const TouchEvent& e) {
        phases.push_back(e.phase);
        if (e.phase == Phase::began) engine.touch.set_focus(button);
        return true;
    });
    engine.touch.press({20, 20});
    engine.touch.move({15, 20});  // within the slop: still the button's
    engine.touch.move({10, 20});  // exactly the slop: still the button's
    engine.touch.move({-40, 20});
    engine.touch.move({-80, 20});
    engine.touch.release({-80, 20});
    EXPECT_EQ(phases, (std::vector{Phase::began, Phase::moved, Phase::moved, Phase::cancelled}));
    EXPECT_FLOAT_EQ(view.offset(), -100);
}

TEST(ScrollView, ASidewaysWanderPastTheSlopIsTakenFromTheChildButScrollsNothing)
{
    Engine engine;
    auto& view = engine.stage.add<ScrollView>(200.0f, 100.0f, ScrollAxis::vertical);
    view.set_content_length(600);
    auto& button = view.content().add<Box>();
    std::vector<Phase> phases;
    button.on_touch([&](const TouchEvent& e) { return phases.push_back(e.phase), true; });
    engine.touch.press({20, 20});
    engine.touch.move({30, 20});  // exactly the slop across
    engine.touch.move({31, 20});
    engine.touch.release({31, 20});
    EXPECT_EQ(phases, (std::vector{Phase::began, Phase::moved, Phase::cancelled}));
    EXPECT_FLOAT_EQ(view.offset(), 0);
}

TEST(ScrollView, StaysWithinItsContentAndGlidesToAStop)
{
    Engine engine;
    auto& view = engine.stage.add<ScrollView>(200.0f, 100.0f, ScrollAxis::vertical);
    view.set_content_length(300);
    engine.touch.press({50, 90});
    for (float y = 90; y >= -400; y -= 30) {
        engine.touch.move({50, y});
        engine.step();
    }
    EXPECT_FLOAT_EQ(view.offset(), -200);  // 300 of content in a window of 100
    engine.touch.release({50, -400});
    view.scroll_to(-50);
    engine.touch.press({50, 50});
    engine.touch.move({50, 40});
    engine.step();
    engine.touch.move({50, 20});
    engine.touch.release({50, 20});
    const float let_go = view.offset();
    engine.run_for(2000ms);
    EXPECT_LT(view.offset(), let_go);  // it glided on
    EXPECT_GE(view.offset(), -200);
}

}  // namespace
