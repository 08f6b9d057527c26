// The washing game's sounds: the tools' loops while they are held (a breezy gust, squishy scrubbing,
// steady rain, the sun's warm shimmer), a leaf letting go, soap bubbles, drops sizzling into steam, and a
// tool popping in and out. The three loops that the game names as wave files are written as such.
#include "bake/recipe.hpp"
#include "sound/effects.hpp"
#include "sound/filter.hpp"
#include "sound/finish.hpp"
#include "sound/mix.hpp"
#include "sound/strokes.hpp"
#include "sound/synth.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

namespace zr::sound {
namespace {

constexpr const char* kFolder = "Assets/Ziroza/Games/Cleaning/Sounds/";
constexpr double kLoopSeconds = 3.0, kLoopOverlap = 0.4;

// 16-bit mono PCM in a RIFF wave file.
std::string wave_file(const Samples& samples)
{
    std::string bytes;
    auto put = [&](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    const auto data = static_cast<std::uint32_t>(samples.size() * 2);
    bytes += "RIFF";
    put(36 + data, 4);
    bytes += "WAVEfmt ";
    put(16, 4), put(1, 2), put(1, 2), put(kRate, 4), put(kRate * 2, 4), put(2, 2), put(16, 2);
    bytes += "data";
    put(data, 4);
    for (const float s : samples) {
        const auto value = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        put(static_cast<std::uint16_t>(value), 2);
    }
    return bytes;
}

// A loop: the ends joined so that it plays round without a seam, at the effects' loudness.
Samples looped(Samples samples)
{
    remove_dc(samples);
    join_ends(samples, kLoopOverlap);
    normalise(samples);
    return samples;
}

// Noise through a band that wanders, for air and water; `wander` is how many octaves it swings.
Samples moving_noise(double length, double centre, double q, double wander, double rate, std::uint32_t seed)
{
    Samples out(frames(length));
    Noise noise(seed);
    Biquad band(Pass::band, centre, q);
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (i % 32 == 0) {
            const double t = seconds(i);
            const double swing = std::sin(2 * std::numbers::pi * rate * t) +
                                 0.4 * std::sin(2 * std::numbers::pi * rate * 2.7 * t + 1.3);
            band.tune(Pass::band, centre * std::exp2(wander * swing), q);
        }
        out[i] = band.process(noise.next());
    }
    return out;
}

// A breeze that rises and falls twice in each round.
Samples wind_loop()
{
    Samples out = moving_noise(kLoopSeconds + kLoopOverlap, 520.0, 1.4, 0.5, 1 / (kLoopSeconds / 2), 211);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = seconds(i);
        out[i] *= static_cast<float>(0.7 + 0.3 * std::sin(2 * std::numbers::pi * t / (kLoopSeconds / 2)));
    }
    return looped(out);
}

// Wet scrubbing: a squish on each stroke, back and forth, over a bed of small pops.
Samples sponge_loop()
{
    constexpr double kStroke = 0.3, kRound = 1.2;
    Samples out(frames(kRound + kLoopOverlap));
    for (int i = 0; i * kStroke < kRound + kLoopOverlap; ++i) {
        Samples squish = band_noise(0.24, {i % 2 ? 1500.0 : 1100.0, i % 2 ? 900.0 : 1400.0}, 1.2,
                                    300u + static_cast<std::uint32_t>(i));
        shape(squish, Envelope({{0, 0}, {0.05, 1}, {0.16, 0.6}, {0.24, 0}}));
        mix_at(out, squish, i * kStroke, 0.8);
    }
    Noise scatter(321);
    for (double at = 0.0; at < kRound; at += scatter.uniform(0.04, 0.12))
        mix_at(out, bloop(scatter.uniform(900.0, 2200.0), 0.03), at, scatter.uniform(0.1, 0.3));
    out.resize(frames(kRound + kLoopOverlap));
    return looped(out);
}

// Steady rain: a soft hiss with drops pattering through it.
Samples rain_loop()
{
    Samples out = moving_noise(kLoopSeconds + kLoopOverlap, 2400.0, 0.5, 0.15, 0.5, 401);
    scale(out, 0.5);
    Noise scatter(402);
    for (double at = 0.0; at < kLoopSeconds + kLoopOverlap - 0.05; at += scatter.uniform(0.01, 0.05))
        mix_at(out, bloop(scatter.uniform(1400.0, 3200.0), scatter.uniform(0.015, 0.03)), at,
               scatter.uniform(0.1, 0.35));
    out.resize(frames(kLoopSeconds + kLoopOverlap));
    return looped(out);
}

// The sun's warmth: a soft major chord that swells and glints.
Samples sun_loop()
{
    const double length = kLoopSeconds + kLoopOverlap;
    Samples out(frames(length));
    for (const double hz : {392.0, 493.9, 587.3, 784.0}) {
        Samples note = render({.wave = Wave::sine,
                               .pitch = {hz, hz},
                               .seconds = length,
                               .envelope = Envelope({{0, 1}, {length, 1}}),
                               .vibrato = {.rate = 4.5, .depth = 0.08}});
        mix_at(out, note, 0.0, 0.22);
    }
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] *=
            static_cast<float>(0.75 + 0.25 * std::sin(2 * std::numbers::pi * seconds(i) / kLoopSeconds));
    Noise scatter(431);
    for (double at = 0.1; at < kLoopSeconds; at += scatter.uniform(0.3, 0.6))
        mix_at(out, ping(scatter.uniform(1800.0, 2600.0), 0.3), at, 0.12);
    out.resize(frames(length));
    return looped(out);
}

