#include "Classes/Animal.hpp"
#include "skeleton_world.hpp"

#include <gtest/gtest.h>

using namespace zr;

namespace {

// One 60 x 40 part, its centre 30 right of and 20 above a root that sits away from the skeleton's
// origin; "animation" slides it 10 units and back in 0.2 s.
constexpr const char* kPuzzleRig = R"({
  "bones": [{"name": "root", "x": 40, "y": -30}],
  "slots": [{"name": "body", "bone": "root", "attachment": "body"}],
  "skins": {"default": {"body": {"body": {"region": "paw", "x": 30, "y": 20, "width": 60, "height": 40}}}},
  "animations": {"animation": {"bones": {"root": {"translate": [
      {"time": 0, "x": 0, "y": 0}, {"time": 0.1, "x": 10, "y": 0}, {"time": 0.2, "x": 0, "y": 0}]}}}}
})";

struct AnimalTest : ::testing::Test {
    character_test::SkeletonWorld world;

    Animal& animal(float w = 200, float h = 100, float scale = 1)
    {
        world.write_skeleton(Animal::folder_of("05"), "05", kPuzzleRig);
        world.reopen();
        return world.engine.stage.add<Animal>(world.services(), "05", w, h, scale);
    }

    // Steps until the animal stops by itself; how many steps that took.
    int steps_until_stopped(const Animal& a, int limit = 200)
    {
        for (int n = 1; n <= limit; ++n) {
            world.steps(1);
            if (!a.isAnimationActive()) return n;
        }
        return -1;
    }
};

TEST_F(AnimalTest, FirstPlayRunsThreeLoopsAndEachLaterPlayTwoOnTheFixedStep)
{
    Animal& a = animal();
    a.prepareAnimation();
    a.playAnimation();
    a.playAnimation();  // already playing: nothing new
    EXPECT_EQ(world.engine.frames.live(), 1u);
    // 0.2 s loops advanced 20 ms a frame after a first frame that advances nothing: 3 loops in 31 frames
    // (at the display's own 16.7 ms they would take 37).
    EXPECT_NEAR(steps_until_stopped(a), 31, 1);
    EXPECT_EQ(world.engine.frames.live(), 0u);
    a.playAnimation();
    EXPECT_NEAR(steps_until_stopped(a), 20, 1);
    a.playAnimation();
    EXPECT_NEAR(steps_until_stopped(a), 20, 1);
}

TEST_F(AnimalTest, StopHoldsTheAnimationWherePlayFindsItAgain)
{
    Animal& a = animal();
    a.prepareAnimation();
    a.playAnimation();
    world.steps(6);  // 0 + 5 x 20 ms
    a.stopAnimation();
    const float held = a.skeleton()->state().track_time(0);
    EXPECT_NEAR(held, 0.1f, 1e-4);
    world.steps(30);
    EXPECT_FLOAT_EQ(a.skeleton()->state().track_time(0), held);
    a.playAnimation();
    world.steps(1);
    EXPECT_NEAR(a.skeleton()->state().track_time(0), held + 0.02f, 1e-4);
}

TEST_F(AnimalTest, DrawnSkeletonSitsOnTheRectanglesTopLeftCorner)
{
    struct Case {
        float scale;
        float x, y, group_scale;  // where the group stands before it is prepared
    };
    for (const Case& c : {Case{1, 0, 0, 1}, Case{2, 0, 0, 1}, Case{0.915f, 300, 200, 0.5f}}) {
        SCOPED_TRACE(c.scale);
        Animal& a = animal(200, 100, c.scale);
        a.set_position(c.x, c.y);
        a.set_scale(c.group_scale);
        a.prepareAnimation();
        const Rect drawn = a.skeleton()->screen_bounds();
        EXPECT_NEAR(drawn.x, c.x - 100 * c.group_scale, 0.01f);
        EXPECT_NEAR(drawn.y, c.y - 50 * c.group_scale, 0.01f);
        EXPECT_EQ(a.getGraphicsProp().animW, static_cast<int>(60 * c.scale));
        EXPECT_EQ(a.getGraphicsProp().animH, static_cast<int>(40 * c.scale));
        a.remove();
    }
}

TEST_F(AnimalTest, MissingFilesAreReportedAndPlayStopsAtOnce)
{
    Animal& a = world.engine.stage.add<Animal>(world.services(), "29", 200.0f, 100.0f);
    a.prepareAnimation();
    EXPECT_GT(world.failures.count(), 0u);
    EXPECT_EQ(a.skeleton(), nullptr);
    a.playAnimation();
    world.steps(1);
    EXPECT_FALSE(a.isAnimationActive());
    EXPECT_EQ(a.getGraphicsProp().animW, 0);
}

TEST_F(AnimalTest, CleanReleasesTheSkeletonForGood)
{
    Animal& a = animal();
    a.prepareAnimation();
    a.playAnimation();
    world.steps(3);
    a.clean();
    a.playAnimation();
    world.steps(3);
    EXPECT_FALSE(a.isAnimationActive());
    EXPECT_EQ(a.skeleton(), nullptr);
    EXPECT_EQ(world.engine.frames.live(), 0u);
    EXPECT_EQ(a.children().size(), 1u);  // only the bounds rectangle
}

TEST_F(AnimalTest, RemovingAPlayingAnimalEndsItsFrameUpdates)
{
    Animal& a = animal();
    a.prepareAnimation();
    a.playAnimation();
    world.steps(2);
    a.remove();
    world.steps(2);
    EXPECT_EQ(world.engine.frames.live(), 0u);
}

}  // namespace
