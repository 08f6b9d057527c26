// Touch, interface and puzzle sounds: short, soft and quick to start, since they answer a finger. A miss
// is never a punishment.
#include "sound/effects.hpp"
#include "sound/filter.hpp"
#include "sound/finish.hpp"
#include "sound/mix.hpp"
#include "sound/strokes.hpp"

#include <array>

namespace zr::sound::effects {

namespace {
constexpr double kA4 = 440.0;
constexpr double kF4 = 349.23;
constexpr double kC6 = 1046.5;
constexpr double kG6 = 1568.0;
constexpr double kE6 = 1318.5;

// A rounded "boop": a soft sine with a hint of its octave, sagging a little at the end like a sigh.
Samples boop(double hz, double seconds_long, double sag)
{
    const Envelope envelope(
        {{0.0, 0.0}, {0.012, 1.0}, {seconds_long * 0.5, 0.75}, {seconds_long, 0.0, Curve::exponential}});
    Samples out =
        render({.wave = Wave::sine, .pitch = {hz, hz * sag}, .seconds = seconds_long, .envelope = envelope});
    mix_at(out,
           render({.wave = Wave::sine,
                   .pitch = {hz * 2.0, hz * 2.0 * sag},
                   .seconds = seconds_long,
                   .envelope = envelope}),
           0.0, 0.12);
    return out;
}

// A clear two-tone bell for good news.
Samples bright(double hz, double seconds_long)
{
    Samples out = fm(hz, 3.5, 1.2, seconds_long, Envelope::strike(0.001, seconds_long));
    mix_at(out, ping(hz * 2.0, seconds_long * 0.5), 0.0, 0.2);
    return out;
}
// A breath of band-passed noise whose centre follows `hz`, rising in and dying away.
Samples air(double seconds_long, Sweep hz, double q, double peak_at, std::uint32_t seed)
{
    Samples out = band_noise(seconds_long, hz, q, seed);
    shape(out, Envelope({{0.0, 0.0},
                         {0.004, 0.25},
                         {seconds_long * peak_at, 1.0},
                         {seconds_long, 0.0, Curve::exponential}}));
    return out;
}
}  // namespace

Samples click()
{
    Samples out = knock(2300.0, 0.025);
    mix_at(out, grain(5200.0, 0.006, 3), 0.0, 0.4);
    one_pole(out, Pass::low, 7000.0);
    return finish(out);
}

Samples wood_click()
{
    Samples out = knock(1150.0, 0.07);
    mix_at(out, knock(1720.0, 0.04), 0.0, 0.35);
    return finish(out);
}

Samples button()
{
    Samples out = glide({320.0, 720.0}, 0.11, 0.002, 0.15);
    mix_at(out, knock(1900.0, 0.02), 0.0, 0.25);
    one_pole(out, Pass::low, 5000.0);
    return finish(out);
}

Samples pop()
{
    Samples out = glide({900.0, 260.0}, 0.07, 0.001, 0.0);
    mix_at(out, burst(0.02, {4000.0, 900.0}, 11), 0.0, 0.6);
    return finish(out);
}

Samples bubble_pop()
{
    Samples out = bloop(520.0, 0.09);
    mix_at(out, grain(3800.0, 0.006, 5), 0.085, 0.25);
    mix_at(out, bloop(900.0, 0.05), 0.03, 0.3);
    return finish(out);
}

Samples balloon_pop()
{
    // A real burst is a crack of full-band noise; a falling low-pass and a rubbery flap keep it round.
    Samples out = burst(0.22, {5000.0, 500.0}, 21);
    mix_at(out, thump(140.0, 0.14), 0.0, 0.6);
    Samples flap = band_noise(0.16, {700.0, 300.0}, 2.0, 22);
    shape(flap, Envelope::strike(0.002, 0.16));
    mix_at(out, flap, 0.01, 0.5);
    return finish(out);
}

Samples swish()
{
    Samples out = air(0.28, {700.0, 3200.0}, 1.2, 0.55, 31);
    filter(out, Pass::high, 300.0);
    return finish(out);
}

Samples swipe()
{
    Samples out = air(0.18, {1400.0, 5200.0}, 1.4, 0.4, 32);
    return finish(out);
}

Samples slide()
{
    // Smooth friction: a mid band of noise drifting upward, with the slight grain of a surface.
    Samples out = air(0.42, {500.0, 1500.0}, 0.9, 0.35, 33);
    Samples grit = band_noise(0.42, {2500.0, 3500.0}, 2.0, 34);
    Tone ripple{.wave = Wave::triangle, .pitch = {28.0, 22.0}, .seconds = 0.42, .envelope = {}};
    const Samples wobble = render(ripple);
    for (std::size_t i = 0; i < grit.size(); ++i) grit[i] *= static_cast<float>(0.5 + 0.5 * wobble[i]);
    shape(grit, Envelope({{0.0, 0.0}, {0.05, 1.0}, {0.42, 0.0, Curve::exponential}}));
    mix_at(out, grit, 0.0, 0.25);
    return finish(out, {.fade_in = 0.001});
}

Samples appear()
{
    Samples out = air(0.3, {600.0, 3000.0}, 1.1, 0.7, 35);
    mix_at(out, glide({500.0, 1000.0}, 0.26, 0.004, 0.2), 0.0, 0.35);
    mix_at(out, ping(2637.0, 0.3), 0.24, 0.25);
    return finish(out);
}

Samples circle_come()
{
    Tone rise{.wave = Wave::sine,
              .pitch = {330.0, 660.0},
              .seconds = 0.45,
              .envelope = Envelope({{0.0, 0.0}, {0.01, 1.0}, {0.3, 0.7}, {0.45, 0.0, Curve::exponential}}),
              .vibrato = {.rate = 9.0, .depth = 0.5, .delay = 0.05}};
    Samples out = render(rise);
    mix_at(out, glide({660.0, 1320.0}, 0.4, 0.01, 0.0), 0.02, 0.2);
    mix_at(out, ping(1760.0, 0.4), 0.32, 0.3);
    return finish(out);
}

Samples boing()
{
    Tone spring{.wave = Wave::sine,
                .pitch = {150.0, 330.0},
                .seconds = 0.6,
                .envelope = Envelope::strike(0.003, 0.6),
                .vibrato = {.rate = 14.0, .depth = 2.5}};
    Samples out = render(spring);
    Tone twang{.wave = Wave::triangle,
               .pitch = {300.0, 660.0},
               .seconds = 0.6,
               .envelope = Envelope::strike(0.003, 0.35),
               .vibrato = {.rate = 14.0, .depth = 2.5}};
    mix_at(out, render(twang), 0.0, 0.25);
    return finish(out);
}

Samples wrong()
{
    Samples out = boop(kA4, 0.17, 0.98);
    mix_at(out, boop(kF4, 0.3, 0.92), 0.19);
    one_pole(out, Pass::low, 2500.0);
    return finish(out);
}

Samples piece_place()
{
    Samples out = knock(900.0, 0.06);
    mix_at(out, thump(160.0, 0.08), 0.0, 0.4);
    mix_at(out, bright(kC6, 0.45), 0.05, 0.35);
    mix_at(out, bright(kG6, 0.55), 0.13, 0.3);
    reverb(out, rooms::kPlayroom, 1, 0.3);
    return finish(out);
}

Samples piece_back()
{
    Samples out = band_noise(0.36, {2200.0, 600.0}, 1.0, 41);
    shape(out, Envelope({{0.0, 0.0}, {0.004, 0.4}, {0.1, 1.0}, {0.36, 0.0, Curve::exponential}}));
    mix_at(out, glide({700.0, 420.0}, 0.32, 0.006, 0.15), 0.0, 0.35);
    mix_at(out, knock(700.0, 0.04), 0.3, 0.35);
    return finish(out);
}

Samples crumble()
{
    // A dry crack, then small pieces clinking as they scatter and settle: sparser and quieter over time.
    Samples out = burst(0.05, {6000.0, 1500.0}, 51);
    mix_at(out, thump(120.0, 0.1), 0.0, 0.5);
    Noise scatter(52);
    double at = 0.02;
    for (int i = 0; i < 9; ++i) {
        const double hz = scatter.uniform(1400.0, 3800.0);
        const double level = 0.55 * (1.0 - i / 11.0);
        mix_at(out, ping(hz, scatter.uniform(0.04, 0.09)), at, level);
        mix_at(out, grain(hz * 1.7, 0.004, 60 + i), at, level * 0.6);
        at += scatter.uniform(0.02, 0.05) * (1.0 + i * 0.15);
    }
    reverb(out, rooms::kSnug, 1, 0.2);
    return finish(out);
}

Samples cover_open()
{
    // A lid lifts with a short rising breath and a little suction pop; then a glint from inside.
    Samples out = band_noise(0.2, {400.0, 2200.0}, 1.2, 71);
    shape(out, Envelope({{0.0, 0.0}, {0.004, 0.3}, {0.15, 1.0}, {0.2, 0.0, Curve::exponential}}));
    mix_at(out, bloop(380.0, 0.07), 0.16, 0.9);
    constexpr std::array kGlint{kC6, kE6, kG6};
    for (std::size_t i = 0; i < kGlint.size(); ++i)
        mix_at(out, ping(kGlint[i] * 2.0, 0.4), 0.22 + 0.06 * static_cast<double>(i), 0.22);
    reverb(out, rooms::kPlayroom, 1, 0.3);
    return finish(out);
}

}  // namespace zr::sound::effects
