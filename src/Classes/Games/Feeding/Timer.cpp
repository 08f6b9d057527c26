/*
 * Draws two gauges for the feeding game: a clock whose pie and hand show the time left, and a bar
 * whose fill, icon and markers show how much is done. The clock drops its pie and builds a new one
 * at each change, then lifts the hand over it. The bar keeps its parts and tweens them, so setPC
 * can be called again while an earlier move still runs. The icon is optional: until setIcon has
 * run, the code that uses it is skipped.
 */
#include "Classes/Games/Feeding/Timer.hpp"

#include "Classes/Common/ProgressIndicator.hpp"
#include "Classes/Games/Feeding/FeedingSheet.hpp"
#include "Classes/Graphics/pie_chart.hpp"
#include "platform/display/container.hpp"
#include "platform/engine.hpp"

#include <algorithm>

namespace zr::feeding {
namespace {

constexpr float kPieRadius = 50;
constexpr float kPieScale = 0.5f, kPieAlpha = 0.5f;
constexpr Colour kPieRed{1, 0, 0, 1};
constexpr float kPieStroke = 2;
constexpr Colour kBaseTint{0.5f, 0.75f, 0.5f, 1};
constexpr float kWindowStart = 100;
constexpr Vec2 kWindowAt{1.5f, 1};
constexpr float kMarkerScale = 0.6f;

}  // namespace

PieClock::PieClock(Services& services) : services_(services)
{
    name = "pie-clock";
    const SheetRef sheet = services.pictures.sheet(kFeedingSheet);
    add<Picture>(sheet, "clock-base").name = "clock-base";
    hand_ = &add<Picture>(sheet, "clock-arrow");
    hand_->name = "clock-arrow";
    hand_->set_anchor(0.5f, 0.9f);
    // This call also builds the first pie, so pie() is not null once the clock exists.
    setTimeProgress(1);
}

void PieClock::setTimeProgress(float left)
{
    hand_->set_rotation(left * 360);
    if (pie_) pie_->remove();
    // The slice stops at 100 percent while the hand takes the fraction as it comes: 0.25 gives a
    // quarter slice and a hand at 90 degrees.
    graphics::PieChartOptions options{
        .radius = kPieRadius,
        .values = {{.percentage = std::min(left * 100, 100.0f), .color = kPieRed, .stroke_color = kPieRed}},
        .stroke_width = kPieStroke,
        .brush = kClockBrush,
        .mask = kClockMask};
    pie_ = &graphics::createPieChart(services_, *this, options);
    pie_->set_scale(kPieScale);
    pie_->set_alpha(kPieAlpha);
    hand_->to_front();
}

ProgressIndicator::ProgressIndicator(Services& services)
    : services_(services), sheet_(services.pictures.sheet(kFeedingSheet))
{
    name = "feeding-progress";
    const common::ProgressBar bar =
        common::add_progress_bar(*this, sheet_, kWindowStart, kWindowAt, "bar-window");
    base_ = bar.base;
    base_->set_tint(kBaseTint);
    window_ = bar.window;
}

void ProgressIndicator::setIcon(const std::string& frame)
{
    if (icon_) icon_->remove();
    popped_ = false;
    icon_ = &add<Picture>(sheet_, frame);
    icon_->name = frame;
    // With a window 100 wide and an icon 40 wide, x is 80.
    icon_->set_position(window_->width() - icon_->width() / 2, -15 + icon_->height() / 2);
}

void ProgressIndicator::setAdditionalMarker(const std::string& frame, float fraction)
{
    auto& marker = add<Picture>(sheet_, frame);
    marker.name = frame;
    marker.set_scale(kMarkerScale);
    // The height is taken from the icon, so setIcon has to come first for it to count; without an
    // icon y is -20.
    marker.set_position(base_->width() * fraction, (icon_ ? icon_->height() / 2 : 0) - 20);
    if (icon_) icon_->to_front();
}

void ProgressIndicator::setPC(float done)
{
    auto& tweens = services_.engine.tweens;
    const float target = base_->width() * done;
    tweens.cancel(*window_);
    tweens.to(*window_, {.width = target}, {.time = 100ms});
    if (!icon_) return;
    // Only the icon's ride along the bar is restarted: a pulse under way runs on back to full size, where
    // cutting it would leave the icon stuck up to twice as large (every press on a full bar lands here).
    tweens.cancel(icon_move_);
    icon_move_ = tweens.to(*icon_, {.x = target}, {.time = 100ms});
    // The test is for exactly 1: at 0.99 the icon moves but does not pulse.
    if (done != 1) return;
    if (!popped_) {
        tweens.sequence(*icon_)
            .wait(200ms)
            .to({.x_scale = 2.0f, .y_scale = 2.0f}, 400ms, Ease::out_expo)
            .to({.x_scale = 1.0f, .y_scale = 1.0f}, 400ms, Ease::out_expo);
    }
    popped_ = true;
}

void ProgressIndicator::rotateProgressIcon()
{
    if (icon_) icon_->set_rotation(90);
}

void ProgressIndicator::hide()
{
    services_.engine.tweens.to(*this, {.alpha = 0.0f}, {.time = 600ms});
}

}  // namespace zr::feeding
