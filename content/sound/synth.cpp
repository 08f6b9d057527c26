/*
 * Turns descriptions of sounds into samples, one frame at a time. `render` reads a pitch sweep and
 * an envelope at each frame and accumulates phase, so its pitch may move freely; `strike` and `fm`
 * keep a fixed pitch and compute each sample directly from time. Randomness comes from a seeded
 * generator that `render` creates afresh for each call, so equal tones give equal samples.
 */
#include "sound/synth.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zr::sound {

namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kSilentLevel = 0.001;  // -60 dB: where an exponential segment starts or ends

// Expects `phase` in cycles, from 0 up to but not including 1. Saw and square come out with hard
// edges here, which `render` then softens; noise ignores the phase and draws the next random
// value.
double wave_at(Wave wave, double phase, Noise& noise)
{
    switch (wave) {
    case Wave::sine:
        return std::sin(kTwoPi * phase);
    case Wave::triangle:
        return 4.0 * std::abs(phase - 0.5) - 1.0;
    case Wave::saw:
        return 2.0 * phase - 1.0;
    case Wave::square:
        return phase < 0.5 ? 1.0 : -1.0;
    case Wave::noise:
        return noise.next();
    }
    return 0.0;
}

// Band-limits the saw and square edges (polyBLEP), so that high sweeps do not alias into a hiss.
double blep(double phase, double step)
{
    // Just after the wrap the correction climbs from -1 to 0, and just before it from 0 to 1.
    // Subtracted from a saw, it brings both sides of the jump to 0. A step of zero matches neither
    // branch, so nothing divides by it.
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - step) {
        const double t = (phase - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}
}  // namespace

std::size_t frames(double seconds)
{
    return seconds <= 0.0 ? 0 : static_cast<std::size_t>(std::lround(seconds * kRate));
}

double seconds(std::size_t frame_count)
{
    return static_cast<double>(frame_count) / kRate;
}

// An exponential sweep moves by equal ratios: 200 to 800 Hz is at 400 halfway, where a linear one
// is at 500. It needs both ends above zero and otherwise falls back to linear.
double Sweep::at(double progress) const
{
    const double p = std::clamp(progress, 0.0, 1.0);
    if (curve == Curve::exponential && from > 0.0 && to > 0.0) return from * std::pow(to / from, p);
    return from + (to - from) * p;
}

// `at` searches by time, so the points must be in order; a stable sort keeps points at the same
// time as given, which preserves the direction of a sudden jump.
Envelope::Envelope(std::vector<Point> points) : points_(std::move(points))
{
    std::stable_sort(points_.begin(), points_.end(),
                     [](const Point& a, const Point& b) { return a.time < b.time; });
}

Envelope Envelope::adsr(const Adsr& shape, double hold)
{
    const double attack_end = shape.attack;
    const double decay_end = attack_end + shape.decay;
    const double release_start = std::max(decay_end, hold);
    return Envelope({{0.0, 0.0},
                     {attack_end, 1.0},
                     {decay_end, shape.sustain, Curve::exponential},
                     {release_start, shape.sustain},
                     {release_start + shape.release, 0.0, Curve::exponential}});
}

Envelope Envelope::strike(double attack, double decay)
{
    return Envelope({{0.0, 0.0}, {attack, 1.0}, {attack + decay, 0.0, Curve::exponential}});
}

// An envelope without points leaves the sound at full level. Outside the points the nearest end
// level holds.
double Envelope::at(double time) const
{
    if (points_.empty()) return 1.0;
    if (time <= points_.front().time) return points_.front().level;
    if (time >= points_.back().time) return points_.back().level;
    // The checks above guarantee a later point and one before it. The curve is taken from the
    // later point, so it describes the segment leading to it.
    const auto next = std::upper_bound(points_.begin(), points_.end(), time,
                                       [](double t, const Point& p) { return t < p.time; });
    const Point& b = *next;
    const Point& a = *(next - 1);
    const double span = b.time - a.time;
    const double p = span > 0.0 ? (time - a.time) / span : 1.0;
    if (b.curve == Curve::linear) return a.level + (b.level - a.level) * p;
    // Exponential in level, floored at -60 dB so that it can start from or reach silence.
    const double from = std::max(a.level, kSilentLevel);
    const double to = std::max(b.level, kSilentLevel);
    const double level = from * std::pow(to / from, p);
    // Pull the floor down to true zero so that a segment to 0 ends in silence.
    const double floor_from = a.level <= 0.0 ? kSilentLevel : 0.0;
    const double floor_to = b.level <= 0.0 ? kSilentLevel : 0.0;
    // Halfway from 1 to 0 the level is 0.0316 less a base of 0.0005; at the end both are 0.001 and
    // cancel to exact silence.
    const double base = floor_from + (floor_to - floor_from) * p;
    return std::max(0.0, level - base);
}

