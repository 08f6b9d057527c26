#include "platform/display/container.hpp"
#include "platform/display/picture.hpp"
#include "platform/display/shape.hpp"
#include "platform/display/snapshot.hpp"
#include "platform/display/text.hpp"
#include "platform/engine.hpp"
#include "platform/gfx/picture_file.hpp"
#include "platform/run_loop.hpp"
#include "platform/screen.hpp"
#include "platform/text/fonts.hpp"

#include <gtest/gtest.h>

using namespace zr;

namespace {

// A stage of each kind of node, drawn headless into a picture and checked at a few points.
TEST(Screen, DrawsPicturesShapesTextAndClipsWherePlaced)
{
    std::string error;
    auto screen = Screen::open({.width = 320, .height = 180, .headless = true}, &error);
    if (!screen) GTEST_SKIP() << "no OpenGL ES here: " << error;
    Engine engine({.content_width = 320, .content_height = 180});
    auto fonts = text::Fonts::open(std::filesystem::path(ZIROZA_BUILD_DIR) / "fonts");

    auto& sky = engine.stage.add<RectShape>(320.0f, 180.0f);
    sky.set_anchor(0, 0);
    sky.set_fill({.colour = {0.43f, 0.78f, 0.96f, 1}, .bottom = Colour{1.0f, 0.89f, 0.93f, 1}});
    auto& sun = engine.stage.add<Circle>(30.0f);
    sun.set_position(60, 60);
    sun.set_fill_colour({1, 0.86f, 0.4f, 1});
    sun.set_stroke({.colour = {0.76f, 0.49f, 0.13f, 1}, .width = 4});
    auto& window = engine.stage.add<Container>(80.0f, 40.0f);
    window.set_position(240, 140);
    auto& bar = window.add<RectShape>(200.0f, 20.0f);  // wider than its window: clipped
    bar.set_fill_colour({0.5f, 0.2f, 0.7f, 1});
    Image checker{.width = 2, .height = 2, .rgba = {255, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0, 0, 255, 0, 0, 255}};
    auto& tile = engine.stage.add<Picture>(PictureCache::adopt("checker", checker, 1), 20.0f, 20.0f);
    tile.set_position(160, 30);
    if (fonts) {
        auto& label = engine.stage.add<Text>(
            TextContext{&*fonts, 1}, "Ziroza",
            text::TextStyle{.font = "Cherry Bomb", .size = 28, .color = {1, 0.2f, 0.5f, 1}});
        label.set_position(160, 100);
    }

    ASSERT_TRUE(screen->draw(engine.stage, viewport_for(320, 180, 320, 180)));
    const Image shot = screen->read();
    gfx::save_png(shot, std::filesystem::path(ZIROZA_BUILD_DIR) / "screen-test.png");
    ASSERT_EQ(shot.width, 320);
    const auto at = [&](int x, int y) {
        return std::array<int, 3>{shot.pixel(x, y)[0], shot.pixel(x, y)[1], shot.pixel(x, y)[2]};
    };
    EXPECT_GT(at(60, 60)[0], 240);  // the sun's face
    EXPECT_LT(at(60, 60)[2], 140);
    EXPECT_GT(at(241, 140)[2], 150);  // the bar inside the window
    EXPECT_LT(at(241, 140)[1], 80);
    EXPECT_GT(at(300, 140)[2], 200);  // beyond the window: sky, not bar
    EXPECT_GT(at(300, 140)[1], 150);
    EXPECT_GT(at(152, 22)[0], 200);  // the red square of the picture's top left
    EXPECT_LT(at(152, 22)[1], 60);
    // Nothing changed: no second frame is drawn.
    EXPECT_FALSE(screen->draw(engine.stage, viewport_for(320, 180, 320, 180)));
}

}  // namespace

