#pragma once

#include <chrono>

namespace zr {

// Time on the app's own clock, in milliseconds. It stands still while the app is suspended.
using Ms = std::chrono::duration<double, std::milli>;
using namespace std::chrono_literals;

// Logic advances in fixed steps of 1/60 s, whatever the display's rate.
inline constexpr Ms kStep{1000.0 / 60.0};

}  // namespace zr
