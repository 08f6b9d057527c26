/*
 * Exercises the tree of display nodes through an engine, with no window and no drawing. Each test
 * builds nodes under the stage, changes their size, scale, anchor or parent, and reads back the
 * bounds in local or screen units. Where time or input matters, the test runs the engine for a set
 * span and injects touches itself, so the results don't depend on a real clock or device.
 */
#include "platform/display/container.hpp"
#include "platform/display/picture.hpp"
#include "platform/display/shape.hpp"
#include "platform/engine.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace zr;

namespace {

// An opaque white picture. Its size in content units is the pixel size divided by twin_scale, so
// 80 x 40 pixels at 2 measure 40 x 20.
PictureRef blank(int width, int height, float twin_scale = 1)
{
    Image pixels{
        .width = width, .height = height, .rgba = std::vector<std::uint8_t>(width * height * 4, 255)};
    return PictureCache::adopt("blank", std::move(pixels), twin_scale);
}

// Compares with a small tolerance, since the sine and cosine of a quarter turn are not exact in
// floats.
void expect_rect(const Rect& got, const Rect& want)
{
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.w, want.w, 1e-3f);
    EXPECT_NEAR(got.h, want.h, 1e-3f);
}

// The test framework builds a new fixture for each test, so a default anchor, tween or focus set
// in one doesn't reach the next.
struct TreeTest : ::testing::Test {
    Engine engine;
};

TEST_F(TreeTest, GroupSizeIsTheLiveExtentOfAllChildrenAndSettingItScales)
{
    Group& group = engine.stage.add<Group>();
    group.add<RectShape>(20.0f, 10.0f).set_position(10, 5);  // covers 0..20 x 0..10
    RectShape& hidden = group.add<RectShape>(20.0f, 10.0f);
    hidden.set_position(90, 5);  // covers 80..100
    hidden.set_visible(false);
    group.set_scale(3);
    EXPECT_FLOAT_EQ(group.width(), 100.0f);  // hidden ones count, own scale does not
    EXPECT_FLOAT_EQ(group.height(), 10.0f);

    // Sizing a group sets its scale: 50 / 100 gives 0.5, and width() still reports the unscaled
    // 100. Only x is touched, so the height on screen is 10 * 3 = 30.
    group.set_width(50);
    EXPECT_FLOAT_EQ(group.x_scale(), 0.5f);
    EXPECT_FLOAT_EQ(group.width(), 100.0f);
    expect_rect(group.screen_bounds(), {0, 0, 50, 30});

    group.set_x_scale(-1);  // a flipped group stays flipped when sized
    // The size of the scale is 200 / 100 = 2 and the sign is kept from before, hence -2.
    group.set_width(200);
    EXPECT_FLOAT_EQ(group.x_scale(), -2.0f);

    // The extent is worked out from the present children: with 80..100 gone, 0..20 is left.
    hidden.remove();
    EXPECT_FLOAT_EQ(group.width(), 20.0f);

    Group& empty = engine.stage.add<Group>();
    // The contents are 0 wide, and dividing by that would give an infinite scale, so the call
    // leaves the scale alone.
    empty.set_width(40);  // nothing to scale
    EXPECT_FLOAT_EQ(empty.x_scale(), 1.0f);

    Group& framed = engine.stage.add<Group>();
    framed.add<Container>(60.0f, 40.0f).add<RectShape>(500.0f, 500.0f);
    EXPECT_FLOAT_EQ(framed.width(), 60.0f);  // a container counts by its window
}