float Noise::next()
{
    // xorshift32: fast, and the same sequence on every machine.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Maps the 32-bit state onto -1 to 1. The state must never be zero, since the shifts would
    // leave it there.
    return static_cast<float>(state_ / 2147483648.0 - 1.0);
}

// Uses up one draw, so adding a call shifts every later value from the same generator.
double Noise::uniform(double low, double high)
{
    return low + (high - low) * (next() * 0.5 + 0.5);
}

Samples render(const Tone& tone)
{
    const std::size_t count = frames(tone.seconds);
    Samples out(count);
    Noise noise(tone.seed);
    double phase = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = seconds(i);
        double hz = tone.pitch.at(t / tone.seconds);
        if (tone.vibrato.depth > 0.0 && t > tone.vibrato.delay) {
            // Vibrato fades in over 0.1 s, and its sine starts at zero, so the pitch does not jump
            // when the delay ends. Depth is in semitones: 0.5 lifts 440 Hz to about 453 at the
            // top.
            const double fade = std::min(1.0, (t - tone.vibrato.delay) / 0.1);
            const double wobble = std::sin(kTwoPi * tone.vibrato.rate * (t - tone.vibrato.delay));
            hz *= std::exp2(fade * tone.vibrato.depth * wobble / 12.0);
        }
        // Half a cycle per frame is the highest pitch samples can carry, and the cap also keeps
        // the two `blep` zones from overlapping.
        const double step = std::min(hz / kRate, 0.5);
        double value = wave_at(tone.wave, phase, noise);
        if (tone.wave == Wave::saw) value -= blep(phase, step);
        if (tone.wave == Wave::square) {
            // A square jumps up at phase 0 and down at 0.5, hence the opposite signs and the
            // half-cycle shift.
            value += blep(phase, step);
            value -= blep(std::fmod(phase + 0.5, 1.0), step);
        }
        out[i] = static_cast<float>(value * tone.envelope.at(t) * tone.gain);
        // Adding up steps keeps the wave continuous while the pitch changes; multiplying the
        // current pitch by time would make it jump.
        phase += step;
        phase -= std::floor(phase);
    }
    return out;
}

Samples strike(double hz, std::span<const Partial> partials, double seconds_long, double attack)
{
    const std::size_t count = frames(seconds_long);
    Samples out(count, 0.0f);
    for (const Partial& partial : partials) {
        const double f = hz * partial.ratio;
        if (f >= kRate * 0.45) continue;  // above what the file can hold
        // Chosen so that a partial falls to a thousandth, or -60 dB, after `decay` seconds; the
        // lower bound avoids dividing by zero.
        const double k = std::log(1000.0) / std::max(partial.decay, 1e-3);
        const double w = kTwoPi * f / kRate;
        for (std::size_t i = 0; i < count; ++i) {
            const double t = seconds(i);
            const double rise = attack > 0.0 ? std::min(1.0, t / attack) : 1.0;
            out[i] += static_cast<float>(partial.gain * rise * std::exp(-k * t) * std::sin(w * i));
        }
    }
    return out;
}

Samples fm(double hz, double ratio, double index, double seconds_long, const Envelope& envelope)
{
    const std::size_t count = frames(seconds_long);
    Samples out(count);
    const double length = std::max(envelope.length(), 1e-3);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = seconds(i);
        // Modulation fades linearly over the envelope's length, so the tone starts bright and ends
        // as a plain sine: an index of 3 is down to 1.5 halfway.
        const double depth = index * std::max(0.0, 1.0 - t / length);
        const double modulator = std::sin(kTwoPi * hz * ratio * t);
        out[i] = static_cast<float>(envelope.at(t) * std::sin(kTwoPi * hz * t + depth * modulator));
    }
    return out;
}

}  // namespace zr::sound