// A leaf letting go: a papery rustle and a little lift.
Samples leaf_detach()
{
    Samples out = band_noise(0.28, {3000.0, 5200.0}, 0.8, 501);
    shape(out, Envelope({{0, 0}, {0.02, 1}, {0.1, 0.5}, {0.28, 0}}));
    mix_at(out, glide({700.0, 1300.0}, 0.18), 0.04, 0.25);
    return finish(out);
}

// Water touching the sun's warmth: a short hiss that fades to steam.
Samples sizzle(std::uint32_t seed, double length)
{
    Samples out = band_noise(length, {6000.0, 3500.0}, 0.6, seed);
    Noise crackle(seed + 1);
    for (std::size_t i = 0; i < out.size(); ++i)
        if (i % 200 == 0 && crackle.uniform(0, 1) < 0.3) out[i] *= 2.5f;
    shape(out, Envelope({{0, 0}, {0.01, 1}, {length * 0.3, 0.5}, {length, 0, Curve::exponential}}));
    return finish(out);
}

// The tool going: a falling whoosh that ends in a soft pop.
Samples vanish()
{
    Samples out = glide({1200.0, 300.0}, 0.3, 0.01, 0.3);
    Samples air = band_noise(0.3, {2400.0, 700.0}, 0.9, 601);
    shape(air, Envelope({{0, 0}, {0.05, 1}, {0.3, 0}}));
    mix_at(out, air, 0.0, 0.6);
    mix_at(out, effects::pop(), 0.26, 0.7);
    return finish(out);
}

void add_washing_sounds(bake::Registry& registry)
{
    auto mp3 = [&](const std::string& name, std::function<Samples()> make, bool loops = false) {
        registry.add(
            bake::SoundRecipe{.path = kFolder + name + ".mp3", .samples = std::move(make), .loops = loops});
    };
    auto wav = [&](const std::string& name, Samples (*make)()) {
        registry.add(
            bake::FileRecipe{.path = kFolder + name + ".wav", .bytes = [make] { return wave_file(make()); }});
    };
    mp3("appear", effects::appear);
    mp3("vanish", vanish);
    mp3("leaf-detach", leaf_detach);
    mp3("sponge-loop", sponge_loop, true);
    mp3("bubble-pop", effects::bubble_pop);
    mp3("water_fire1", [] { return sizzle(701, 0.45); });
    mp3("water_fire2", [] { return sizzle(711, 0.6); });
    wav("wind", wind_loop);
    wav("rain", rain_loop);
    wav("sun", sun_loop);
}

const bake::Recipes washing_sounds(add_washing_sounds);

}  // namespace
}  // namespace zr::sound