TEST_F(TreeTest, PictureSizeIsSettableApartFromItsScale)
{
    Picture& picture = engine.stage.add<Picture>(blank(80, 40, 2));  // a "-hd" twin: 40 x 20 units
    EXPECT_FLOAT_EQ(picture.width(), 40.0f);
    // Unlike a group, a picture stores its size apart from its scale. On screen 100 x 20 at 0.5 is
    // 50 x 10, centred on the origin.
    picture.set_size(100, 20);
    picture.set_scale(0.5f);
    EXPECT_FLOAT_EQ(picture.width(), 100.0f);
    expect_rect(picture.screen_bounds(), {-25, -5, 50, 10});
    engine.tweens.to(picture, {.width = 10.0f}, {.time = 100ms});
    // 20 ms beyond the tween's end, so the width has settled on its target.
    engine.run_for(120ms);
    EXPECT_FLOAT_EQ(picture.width(), 10.0f);
    EXPECT_FLOAT_EQ(picture.x_scale(), 0.5f);
}

TEST_F(TreeTest, TrimmedFrameIsPlacedByItsSourceBoxButBoundedByItsPixels)
{
    // rect is where the pixels lie in the sheet, offset where they sit inside the untrimmed source
    // box. The index counts frames from 1, as set_frame does.
    auto sheet = std::make_shared<Sheet>(Sheet{
        .picture = blank(64, 64),
        .frames = {Frame{.name = "leaf", .rect = {0, 0, 20, 30}, .offset = {10, 40}, .source = {100, 100}},
                   Frame{.name = "full", .rect = {20, 0, 40, 40}, .offset = {0, 0}, .source = {40, 40}}},
        .index = {{"leaf", 1}, {"full", 2}}});
    Picture& leaf = engine.stage.add<Picture>(sheet, "leaf");
    EXPECT_FLOAT_EQ(leaf.width(), 100.0f);  // the source box
    // The 100 x 100 box is centred, so it starts at -50, -50; adding the offset 10, 40 gives -40,
    // -10.
    expect_rect(leaf.local_bounds(), {-40, -10, 20, 30});
    leaf.set_size(200, 50);  // the trimmed part scales with the box
    // The box grew by 2 across and 0.5 down and starts at -100, -25. The offset becomes 20, 20 and
    // the pixels 40 x 15.
    expect_rect(leaf.local_bounds(), {-80, -5, 40, 15});
    leaf.set_frame(2);
    // The size set earlier outlives the change of frame: a 40 x 40 source without trimming fills
    // the whole 200 x 50 box.
    expect_rect(leaf.local_bounds(), {-100, -25, 200, 50});
    leaf.set_frame(9);  // no such frame: unchanged
    EXPECT_EQ(leaf.frame(), 2);
}

