#pragma once

#include "Classes/Common/Stars.hpp"

#include <string>

namespace zr::spare {

// "01:30" for ninety seconds, "00:05" for five and "010:00" for six hundred: the minutes always take a
// leading zero.
std::string color_timer_format(int seconds);

// The colour game's older count-down: the clock badge with the time left in brick red, in plain Roboto and
// its own format.
inline const common::TimerOptions kColorTimer{
    .name = "color-timer",
    .label = {.font = "Roboto-Bold.ttf", .anchor = Vec2{0.5f, 0}, .shadow = false, .color = "ab3f38"},
    .format = color_timer_format};

}  // namespace zr::spare
