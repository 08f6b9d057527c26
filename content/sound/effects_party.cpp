// Celebration sounds: applause, stars, fireworks and the end-of-game fanfare.
#include "sound/effects.hpp"
#include "sound/filter.hpp"
#include "sound/finish.hpp"
#include "sound/instrument.hpp"
#include "sound/mix.hpp"
#include "sound/strokes.hpp"

#include <array>
#include <cmath>

namespace zr::sound::effects {

namespace {
constexpr double kFadeShare = 0.3;  // a long sound lets its last third die away rather than stop

// Single hand claps scattered in time: a lively edge on top of the crowd.
Samples claps(double seconds_long, double per_second, std::uint32_t seed)
{
    Samples out(frames(seconds_long), 0.0f);
    Noise scatter(seed);
    double at = 0.0;
    std::uint32_t n = 0;
    while (at < seconds_long) {
        Samples clap = band_noise(0.03, {scatter.uniform(900.0, 1600.0), 700.0}, 1.8, seed * 977 + ++n);
        shape(clap, Envelope::strike(0.0008, 0.03));
        mix_at(out, clap, at, scatter.uniform(0.4, 1.0));
        at += scatter.uniform(0.3, 1.7) / per_second;
    }
    out.resize(frames(seconds_long));
    return out;
}

Samples from_bank(const Part& part, double seconds_long)
{
    return play(part, seconds_long, 1);
}
}  // namespace

Samples applause(double seconds_long, std::uint32_t seed)
{
    const int key = 60 + static_cast<int>(seed % 3);
    Samples out = from_bank({.program = programs::kApplause, .notes = {{0.0, seconds_long, key, 110}}},
                            seconds_long + 0.2);
    // The bank's crowd swells in; start where it is already clapping, so the cheer answers at once.
    trim_leading_silence(out, 1, -24.0);
    mix_at(out, claps(seconds_long, 14.0, seed), 0.0, 0.12);
    settle(out, seconds_long, seconds_long * kFadeShare);
    return finish(out);
}

Samples laughter()
{
    Samples out = from_bank({.program = programs::kLaughter, .notes = {{0.0, 1.8, 60, 100}}}, 2.0);
    trim_leading_silence(out);
    settle(out, 1.8, 0.4);
    return finish(out);
}

Samples chime()
{
    Samples out = bell(880.0, 1.8);
    mix_at(out, bell(1318.5, 1.2), 0.0, 0.25);
    reverb(out, rooms::kHall, 1, 0.5);
    return finish(out);
}

Samples sparkle()
{
    Samples out;
    Noise scatter(81);
    for (int i = 0; i < 14; ++i) {
        const double at = 0.035 * i + scatter.uniform(0.0, 0.02);
        mix_at(out, ping(scatter.uniform(2200.0, 5200.0), 0.3), at, 0.9 - i * 0.05);
    }
    reverb(out, rooms::kOpenSky, 1, 0.5);
    return finish(out);
}

Samples star()
{
    // G major climbing to the top: the sound of reaching something. The celesta carries the pitch, the
    // glockenspiel the glitter.
    constexpr std::array kRun{79, 83, 86, 91};
    Part glock{.program = programs::kGlockenspiel, .volume = 0.8};
    Part celesta{.program = programs::kCelesta, .volume = 0.9};
    for (std::size_t i = 0; i < kRun.size(); ++i) {
        const Note note{.start = 0.065 * static_cast<double>(i),
                        .length = 0.4,
                        .key = kRun[i],
                        .velocity = 90 + 8 * static_cast<int>(i)};
        glock.notes.push_back(note);
        celesta.notes.push_back(note);
    }
    const std::array parts{glock, celesta};
    Samples out = play(parts, 1.3, 1);
    trim_leading_silence(out);
    Noise scatter(82);
    for (int i = 0; i < 8; ++i)
        mix_at(out, ping(scatter.uniform(3000.0, 6000.0), 0.25), 0.2 + 0.05 * i, 0.12);
    reverb(out, rooms::kHall, 1, 0.3);
    settle(out, 1.3, 0.4);
    return finish(out);
}

Samples firework()
{
    // A soft launch pop, a round bloom, then sparks crackling and fading as they fall.
    Samples out = burst(0.16, {3500.0, 400.0}, 91);
    mix_at(out, thump(90.0, 0.2), 0.0, 0.7);
    Noise scatter(92);
    double at = 0.12;
    for (std::uint32_t i = 0; at < 1.3; ++i) {
        const double fall = 1.0 - at / 1.4;
        mix_at(out, grain(scatter.uniform(2000.0, 5000.0), scatter.uniform(0.006, 0.014), 100 + i), at,
               0.35 * fall * scatter.uniform(0.4, 1.0));
        at += scatter.uniform(0.008, 0.05) / std::max(fall, 0.2);
    }
    reverb(out, rooms::kOpenSky, 1, 0.4);
    settle(out, 1.6, 0.4);
    return finish(out);
}

Samples ending()
{
    // C major: a rising arpeggio on the glockenspiel into a held chord, with a bass and a triangle ting.
    constexpr double kStep = 0.15;
    Part melody{.program = programs::kGlockenspiel, .volume = 0.85};
    constexpr std::array kUp{67, 72, 76, 79};
    for (std::size_t i = 0; i < kUp.size(); ++i)
        melody.notes.push_back({.start = kStep * static_cast<double>(i), .length = kStep, .key = kUp[i]});
    melody.notes.push_back({.start = 4 * kStep, .length = 1.0, .key = 84, .velocity = 105});
    Part chord{.program = programs::kMarimba, .volume = 0.7};
    for (int key : {60, 64, 67, 72}) chord.notes.push_back({.start = 4 * kStep, .length = 1.0, .key = key});
    for (std::size_t i = 0; i < kUp.size(); ++i)
        chord.notes.push_back(
            {.start = kStep * static_cast<double>(i), .length = kStep, .key = kUp[i] - 12, .velocity = 60});
    Part bass{.program = programs::kPizzicato,
              .notes = {{0.0, 0.2, 48, 90}, {2 * kStep, 0.2, 43, 85}, {4 * kStep, 0.6, 48, 100}},
              .volume = 0.8};
    Part kit{.program = programs::kDrums,
             .notes = {{0.0, 0.1, drums::kShaker, 60},
                       {kStep, 0.1, drums::kShaker, 50},
                       {2 * kStep, 0.1, drums::kShaker, 60},
                       {3 * kStep, 0.1, drums::kShaker, 50},
                       {4 * kStep, 0.5, drums::kTriangle, 80}},
             .volume = 0.6};
    const std::array parts{melody, chord, bass, kit};
    Samples out = play(parts, 2.4, 1);
    trim_leading_silence(out);
    reverb(out, rooms::kHall);
    settle(out, 2.2, 0.6);
    return finish(out);
}

}  // namespace zr::sound::effects
