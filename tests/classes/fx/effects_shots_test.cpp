// Draws each effect headless at a few moments into PNGs under the build folder, to be looked at beside
// the model sheets, and checks that something was drawn where the effect plays.
#include "Classes/Fx/balloon_shower.hpp"
#include "Classes/Fx/cartoon_fx.hpp"
#include "Classes/Games/cartoon_fx.hpp"
#include "Classes/Graphics/Button.hpp"
#include "Classes/Graphics/Text.hpp"
#include "Classes/Graphics/pie_chart.hpp"
#include "classes/fx/fx_services.hpp"
#include "platform/display/shape.hpp"
#include "platform/gfx/picture_file.hpp"
#include "platform/run_loop.hpp"
#include "platform/screen.hpp"

#include <gtest/gtest.h>

using namespace zr;
using zr::testing::FxServices;

namespace {

// Content units and picture pixels are the same size here, because shoot() passes these numbers
// for both sides of the viewport. A region in stage units can therefore index the saved picture
// directly.
constexpr int kWidth = 865, kHeight = 486;

// Each test puts its effect in scene, steps the services forward and calls shoot(). SetUp() skips
// the test when no screen opens, so shoot() can use screen without a null check.
struct ShotTest : ::testing::Test {
    // Declared ahead of s and so destroyed after it: the pictures and nodes held by s go while the
    // screen still exists.
    std::unique_ptr<Screen> screen;
    FxServices s{kWidth, kHeight};
    Group& scene = s.engine.stage.add<Group>();
    std::filesystem::path folder = std::filesystem::path(ZIROZA_BUILD_DIR) / "effects-shots";

