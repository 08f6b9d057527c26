/*
 * Turns a count of seconds into the count-down's label: 59 gives "00:59" and 75 gives "01:15".
 */
#include "Spare/Fx/color_timer.hpp"

namespace zr::spare {

std::string color_timer_format(int seconds)
{
    const auto two = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    if (seconds >= 60) return "0" + std::to_string(seconds / 60) + ":" + two(seconds % 60);
    return "00:" + two(seconds);
}

}  // namespace zr::spare
