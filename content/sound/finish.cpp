/*
 * Brings a raw sound to its final form: centred on zero, trimmed, faded at both ends and set to a
 * target loudness under a peak ceiling. finish runs those steps in order, and normalise, the last,
 * scales a copy, limits it if its peaks are too high, measures it with loudness and tries again
 * until it lands. Samples are interleaved, so sample c of frame i sits at i * channels + c, and
 * the limiter gives all channels of a frame the same gain. Levels are in dB, with -200 standing
 * for silence.
 */
#include "sound/finish.hpp"

#include "sound/filter.hpp"
#include "sound/mix.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <numbers>

namespace zr::sound {

namespace {
constexpr double kBlock = 0.4;           // seconds per loudness block
constexpr double kBlockStep = 0.1;       // blocks overlap by three quarters
constexpr double kRelativeGate = -10.0;  // dB under the ungated mean
constexpr double kActiveFloor = -40.0;   // dB under the peak: where a sound's active part begins and ends
constexpr double kOnsetLevel = -30.0;    // dB under the peak
constexpr double kLookAhead = 0.003;     // seconds the limiter sees ahead
constexpr double kRelease = 0.025;       // seconds for the limiter to let go
constexpr int kNormaliseRounds = 10;
constexpr double kNormaliseTolerance = 0.1;  // dB
constexpr double kMostLimiting = 12.0;       // dB of gain beyond plain normalising, at the very most

// The ear's weighting for loudness: a gentle lift above 1.5 kHz and a cut of the deep lows.
class Weighting {
public:
    Weighting()
    {
        const double w = 2.0 * std::numbers::pi * 1681.97 / kRate;
        // The square root of the shelf's gain: 10^(4/40) is about 1.26, and its square, 1.58, is a
        // lift of 4 dB.
        const double a = std::pow(10.0, 4.0 / 40.0);
        const double alpha = std::sin(w) / (2.0 * 0.7072);
        const double cw = std::cos(w), sa = 2.0 * std::sqrt(a) * alpha;
        const double a0 = (a + 1) - (a - 1) * cw + sa;
        // Stored as three input weights, then two feedback weights, all already divided by a0;
        // process relies on this order.
        shelf_ = {a * ((a + 1) + (a - 1) * cw + sa) / a0, -2 * a * ((a - 1) + (a + 1) * cw) / a0,
                  a * ((a + 1) + (a - 1) * cw - sa) / a0, 2 * ((a - 1) - (a + 1) * cw) / a0,
                  ((a + 1) - (a - 1) * cw - sa) / a0};
    }
    double process(double x)
    {
        const double y =
            shelf_[0] * x + shelf_[1] * x1_ + shelf_[2] * x2_ - shelf_[3] * y1_ - shelf_[4] * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return low_cut_.process(static_cast<float>(y));
    }

private:
    std::array<double, 5> shelf_{};
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
    Biquad low_cut_{Pass::high, 38.0, 0.5};
};

// Counts whole frames only, so a trailing partial frame is ignored.
std::size_t frame_count(const Samples& s, int channels)
{
    return s.size() / static_cast<std::size_t>(std::max(channels, 1));
}

float frame_peak(const Samples& s, int channels, std::size_t frame)
{
    float level = 0.0f;
    for (int c = 0; c < channels; ++c) level = std::max(level, std::abs(s[frame * channels + c]));
    return level;
}

// The first and one past the last frame at or above `level`.
std::pair<std::size_t, std::size_t> span_above(const Samples& s, int channels, double level)
{
    const std::size_t n = frame_count(s, channels);
    std::size_t first = n, last = 0;
    for (std::size_t i = 0; i < n; ++i)
        if (frame_peak(s, channels, i) >= level) {
            first = std::min(first, i);
            last = i + 1;
        }
    // With no frame loud enough, or no samples, this is the empty span {0, 0}. For pure silence
    // the callers' level is 0, which every frame meets, so the span is the whole sound.
    return first < last ? std::pair{first, last} : std::pair{std::size_t{0}, std::size_t{0}};
}

// Limits the peaks to `threshold` with a gain that falls just before each loud peak and recovers slowly.
void limit(Samples& s, int channels, double threshold)
{
    const std::size_t n = frame_count(s, channels);
    const std::size_t ahead = std::max<std::size_t>(frames(kLookAhead), 1);
    std::vector<double> need(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double p = frame_peak(s, channels, i);
        need[i] = p > threshold ? threshold / p : 1.0;
    }
    // Running minimum over the frames ahead, then a moving average over the same span: the smoothed gain
    // is never above what any peak needs.
    std::vector<double> lowest(n);
    std::deque<std::size_t> window;
    // Walks backwards so that the frames ahead are already in the window. Its front is the
    // furthest frame and holds the smallest gain; a new frame first drops those behind it that
    // need no less reduction, as they can never be the minimum again.
    for (std::size_t j = n + ahead; j-- > 0;) {
        if (j < n) {
            while (!window.empty() && need[window.back()] >= need[j]) window.pop_back();
            window.push_back(j);
        }
        while (!window.empty() && window.front() > j + ahead) window.pop_front();
        if (j < n) lowest[j] = need[window.front()];
    }
    const double recover = 1.0 - std::exp(-1.0 / (kRelease * kRate));
    double sum = 0.0, gain = 1.0;
    for (std::size_t i = 0; i < n; ++i) {
        // The sum holds each gain minus 1, so the frames before the start count as full gain and
        // the sum can begin at 0.
        sum += lowest[i] - (i >= ahead ? lowest[i - ahead] : 1.0);
        const double smooth = (sum + static_cast<double>(ahead)) / static_cast<double>(ahead);
        // Follows the smoothed gain down at once, but climbs back only a small part of the
        // remaining way each frame, about 63% in 25 ms.
        gain = std::min(smooth, gain + (1.0 - gain) * recover);
        for (int c = 0; c < channels; ++c) {
            float& v = s[i * channels + c];
            // The clamp catches peaks in the first 3 ms, where the average still includes full
            // gain from before the start, as well as rounding.
            v = static_cast<float>(std::clamp(v * gain, -threshold, threshold));
        }
    }
}
}  // namespace

double to_db(double amplitude)
{
    return amplitude > 0.0 ? 20.0 * std::log10(amplitude) : -200.0;
}

double from_db(double db)
{
    return std::pow(10.0, db / 20.0);
}

double peak(const Samples& samples)
{
    float level = 0.0f;
    for (float s : samples) level = std::max(level, std::abs(s));
    return level;
}

// Measures only the active part, so silence around a short sound does not lower its figure.
// Weighted power is summed over the channels, which makes the same signal in two channels read 3
// dB louder than in one. Blocks more than 10 dB under the mean are then left out, so pauses count
// for little.
double loudness(const Samples& samples, int channels)
{
    const auto [first, last] = span_above(samples, channels, peak(samples) * from_db(kActiveFloor));
    if (last <= first) return -200.0;
    std::vector<double> power(last - first, 0.0);
    for (int c = 0; c < channels; ++c) {
        // A new filter for each channel, so that no history leaks from one into the next.
        Weighting weigh;
        for (std::size_t i = first; i < last; ++i) {
            const double y = weigh.process(samples[i * channels + c]);
            power[i - first] += y * y;
        }
    }
    // A sound with less than 0.4 s of active part becomes a single block of its own length, so
    // there is always at least one block to average.
    const std::size_t block = std::min(frames(kBlock), power.size());
    const std::size_t step = std::max<std::size_t>(std::min(frames(kBlockStep), block), 1);
    std::vector<double> blocks;
    for (std::size_t at = 0; at + block <= power.size(); at += step) {
        double sum = 0.0;
        for (std::size_t i = at; i < at + block; ++i) sum += power[i];
        blocks.push_back(sum / static_cast<double>(block));
    }
    double mean = 0.0;
    for (double b : blocks) mean += b;
    mean /= static_cast<double>(blocks.size());
    const double gate = mean * std::pow(10.0, kRelativeGate / 10.0);
    double gated = 0.0;
    int kept = 0;
    for (double b : blocks)
        if (b >= gate) {
            gated += b;
            ++kept;
        }
    // The loudest block is never under the gate, so kept is at least 1; the test is there for
    // silence, whose logarithm would be minus infinity.
    return gated > 0.0 ? -0.691 + 10.0 * std::log10(gated / kept) : -200.0;
}

double onset(const Samples& samples, int channels)
{
    const auto [first, last] = span_above(samples, channels, peak(samples) * from_db(kOnsetLevel));
    return last > first ? seconds(first) : 0.0;
}

void trim_leading_silence(Samples& samples, int channels, double below_peak_db)
{
    const double level = peak(samples) * from_db(below_peak_db);
    const std::size_t n = frame_count(samples, channels);
    std::size_t first = 0;
    while (first < n && frame_peak(samples, channels, first) < level) ++first;
    // Steps back 1 ms from the first loud frame, to keep the start of the attack.
    first = first > frames(0.001) ? first - frames(0.001) : 0;
    samples.erase(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(first * channels));
}

void fade_ends(Samples& samples, int channels, double fade_in, double fade_out)
{
    const std::size_t n = frame_count(samples, channels);
    auto ramp = [&](std::size_t length, auto frame_of) {
        length = std::min(length, n);
        for (std::size_t i = 0; i < length; ++i) {
            // Half a cosine from 0 towards 1, so the outermost frame becomes exactly zero and the
            // slope has no corner to click. Fades longer than the sound are cut to its length, and
            // where the two overlap their gains multiply.
            const double g = 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / length);
            for (int c = 0; c < channels; ++c) {
                float& v = samples[frame_of(i) * channels + c];
                v = static_cast<float>(v * g);
            }
        }
    };
    ramp(frames(fade_in), [](std::size_t i) { return i; });
    ramp(frames(fade_out), [n](std::size_t i) { return n - 1 - i; });
}