namespace {

using namespace zr;

TEST(Screen, SnapshotsAccumulateTheirCanvasAndMasksHideByLuminance)
{
    std::string error;
    auto screen = Screen::open({.width = 100, .height = 50, .headless = true}, &error);
    if (!screen) GTEST_SKIP() << "no OpenGL ES here: " << error;
    Engine engine({.content_width = 100, .content_height = 50});
    const Viewport flat = viewport_for(100, 50, 100, 50);

    // A snapshot filled red, from which a canvas stroke of destination-out erases a hole.
    auto& card = engine.stage.add<Snapshot>(40.0f, 40.0f);
    card.set_position(25, 25);
    auto& red = card.group().add<RectShape>(40.0f, 40.0f);
    red.set_fill_colour({1, 0, 0, 1});
    card.invalidate();
    screen->draw(engine.stage, flat, true);
    auto& hole = card.canvas().add<Circle>(5.0f);
    hole.set_blend(Blend::destination_out);
    card.invalidate_canvas();
    screen->draw(engine.stage, flat, true);
    engine.step();  // the drawn canvas is emptied
    EXPECT_TRUE(card.canvas().children().empty());
    screen->draw(engine.stage, flat, true);  // the hole stays: the canvas accumulated into the picture
    Image shot = screen->read();
    // The background is a pale lilac, so green tells red (none) from background (much).
    EXPECT_LT(shot.pixel(12, 12)[1], 60);   // red away from the hole
    EXPECT_GT(shot.pixel(25, 25)[1], 200);  // the hole shows the background

    // A mask that is white on its left half and black on its right shows only the left of a green square.
    Image split{.width = 4,
                .height = 1,
                .rgba = {255, 255, 255, 255, 255, 255, 255, 255, 0, 0, 0, 255, 0, 0, 0, 255}};
    auto& green = engine.stage.add<RectShape>(20.0f, 20.0f);
    green.set_position(75, 25);
    green.set_fill_colour({0, 1, 0, 1});
    green.set_mask({.picture = PictureCache::adopt("split", split, 1), .x_scale = 5, .y_scale = 20});
    screen->draw(engine.stage, flat, true);
    shot = screen->read();
    EXPECT_LT(shot.pixel(68, 25)[0], 60);   // green: no red
    EXPECT_GT(shot.pixel(82, 25)[0], 200);  // hidden: the background's red
}

}  // namespace

namespace {

using namespace zr;

// Values beyond 0..1 are legal on nodes (a tween may overshoot); drawing clamps them.
TEST(Screen, AlphaAndTintAreClampedWhenDrawn)
{
    std::string error;
    auto screen = Screen::open({.width = 60, .height = 20, .headless = true}, &error);
    if (!screen) GTEST_SKIP() << "no OpenGL ES here: " << error;
    Engine engine({.content_width = 60, .content_height = 20});
    Group& bright = engine.stage.add<Group>();
    bright.set_alpha(4);
    auto& hot = bright.add<RectShape>(20.0f, 20.0f);
    hot.set_position(10, 10);
    hot.set_tint({3, -2, 0, 1});
    hot.set_alpha(0.5f);  // under a parent above 1: half, not double
    auto& over = engine.stage.add<RectShape>(20.0f, 20.0f);
    over.set_position(50, 10);
    over.set_fill_colour({0, 0, 1, 1});
    over.set_alpha(-1);  // below 0: not drawn
    ASSERT_TRUE(screen->draw(engine.stage, viewport_for(60, 20, 60, 20), true));
    const Image shot = screen->read();
    const Image background = [&] {
        over.remove();
        hot.remove();
        engine.step();
        screen->draw(engine.stage, viewport_for(60, 20, 60, 20), true);
        return screen->read();
    }();
    for (int c = 0; c < 3; ++c) {
        const int want = ((c == 0 ? 255 : 0) + background.pixel(10, 10)[c]) / 2;
        EXPECT_NEAR(shot.pixel(10, 10)[c], want, 3) << "channel " << c;
        EXPECT_EQ(shot.pixel(50, 10)[c], background.pixel(50, 10)[c]) << "channel " << c;
    }
}

}  // namespace
