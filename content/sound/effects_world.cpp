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
constexpr double kTrotStride = 0.36;  // seconds from one "clip-clop" of a pony's trot to the next
constexpr double kTrotPair = 0.12;    // seconds from the "clip" to its "clop"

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
    for (int i = 0;; ++i) {
        const bool clip = i % 2 == 0;
        const double at = (i / 2) * kTrotStride + (clip ? 0.0 : kTrotPair) + scatter.uniform(0.0, 0.008);
        if (at > seconds_long - 0.1) break;
        mix_at(out, clop((clip ? 820.0 : 640.0) * scatter.uniform(0.97, 1.03), 120 + i), at,
               clip ? 0.85 : 1.0);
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
    // A voice-like buzz that leaps up, then shakes its way down in quickening pulses ("hee-hee-hee"),
    // through a horse's nasal formants. Kept high, short and soft: a small, happy pony.
    constexpr double kLength = 1.1;
    constexpr double kLeap = 0.12;  // seconds of the opening rise
    const Envelope loud(
        {{0.0, 0.0}, {0.03, 0.7}, {kLeap, 1.0}, {0.75, 0.8}, {kLength, 0.0, Curve::exponential}});
    Samples voice(frames(kLength));
    double phase = 0.0, shake = 0.0;
    for (std::size_t i = 0; i < voice.size(); ++i) {
        const double t = seconds(i);
        const double fall = std::max(0.0, (t - kLeap) / (kLength - kLeap));  // 0..1 through the shaking
        const double contour = t < kLeap ? 650.0 + 450.0 * t / kLeap : 1100.0 - 560.0 * fall;
        shake += (12.0 - 4.0 * fall) / kRate;
        const double wave = std::sin(2.0 * std::numbers::pi * shake);
        const double depth = t < kLeap ? 0.0 : 1.0 + 2.0 * fall;  // semitones
        phase += contour * std::exp2(depth * wave / 12.0) / kRate;
        phase -= std::floor(phase);
        const double pulse = t < kLeap ? 1.0 : 0.6 + 0.4 * wave;
        voice[i] = static_cast<float>((2.0 * phase - 1.0) * loud.at(t) * pulse);
    }
    Samples nasal = voice;
    filter(voice, Pass::band, 1100.0, 2.0);
    filter(nasal, Pass::band, 2600.0, 3.0);
    mix_at(voice, nasal, 0.0, 0.5);
    Samples breath = band_noise(kLength, {1800.0, 900.0}, 0.8, 131);
    shape(breath, loud);
    mix_at(voice, breath, 0.0, 0.06);
    // A soft snort of breath to finish.
    Samples snort = burst(0.18, {1500.0, 400.0}, 132);
    mix_at(voice, snort, kLength - 0.2, 0.15);
    one_pole(voice, Pass::low, 4500.0);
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
