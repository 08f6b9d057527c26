#pragma once

#include <span>
#include <string_view>

namespace zr::easingx {

// A curve of the tween engine: the value at elapsed time t of a move that starts at b and changes by c over
// the time d. Every curve gives b at t = 0 and b + c at t = d.
using Curve = float (*)(float t, float b, float c, float d);

// The curve of a transition name; a name that is not in the table (or no name) gives the linear curve.
Curve curve_named(std::string_view name);

// The thirty-one names, in the table's order.
std::span<const std::string_view> curve_names();

}  // namespace zr::easingx
