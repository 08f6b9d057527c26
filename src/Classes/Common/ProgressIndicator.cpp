/*
 * Shows progress by resizing a window over a fill picture and moving a marker along with it.
 * setPC() turns the fraction into a length of the base or frame picture and tweens window and
 * marker over the same time, so they travel together. Arriving at exactly 1 pulses the marker
 * once; setIcon() replaces the marker and arms the pulse again.
 */
#include "Classes/Common/ProgressIndicator.hpp"

#include "Classes/Common/Lives.hpp"
#include "platform/display/container.hpp"
#include "platform/engine.hpp"

#include <algorithm>

namespace zr::common {
namespace {

constexpr Ms kMove = 100ms, kFade = 600ms;
constexpr float kMarkerRadius = 7;
constexpr Colour kMarkerLine{0x33 / 255.f, 0x99 / 255.f, 1, 1};

// Twice the size and back, once, a little after the bar fills.
void pulse(Services& services, Node& marker)
{
    // The wait outlasts the 100 ms move, so the marker has reached the end before it swells; wait,
    // swell and return take 1000 ms together.
    services.engine.tweens.sequence(marker)
        .wait(200ms)
        .to({.x_scale = 2.0f, .y_scale = 2.0f}, 400ms, Ease::out_expo)
        .to({.x_scale = 1.0f, .y_scale = 1.0f}, 400ms, Ease::out_expo);
}

}  // namespace

ProgressBar add_progress_bar(Group& into, const SheetRef& sheet, float width, Vec2 at,
                             const std::string& window_name)
{
    auto& base = into.add<Picture>(sheet, "bar-base");
    base.set_anchor(0, 0);
    auto& window = into.add<Container>(width, 0.0f);
    if (!window_name.empty()) window.name = window_name;
    window.set_anchor(0, 0);
    window.set_position(at.x, at.y);
    auto& fill = window.add<Picture>(sheet, "bar-progress");
    fill.set_anchor(0, 0);
    // The height is known only once the fill picture exists, hence the zero given when the window
    // was made.
    window.set_height(fill.height());
    auto& target = into.add<Picture>(sheet, "bar-target");
    target.set_anchor(0.5f, 0);
    target.set_x(base.width());
    return {.base = &base, .window = &window};
}

ProgressIndicator::ProgressIndicator(Services& services) : services_(services)
{
    name = "progress";
    const ProgressBar bar = add_progress_bar(*this, services.pictures.sheet(kWashingSheet), 100, {1.5f, 1});
    base_ = bar.base;
    window_ = bar.window;
}

void ProgressIndicator::setIcon(const std::string&)
{
    if (marker_) marker_->remove();
    pulsed_ = false;
    marker_ = &add<Circle>(kMarkerRadius);
    marker_->name = "progress-marker";
    marker_->set_fill_colour({1, 1, 1, 1});
    marker_->set_stroke({.colour = kMarkerLine, .width = 2});
    marker_->set_position(window_->width() - marker_->width() / 2, marker_->height() / 4 + 1);
}

void ProgressIndicator::setPC(float done)
{
    // A base 200 wide and a fraction of 0.25 give 50; nothing is capped here, so 1.2 gives 240,
    // past the base's end.
    const float target = base_->width() * done;
    services_.engine.tweens.to(*window_, {.width = target}, {.time = kMove});
    // This bar has no marker until setIcon() is called, and fills without one.
    if (!marker_) return;
    services_.engine.tweens.to(*marker_, {.x = target}, {.time = kMove});
    if (done == 1 && !pulsed_) {
        pulsed_ = true;
        pulse(services_, *marker_);
    }
}

void ProgressIndicator::hide()
{
    services_.engine.tweens.to(*this, {.alpha = 0.0f}, {.time = kFade});
}

ProgressIndicatorVertical::ProgressIndicatorVertical(Services& services)
    : services_(services), sheet_(services.pictures.sheet(kGamesUi))
{
    name = "progress-vertical";
    frame_ = &add<Picture>(sheet_, "bar-frame");
    frame_->set_anchor(0, 0);
    const float bottom = frame_->height();
    // The window's bottom edge stays on the frame's; it grows upwards.
    auto& window = add<Container>(0.0f, 0.0f);
    window.set_anchor(0, 1);
    window_ = &window;
    fill_ = &window.add<Picture>(sheet_, "bar-full");
    fill_->set_anchor(0, 1);
    window.set_width(fill_->width() + 1);
    window.set_height(fill_->height());
    window.set_position(0, bottom);
    fill_->set_position(1, 0);
    auto& cap = add<Picture>(sheet_, "bar-end");
    cap.set_anchor(0.5f, 0);
    cap.set_x(cap.width() / 2 - 1);
    setIcon("bar-position");
}

void ProgressIndicatorVertical::setIcon(const std::string& frame)
{
    if (marker_) marker_->remove();
    pulsed_ = false;
    marker_ = &add<Picture>(sheet_, frame);
    marker_->name = frame;
    marker_->set_anchor(0.5f, 0.5f);
    marker_->set_x(marker_->width() / 2);
}

void ProgressIndicatorVertical::setPC(float done)
{
    // Capping before the test below means that 1.3 counts as full and pulses as well.
    done = std::min(done, 1.0f);
    auto& tweens = services_.engine.tweens;
    // Calls can come faster than the 100 ms tween, so the old height tween is ended before it can
    // work against the new one.
    tweens.cancel(*window_);
    tweens.to(*window_, {.height = frame_->height() * done}, {.time = kMove});
    // The marker's ride is restarted, not a pulse under way: cut short, it would stay enlarged.
    tweens.cancel(marker_move_);
    // The marker is measured from the frame's top and the fill from its bottom: with a frame 200
    // high and 0.75 done, the window grows to 150 and the marker goes to 50.
    marker_move_ = tweens.to(*marker_, {.y = frame_->height() * (1 - done)}, {.time = kMove});
    if (done == 1 && !pulsed_) {
        pulsed_ = true;
        pulse(services_, *marker_);
    }
}

void ProgressIndicatorVertical::hide()
{
    services_.engine.tweens.to(*this, {.alpha = 0.0f}, {.time = kFade});
}

}  // namespace zr::common
