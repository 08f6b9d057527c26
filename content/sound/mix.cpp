/*
 * Works on plain sample buffers: most functions change the buffer they are given, while
 * resample(), speed() and stereo() return a new one. speed() is resample() with a pretended source
 * rate, and both read between samples through a cubic curve. echo() runs a single feedback delay
 * line, and reverb() feeds parallel Comb filters into AllPass filters in series, with a separate
 * set for each side. Only join_ends() and reverb() take a channel count; the others that work in
 * seconds count one sample per frame.
 */
#include "sound/mix.hpp"

#include "sound/filter.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace zr::sound {

namespace {
// Delay lengths at 44.1 kHz, mutually prime so that the echoes do not pile up into a pitch.
constexpr std::array<std::size_t, 4> kCombs{1557, 1617, 1491, 1422};
constexpr std::array<std::size_t, 2> kAllPasses{556, 441};
// Extra frames of delay on the right side, so the two sides ring differently: the 1557 comb
// becomes 1580 there.
constexpr std::size_t kStereoSpread = 23;

// A delay line that feeds its output back into itself, losing some treble on each trip. The length
// must be above zero, and the feedback below 1 for the ringing to die away.
class Comb {
public:
    Comb(std::size_t length, double feedback, double damping)
        : buffer_(length, 0.0f), feedback_(feedback), damping_(damping)
    {
    }
    float process(float x)
    {
        // Read before the slot is overwritten, so this is the value stored one full buffer length
        // ago.
        const float y = buffer_[index_];
        // A one-pole low-pass inside the feedback path: higher damping leans more on the previous
        // value, so the highs fade sooner than the lows. The output itself is taken before this
        // step.
        low_ = static_cast<float>(y * (1.0 - damping_) + low_ * damping_);
        buffer_[index_] = static_cast<float>(x + low_ * feedback_);
        index_ = (index_ + 1) % buffer_.size();
        return y;
    }

private:
    std::vector<float> buffer_;
    double feedback_;
    double damping_;
    float low_ = 0.0f;
    std::size_t index_ = 0;
};

// Thickens the echoes from the combs. A single impulse of 1 comes out as -1 at once, then 1 after
// one buffer length, 0.5 after two, and half as much again each time.
class AllPass {
public:
    explicit AllPass(std::size_t length) : buffer_(length, 0.0f) {}
    float process(float x)
    {
        const float delayed = buffer_[index_];
        buffer_[index_] = x + delayed * 0.5f;
        index_ = (index_ + 1) % buffer_.size();
        return delayed - x;
    }

private:
    std::vector<float> buffer_;
    std::size_t index_ = 0;
};

// Catmull-Rom interpolation between the samples around a fractional position.
float sample_at(const Samples& s, double position)
{
    // Signed, because the curve also needs the sample before position 0. Neighbours outside the
    // buffer read as silence.
    const auto i = static_cast<std::ptrdiff_t>(std::floor(position));
    const double t = position - static_cast<double>(i);
    auto at = [&](std::ptrdiff_t k) {
        return k < 0 || k >= static_cast<std::ptrdiff_t>(s.size()) ? 0.0 : static_cast<double>(s[k]);
    };
    const double p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    // The curve passes exactly through p1 at t = 0 and p2 at t = 1. Halfway between, the weights
    // are -1/16, 9/16, 9/16 and -1/16.
    const double a = -0.5 * p0 + 1.5 * p1 - 1.5 * p2 + 0.5 * p3;
    const double b = p0 - 2.5 * p1 + 2.0 * p2 - 0.5 * p3;
    const double c = -0.5 * p0 + 0.5 * p2;
    return static_cast<float>(((a * t + b) * t + c) * t + p1);
}
}  // namespace

void mix_at(Samples& into, const Samples& sound, double at, double gain)
{
    const std::size_t start = frames(at);
    // The target only ever grows, and any gap before the new sound is filled with silence. The two
    // arguments must be different buffers, since the loop below runs to the size of `sound`.
    if (into.size() < start + sound.size()) into.resize(start + sound.size(), 0.0f);
    for (std::size_t i = 0; i < sound.size(); ++i) into[start + i] += static_cast<float>(sound[i] * gain);
}

void scale(Samples& samples, double gain)
{
    for (float& s : samples) s = static_cast<float>(s * gain);
}

void shape(Samples& samples, const Envelope& envelope)
{
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<float>(samples[i] * envelope.at(seconds(i)));
}

void settle(Samples& samples, double seconds_long, double fade)
{
    // Resizing comes first so that the fade ends exactly at the new end. For 2 seconds with a fade
    // of 0.5, the level holds until 1.5 and reaches zero at 2. The fade should not be longer than
    // the sound.
    samples.resize(frames(seconds_long), 0.0f);
    shape(samples,
          Envelope({{0.0, 1.0}, {seconds_long - fade, 1.0}, {seconds_long, 0.0, Curve::exponential}}));
}