TEST_F(TreeTest, ScreenBoundsGoThroughAllAncestorsWithAnyScale)
{
    struct Case {
        const char* what;
        float rotation, outer_scale_x, outer_scale_y, inner_scale;
        Rect want;
    };
    // The shape is 20 x 10 and centred on 100, 200. Mirroring must not give a negative width or
    // height, and a scale of 0 must still give a place, here a line at y 200.
    const Case cases[] = {
        {"plain", 0, 1, 1, 1, {90, 195, 20, 10}},
        {"rotated quarter turn clockwise", 90, 1, 1, 1, {95, 190, 10, 20}},
        {"rotated and scaled", 90, 2, 2, 1, {90, 180, 20, 40}},
        {"mirrored", 0, -1, 1, 1, {90, 195, 20, 10}},
        {"flattened to a line", 0, 1, 0, 1, {90, 200, 20, 0}},
        {"child mirrored and doubled", 0, 1, 1, -2, {80, 190, 40, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Group& outer = engine.stage.add<Group>();
        outer.set_position(100, 200);
        outer.set_rotation(c.rotation);
        outer.set_scale(c.outer_scale_x, c.outer_scale_y);
        // An ancestor left at its defaults, so that the bounds have to pass through more than one
        // parent.
        Group& middle = outer.add<Group>();
        RectShape& inner = middle.add<RectShape>(20.0f, 10.0f);
        inner.set_scale(c.inner_scale);
        expect_rect(inner.screen_bounds(), c.want);
        outer.remove();
    }
}

TEST_F(TreeTest, DefaultAnchorAppliesToNewPicturesAndShapesButNotGroups)
{
    engine.stage.set_default_anchor(0, 0);
    RectShape& shape = engine.stage.add<RectShape>(20.0f, 10.0f);
    Picture& picture = engine.stage.add<Picture>(blank(8, 8));
    expect_rect(shape.local_bounds(), {0, 0, 20, 10});
    expect_rect(picture.local_bounds(), {0, 0, 8, 8});

    engine.stage.set_default_anchor(0.5f, 0.5f);
    shape.move_to(engine.stage);  // a move keeps the anchor it was given
    EXPECT_EQ(shape.anchor_x(), 0.0f);

    Group& group = engine.stage.add<Group>();
    group.add<RectShape>(20.0f, 20.0f).set_position(50, 50);
    group.set_position(100, 100);
    group.set_scale(2);
    // The child covers 40..60 in the group, so 80..120 after scaling and 180..220 from the group's
    // position. The stage's default anchor of 0.5 has no say in this.
    expect_rect(group.screen_bounds(), {180, 180, 40, 40});  // scaled about its origin
    group.set_anchor_children(true);                         // now about the centre of its contents
    // The centre of the contents now lies on the group's position: 100 less half of 40 is 80.
    expect_rect(group.screen_bounds(), {80, 80, 40, 40});
}

TEST_F(TreeTest, MovingKeepsLocalPositionListenersTweensAndFocus)
{
    Group& from = engine.stage.add<Group>();
    from.set_position(300, 300);
    Group& to = engine.stage.add<Group>();
    RectShape& shape = from.add<RectShape>(100.0f, 100.0f);
    int touches = 0;
    shape.on_touch([&](const TouchEvent& e) {
        ++touches;
        // Taking the focus while the press is handled is what lets the later move reach the shape
        // from outside its bounds.
        if (e.phase == Phase::began) engine.touch.set_focus(shape);
        return true;
    });
    engine.tweens.to(shape, {.x = 40.0f}, {.time = 100ms});
    engine.touch.press({300, 300});
    engine.run_for(50ms);
    const float x = shape.x();

    // The new parent is at 0, 0 and the old one at 300, 300, so the shape jumps on screen while
    // its local x stays as it was in mid-tween.
    shape.move_to(to);
    EXPECT_EQ(shape.parent(), &to);
    EXPECT_EQ(shape.x(), x);
    EXPECT_EQ(engine.touch.focus(), &shape);
    engine.touch.move({900, 900});  // far from it: only the focus hears this
    // More than the 50 ms the tween has left, so it must have gone on running across the move.
    engine.run_for(100ms);
    EXPECT_EQ(shape.x(), 40.0f);
    // One for the press and one for the move.
    EXPECT_EQ(touches, 2);

    // Accepting this would make the node its own ancestor and the tree a loop.
    shape.move_to(shape);  // into itself: refused
    EXPECT_EQ(shape.parent(), &to);
}

TEST_F(TreeTest, ANodeAddedToTheStageSitsAboveAllScenes)
{
    RectShape& in_scene = engine.stage.scenes().add<Group>().add<RectShape>(100.0f, 100.0f);
    RectShape& above = engine.stage.add<RectShape>(100.0f, 100.0f);
    std::vector<std::string> heard;
    // Returning true marks the touch as handled and ends its way down. Both shapes are centred on
    // 0, 0, so the press falls on both and only the upper one hears it.
    in_scene.on_touch([&](const TouchEvent&) { return heard.push_back("scene"), true; });
    above.on_touch([&](const TouchEvent&) { return heard.push_back("above"), true; });
    engine.stage.scenes().add<Group>();  // a later scene view is still below
    EXPECT_GT(above.index_in_parent(), engine.stage.scenes().index_in_parent());
    engine.touch.press({0, 0});
    EXPECT_EQ(heard, std::vector<std::string>{"above"});
}

}  // namespace
