#include "Classes/Button.hpp"
#include "Classes/Slider.hpp"
#include "Classes/Util/Overlay.hpp"
#include "app/app.hpp"
#include "app/app_world.hpp"
#include "platform/display/shape.hpp"

#include <gtest/gtest.h>

using namespace zr;

namespace {

// A fresh app on the build's content, on an empty scene of its own.
struct UiKitTest : ::testing::Test {
    std::filesystem::path data = zr::testing::fresh_data_dir("uikit_");
    std::unique_ptr<App> app;
    Group* root = nullptr;

    void SetUp() override
    {
        app = std::make_unique<App>(
            AppOptions{.data_dir = data, .resources = ZIROZA_BUILD_DIR, .sound_device = false});
        app->engine.scenes.add("test.blank", [] { return std::make_unique<Scene>(); });
        app->engine.scenes.go_to("test.blank");
        root = &app->engine.scenes.current_scene()->view();
        app->sound_controls.prepare_effect(shared_effects());
        app->audio.heard();
    }
    int clicks() { return static_cast<int>(app->audio.heard().size()); }
    void touch(Vec2 p, Phase phase)
    {
        if (phase == Phase::began) app->engine.touch.press(p);
        if (phase == Phase::moved) app->engine.touch.move(p);
        if (phase == Phase::ended) app->engine.touch.release(p);
        if (phase == Phase::cancelled) app->engine.touch.cancel();
    }
};

TEST_F(UiKitTest, SheetButtonsScaleOnlyWithScOfOneAndClickOnEveryRelease)
{
    struct Case {
        std::optional<float> sc;
        float width, height;
    };
    for (const Case& c :
         {Case{1.0f, 56.7f, 58.05f}, Case{0.99f, 42, 43}, Case{1.25f, 42, 43}, Case{std::nullopt, 42, 43}}) {
        SheetButton& b = constructFromSheet(
            app->services, {.off = "button-back", .on = "button-back", .parent = root, .sc = c.sc});
        EXPECT_NEAR(b.width(), c.width, 0.01f);
        EXPECT_NEAR(b.height(), c.height, 0.01f);
        b.remove();
    }
    SheetButton& b =
        constructFromSheet(app->services, {.off = "button-back", .on = "button-next", .parent = root});
    b.set_position(100, 100);
    const Vec2 at{110, 110};
    touch(at, Phase::began);
    EXPECT_TRUE(b.on->visible());
    EXPECT_FALSE(b.off->visible());
    touch(at, Phase::cancelled);  // a cancelled touch restores the up picture and clicks, as a release does
    EXPECT_TRUE(b.off->visible());
    EXPECT_EQ(clicks(), 1);
    EXPECT_FALSE(b.enable());  // no disabled frame: no enable or disable
    EXPECT_FALSE(b.disable());
}

TEST_F(UiKitTest, LatchingButtonStaysPressedAndIsSilent)
{
    SheetButton& b = constructFromSheet(
        app->services, {.off = "button-back", .on = "button-next", .parent = root, .onClickedOver = true});
    b.set_position(100, 100);
    touch({110, 110}, Phase::ended);  // a release with no press does nothing
    EXPECT_TRUE(b.off->visible());
    touch({110, 110}, Phase::began);
    touch({110, 110}, Phase::ended);
    EXPECT_TRUE(b.on->visible());
    EXPECT_FALSE(b.off->visible());
    EXPECT_EQ(clicks(), 0);
}

TEST_F(UiKitTest, TimedOverlaysBlockThenRunAndDropContinuationsOfObjectsThatAreGone)
{
    int ran = 0, taps = 0;
    RectShape& target = root->add<RectShape>(800.0f, 400.0f);
    target.set_anchor(0, 0);
    target.on_tap([&](const TapEvent&) { return ++taps, true; });
    app->overlays.overlayAndWait(0ms, [&] { ++ran; });
    app->engine.touch.press({100, 100});
    app->engine.touch.release({100, 100});
    EXPECT_EQ(taps, 0);  // swallowed, even with a time of 0 until the timer fires once
    EXPECT_EQ(ran, 0);
    app->engine.step();
    EXPECT_EQ(ran, 1);
    app->engine.touch.press({100, 100});
    app->engine.touch.release({100, 100});
    EXPECT_EQ(taps, 1);

    // The later-ending of two overlays decides when input returns; a continuation on a removed object is
    // dropped.
    Group& gone = root->add<Group>();
    app->overlays.overlayAndWait(
        100ms, [&] { ++ran; }, false, gone.watch());
    app->overlays.overlayAndWait(300ms);
    gone.remove();
    app->engine.run_for(200ms);
    EXPECT_EQ(ran, 1);
    app->engine.touch.press({100, 100});
    app->engine.touch.release({100, 100});
    EXPECT_EQ(taps, 1);
    app->engine.run_for(200ms);
    EXPECT_EQ(app->overlays.live(), 0u);
    app->engine.touch.press({100, 100});
    app->engine.touch.release({100, 100});
    EXPECT_EQ(taps, 2);
}

TEST_F(UiKitTest, SliderChangesPageOnlyPastItsSensitivityAndSwipesTwiceOnADrag)
{
    SliderOptions options;
    for (int i = 0; i < 3; ++i) {
        auto page = std::make_unique<Group>();
        page->add<RectShape>(100.0f, 100.0f);
        options.images.push_back(std::move(page));
    }
    Slider& slider = root->add<Slider>(app->services, std::move(options));
    std::vector<int> jumps;
    slider.onSlideJump.connect(slider, [&](int i) { jumps.push_back(i); });
    const auto drag = [&](float d) {
        touch({400, 200}, Phase::began);
        touch({400 + d / 2, 200}, Phase::moved);
        touch({400 + d, 200}, Phase::moved);
        touch({400 + d, 200}, Phase::ended);
        app->engine.run_for(600ms);
    };
    app->audio.heard();
    drag(-40);
    EXPECT_EQ(slider.current(), 1);
    EXPECT_EQ(clicks(), 0);
    drag(-41);
    EXPECT_EQ(slider.current(), 2);
    EXPECT_EQ(clicks(), 2);  // "swipe" twice at one moment
    drag(60);
    EXPECT_EQ(slider.current(), 1);
    drag(60);  // on the first page a rightward drag snaps back, still swiping twice
    EXPECT_EQ(slider.current(), 1);
    EXPECT_EQ(clicks(), 4);
    EXPECT_FLOAT_EQ(slider.strip().x(), 0);
    EXPECT_EQ(jumps, (std::vector{1, 2, 1, 1}));
}

}  // namespace
