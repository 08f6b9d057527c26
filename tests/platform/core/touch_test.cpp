/*
 * Presses, moves and releases a simulated finger and checks which listeners hear it and in what
 * order. Boxes made by the fixture write their name and the phase to a shared log, and claim the
 * touch or let it pass on as the test asks.
 */
#include "platform/engine.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zr;

namespace {

// A box that can be hit, for touch tests.
class Box : public Node {
public:
    Box(float w, float h) : w_(w), h_(h) {}
    // Bounds follow the anchor: at 0.5 a box 100 wide runs from -50 to 50 around its position.
    Rect local_bounds() const override { return {-w_ * anchor_x(), -h_ * anchor_y(), w_, h_}; }
    bool hit_by_bounds() const override { return true; }

private:
    float w_, h_;
};

struct TouchTest : ::testing::Test {
    Engine engine;
    std::vector<std::string> log;

    Box& box(Node& parent, const std::string& name, float x, float y, bool claims)
    {
        Box& b = parent.add<Box>(100.0f, 100.0f);
        b.name = name;
        b.set_position(x, y);
        b.on_touch([this, name, claims](const TouchEvent& e) {
            // Indexed by the numeric value of the phase, so the order of the names must match the
            // order of the enum.
            static const char* phases[] = {"began", "moved", "ended", "cancelled"};
            log.push_back(name + ":" + phases[static_cast<int>(e.phase)]);
            return claims;
        });
        return b;
    }
};

TEST_F(TouchTest, FrontToBackThroughEachAncestorOnceUntilClaimed)
{
    Group& group = engine.stage.add<Group>();
    group.name = "group";
    group.on_touch([this](const TouchEvent&) {
        log.push_back("group");
        return false;
    });
    box(group, "back", 100, 100, false);
    box(group, "front", 110, 110, false);
    box(engine.stage, "top", 500, 500, true);  // elsewhere: not hit
    engine.touch.app_listener = [this](const TouchEvent&) {
        log.push_back("app");
        return true;
    };
    engine.touch.press({120, 120});
    // Both boxes contain the point, and the one added later is in front. Their common parent is
    // heard once, after both children, and the app listener last, as nothing has claimed the
    // touch.
    EXPECT_EQ(log, (std::vector<std::string>{"front:began", "back:began", "group", "app"}));
}

TEST_F(TouchTest, HiddenAndTransparentAreNotHitUnlessHitTestable)
{
    Group& faded = engine.stage.add<Group>();
    faded.set_alpha(0);
    Box& blocker = box(faded, "blocker", 100, 100, true);
    // Added after the faded group and so in front of it; its absence from the second log shows
    // that making the blocker hit-testable changed the blocker alone.
    Box& hidden = box(engine.stage, "hidden", 100, 100, true);
    hidden.set_visible(false);
    engine.touch.press({100, 100});
    engine.touch.release({100, 100});
    EXPECT_TRUE(log.empty());
    blocker.set_hit_testable(true);  // holds under a transparent ancestor too
    engine.touch.press({100, 100});
    EXPECT_EQ(log, (std::vector<std::string>{"blocker:began"}));
}

TEST_F(TouchTest, FocusOutlivesHidingAndEndsOnRelease)
{
    Box& a = box(engine.stage, "a", 100, 100, true);
    box(engine.stage, "b", 400, 100, true);
    // A second listener beside the logging one; both hear the event, although the first already
    // claims it.
    a.on_touch([&](const TouchEvent& e) {
        if (e.phase == Phase::began) engine.touch.set_focus(a);
        return true;
    });
    engine.touch.press({100, 100});
    a.set_visible(false);
    // The finger is now over "b", yet the focus sends the move and the release to "a". Only the
    // next press reaches "b".
    engine.touch.move({400, 100});
    engine.touch.release({400, 100});
    engine.touch.press({400, 100});
    EXPECT_EQ(log, (std::vector<std::string>{"a:began", "a:moved", "a:ended", "b:began"}));
}

TEST_F(TouchTest, OneFingerAtATimeAndRemovalInsideAListener)
{
    box(engine.stage, "under", 100, 100, false);
    Box& a = box(engine.stage, "a", 100, 100, false);
    a.on_touch([&](const TouchEvent&) {
        // Removes the node while its touch is still being passed on; "under", behind it, must hear
        // the press all the same.
        a.remove();
        return false;
    });
    engine.touch.press({100, 100});
    engine.touch.press({100, 100});  // a second finger is ignored
    engine.step();
    EXPECT_EQ(log, (std::vector<std::string>{"a:began", "under:began"}));
}

TEST_F(TouchTest, TapIsASeparateEventAfterAShortRelease)
{
    Box& a = box(engine.stage, "a", 100, 100, true);
    int taps = 0;
    a.on_tap([&](const TapEvent&) { return ++taps, true; });
    engine.touch.press({100, 100});
    // Five units of movement still make a tap, while the 40 units below do not.
    engine.touch.release({105, 100});
    engine.touch.press({100, 100});
    engine.touch.release({140, 100});  // a drag is no tap
    EXPECT_EQ(taps, 1);
}

}  // namespace
