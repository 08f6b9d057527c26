#pragma once

#include <chrono>

namespace zr {

// Time on the app's own clock, in milliseconds. It stands still while the app is suspended.
using Ms = std::chrono::duration<double, std::milli>;
using namespace std::chrono_literals;

// Logic advances in fixed steps of 1/60 s, whatever the display's rate.
inline constexpr Ms kStep{1000.0 / 60.0};

// A sum of 1/60 s steps misses a round time by a rounding error (24 steps can come to 399.99999999999994 ms):
// whatever is due within this much of the clock is due now, not a step later.
inline constexpr Ms kDueSlack{1e-6};

inline bool is_due(Ms due, Ms now)
{
    return due <= now + kDueSlack;
}

}  // namespace zr