// Subtracts a very slow low-pass of each channel from itself, which removes a constant offset and
// leaves audible pitches nearly untouched.
void remove_dc(Samples& samples, int channels)
{
    for (int c = 0; c < channels; ++c) {
        OnePole drift(Pass::low, 8.0);
        for (std::size_t i = c; i < samples.size(); i += channels)
            samples[i] = static_cast<float>(samples[i] - drift.process(samples[i]));
    }
}

void normalise(Samples& samples, int channels, double target, double ceiling)
{
    // Aims 0.05 dB under the ceiling, leaving a small margin.
    const double top = from_db(ceiling - 0.05);
    const double start = loudness(samples, channels);
    // Silence measures -200 and no gain could bring it to the target, so it is left as it is.
    if (start <= -150.0) return;
    // Every try starts again from the original, so the limiter is applied once, at the gain that lands the
    // limited result on the target. Limiting makes the result grow slower than the gain: a secant finds it.
    auto attempt = [&](double gain_db) {
        Samples out = samples;
        scale(out, from_db(gain_db));
        if (peak(out) > top) limit(out, channels, top);
        return out;
    };
    // Exact when nothing needs limiting, since loudness then moves dB for dB with the gain, and
    // the loop below does not run.
    double gain = target - start;
    Samples best = attempt(gain);
    double level = loudness(best, channels);
    double slope = 1.0;
    for (int round = 0; round < kNormaliseRounds && std::abs(level - target) > kNormaliseTolerance; ++round) {
        // Divides the miss by the dB of loudness gained per dB of gain. Say a gain of 6 lands 1 dB
        // short: the next try is 7. If that gains only 0.6 dB, the slope becomes 0.6 and the
        // remaining 0.4 dB asks for 0.67 more.
        const double next = std::min(gain + (target - level) / slope, target - start + kMostLimiting);
        Samples tried = attempt(next);
        const double reached = loudness(tried, channels);
        // Once the cap holds, next equals gain and the slope must not be divided by zero. Its
        // floor of 0.1 keeps a step within ten times the miss.
        if (next != gain) slope = std::clamp((reached - level) / (next - gain), 0.1, 1.0);
        gain = next;
        level = reached;
        best = std::move(tried);
    }
    samples = std::move(best);
}

// Works on its own copy, and the order matters. An offset would disturb the peak that trimming
// measures against, trimming after the fades would cut into the fade-in, and fades change the
// loudness, so normalising comes last.
Samples finish(Samples samples, const Finish& how, int channels)
{
    remove_dc(samples, channels);
    if (how.trim) trim_leading_silence(samples, channels);
    fade_ends(samples, channels, how.fade_in, how.fade_out);
    normalise(samples, channels, how.target);
    return samples;
}

}  // namespace zr::sound
