/*
 * Builds short mono sounds in two ways. Knocks, bells and pings scale a table of decay ratios and
 * hand it to `strike`, which sums ringing partials; the rest shape a single sine or a stretch of
 * noise with an envelope. Where two layers are needed, the second is made separately and mixed in
 * at the start. Noise takes its seed from the caller.
 */
#include "sound/strokes.hpp"

#include "sound/filter.hpp"
#include "sound/mix.hpp"

#include <algorithm>
#include <array>

namespace zr::sound {

namespace {
// Modes of a small wooden block, relative to its lowest.
constexpr std::array kWoodModes{Partial{1.0, 1.0, 1.0}, Partial{2.57, 0.45, 0.55}, Partial{4.12, 0.2, 0.3}};
// A church-bell spectrum with its famous minor-third hum, tamed for small ears.
constexpr std::array kBellModes{Partial{0.56, 0.5, 1.0},  Partial{0.92, 0.4, 0.8}, Partial{1.0, 1.0, 0.7},
                                Partial{1.19, 0.35, 0.5}, Partial{1.71, 0.3, 0.4}, Partial{2.0, 0.3, 0.35},
                                Partial{2.74, 0.2, 0.25}, Partial{3.0, 0.15, 0.2}, Partial{4.07, 0.1, 0.15}};
constexpr std::array kPingModes{Partial{1.0, 1.0, 1.0}, Partial{2.76, 0.3, 0.45}, Partial{5.4, 0.12, 0.25}};

// The tables are shared constants with relative decays, so a copy is scaled to real seconds: with
// a factor of 0.72, a decay of 0.5 becomes 0.36 s.
std::vector<Partial> scaled(std::span<const Partial> modes, double decay)
{
    std::vector<Partial> out(modes.begin(), modes.end());
    for (Partial& p : out) p.decay *= decay;
    return out;
}
}  // namespace

Samples knock(double hz, double decay)
{
    // Rendering runs 1.6 times the decay, so the longest mode has fallen about 96 dB when the
    // samples stop and the cut makes no click.
    Samples body = strike(hz, scaled(kWoodModes, decay), decay * 1.6, 0.0012);
    // The first millisecond of contact: a dry tick that makes it wood rather than a marimba.
    Samples contact = grain(hz * 3.0, 0.004, 7);
    mix_at(body, contact, 0.0, 0.35);
    return body;
}

// The slowest partial drops 60 dB in 0.6 of the length, 0.72 s of a 1.2 s bell, which leaves the
// rest for it to fade before the cut.
Samples bell(double hz, double seconds_long)
{
    return strike(hz, scaled(kBellModes, seconds_long * 0.6), seconds_long, 0.001);
}

Samples ping(double hz, double seconds_long)
{
    return strike(hz, scaled(kPingModes, seconds_long * 0.7), seconds_long, 0.0008);
}

Samples bloop(double hz, double seconds_long)
{
    // The pitch of a real bubble rises as it surfaces; a rising chirp reads as "bubble" at once.
    Tone tone{.wave = Wave::sine,
              .pitch = {hz, hz * 2.2},
              .seconds = seconds_long,
              .envelope = Envelope::strike(0.003, seconds_long)};
    return render(tone);
}

// The low-pass follows `cutoff` from start to end, so the sound darkens only if the caller's sweep
// falls.
Samples burst(double seconds_long, Sweep cutoff, std::uint32_t seed)
{
    Tone noise{.wave = Wave::noise,
               .seconds = seconds_long,
               .envelope = Envelope::strike(0.0008, seconds_long),
               .seed = seed};
    Samples out = render(noise);
    filter(out, Pass::low, cutoff, 0.8);
    return out;
}

// Both ends of the band sweep are `hz`, so the colour stays put.
Samples grain(double hz, double seconds_long, std::uint32_t seed)
{
    Samples out = band_noise(seconds_long, {hz, hz}, 1.5, seed);
    // The attack is at most 1 ms and shrinks with very short grains, 0.6 ms for a 2 ms one, so
    // that there is still time to die away.
    shape(out, Envelope::strike(std::min(0.001, seconds_long * 0.3), seconds_long));
    return out;
}

// The pitch sinks to 55% as it fades, from 110 Hz to 60.5 Hz by default.
Samples thump(double hz, double seconds_long)
{
    Tone tone{.wave = Wave::sine,
              .pitch = {hz, hz * 0.55},
              .seconds = seconds_long,
              .envelope = Envelope::strike(0.002, seconds_long)};
    return render(tone);
}

// Keep `attack` below 0.6 of the length: the envelope sorts its points by time, so a longer attack
// would put the 0.8 level before the peak.
Samples glide(Sweep hz, double seconds_long, double attack, double overtone)
{
    const Envelope envelope(
        {{0.0, 0.0}, {attack, 1.0}, {seconds_long * 0.6, 0.8}, {seconds_long, 0.0, Curve::exponential}});
    Samples out = render({.wave = Wave::sine, .pitch = hz, .seconds = seconds_long, .envelope = envelope});
    if (overtone > 0.0) {
        // Doubling both ends and keeping the curve holds this layer exactly an octave above
        // throughout the glide.
        Sweep octave{hz.from * 2.0, hz.to * 2.0, hz.curve};
        mix_at(out,
               render({.wave = Wave::sine, .pitch = octave, .seconds = seconds_long, .envelope = envelope}),
               0.0, overtone);
    }
    return out;
}

}  // namespace zr::sound
