/*
 * Checks the playing part of the shadow game, from the baked pictures to the moment a figure snaps
 * into its shadow. Most tests open a slide, wait for the figure on its tray and drag it by a
 * travel computed from its target, so they hold for any slide layout. Timing is checked by running
 * the engine to just before and just after an expected change. Sounds gather in the fixture until
 * forget() clears them, which must happen before a test asks about a single drag.
 */
#include "shadow_world.hpp"

#include "Assets/theme_config.hpp"

#include <cmath>
#include <ctime>

namespace zr::shadow_test {
namespace {

using Shadow = ShadowWorld;

TEST_F(Shadow, EveryFigureIsBakedAtItsSlideRectangle)
{
    start();
    for (const auto& [name, slide] : themeConf().shadow_slides) {
        const std::string folder = "Assets/Ziroza/slides/slide" + std::to_string(slide.index) + "/";
        const PictureRef background = app->pictures.picture(folder + slide.background);
        EXPECT_EQ(background->width(), 1104) << name;
        EXPECT_EQ(background->height(), 768) << name;
        for (const auto& [key, piece] : slide.pieces) {
            const PictureRef picture = app->pictures.picture(folder + piece.name);
            EXPECT_EQ(picture->width(), piece.w) << name << " " << key;
            EXPECT_EQ(picture->height(), piece.h) << name << " " << key;
        }
        EXPECT_TRUE(app->resources.exists("Assets/Ziroza/slides/thumbs/" + name + ".png")) << name;
    }
    EXPECT_EQ(app->failures.count(), 0u);
}

TEST_F(Shadow, OpensOnSlideOneWithOnlyTheFirstShadowFadingIn)
{
    start();
    // The processor time of this thread, so that a busy machine does not count against the scene.
    auto cpu_ms = [] {
        // Seconds and nanoseconds are joined into milliseconds: 2 s and 500,000,000 ns give 2000 +
        // 500 = 2500.
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1000 + static_cast<double>(t.tv_nsec) / 1e6;
    };
    const double begun = cpu_ms();
    app->open("Scenes.Shadow.shadow");
    // The measure ends before the engine runs, so it covers what open() does on this thread and
    // not the frames that follow.
    const double built = cpu_ms() - begun;
    app->engine.run_for(50ms);
#if defined(ZIROZA_SANITIZE)
    (void)built;  // the sanitizers slow everything down several times over
#else
    EXPECT_LT(built, 100.0);
#endif
    ShadowScene& g = game();
    EXPECT_EQ(g.slide_index(), 1);
    EXPECT_EQ(g.order().size(), 3u);
    app->engine.run_for(800ms);
    for (const std::string& key : g.order()) {
        const Silhouette& s = g.slide().silhouette(key);
        EXPECT_FLOAT_EQ(s.alpha(), key == g.order().front() ? kShadowAlpha : 0.0f) << key;
        EXPECT_EQ(s.tint().r, 0.0f);
        EXPECT_EQ(s.blend(), Blend::multiply);
    }
}

TEST_F(Shadow, AShadowPulsesFiveSecondsAfterItsFadeInUntilItsFigureIsPlaced)
{
    start();
    open_slide(1);
    ShadowScene& g = game();
    const Silhouette& first = g.slide().silhouette(g.order().front());
    // open_slide() has already run 50 ms, so this stops about 50 ms short of the pulse; the 600 ms
    // below then carry on well into it.
    app->engine.run_for(kShadowFadeIn + kPulseAfter - 100ms);
    EXPECT_FLOAT_EQ(first.x_scale(), 1.0f);
    app->engine.run_for(600ms);
    EXPECT_GT(first.x_scale(), 1.05f);
    EXPECT_GT(first.tint().r, 0.0f);  // warming towards red

    place_current();
    EXPECT_FALSE(first.visible());
    EXPECT_FLOAT_EQ(first.x_scale(), 1.0f);
    app->engine.run_for(3000ms);
    EXPECT_FLOAT_EQ(first.x_scale(), 1.0f);
    EXPECT_EQ(first.tint().r, 0.0f);  // the colour tween that was running ended black

    // The next shadow starts its fade 1600 ms after the snap and pulses on the same timing.
    const Silhouette& second = g.slide().silhouette(g.order()[1]);
    // The 3000 ms above cover the wait of 1600 ms and leave 1400 ms for the fade.
    EXPECT_FLOAT_EQ(second.alpha(), kShadowAlpha);
}

TEST_F(Shadow, TheTrayComesInOnTheSideAwayFromTheShadow)
{
    start();
    for (int index = 1; index <= 10; ++index) {
        open_slide(index);
        until_piece();
        const ShadowScene& g = game();
        const Rect tray = g.panel()->screen_bounds();
        const bool target_left = g.piece_target().x < app->services.layout.W / 2;
        // The tray hangs over the edge of the screen: past the right edge when the shadow is in
        // the left half, past the left edge otherwise.
        if (target_left)
            EXPECT_GT(tray.x + tray.w, app->services.layout.W) << index;
        else
            EXPECT_LT(tray.x, 0) << index;
    }
}

TEST_F(Shadow, AMissReturnsTheFigureWithWrongAndItCanBeDraggedAgainAtOnce)
{
    start();
    open_slide(2);
    until_piece();
    ShadowScene& g = game();
    Picture* piece = g.piece();
    const Vec2 rest = piece->position();
    const float rest_scale = piece->x_scale();
    // An offset of 30 on one axis is already a miss.
    for (const Vec2 off : {Vec2{30, 0}, Vec2{0, -30}}) {
        // Otherwise the wrong sound of the first miss would also satisfy the check for the second.
        forget();
        drag_by(piece_on_screen(), travel_to_target(off));
        EXPECT_TRUE(heard("wrong.mp3")) << off.x << "," << off.y;
        app->engine.run_for(800ms);
        EXPECT_EQ(g.piece(), piece);
        EXPECT_NEAR(piece->x(), rest.x, 0.01f);
        EXPECT_NEAR(piece->y(), rest.y, 0.01f);
        EXPECT_NEAR(piece->x_scale(), rest_scale, 1e-4f);
    }
    // The tolerance is taken per axis: 29 on both axes is about 41 away in a straight line, yet it
    // still snaps.
    drag_by(piece_on_screen(), travel_to_target({29, -29}));
    EXPECT_NE(g.piece(), piece);
    EXPECT_EQ(g.position(), 1u);
}

TEST_F(Shadow, AFigureSnapsWhileStillHeldAndTouchingItWhileGrowingSetsItsSize)
{
    start();
    open_slide(3);
    ShadowScene& g = game();
    // Single steps catch the figure soon after it becomes ready; the 50 ms hops of until_piece()
    // could use up part of the growth.
    for (int i = 0; i < 100 && !g.piece_ready(); ++i) app->engine.step();
    app->engine.run_for(100ms);  // still growing in
    Picture* piece = g.piece();
    const float w = g.slide().getConfig().pieces.at(g.order().front()).w;
    ASSERT_LT(std::abs(piece->width() - w), w);
    const Vec2 from = piece_on_screen();
    app->engine.touch.press(from);
    app->engine.step();
    EXPECT_FLOAT_EQ(piece->width(), w);
    app->engine.touch.release(from);
    app->engine.run_for(800ms);

    forget();
    drag_by(piece_on_screen(), travel_to_target(), false);
    EXPECT_EQ(g.position(), 1u);
    // The configured x is the left edge and the figure's own x is its centre, so an x of 200 and a
    // width of 100 would put it at 250.
    EXPECT_NEAR(piece->x(), g.slide().getConfig().pieces.at(g.order().front()).x + w / 2, 0.01f);
    EXPECT_TRUE(heard("wood-click.mp3"));
    EXPECT_TRUE(heard("/Sounds/"));
    // Lifting the finger after the snap must not be judged as a miss.
    app->engine.touch.release(from);
    app->engine.step();
    EXPECT_FALSE(heard("wrong.mp3"));
}

}  // namespace
}  // namespace zr::shadow_test
