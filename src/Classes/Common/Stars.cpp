/*
 * Draws the star strip and the countdown of the games. The strip shows a fraction by setting the
 * width of a window that holds the full stars over the empty ones. The countdown rewrites its
 * label on each tick of an engine timer and signals when the time is up; building it does not
 * start it, so the owner calls initialize() first.
 */
#include "Classes/Common/Stars.hpp"

#include "Classes/Common/Lives.hpp"
#include "platform/display/container.hpp"
#include "platform/engine.hpp"

#include <fmt/format.h>

namespace zr::common {
namespace {

constexpr float kStripScale = 1.5f;
constexpr Vec2 kStripAt{40, 7};
constexpr const char* kCountFont = "Helvetica Neu Bold.ttf";
constexpr float kCountSize = 18, kCountBox = 30;
constexpr Vec2 kCountAt{18, 7};

}  // namespace

Stars::Stars(Services& services, std::optional<std::string> count)
    : services_(services), text_(std::move(count))
{
    name = "stars";
    const SheetRef sheet = services.pictures.sheet(kGamesUi);
    auto& holder = add<Picture>(sheet, "stars-holder");
    holder.set_anchor(0, 0);
    holder.set_scale(kStripScale);
    empty_ = &add<Picture>(sheet, "stars-empty");
    empty_->set_anchor(0, 0);
    empty_->set_scale(kStripScale);
    empty_->set_position(kStripAt.x, kStripAt.y);
    auto& window = add<Container>(0.0f, empty_->height() * kStripScale);
    window.set_anchor(0, 0);
    window.set_position(kStripAt.x, kStripAt.y);
    auto& full = window.add<Picture>(sheet, "stars-full");
    full.set_anchor(0, 0);
    full.set_scale(kStripScale);
    window_ = &window;
    showStar(0);
    if (text_) addCountDown();
}

void Stars::showStar(float fraction)
{
    // The window itself is not scaled, so the strip's scale is multiplied in: a picture 100 wide
    // at 1.5 and a fraction of 0.5 open 75 units.
    window_->set_width(empty_->width() * kStripScale * fraction);
    services_.sound_controls.play_effect("star");
}

void Stars::addCountDown()
{
    if (count_) return;
    count_ = &graphics::renderWithStyle(services_, *this, text_.value_or(""),
                                        kCountSize * services_.layout.globalScale,
                                        {.font = kCountFont,
                                         .anchor = Vec2{0.5f, 0},
                                         .color = "ffffff",
                                         .align = graphics::TextAlign::center,
                                         .width = kCountBox});
    count_->set_position(kCountAt.x, kCountAt.y);
}

void Stars::updateText(const std::string& text)
{
    text_ = text;
    // The text is kept even without a label, so a later addCountDown() starts with the latest one.
    if (count_) count_->setText(text);
}

Timer::Timer(Services& services, int seconds, TimerOptions options)
    : services_(services), options_(std::move(options)), seconds_(seconds)
{
    name = options_.name;
    auto& badge = add<Picture>(services.pictures.sheet(kGamesUi), "timer");
    badge.set_anchor(0, 0);
    badge.set_scale(options_.badge_scale);
    label_ = &graphics::renderWithStyle(services, *this, options_.format(seconds),
                                        options_.size * services.layout.globalScale, options_.label);
    // The default label is anchored at its top centre, so half its width is added to bring its
    // left edge to text_at: 40 wide gives 20 + 10 = 30.
    label_->set_position(label_->width() / 2 + options_.text_at.x, options_.text_at.y);
}

std::string minutes_and_seconds(int s)
{
    const int minutes = s >= 60 ? s / 60 : 0;
    return fmt::format("{:02}:{:02}", minutes, s - 60 * minutes);
}

void Timer::initialize()
{
    // Ends a count already running, so a restart does not leave two timers ticking on one label.
    clean();
    elapsed_ = 0;
    tick_ = services_.engine.timers.after(
        *this, 1000ms,
        [this](const TimerTick&) {
            ++elapsed_;
            label_->setText(options_.format(seconds_ - elapsed_));
            // If the time runs out while the timer is off the stage, ticking goes on and the end
            // is signalled at the first tick back on it, which is why this is not an equality
            // test.
            if (elapsed_ >= seconds_ && stage()) {
                // Cancelling comes before the signal so that a listener can call initialize()
                // again without its new timer being cancelled here.
                clean();
                onTimerComplete.emit();
            }
        },
        0);
}

void Timer::pause()
{
    services_.engine.timers.pause(tick_);
}

void Timer::resume()
{
    services_.engine.timers.resume(tick_);
}

void Timer::clean()
{
    if (tick_) services_.engine.timers.cancel(tick_);
    tick_ = {};
}

}  // namespace zr::common
