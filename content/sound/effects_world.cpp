// Sounds of the ponies and their world: hooves, a neigh, eating, water and wind.
#include "sound/effects.hpp"
#include "sound/filter.hpp"
#include "sound/finish.hpp"
#include "sound/instrument.hpp"
#include "sound/mix.hpp"
#include "sound/strokes.hpp"

#include <array>
#include <cmath>
#include <numbers>

namespace zr::sound::effects {

namespace {
constexpr double kTrotBeat = 0.19;  // seconds between hoof falls of a pony's trot

// One hoof on hard ground: a hollow clop with a little grit.
Samples clop(double hz, std::uint32_t seed)
{
    Samples out = knock(hz, 0.1);
    mix_at(out, knock(hz * 1.5, 0.05), 0.0, 0.4);
    mix_at(out, thump(hz * 0.2, 0.08), 0.0, 0.5);
    mix_at(out, grain(2500.0, 0.012, seed), 0.001, 0.2);
    return out;
}
}  // namespace

Samples hooves(double seconds_long)
{
    Samples out;
    Noise scatter(111);
    for (int i = 0; i * kTrotBeat < seconds_long - 0.1; ++i) {
        const double hz = i % 2 == 0 ? 820.0 : 640.0;  // clip, clop
        mix_at(out, clop(hz * scatter.uniform(0.97, 1.03), 120 + i),
               i * kTrotBeat + scatter.uniform(0.0, 0.01), i % 2 == 0 ? 1.0 : 0.85);
    }
    settle(out, seconds_long, 0.08);
    return finish(out);
}

Samples gallop(double seconds_long)
{
    Samples out =
        play({.program = programs::kGallop, .notes = {{0.0, seconds_long, 60, 110}}}, seconds_long + 0.2);
    trim_leading_silence(out);
    settle(out, seconds_long, seconds_long * 0.25);
    return finish(out);
}

Samples whinny()
{
    // A voice-like buzz that rises, then trills down in little steps, through a horse's nasal formants.
    // Kept high, short and soft so it sounds like a small, happy pony.
    constexpr double kLength = 1.0;
    const Envelope loud(
        {{0.0, 0.0}, {0.03, 0.8}, {0.2, 1.0}, {0.7, 0.7}, {kLength, 0.0, Curve::exponential}});
    Samples voice(frames(kLength));
    double phase = 0.0;
    for (std::size_t i = 0; i < voice.size(); ++i) {
        const double t = seconds(i);
        const double contour =
            t < 0.18 ? 620.0 + 400.0 * t / 0.18 : 1020.0 - 480.0 * (t - 0.18) / (kLength - 0.18);
        const double trill = t < 0.18 ? 0.0 : 1.6 * std::sin(2.0 * std::numbers::pi * 11.0 * t);
        const double hz = contour * std::exp2(trill / 12.0);
        phase += hz / kRate;
        phase -= std::floor(phase);
        voice[i] = static_cast<float>((2.0 * phase - 1.0) * loud.at(t));
    }
    Samples nasal = voice;
    filter(voice, Pass::band, 1100.0, 2.5);
    filter(nasal, Pass::band, 2600.0, 3.0);
    mix_at(voice, nasal, 0.0, 0.6);
    Samples breath = band_noise(kLength, {1800.0, 1200.0}, 0.8, 131);
    shape(breath, loud);
    mix_at(voice, breath, 0.0, 0.08);
    one_pole(voice, Pass::low, 5000.0);
    return finish(voice);
}

Samples munch()
{
    // Each bite is a short burst of noise broken up by a fast random flutter: crunchy, with no lone spikes.
    Samples out;
    Noise flutter(141);
    for (int bite = 0; bite < 3; ++bite) {
        Samples crunch = band_noise(0.11, {2600.0, 1700.0}, 0.9, 150 + bite);
        OnePole smooth(Pass::low, 350.0);
        float level = 1.0f;
        for (std::size_t i = 0; i < crunch.size(); ++i) {
            if (i % 90 == 0) level = static_cast<float>(flutter.uniform(0.15, 1.0));
            crunch[i] *= smooth.process(level);
        }
        shape(crunch, Envelope::strike(0.002, 0.11));
        const double at = bite * 0.24;
        mix_at(out, crunch, at);
        mix_at(out, thump(150.0, 0.06), at, 0.4);
    }
    return finish(out);
}

Samples slurp()
{
    Samples out = band_noise(0.5, {300.0, 2400.0}, 4.0, 161);
    Tone gurgle{.wave = Wave::sine, .pitch = {18.0, 30.0}, .seconds = 0.5, .envelope = {}};
    const Samples wobble = render(gurgle);
    for (std::size_t i = 0; i < out.size(); ++i) out[i] *= static_cast<float>(0.6 + 0.4 * wobble[i]);
    shape(out, Envelope({{0.0, 0.0}, {0.006, 0.6}, {0.35, 1.0}, {0.5, 0.0, Curve::exponential}}));
    mix_at(out, bloop(500.0, 0.06), 0.42, 0.4);
    return finish(out);
}

Samples splash()
{
    Samples out = burst(0.6, {7000.0, 500.0}, 171);
    mix_at(out, thump(100.0, 0.12), 0.0, 0.5);
    Noise scatter(172);
    for (int i = 0; i < 7; ++i)
        mix_at(out, bloop(scatter.uniform(500.0, 1400.0), scatter.uniform(0.04, 0.08)),
               scatter.uniform(0.08, 0.5), 0.35);
    return finish(out);
}

Samples water(double seconds_long)
{
    Samples out = band_noise(seconds_long, {900.0, 900.0}, 0.6, 181);
    scale(out, 0.15);
    Noise scatter(182);
    for (double at = 0.0; at < seconds_long - 0.1; at += scatter.uniform(0.01, 0.06))
        mix_at(out, bloop(scatter.uniform(600.0, 2000.0), scatter.uniform(0.02, 0.05)), at,
               scatter.uniform(0.15, 0.5));
    settle(out, seconds_long, 0.3);
    return finish(out);
}

Samples bubbles(double seconds_long)
{
    Samples out =
        play({.program = programs::kBubbles, .notes = {{0.0, seconds_long, 60, 100}}}, seconds_long + 0.2);
    trim_leading_silence(out);
    settle(out, seconds_long, 0.3);
    return finish(out);
}

Samples wind(double seconds_long)
{
    // Noise whose band wanders slowly up and down, as gusts come and go.
    Samples out(frames(seconds_long));
    Noise noise(191);
    for (float& s : out) s = noise.next();
    Biquad band(Pass::band, 500.0, 1.5);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = seconds(i);
        if (i % 32 == 0) {
            const double gust =
                std::sin(2.0 * std::numbers::pi * 0.4 * t) + 0.5 * std::sin(2.0 * std::numbers::pi * 1.1 * t);
            band.tune(Pass::band, 500.0 * std::exp2(0.6 * gust), 1.5);
        }
        out[i] = band.process(out[i]);
    }
    shape(out,
          Envelope(
              {{0.0, 0.0}, {0.06, 1.0}, {seconds_long - 0.6, 1.0}, {seconds_long, 0.0, Curve::exponential}}));
    return finish(out);
}

}  // namespace zr::sound::effects
