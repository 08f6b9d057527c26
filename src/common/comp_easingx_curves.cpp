/*
 * Computes the easing curves of the tween engine and finds them by name. Each shape is a function
 * on progress 0 to 1, which `scaled` turns into the (t, b, c, d) form. Most shapes come from the
 * platform's `ease`; the elastic ones and the in-out back are worked out here. `curve_named`
 * returns the entry of `kCurves` at the index where the name stands in `kNames`, so both tables
 * must keep the same order.
 */
#include "common/comp_easingx_curves.hpp"

#include "platform/anim/ease.hpp"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace zr::easingx {
namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158f;
constexpr float kInOutOvershoot = kOvershoot * 1.525f;

// Elastic curves on progress 0..1 with the period given as a share of the whole time; the amplitude is the
// whole change, so the phase shift is a quarter period.
float in_elastic(float p, float period)
{
    // The ends are returned outright because the formula does not quite reach them: with period
    // 0.3 it gives about -0.0005 at p = 0.
    if (p <= 0 || p >= 1) return p <= 0 ? 0 : 1;
    const float s = period / 4, u = p - 1;
    return -(std::pow(2.0f, 10 * u) * std::sin((u - s) * kTwoPi / period));
}

float out_elastic(float p, float period)
{
    if (p <= 0 || p >= 1) return p <= 0 ? 0 : 1;
    const float s = period / 4;
    // The shift makes the sine -1 at p = 0, so the curve leaves from 0 without a jump. At p = 1
    // with period 0.6 the formula would give about 1.0005, hence the early return above.
    return std::pow(2.0f, -10 * p) * std::sin((p - s) * kTwoPi / period) + 1;
}

// Both halves measure the sine's phase on the whole time, so the period is a share of the whole time too.
float in_out_elastic(float p)
{
    constexpr float period = 0.45f, s = period / 4;
    if (p <= 0 || p >= 1) return p <= 0 ? 0 : 1;
    // `u` runs from -1 to 1 and the halves meet at 0. There the wave is -1 and both formulas come
    // to 0.5, so the join is smooth to the eye of the caller.
    const float u = 2 * p - 1;
    const float wave = std::sin((u - s) * kTwoPi / period);
    if (u < 0) return -0.5f * std::pow(2.0f, 10 * u) * wave;
    return 0.5f * std::pow(2.0f, -10 * u) * wave + 1;
}

float in_out_back(float p)
{
    constexpr float s = kInOutOvershoot;
    // At p = 0.25, `u` is 0.5 and the result about -0.1, a dip below the start. At p = 0.75, `u`
    // becomes -0.5 and the result about 1.1, the matching overshoot past the end.
    float u = 2 * p;
    if (u < 1) return 0.5f * (u * u * ((s + 1) * u - s));
    u -= 2;
    return 0.5f * (u * u * ((s + 1) * u + s) + 2);
}

float in_elastic_curve(float p)
{
    return in_elastic(p, 0.3f);
}
float out_elastic_curve(float p)
{
    return out_elastic(p, 0.6f);
}

template <Ease E> float platform(float p)
{
    return ease(E, p);
}

// Turns a curve on progress 0..1 into one of (t, b, c, d), with exact end points.
template <float (*F)(float)> float scaled(float t, float b, float c, float d)
{
    // Tested first, so a duration of zero gives the end value even at t = 0 and the division below
    // never sees zero.
    if (d <= 0 || t >= d) return b + c;
    if (t <= 0) return b;
    return b + c * F(t / d);
}

// The bounce names start with the out form, unlike the other families; `kCurves` follows the same
// order.
constexpr std::array<std::string_view, 31> kNames{
    "linear",    "inQuad",    "outQuad",    "inOutQuad",    "inCubic",   "outCubic",   "inOutCubic",
    "inQuart",   "outQuart",  "inOutQuart", "inQuint",      "outQuint",  "inOutQuint", "inExpo",
    "outExpo",   "inOutExpo", "inSine",     "outSine",      "inOutSine", "inCirc",     "outCirc",
    "inOutCirc", "inElastic", "outElastic", "inOutElastic", "inBack",    "outBack",    "inOutBack",
    "outBounce", "inBounce",  "inOutBounce"};

constexpr std::array<Curve, 31> kCurves{&scaled<&platform<Ease::linear>>,
                                        &scaled<&platform<Ease::in_quad>>,
                                        &scaled<&platform<Ease::out_quad>>,
                                        &scaled<&platform<Ease::in_out_quad>>,
                                        &scaled<&platform<Ease::in_cubic>>,
                                        &scaled<&platform<Ease::out_cubic>>,
                                        &scaled<&platform<Ease::in_out_cubic>>,
                                        &scaled<&platform<Ease::in_quart>>,
                                        &scaled<&platform<Ease::out_quart>>,
                                        &scaled<&platform<Ease::in_out_quart>>,
                                        &scaled<&platform<Ease::in_quint>>,
                                        &scaled<&platform<Ease::out_quint>>,
                                        &scaled<&platform<Ease::in_out_quint>>,
                                        &scaled<&platform<Ease::in_expo>>,
                                        &scaled<&platform<Ease::out_expo>>,
                                        &scaled<&platform<Ease::in_out_expo>>,
                                        &scaled<&platform<Ease::in_sine>>,
                                        &scaled<&platform<Ease::out_sine>>,
                                        &scaled<&platform<Ease::in_out_sine>>,
                                        &scaled<&platform<Ease::in_circ>>,
                                        &scaled<&platform<Ease::out_circ>>,
                                        &scaled<&platform<Ease::in_out_circ>>,
                                        &scaled<&in_elastic_curve>,
                                        &scaled<&out_elastic_curve>,
                                        &scaled<&in_out_elastic>,
                                        &scaled<&platform<Ease::in_back>>,
                                        &scaled<&platform<Ease::out_back>>,
                                        &scaled<&in_out_back>,
                                        &scaled<&platform<Ease::out_bounce>>,
                                        &scaled<&platform<Ease::in_bounce>>,
                                        &scaled<&platform<Ease::in_out_bounce>>};

}  // namespace

// The match is exact and case-sensitive, so "outquad" falls through to the linear curve at index
// 0.
Curve curve_named(std::string_view name)
{
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return kCurves[i];
    }
    return kCurves[0];
}

std::span<const std::string_view> curve_names()
{
    return kNames;
}

}  // namespace zr::easingx
