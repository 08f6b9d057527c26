/*
 * Starts animations on a node, lets the engine's clock run for a chosen time and reads the node's
 * transform back. The engine owns the stage and the tweens, Animations sets them going, and
 * isShaking tells whether a node still counts as busy. A pop or a shake is refused while the node
 * is busy, whereas a ride starts regardless. The expectations therefore hang on elapsed time, and
 * each run_for adds to the ones before it.
 */
#include "Classes/Jigsaw/Animations.hpp"
#include "platform/display/picture.hpp"

#include <gtest/gtest.h>

using namespace zr;
using namespace zr::jigsaw;

namespace {

// The engine is declared first because the animations and the node are built from it; members are
// destroyed in reverse order, so it also outlives them. GoogleTest builds a new fixture for each
// test, so a node left busy by one test does not affect the next.
struct AnimationsTest : ::testing::Test {
    Engine engine;
    Animations animations{engine, 800, 600};
    Group& node = engine.stage.add<Group>();
};

TEST_F(AnimationsTest, PopKeepsTheScaleItFoundAndIgnoresASecondCall)
{
    // A starting scale other than 1 shows that the pop multiplies what it finds: the peak is 0.8 *
    // 1.1 = 0.88, and the end is 0.8 again.
    node.set_scale(0.8f);
    animations.pop(node);
    engine.run_for(100ms);
    animations.pop(node);  // busy: ignored
    // This is 160 ms after the first call, near its peak. A second pop honoured at 100 ms would
    // have swollen from an already enlarged scale.
    engine.run_for(60ms);
    EXPECT_NEAR(node.x_scale(), 0.88f, 0.01f);
    engine.run_for(200ms);
    EXPECT_FLOAT_EQ(node.x_scale(), 0.8f);
    EXPECT_FALSE(animations.isShaking(node));
    animations.pop(node);
    engine.run_for(150ms);
    EXPECT_NEAR(node.x_scale(), 0.88f, 0.01f) << "a call after the end pops again";
}

TEST_F(AnimationsTest, DelayedPopIsBusyFromTheCall)
{
    // The node is flagged at the call, not when the swelling begins, so the wait itself already
    // shuts out other animations.
    animations.pop(node, 1000ms);
    EXPECT_TRUE(animations.isShaking(node));
    engine.run_for(500ms);
    animations.shake1(node);
    // Now 1100 ms after the call and 100 ms into the pop: the scale is above 1, while the shake
    // asked for at 500 ms has left the rotation alone.
    engine.run_for(600ms);
    EXPECT_GT(node.x_scale(), 1.0f);
    EXPECT_FLOAT_EQ(node.rotation(), 0.0f) << "the wobble was ignored";
    engine.run_for(300ms);
    EXPECT_FLOAT_EQ(node.x_scale(), 1.0f);
}

TEST_F(AnimationsTest, CancelledMemberLeavesTheNodeBusyForGood)
{
    animations.shake3(node);
    engine.run_for(300ms);
    // The flag is cleared by the animation running to its end. Cancelling the tweens skips that
    // end, so the node stays busy and the pop below does nothing.
    engine.tweens.cancel_all();
    animations.pop(node);
    engine.run_for(500ms);
    EXPECT_TRUE(animations.isShaking(node));
    EXPECT_FLOAT_EQ(node.x_scale(), 1.0f);
}

TEST_F(AnimationsTest, MembersEndWhereTheyStarted)
{
    // The length is the time after which the busy flag must be down; the loop allows 100 ms more.
    struct Case {
        const char* name;
        Ms length;
    };
    for (const Case c :
         {Case{"shake1", 1s}, Case{"shake2", 3s}, Case{"shake3", 1500ms}, Case{"shake4", 4s},
          Case{"shake5", 700ms}, Case{"shake6", 2800ms}, Case{"shake7", 2200ms}, Case{"shake8", 5500ms},
          Case{"shake9", 3300ms}, Case{"shake10", 7300ms}, Case{"shake11", 5100ms}, Case{"shake12", 4400ms},
          Case{"shake13", 8500ms}, Case{"shake14", 4400ms}, Case{"shake15", 7300ms}, Case{"shake_no", 600ms},
          Case{"panYes", 1700ms}}) {
        // Only the position is put back for each case. Rotation and scale carry over, so an
        // animation that leaves a remainder there spoils the following cases as well.
        node.set_position(100, 200);
        ASSERT_TRUE(animations.play(c.name, node));
        engine.run_for(c.length + 100ms);
        EXPECT_FALSE(animations.isShaking(node)) << c.name;
        engine.run_for(2s);  // second tracks that outlast the flag
        EXPECT_NEAR(node.x(), 100, 0.01f) << c.name;
        EXPECT_NEAR(node.y(), 200, 0.01f) << c.name;
        EXPECT_NEAR(node.rotation(), 0, 0.01f) << c.name;
        EXPECT_NEAR(node.x_scale(), 1, 0.01f) << c.name;
        EXPECT_NEAR(node.y_scale(), 1, 0.01f) << c.name;
    }
}

TEST_F(AnimationsTest, RidesComeHomeAndStartEvenOnABusyNode)
{
    Picture& car = engine.stage.add<Picture>(nullptr, 120, 80);
    for (const std::string& name : Animations::ride_names()) {
        // The anchor has to be reset for each ride because some rides leave it at the bottom edge.
        car.set_anchor(0.5f, 0.5f);
        car.set_position(300, 250);
        animations.pop(car, 2000ms);  // busy; a ride starts anyway
        ASSERT_TRUE(animations.play(name, car));
        engine.run_for(9s);
        // The picture is 80 high, so moving its anchor from the middle to the bottom edge adds 40
        // to y: such a ride ends at 290 instead of 250.
        const float anchored = car.anchor_y() == 1 ? 40.0f : 0.0f;  // bottom-anchored rides keep the anchor
        EXPECT_NEAR(car.x(), 300, 0.5f) << name;
        EXPECT_NEAR(car.y(), 250 + anchored, 0.5f) << name;
        EXPECT_NEAR(car.x_scale(), 1, 0.01f) << name;
        EXPECT_NEAR(car.y_scale(), 1, 0.01f) << name;
        EXPECT_NEAR(car.rotation(), 0, 0.01f) << name;
        EXPECT_FALSE(car.effect().has_value()) << name;
        for (auto corner :
             {Picture::top_left, Picture::top_right, Picture::bottom_right, Picture::bottom_left}) {
            EXPECT_NEAR(car.corner(corner).y, 0, 0.01f) << name;
        }
    }
    EXPECT_FALSE(animations.play("bicycle", car));
}

TEST_F(AnimationsTest, BottomAnchoringMovesThePointNotThePicture)
{
    Picture& bus = engine.stage.add<Picture>(nullptr, 100, 60);
    bus.set_anchor(0.5f, 0.5f);
    bus.set_position(0, 100);
    const Rect before = bus.screen_bounds();
    animations.play("schoolbus1", bus);
    // Half of the 60 unit height is added at once, 100 + 30 = 130, before any time has run, and
    // the top of the bounds stays put.
    EXPECT_FLOAT_EQ(bus.y(), 130);
    EXPECT_FLOAT_EQ(bus.screen_bounds().y, before.y);
    engine.run_for(3500ms);
    animations.play("tractor2", bus);  // already anchored at the bottom: no further move
    EXPECT_FLOAT_EQ(bus.y(), 130);
}

TEST_F(AnimationsTest, RideStepsTimedFromTheCallIgnoreTheDelay)
{
    Picture& ride = engine.stage.add<Picture>(nullptr, 120, 80);
    ride.set_position(300, 250);

    // The drift back of a rocking ship ends 6.3 s after the call, though the rocking waits a second more.
    animations.play("ship2", ride, 1000ms);
    engine.run_for(6350ms);
    EXPECT_NEAR(ride.x(), 300, 0.5f);
    EXPECT_NEAR(ride.x_scale(), 1, 0.01f);
    EXPECT_TRUE(animations.isShaking(ride));
    engine.run_for(800ms);
    EXPECT_FALSE(animations.isShaking(ride));

    // Only the rocket's first bob waits for the delay: by 4 s its fourth has brought it level again.
    animations.play("rocket2", ride, 1000ms);
    engine.run_for(4050ms);
    EXPECT_NEAR(ride.y(), 270, 0.5f);
    EXPECT_NEAR(ride.rotation(), 0, 0.01f);
    // Lets the rocket finish before the submarine starts on the same picture; as rides ignore the
    // busy flag, the two would otherwise overlap.
    engine.run_for(4s);

    // The submarine straightens 3.5 s after the call, however late its bend began.
    animations.play("submarine2", ride, 1000ms);
    // Just past 4.5 s the bend must be gone, so the corner offsets are back to zero in both
    // directions.
    engine.run_for(4550ms);
    EXPECT_NEAR(ride.corner(Picture::top_left).x, 0, 0.01f);
    EXPECT_NEAR(ride.corner(Picture::top_left).y, 0, 0.01f);
    engine.run_for(2s);
}

TEST_F(AnimationsTest, RidesMoveOnlyWhatTheyName)
{
    Picture& plane = engine.stage.add<Picture>(nullptr, 120, 80);
    plane.set_position(300, 250);
    animations.play("airplane2", plane);
    // Two tweens share the plane, one from the ride and one from the caller. Both reach their ends
    // only if the ride leaves y alone.
    engine.tweens.to(plane, {.y = 400.0f}, {.time = 3000ms});  // a climb of the caller's, under the flight
    engine.run_for(3900ms);
    EXPECT_NEAR(plane.x(), 300, 0.5f);
    EXPECT_NEAR(plane.y(), 400, 0.5f) << "the plane's flight home does not touch its height";

    // The flying saucer's blur thickens and thins in spread and in softness, and goes at the end.
    Picture& saucer = engine.stage.add<Picture>(nullptr, 120, 80);
    animations.play("ufo2", saucer);
    engine.run_for(1500ms);
    ASSERT_TRUE(saucer.effect().has_value());
    const auto* blur = std::get_if<gfx::Blur>(&*saucer.effect());
    ASSERT_NE(blur, nullptr);
    EXPECT_NEAR(blur->vertical, 60, 0.5f);
    EXPECT_NEAR(blur->sigma, 140, 0.5f);
    engine.run_for(1900ms);
    // The blur is fetched again after time has run, since the earlier pointer looked into an
    // effect that the animation may have replaced.
    blur = std::get_if<gfx::Blur>(&*saucer.effect());
    ASSERT_NE(blur, nullptr);
    EXPECT_LT(blur->sigma, 10);
    engine.run_for(200ms);
    EXPECT_FALSE(saucer.effect().has_value());
}

}  // namespace
