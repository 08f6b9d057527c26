#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// Sound synthesis: oscillators, envelopes, sweeps and vibrato, rendered as mono float samples at 44.1 kHz.
namespace zr::sound {

constexpr int kRate = 44100;
using Samples = std::vector<float>;

// Number of sample frames in a span of seconds (never negative).
std::size_t frames(double seconds);
double seconds(std::size_t frame_count);

enum class Wave { sine, triangle, saw, square, noise };

enum class Curve { linear, exponential };

// A value that glides from `from` to `to` over a sound's duration: pitch in Hz, or a filter cutoff.
struct Sweep {
    double from = 440.0;
    double to = 440.0;
    Curve curve = Curve::exponential;
    double at(double progress) const;  // progress 0..1
};

// Pitch wobble in semitones, fading in after `delay` seconds.
struct Vibrato {
    double rate = 0.0;
    double depth = 0.0;
    double delay = 0.0;
};

struct Adsr {
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 0.7;
    double release = 0.1;
};

// A level over time made of breakpoints; each segment is linear or exponential-shaped.
class Envelope {
public:
    struct Point {
        double time = 0.0;
        double level = 0.0;
        Curve curve = Curve::linear;  // the shape of the segment that ends here
    };

    Envelope() = default;
    explicit Envelope(std::vector<Point> points);
    static Envelope adsr(const Adsr& shape, double hold);
    // A struck sound: a short rise, then a decay that loses 60 dB over `decay` seconds.
    static Envelope strike(double attack, double decay);

    double at(double time) const;
    double length() const { return points_.empty() ? 0.0 : points_.back().time; }

private:
    std::vector<Point> points_;
};

// A deterministic white-noise source.
class Noise {
public:
    explicit Noise(std::uint32_t seed = 1) : state_(seed ? seed : 1) {}
    float next();                             // uniform in [-1, 1)
    double uniform(double low, double high);  // for scattering events in time and pitch

private:
    std::uint32_t state_;
};

// One synthesised note: a waveform whose pitch sweeps and wobbles, shaped by an envelope.
struct Tone {
    Wave wave = Wave::sine;
    Sweep pitch;
    double seconds = 0.3;
    Envelope envelope = Envelope::strike(0.002, 0.3);
    Vibrato vibrato;
    double gain = 1.0;
    std::uint32_t seed = 1;
};

Samples render(const Tone& tone);

// One mode of a struck body: a frequency ratio to the fundamental, a level and a decay time (to -60 dB).
struct Partial {
    double ratio = 1.0;
    double gain = 1.0;
    double decay = 0.5;
};

// A struck object (wood, glass, bell, metal) as a sum of decaying sine modes.
Samples strike(double hz, std::span<const Partial> partials, double seconds, double attack = 0.001);

// A two-operator FM tone: bright bells and plucks from a carrier modulated by `ratio` x its pitch, the
// modulation index falling from `index` to zero over the envelope.
Samples fm(double hz, double ratio, double index, double seconds, const Envelope& envelope);

}  // namespace zr::sound
