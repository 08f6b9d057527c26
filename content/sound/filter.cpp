/*
 * Colours sound by passing samples one by one through recursive filters whose output depends on
 * what came before. OnePole and Biquad hold that memory, while one_pole and filter each build a
 * fresh one, run a whole buffer through it in place and drop it. The swept filter also retunes its
 * Biquad along the way, and band_noise sends white noise through that to make new sound.
 */
#include "sound/filter.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zr::sound {

namespace {
constexpr std::size_t kSweepStep = 16;  // frames between retunings of a swept filter

// Holds a cutoff between 10 Hz and 0.45 of the sample rate, short of the half where the formulas
// break down; a request for 8 Hz runs at 10.
double safe_hz(double hz)
{
    return std::clamp(hz, 10.0, kRate * 0.45);
}
}  // namespace

OnePole::OnePole(Pass pass, double hz) : pass_(pass)
{
    a_ = std::exp(-2.0 * std::numbers::pi * safe_hz(hz) / kRate);
}

float OnePole::process(float x)
{
    // The state is the low-passed signal; the high pass is whatever that smoothing leaves out.
    state_ = (1.0 - a_) * x + a_ * state_;
    return static_cast<float>(pass_ == Pass::high ? x - state_ : state_);
}

Biquad::Biquad(Pass pass, double hz, double q)
{
    tune(pass, hz, q);
}

void Biquad::tune(Pass pass, double hz, double q)
{
    const double w = 2.0 * std::numbers::pi * safe_hz(hz) / kRate;
    const double cw = std::cos(w);
    // The floor on q keeps a zero from dividing here.
    const double alpha = std::sin(w) / (2.0 * std::max(q, 0.05));
    const double a0 = 1.0 + alpha;
    double b0 = 0, b1 = 0, b2 = 0;
    switch (pass) {
    case Pass::low:
        b0 = (1.0 - cw) / 2.0;
        b1 = 1.0 - cw;
        b2 = b0;
        break;
    case Pass::high:
        b0 = (1.0 + cw) / 2.0;
        b1 = -(1.0 + cw);
        b2 = b0;
        break;
    case Pass::band:  // peak gain of 1 at the centre, whatever the q
        b0 = alpha;
        b1 = 0.0;
        b2 = -alpha;
        break;
    }
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = -2.0 * cw / a0;
    a2_ = (1.0 - alpha) / a0;
}

float Biquad::process(float x)
{
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
}

void one_pole(Samples& samples, Pass pass, double hz)
{
    OnePole f(pass, hz);
    for (float& s : samples) s = f.process(s);
}

void filter(Samples& samples, Pass pass, double hz, double q)
{
    Biquad f(pass, hz, q);
    for (float& s : samples) s = f.process(s);
}

void filter(Samples& samples, Pass pass, Sweep hz, double q)
{
    if (samples.empty()) return;
    Biquad f(pass, hz.at(0.0), q);
    // At least 1, so a one-sample sound does not compute 0/0.
    const double last = static_cast<double>(std::max<std::size_t>(samples.size() - 1, 1));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (i % kSweepStep == 0) f.tune(pass, hz.at(static_cast<double>(i) / last), q);
        samples[i] = f.process(samples[i]);
    }
}

Samples band_noise(double seconds_long, Sweep hz, double q, std::uint32_t seed)
{
    Samples out(frames(seconds_long));
    Noise noise(seed);
    for (float& s : out) s = noise.next();
    filter(out, Pass::band, hz, q);
    return out;
}

}  // namespace zr::sound
