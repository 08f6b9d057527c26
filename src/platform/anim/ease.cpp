/*
 * Computes the easing curves from a few base shapes. An out curve is its in curve turned round, 1
 * - in(1 - t), and most in-out curves join two half-size copies through one helper. Bounce and
 * elastic are written in their out form and turned round to give the in form.
 */
#include "platform/anim/ease.hpp"

#include <cmath>
#include <numbers>

namespace zr {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;

// Four parabolas of the same steepness, each meeting the next at height 1. As n is d squared, the
// first reaches 1 at t = 1/d. The second is centred on 1.5/d with its low point at 0.75, and half
// a unit of 1/d to either side adds 0.25, which makes 1 again.
float out_bounce(float t)
{
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
    if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float out_elastic(float t)
{
    // The formula misses the end slightly: at t = 1 it gives about 1.0005. Returning t there makes
    // the curve finish exactly on its target.
    if (t <= 0 || t >= 1) return t;
    return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
}

float in_expo(float t)
{
    // The power alone would give about 0.001 at t = 0, so the start is set to 0 by hand.
    return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
}
float out_expo(float t)
{
    return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
}

// Builds an in-out curve from an in curve.
template <class F> float in_out(F in, float t)
{
    // Both halves give 0.5 in the middle when in(1) is 1, so there is no jump. With a squared
    // curve, t = 0.75 gives 1 - 0.25 / 2 = 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float ease(Ease curve, float t)
{
    const auto power = [](float n) { return [n](float v) { return std::pow(v, n); }; };
    const auto sine = [](float v) { return 1 - std::cos(v * kPi / 2); };
    // Needs v no greater than 1, or the root is taken of a negative number and the result is not a
    // number.
    const auto circ = [](float v) { return 1 - std::sqrt(1 - v * v); };
    // Dips below zero before it rises: at v = 0.5 it is about -0.088.
    const auto back = [](float v) { return (kBack + 1) * v * v * v - kBack * v * v; };
    const auto elastic = [](float v) { return 1 - out_elastic(1 - v); };
    const auto bounce = [](float v) { return 1 - out_bounce(1 - v); };
    switch (curve) {
    case Ease::linear:
        return t;
    case Ease::in_sine:
        return sine(t);
    case Ease::out_sine:
        return std::sin(t * kPi / 2);
    case Ease::in_out_sine:
        return -(std::cos(kPi * t) - 1) / 2;
    case Ease::in_quad:
        return t * t;
    case Ease::out_quad:
        return 1 - (1 - t) * (1 - t);
    case Ease::in_out_quad:
        return in_out(power(2), t);
    case Ease::out_in_quad:
        // Slows towards the middle and speeds up after it: 0.25 gives 0.375, 0.5 gives 0.5 and
        // 0.75 gives 0.625.
        return t < 0.5f ? (1 - (1 - 2 * t) * (1 - 2 * t)) / 2 : 0.5f + (2 * t - 1) * (2 * t - 1) / 2;
    case Ease::in_cubic:
        return t * t * t;
    case Ease::out_cubic:
        return 1 - std::pow(1 - t, 3.0f);
    case Ease::in_out_cubic:
        return in_out(power(3), t);
    case Ease::in_quart:
        return std::pow(t, 4.0f);
    case Ease::out_quart:
        return 1 - std::pow(1 - t, 4.0f);
    case Ease::in_out_quart:
        return in_out(power(4), t);
    case Ease::in_quint:
        return std::pow(t, 5.0f);
    case Ease::out_quint:
        return 1 - std::pow(1 - t, 5.0f);
    case Ease::in_out_quint:
        return in_out(power(5), t);
    case Ease::in_expo:
        return in_expo(t);
    case Ease::out_expo:
        return out_expo(t);
    case Ease::in_out_expo:
        return in_out(in_expo, t);
    case Ease::in_circ:
        return circ(t);
    case Ease::out_circ:
        return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::in_out_circ:
        return in_out(circ, t);
    case Ease::in_back:
        return back(t);
    case Ease::out_back:
        return 1 - back(1 - t);
    case Ease::in_out_back:
        return in_out(back, t);
    case Ease::in_elastic:
        return elastic(t);
    case Ease::out_elastic:
        return out_elastic(t);
    case Ease::in_out_elastic:
        return in_out(elastic, t);
    case Ease::in_bounce:
        return bounce(t);
    case Ease::out_bounce:
        return out_bounce(t);
    case Ease::in_out_bounce:
        return in_out(bounce, t);
    case Ease::continuous_loop:
        // Peaks at 1 halfway and ends at 0, so a finished run is back at its starting value.
        return t < 0.5f ? 2 * t : 2 - 2 * t;
    }
    return t;
}

}  // namespace zr
