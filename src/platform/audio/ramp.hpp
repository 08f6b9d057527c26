#pragma once

#include "platform/core/time.hpp"

#include <algorithm>

namespace zr::audio {

// A value moving in a straight line over a length of time on the app's clock. It reads its end value
// exactly once the time is up, so a fade never stops a hair short of its target.
struct Ramp {
    float from = 1.0f;
    float to = 1.0f;
    Ms length{};
    Ms elapsed{};

    static Ramp hold(float value) { return {.from = value, .to = value}; }
    static Ramp towards(float from, float to, Ms length)
    {
        return {.from = from, .to = to, .length = length};
    }

    bool done() const { return elapsed >= length; }
    Ms left() const { return done() ? Ms{} : length - elapsed; }
    float value() const
    {
        if (done()) return to;
        const double share = elapsed / length;
        return static_cast<float>(from + (to - from) * share);
    }
    void advance(Ms dt) { elapsed = std::min(length, elapsed + dt); }
};

}  // namespace zr::audio
