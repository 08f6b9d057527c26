#pragma once

#include "sound/synth.hpp"

// Filters that shape the colour of a sound: a one-pole smoother and the usual biquads, fixed or swept.
namespace zr::sound {

enum class Pass { low, high, band };

// The gentlest filter: 6 dB per octave, for taking the edge off noise or removing rumble.
class OnePole {
public:
    OnePole(Pass pass, double hz);
    float process(float x);

private:
    Pass pass_;
    double a_ = 0.0;
    double state_ = 0.0;
};

// A second-order filter (12 dB per octave); `q` sets its resonance, or a band-pass's narrowness.
class Biquad {
public:
    Biquad(Pass pass, double hz, double q = 0.707);
    void tune(Pass pass, double hz, double q);  // keeps the state, so a sweep stays smooth
    float process(float x);

private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

void one_pole(Samples& samples, Pass pass, double hz);
void filter(Samples& samples, Pass pass, double hz, double q = 0.707);
// A filter whose cutoff glides over the length of the sound (a swoosh is a swept band-pass on noise).
void filter(Samples& samples, Pass pass, Sweep hz, double q = 0.707);

// Shaped noise: white noise through a swept band-pass, the basic matter of swishes, splashes and wind.
Samples band_noise(double seconds, Sweep hz, double q, std::uint32_t seed);

}  // namespace zr::sound
