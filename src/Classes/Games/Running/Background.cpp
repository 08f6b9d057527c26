/*
 * Shows how far the race has gone, by a band of hills that slides under a still sky and by a
 * progress bar. The band is one long shape with a repeating fill, so scrolling only changes its x.
 * The bar uncovers its fill by widening a clipping window, which also sets where the icon sits.
 * Both classes take positions or fractions from their caller and keep no race state beyond whether
 * the icon has pulsed.
 */
#include "Classes/Games/Running/Background.hpp"

#include "Classes/Games/Running/RunningSheet.hpp"
#include "platform/display/container.hpp"
#include "platform/engine.hpp"

namespace zr::running {
namespace {

constexpr float kBandHeight = 512;  // the hill tile's own height: the band is stretched from it
constexpr Ms kSetBack = 300ms;

constexpr Vec2 kWindowAt{3, 2};
constexpr float kWindowStart = 100;
constexpr float kBaseGrey = 0.75f;
constexpr float kIconScale = 0.8f, kIconRise = -25;
constexpr float kMarkerScale = 0.6f, kMarkerRise = -20;
constexpr Ms kPulseDelay = 200ms, kPulse = 400ms, kHide = 600ms;

}  // namespace

Background::Background(Services& services, float length) : services_(services)
{
    name = "race-background";
    const float W = services.layout.W, H = services.layout.H;
    auto& sky = add<Picture>(services.pictures.picture(kSkyPicture), W, H);
    sky.name = "race-sky";
    sky.set_anchor(0, 0);
    hills_ = &add<RectShape>(length, kBandHeight);
    hills_->name = "race-hills";
    hills_->set_anchor(0, 0);
    hills_->set_fill(Fill{.picture = services.pictures.picture(kHillsPicture, true), .repeat = true});
}

// Scales the fixed 512 shape instead of resizing it: h 256 gives scale 1, h 128 gives 0.5 and a
// band 256 high. The anchor at the top keeps the upper edge in place.
void Background::setHillHeight(float h)
{
    hills_->set_y_scale(2 * h / kBandHeight);
}

void Background::moveTo(float x)
{
    hills_->set_x(x);
}

// For a jump in position that should be seen as a slide of 300 ms; moveTo() sets the place at
// once.
void Background::animatedMoveTo(float x)
{
    services_.engine.tweens.to(*hills_, {.x = x}, {.time = kSetBack});
}

ProgressIndicator::ProgressIndicator(Services& services)
    : services_(services), sheet_(services.pictures.sheet(kRunningSheet))
{
    name = "race-progress";
    base_ = &add<Picture>(sheet_, "progress-bg");
    base_->set_anchor(0, 0);
    base_->set_tint(kBaseGrey, kBaseGrey, kBaseGrey);
    window_ = &add<Container>(kWindowStart, 0.0f);
    window_->name = "progress-window";
    window_->set_anchor(0, 0);
    window_->set_position(kWindowAt.x, kWindowAt.y);
    auto& fill = window_->add<Picture>(sheet_, "progress-fg");
    fill.set_anchor(0, 0);
    // The window is made with height 0 because the fill's height is known only once its picture
    // exists.
    window_->set_height(fill.height());
    auto& end = add<Picture>(sheet_, "progress-end");
    end.name = "progress-end";
    end.set_anchor(0.5f, 0);
    end.set_x(base_->width());
}

// Swaps the icon and allows a new pulse. It is placed from the window's present width, and the
// next setPC() centres it on the end of the fill.
void ProgressIndicator::setIcon(const std::string& frame)
{
    if (icon_) icon_->remove();
    popped_ = false;
    icon_ = &add<Picture>(sheet_, frame);
    icon_->name = frame;
    icon_->set_anchor(0.5f, 0.5f);
    icon_->set_scale(kIconScale);
    icon_->set_position(window_->width() - icon_->width() / 2, kIconRise + icon_->height() / 2);
}

void ProgressIndicator::setPC(float done)
{
    // On a base 400 wide, 0.25 opens the window to 100 and puts the icon at x 100. The fill keeps
    // its size and is uncovered, not stretched.
    const float width = base_->width() * done;
    window_->set_width(width);
    // Without an icon popped_ stays false, so an icon set later can still pulse.
    if (!icon_) return;
    icon_->set_x(width);
    // The comparison is exact, so a caller must pass 1 itself and not a value close to it. popped_
    // keeps repeated calls at 1 from starting the pulse again.
    if (done != 1 || popped_) return;
    popped_ = true;
    services_.engine.tweens.sequence(*icon_)
        .wait(kPulseDelay)
        .to({.x_scale = 2.0f, .y_scale = 2.0f}, kPulse, Ease::out_expo)
        .to({.x_scale = 1.0f, .y_scale = 1.0f}, kPulse, Ease::out_expo);
}

void ProgressIndicator::setAdditionalMarker(const std::string& frame, float fraction)
{
    auto& marker = add<Picture>(sheet_, frame);
    marker.name = frame;
    marker.set_anchor(0.5f, 0.5f);
    marker.set_scale(kMarkerScale);
    // The height depends on the icon, so call setIcon() first if the two should line up. A
    // fraction of 0.5 on a base of 400 gives x 200.
    marker.set_position(base_->width() * fraction, (icon_ ? icon_->height() / 2 : 0) + kMarkerRise);
    // A new child lies over the older ones, and the icon must pass in front of the markers.
    if (icon_) icon_->to_front();
}

// Only fades the bar; it stays in place with its children, and setPC() still works on it.
void ProgressIndicator::hide()
{
    services_.engine.tweens.to(*this, {.alpha = 0.0f}, {.time = kHide});
}

}  // namespace zr::running