    void SetUp() override
    {
        std::string error;
        screen = Screen::open({.width = kWidth, .height = kHeight, .headless = true}, &error);
        if (!screen) GTEST_SKIP() << "no OpenGL ES here: " << error;
        std::filesystem::create_directories(folder);
        // The sky goes in first and so lies behind whatever a test adds to scene. With its anchor
        // at the corner it covers the stage from (0, 0).
        auto& sky = scene.add<RectShape>(static_cast<float>(kWidth), static_cast<float>(kHeight));
        sky.set_anchor(0, 0);
        sky.set_fill({.colour = {0.71f, 0.89f, 0.98f, 1}, .bottom = Colour{1.0f, 0.89f, 0.93f, 1}});
    }
    // Draws the stage and saves it; returns how many pixels of a region differ from the bare sky there.
    int shoot(const std::string& name, Rect region = {0, 0, kWidth, kHeight})
    {
        EXPECT_TRUE(screen->draw(s.engine.stage, viewport_for(kWidth, kHeight, kWidth, kHeight), true));
        const Image shot = screen->read();
        gfx::save_png(shot, folder / (name + ".png"));
        int changed = 0;
        // Every second row and column is sampled, so a region of 100 by 100 gives at most 2500,
        // and the thresholds in the tests count samples. The region is not clipped and has to lie
        // within the picture.
        for (int y = static_cast<int>(region.y); y < static_cast<int>(region.y + region.h); y += 2)
            for (int x = static_cast<int>(region.x); x < static_cast<int>(region.x + region.w); x += 2) {
                const auto* p = shot.pixel(x, y);
                const float t = static_cast<float>(y) / kHeight;
                // The sky's green is the same at top and bottom, about 227 of 255, while its blue
                // runs from 250 down to 237. Red changes most over the height and is not compared.
                // Plain white still counts as drawn: its green is 28 away from the sky's, just
                // over the limit of 24.
                const float sky_green = (0.89f + (0.89f - 0.89f) * t) * 255,
                            sky_blue = (0.98f - 0.05f * t) * 255;
                changed += std::abs(p[1] - sky_green) > 24 || std::abs(p[2] - sky_blue) > 24;
            }
        return changed;
    }
};

TEST_F(ShotTest, BurstsOfStarsCirclesAndHearts)
{
    fx::StarBurst burst(s.services, {.radiusRange = 60,
                                     .particleDuration = 800ms,
                                     .endAlpha = 0.3f,
                                     .particleImage = std::string("common/Images/star.png"),
                                     .particleImageWidth = 8,
                                     .particleImageHeight = 8});
    burst.setColor(-1);
    fx::EdgeStarBurst edge(s.services, burst.options);
    edge.options.particleImageWidth = edge.options.particleImageHeight = 16;
    edge.setColor(-1);
    // The callback holds burst and edge by reference. Time moves on in the step() calls below,
    // while both are still in scope.
    s.engine.timers.after(
        scene, 10ms,
        [&](const TimerTick&) {
            for (int i = 0; i < 3; ++i) burst.emit(scene, 150.0f, 140.0f);
            for (int i = 0; i < 5; ++i) edge.emit(scene, 430.0f, 140.0f, 80, 64);
        },
        10);
    games::CartoonFx games(s.services);
    fx::CartoonFx stages(s.services);
    games.emitSmallCirclesFromPoint(scene, 700, 140);
    games.emitSmallStarsFromPoint(scene, 150, 360);
    // Emitted about (0, 0) and moved afterwards: the hearts lie in the returned group, so moving
    // it carries the whole effect.
    Group& hearts = games.emitHearts(scene, 0, 0);
    hearts.set_position(410, 330);
    games.emitSmallStarsFromPointWithColor(scene, 700, 360, "yellow");
    stages.emitSmallStarsFromPointUpAndDown(scene, 430, 420);
    s.step(250ms);
    // This region surrounds (150, 140), where burst plays; the one after 600 ms surrounds the
    // circles at (700, 140). The other effects are in the pictures to be looked at, without a
    // count.
    EXPECT_GT(shoot("bursts-250ms", {100, 90, 100, 100}), 10);
    s.step(350ms);
    EXPECT_GT(shoot("bursts-600ms", {600, 40, 200, 200}), 10);
}

TEST_F(ShotTest, ConfettiAroundTheCompletionPanel)
{
    const SheetRef dialogs = s.pictures.sheet("Assets/Interface/GameDialogs.png");
    Group& panel = scene.add<Group>();
    panel.set_scale(1.25f);
    const auto frame = [&](const char* name, float x, float y, float turn = 0) {
        Picture& p = panel.add<Picture>(dialogs, name);
        p.set_anchor(0, 0);
        p.set_position(x, y);
        p.set_rotation(turn);
    };
    frame("completedBg", 0, 0);
    frame("Completed", 62, 24);
    frame("star-full", 30, 80, -15);
    frame("star-full", 107, 72);
    frame("star-empty", 182, 62, 15);
    frame("btn-tomenu", 80, 200);
    frame("btn-replay", 156, 200);
    // The frames are placed from their top left corners, so the panel's position is its corner
    // too. The 1.25 is its scale, which width() and height() leave out.
    panel.set_position((kWidth - panel.width() * 1.25f) / 2, (kHeight - panel.height() * 1.25f) / 2);
    const Rect r = panel.screen_bounds();
    games::CartoonFx games(s.services);
    games.emitConfettiAround(scene, r.x, r.x + r.w, r.y, r.y + r.h);
    s.step(500ms);
    // The strip over the panel, ending at its top edge, so that the panel's own pictures do not
    // add to the count.
    EXPECT_GT(shoot("confetti-500ms", {r.x, 0, r.w, r.y}), 10);
    s.step(500ms);
    shoot("confetti-1000ms");
}

TEST_F(ShotTest, BalloonShowerAndRisingStars)
{
    s.engine.physics.set_gravity(0, 0);
    s.engine.physics.start();
    fx::BalloonShower shower(s.services, {.radiusRange = 100, .particleDuration = 5000ms}, s.engine.physics);
    // The point has to be given but does not place the balloons, which start above the top edge.
    s.engine.timers.after(
        scene, 10ms, [&](const TimerTick&) { shower.emit(scene, 0.0f, kHeight); }, 20);
    fx::CartoonFx stages(s.services);
    stages.starsUpDown(scene, 60, 460, 300, 80);
    s.step(2000ms);
    EXPECT_GT(shoot("balloons-2000ms", {0, 150, 120, 320}), 10);  // the rising stars
    s.step(1500ms);
    // 3500 ms in all stays under the 5000 ms a balloon lasts, so the first ones have not been
    // removed yet.
    shoot("balloons-3500ms");
}

TEST_F(ShotTest, GamesButtonsLabelsAndPies)
{
    const std::vector<std::string> frames{"big-home",      "big-play",     "big-replay",   "btn-arr-left",
                                          "btn-arr-right", "btn-arr-up",   "btn-arr-down", "btn-one-jump",
                                          "btn-two-jumps", "btn-pause",    "btn-rate",     "btn-info",
                                          "btn-back",      "btn-more",     "heart-full",   "heart-empty",
                                          "star",          "stars-holder", "timer",        "pg-next"};
    float x = 20, y = 20;
    Vec2 timer{};
    for (const std::string& name : frames) {
        graphics::SheetButton& b =
            graphics::constructFromSheet(s.services, {.on = name, .off = name, .parent = &scene, .sc = 1});
        // A button that would pass x = 845 starts a new row 110 lower. The width is tested before
        // the button is placed, so it moves down itself.
        if (x + b.width() > kWidth - 20) x = 20, y += 110;
        b.set_position(x, y);
        if (name == "timer") timer = {x, y};
        x += b.width() + 16;
    }
    graphics::StyledText& label = graphics::renderWithStyle(
        s.services, scene, "3:05", 15 * 1.25f, {.anchor = Vec2{0.5f, 0}, .shadow = false, .color = "ffffff"});
    label.set_position(timer.x + 10 + label.width() / 2, timer.y + 11);
    graphics::renderWithStyle(s.services, scene, "Well done!", 34, {.gradient = true, .color = "fe0030"})
        .set_position(560, 300);
    for (int i = 0; i < 4; ++i) {
        graphics::PieChartOptions options{
            .radius = 50,
            .values = {{.percentage = 20.0f + 25.0f * static_cast<float>(i),
                        .color = i < 2 ? Colour{0.1f, 0.92f, 0.1f, 1} : Colour{0.92f, 0.18f, 0.1f, 1},
                        .stroke_color = {0, 0, 0, 0.1f}}}};
        auto& disc = scene.add<Circle>(26.0f);
        disc.set_position(90 + 110.0f * static_cast<float>(i), 420);
        disc.set_fill_colour({1, 1, 1, 1});
        graphics::PieChart& pie = graphics::createPieChart(s.services, scene, options);
        pie.set_position(disc.x(), disc.y());
        // Radius 50 at half scale is 25, one unit inside the white disc of 26 that was added first
        // and lies beneath.
        pie.set_scale(0.5f);
    }
    EXPECT_GT(shoot("games-kit", {20, 20, 200, 80}), 50);
}

}  // namespace
