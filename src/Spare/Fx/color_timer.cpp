#include "Spare/Fx/color_timer.hpp"

#include "Classes/Common/Lives.hpp"
#include "platform/display/picture.hpp"

namespace zr::spare {

ColorTimer::ColorTimer(Services& services, int seconds) : services_(services), seconds_(seconds)
{
    name = "color-timer";
    auto& badge = add<Picture>(services.pictures.sheet(common::kGamesUi), "timer");
    badge.set_anchor(0, 0);
    badge.set_scale(1.25f);
    label_ = &graphics::renderWithStyle(
        services, *this, format(seconds), 15 * services.layout.globalScale,
        {.font = "Roboto-Bold.ttf", .anchor = Vec2{0.5f, 0}, .shadow = false, .color = "ab3f38"});
    label_->set_position(badge.x() + label_->width() / 2 + 10, 11);
}

std::string ColorTimer::format(int seconds)
{
    const auto two = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    if (seconds >= 60) return "0" + std::to_string(seconds / 60) + ":" + two(seconds % 60);
    return "00:" + two(seconds);
}

void ColorTimer::initialize()
{
    clean();
    elapsed_ = 0;
    tick_ = services_.engine.timers.after(
        *this, 1000ms,
        [this](const TimerTick&) {
            ++elapsed_;
            label_->setText(format(seconds_ - elapsed_));
            if (elapsed_ >= seconds_) {
                clean();
                onTimerComplete.emit();
            }
        },
        0);
}

void ColorTimer::pause()
{
    if (tick_) services_.engine.timers.pause(tick_);
}

void ColorTimer::resume()
{
    if (tick_) services_.engine.timers.resume(tick_);
}

void ColorTimer::clean()
{
    if (tick_) services_.engine.timers.cancel(tick_);
    tick_ = {};
}

}  // namespace zr::spare