void join_ends(Samples& samples, double overlap, int channels)
{
    const auto width = static_cast<std::size_t>(std::max(channels, 1));
    const std::size_t n = samples.size() / width;
    // At most half the sound, so the tail being read never overlaps the start being written.
    const std::size_t k = std::min(frames(overlap), n / 2);
    if (k == 0) return;
    for (std::size_t i = 0; i < k; ++i) {
        // Runs from just above 0 to just below a quarter turn, where the squares of sine and
        // cosine add up to 1 and so keep the power even.
        const double t = (static_cast<double>(i) + 0.5) / static_cast<double>(k) * std::numbers::pi / 2.0;
        for (std::size_t c = 0; c < width; ++c) {
            float& start = samples[i * width + c];
            const float tail = samples[(n - k + i) * width + c];
            start = static_cast<float>(start * std::sin(t) + tail * std::cos(t));
        }
    }
    // With 1000 frames and an overlap of 100, frame 0 now carries mostly old frame 900. The loop
    // ends on frame 899, so playback runs on into what used to follow it.
    samples.resize((n - k) * width);
}

Samples resample(const Samples& samples, int from_rate, int to_rate)
{
    // Equal or non-positive rates and empty input give back an unchanged copy.
    if (from_rate == to_rate || samples.empty() || from_rate <= 0 || to_rate <= 0) return samples;
    Samples source = samples;
    if (to_rate < from_rate) {
        // Two passes of a low-pass a little below the new Nyquist frequency, in the source's own rate.
        const double cutoff = 0.45 * to_rate * kRate / from_rate;
        filter(source, Pass::low, cutoff);
        filter(source, Pass::low, cutoff);
    }
    // Source samples moved per output sample: 48000 to 24000 gives a step of 2 and half as many
    // samples.
    const double step = static_cast<double>(from_rate) / to_rate;
    const auto count = static_cast<std::size_t>(std::floor(static_cast<double>(source.size()) / step));
    Samples out(count);
    for (std::size_t i = 0; i < count; ++i) out[i] = sample_at(source, static_cast<double>(i) * step);
    return out;
}

Samples speed(const Samples& samples, double ratio)
{
    // Treats the samples as if recorded at `ratio` times the real rate: a ratio of 2 halves the
    // length and raises the pitch an octave. The pretended rate is rounded to a whole number of
    // hertz.
    return resample(samples, static_cast<int>(std::lround(kRate * ratio)), kRate);
}

Samples stereo(const Samples& mono, double pan)
{
    // Maps -1..1 onto a quarter turn. The factor of root two leaves a centred sound at its own
    // level on both sides; at a hard pan one side is silent and the other is about 1.41 times as
    // loud.
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * std::numbers::pi / 4.0;
    const double left = std::cos(angle) * std::numbers::sqrt2;
    const double right = std::sin(angle) * std::numbers::sqrt2;
    Samples out(mono.size() * 2);
    for (std::size_t i = 0; i < mono.size(); ++i) {
        out[2 * i] = static_cast<float>(mono[i] * left);
        out[2 * i + 1] = static_cast<float>(mono[i] * right);
    }
    return out;
}

void echo(Samples& samples, const Echo& echo)
{
    // At least one frame, as the line's index wraps by this length.
    const std::size_t delay = std::max<std::size_t>(frames(echo.delay), 1);
    const double feedback = std::clamp(echo.feedback, 0.0, 0.9);
    // Enough tail for the repeats to fall 60 dB.
    const double repeats = feedback > 0.0 ? std::ceil(std::log(0.001) / std::log(feedback)) : 1.0;
    const std::size_t dry = samples.size();
    // A feedback of 0.3 needs 6 repeats, so a delay of 0.18 seconds adds 1.08 seconds.
    samples.resize(dry + delay * static_cast<std::size_t>(repeats), 0.0f);
    std::vector<float> line(delay, 0.0f);
    std::size_t index = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float delayed = line[index];
        const float input = i < dry ? samples[i] : 0.0f;
        // The line holds the input at full level and `mix` is applied only on the way out. With a
        // mix of 0.25 and feedback of 0.3, the repeats are heard at 0.25, then 0.075.
        line[index] = static_cast<float>(input + delayed * feedback);
        index = (index + 1) % delay;
        samples[i] = static_cast<float>(input + delayed * echo.mix);
    }
}

void reverb(Samples& samples, const Room& room, int channels, double tail)
{
    const std::size_t width = channels == 2 ? 2 : 1;
    const std::size_t dry = samples.size() / width;
    // With no tail the length stays as it was and whatever still rings at the end is cut.
    samples.resize((dry + frames(tail)) * width, 0.0f);
    // Stays between 0.7 and 0.98, below 1, so the combs always decay; a size of 0.5 gives 0.84.
    const double feedback = 0.7 + 0.28 * std::clamp(room.size, 0.0, 1.0);
    const double damping = 0.2 + 0.6 * std::clamp(room.damping, 0.0, 1.0);
    for (std::size_t side = 0; side < width; ++side) {
        std::vector<Comb> combs;
        for (std::size_t length : kCombs)
            combs.emplace_back(length + side * kStereoSpread, feedback, damping);
        std::vector<AllPass> passes;
        for (std::size_t length : kAllPasses) passes.emplace_back(length + side * kStereoSpread);
        for (std::size_t i = 0; i < dry + frames(tail); ++i) {
            float& s = samples[i * width + side];
            float wet = 0.0f;
            // The combs run side by side on a quarter of the input each, as their four outputs are
            // summed.
            for (Comb& c : combs) wet += c.process(s * 0.25f);
            for (AllPass& p : passes) wet = p.process(wet);
            // The room is added on top of the untouched dry sound. The sample is replaced only
            // after every comb has read it.
            s = static_cast<float>(s + wet * room.mix);
        }
    }
}

}  // namespace zr::sound
