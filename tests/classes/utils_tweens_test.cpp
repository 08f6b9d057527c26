/*
 * Runs the ready-made animations of `Utils` on real engine time and checks how far they swing,
 * when they finish and where they leave the object. Each test puts an object on the engine's
 * stage, starts a tween through `utils`, and steps the engine past the end. Animations that change
 * position or scale depend on a per-object memo, read here through `memo`, which holds the place
 * or size to return to. The last tests cover removal in mid-tween and the button that ignores a
 * second tap.
 */
#include "Classes/utils.hpp"
#include "common/comp_analytics.hpp"
#include "platform/display/picture.hpp"
#include "platform/display/picture_data.hpp"
#include "platform/engine.hpp"
#include "platform/system/device.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

using namespace zr;

namespace {

struct CannedTweens : ::testing::Test {
    Engine engine;
    // No files are read by these tests, so any existing folder serves for both roots.
    Resources resources{std::filesystem::path(::testing::TempDir()),
                        std::filesystem::path(::testing::TempDir())};
    PictureCache pictures{nullptr, nullptr, nullptr};
    Ads ads;
    Utils utils{engine, resources, pictures, ads, DeviceInfo{}};

    // The stage owns the group, and callers end it with `remove()`. The targets in `kCanned`
    // assume this start at 100, 200, with scale 1 and no rotation.
    Group& object()
    {
        Group& g = engine.stage.add<Group>();
        g.set_position(100, 200);
        return g;
    }
};

// One row describes a tween and one property to watch. A tween that moves two properties needs two
// rows, as `moveTriangle` has for x and y.
struct Canned {
    const char* name;
    std::function<void(Utils&, Node&, Utils::Done)> run;
    Ms total;
    Prop swings;      // the property whose targets are checked
    float low, high;  // the lowest and highest of its targets
};

// Targets are absolute. `moveShake` swings to its amount one way and half of it the other, so 8
// gives -4 to 8 and 15 gives -7.5 to 15. `moveUpDown` goes from 200 to 176 and 216.
const Canned kCanned[] = {
    {"moveShake", [](Utils& u, Node& n, Utils::Done d) { u.moveShake(n, 8, d); }, 580ms, Prop::rotation, -4,
     8},
    {"moveShake 15", [](Utils& u, Node& n, Utils::Done d) { u.moveShake(n, 15, d); }, 580ms, Prop::rotation,
     -7.5f, 15},
    {"moveUpDown", [](Utils& u, Node& n, Utils::Done d) { u.moveUpDown(n, d); }, 580ms, Prop::y, 176, 216},
    {"moveTriangle", [](Utils& u, Node& n, Utils::Done d) { u.moveTriangle(n, d); }, 580ms, Prop::x, 92, 108},
    {"moveTriangle y", [](Utils& u, Node& n, Utils::Done d) { u.moveTriangle(n, d); }, 580ms, Prop::y, 192,
     208},
    {"moveShakeLeftRight", [](Utils& u, Node& n, Utils::Done d) { u.moveShakeLeftRight(n, d); }, 1300ms,
     Prop::x, 60, 140},
    {"moveBounce", [](Utils& u, Node& n, Utils::Done d) { u.moveBounce(n, d); }, 1300ms, Prop::x, 60, 140},
    {"moveLeftRightSideways", [](Utils& u, Node& n, Utils::Done d) { u.moveLeftRightSideways(n, d); }, 850ms,
     Prop::y, 192, 208},
    {"moveRightLeftSideways", [](Utils& u, Node& n, Utils::Done d) { u.moveRightLeftSideways(n, d); }, 850ms,
     Prop::x, 92, 108},
    {"moveShakeIt", [](Utils& u, Node& n, Utils::Done d) { u.moveShakeIt(n, d); }, 1250ms, Prop::rotation, -8,
     8},
    {"moveShakeIt y", [](Utils& u, Node& n, Utils::Done d) { u.moveShakeIt(n, d); }, 1250ms, Prop::y, 200,
     212},
    {"moveShakeItFast", [](Utils& u, Node& n, Utils::Done d) { u.moveShakeItFast(n, d); }, 500ms, Prop::y,
     200, 212},
    {"moveZoomIn", [](Utils& u, Node& n, Utils::Done d) { u.moveZoomIn(n, 300ms, d); }, 600ms, Prop::x_scale,
     1, 1.4f},
    {"moveRotate", [](Utils& u, Node& n, Utils::Done d) { u.moveRotate(n, 700ms, d); }, 700ms, Prop::x, 100,
     100},
};

TEST_F(CannedTweens, EachReachesItsTargetsAndEndsAtRestOnTime)
{
    for (const Canned& c : kCanned) {
        SCOPED_TRACE(c.name);
        Group& obj = object();
        int done = 0;
        c.run(utils, obj, [&] { ++done; });
        // Both extremes start from the resting value, so a target equal to it, such as the 200 of
        // `moveShakeIt y`, counts as reached.
        float low = obj.get(c.swings), high = low;
        // Stops about 20 ms before the stated end, where the completion must not have run yet. The
        // 40 ms afterwards cross the end, so a tween that is too short or too long fails.
        for (Ms t{}; t < c.total - 20ms; t += kStep) {
            engine.step();
            low = std::min(low, obj.get(c.swings));
            high = std::max(high, obj.get(c.swings));
        }
        EXPECT_EQ(done, 0);
        // Every step eases out past its target a little, so the swing reaches each target but not far beyond.
        EXPECT_LE(low, c.low + 0.01f);
        EXPECT_GE(high, c.high - 0.01f);
        // The overshoot allowed is 0.3 of the span: `moveUpDown` spans 40, so it may pass its
        // targets by 12. For `moveRotate` the span is 0, which means x may not move at all.
        EXPECT_GT(low, c.low - 0.3f * (c.high - c.low) - 0.01f);
        EXPECT_LT(high, c.high + 0.3f * (c.high - c.low) + 0.01f);
        engine.run_for(40ms);
        EXPECT_EQ(done, 1);
        // Exact comparison is meant: the last step has to land on the starting values, or repeated
        // animations would slowly shift the object.
        EXPECT_EQ(obj.x(), 100.0f);
        EXPECT_EQ(obj.y(), 200.0f);
        EXPECT_EQ(obj.x_scale(), 1.0f);
        // A full turn may leave 360 or -360, which looks the same as 0.
        EXPECT_EQ(std::fmod(obj.rotation(), 360.0f), 0.0f);
        EXPECT_EQ(engine.tweens.live(), 0u);
        obj.remove();
    }
}

TEST_F(CannedTweens, RotateTurnsOnceEitherWayAndShakeObjectTakesNoCompletion)
{
    int left = 0, right = 0;
    // The direction is random, so both must turn up at least six times in 40 turns. The sign of
    // the final rotation tells them apart.
    for (int i = 0; i < 40; ++i) {
        Group& obj = object();
        utils.moveRotate(obj);
        engine.run_for(520ms);
        ASSERT_EQ(std::abs(obj.rotation()), 360.0f);
        (obj.rotation() > 0 ? right : left)++;
        obj.remove();
    }
    EXPECT_GT(left, 5);
    EXPECT_GT(right, 5);

    Group& obj = object();
    utils.shakeObject(obj, 12);
    engine.run_for(600ms);
    EXPECT_EQ(obj.rotation(), 0.0f);
}

TEST_F(CannedTweens, PositionTweensReturnToTheFirstRememberedPlace)
{
    Group& obj = object();
    utils.moveShake(obj);  // keeps no position
    // This tween only rotates, so there is no place to remember and no memo is made.
    EXPECT_EQ(utils.memo(obj), nullptr);
    utils.moveUpDown(obj);
    engine.run_for(600ms);
    ASSERT_NE(utils.memo(obj), nullptr);
    EXPECT_EQ(utils.memo(obj)->originX, 100.0f);

    // The memo from the first position tween still says 100, 200, so the next one brings the
    // object back there and not to 300, 50.
    obj.set_position(300, 50);  // moved by the game since
    utils.moveTriangle(obj);
    engine.run_for(600ms);
    EXPECT_EQ(obj.x(), 100.0f);
    EXPECT_EQ(obj.y(), 200.0f);

    obj.set_scale(2);
    utils.moveZoomIn(obj);  // remembers the scale it first sees
    engine.run_for(620ms);
    EXPECT_EQ(obj.x_scale(), 2.0f);
    // The first zoom stored a scale of 2, so the second ends at 2 even though it starts from 1.
    obj.set_scale(1);
    utils.moveZoomIn(obj);
    engine.run_for(620ms);
    EXPECT_EQ(obj.x_scale(), 2.0f);
}

TEST_F(CannedTweens, DoAnimationRunsOneOfEightAndPassesTheCompletionOn)
{
    // The choice is random, so 24 rounds make it likely, not certain, that all of them are seen.
    // The 1300 ms matches the longest total in `kCanned`.
    for (int i = 0; i < 24; ++i) {
        Group& obj = object();
        int done = 0;
        utils.doAnimation(obj, [&] { ++done; });
        engine.run_for(1300ms);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(obj.x(), 100.0f);
        EXPECT_EQ(obj.y(), 200.0f);
        EXPECT_EQ(std::fmod(obj.rotation(), 360.0f), 0.0f);
        obj.remove();
    }
}

TEST_F(CannedTweens, RemovingTheObjectEndsTheStepsSilently)
{
    Group& obj = object();
    int done = 0;
    utils.moveShakeLeftRight(obj, [&] { ++done; });
    engine.run_for(300ms);
    // The tween has about a second left. Removal drops its remaining steps and its completion, and
    // the 1500 ms that follow would show either one still running. `obj` must not be used after
    // this.
    obj.remove();
    engine.run_for(1500ms);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(engine.tweens.live(), 0u);

    Group& fresh = object();  // may take the freed address: it starts with nothing remembered
    EXPECT_EQ(utils.memo(fresh), nullptr);
}

TEST_F(CannedTweens, ButtonTappedGrowsAndShrinksOnceAtATime)
{
    PictureRef square = PictureCache::adopt(
        "square", Image{.width = 40, .height = 20, .rgba = std::vector<std::uint8_t>(40 * 20 * 4)}, 1);
    Picture& button = engine.stage.add<Picture>(square);
    int taps = 0;
    // Growing by 10 percent takes 40 by 20 to 44 by 22 in the first 100 ms, and shrinking back
    // takes another 100 ms.
    ASSERT_TRUE(utils.buttonTapped(button, 10, 100ms, [&] { ++taps; }));
    EXPECT_TRUE(utils.memo(button)->isTapped);
    // Refused while the first tap is running. Its callback would add 10, so the later check for
    // exactly 1 also proves that it was dropped.
    EXPECT_FALSE(utils.buttonTapped(button, 50, 100ms, [&] { taps += 10; }));

    engine.run_for(100ms);
    EXPECT_NEAR(button.width(), 44.0f, 0.1f);
    EXPECT_NEAR(button.height(), 22.0f, 0.1f);
    // Brings the total to 210 ms, just past both halves.
    engine.run_for(110ms);
    EXPECT_EQ(button.width(), 40.0f);
    EXPECT_EQ(button.height(), 20.0f);
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(utils.memo(button)->isTapped);

    // Free again; it returns to the size it first had, even if resized since.
    button.set_size(80, 40);
    EXPECT_TRUE(utils.buttonTapped(button, 50, 100ms));
    engine.run_for(210ms);
    EXPECT_EQ(button.width(), 40.0f);
    EXPECT_EQ(taps, 1);
}

}  // namespace
