// Listening by measurement: what check() flags is what a parent would hear as a fault.
#include "sound/finish.hpp"

#include <algorithm>
#include <cmath>

namespace zr::sound {

namespace {
constexpr double kLateOnset = 0.010;   // seconds: later than this, a tap feels answered late
constexpr double kDcLimit = 0.002;     // mean sample value
constexpr double kSilentEdge = 0.002;  // a faded edge is this close to zero
constexpr double kClickFloor = 0.05;   // smaller steps are never heard as clicks...
constexpr double kClickRatio = 8.0;    // ...and larger ones only when they stand far above their neighbours
constexpr std::size_t kNeighbourhood = 220;  // frames either side (5 ms) that set the normal step size

// Steps between successive frames of one side; for a loop, the seam step from last to first comes last.
std::vector<double> steps_of(const Samples& s, int channels, int side, bool loops)
{
    const std::size_t n = s.size() / channels;
    std::vector<double> steps;
    steps.reserve(n + 1);
    if (!loops) steps.push_back(n ? s[side] : 0.0);  // from silence into the first sample
    for (std::size_t i = 1; i < n; ++i)
        steps.push_back(s[i * channels + side] - s[(i - 1) * channels + side]);
    if (n) steps.push_back(loops ? s[side] - s[(n - 1) * channels + side] : -s[(n - 1) * channels + side]);
    return steps;
}

int count_clicks(const std::vector<double>& steps, bool loops)
{
    const std::size_t n = steps.size();
    if (n < 3) return 0;
    // Sums of squared steps, so each neighbourhood's typical step costs O(1). A loop wraps around.
    std::vector<double> sums(n + 1, 0.0);
    for (std::size_t i = 0; i < n; ++i) sums[i + 1] = sums[i] + steps[i] * steps[i];
    auto range = [&](std::ptrdiff_t from, std::ptrdiff_t to) {  // [from, to), wrapping for loops
        const auto size = static_cast<std::ptrdiff_t>(n);
        if (!loops) {
            from = std::max<std::ptrdiff_t>(from, 0);
            to = std::min(to, size);
            return std::pair{sums[to] - sums[from], static_cast<double>(to - from)};
        }
        double total = 0.0;
        for (std::ptrdiff_t a = from; a < to;) {
            const std::ptrdiff_t k = ((a % size) + size) % size;
            const std::ptrdiff_t take = std::min(to - a, size - k);
            total += sums[k + take] - sums[k];
            a += take;
        }
        return std::pair{total, static_cast<double>(to - from)};
    };
    int clicks = 0;
    const auto reach = static_cast<std::ptrdiff_t>(kNeighbourhood);
    for (std::size_t i = 0; i < n; ++i) {
        const double step = std::abs(steps[i]);
        if (step < kClickFloor) continue;
        const auto at = static_cast<std::ptrdiff_t>(i);
        auto [energy, count] = range(at - reach, at + reach + 1);
        energy -= step * step;
        const double normal = count > 1 ? std::sqrt(std::max(energy, 0.0) / (count - 1)) : 0.0;
        if (step > kClickRatio * normal) ++clicks;
    }
    return clicks;
}
}  // namespace

Report check(const Samples& samples, int channels, bool loops)
{
    channels = std::max(channels, 1);
    Report r;
    const std::size_t n = samples.size() / channels;
    r.duration = seconds(n);
    double sum = 0.0;
    for (float s : samples) {
        if (!std::isfinite(s)) {
            r.has_nan = true;
            continue;
        }
        if (std::abs(s) >= 1.0f) r.clipped = true;
        sum += s;
    }
    if (r.has_nan || n == 0) return r;
    r.dc_offset = sum / static_cast<double>(samples.size());
    r.peak_db = to_db(peak(samples));
    r.loudness = loudness(samples, channels);
    r.onset = onset(samples, channels);
    for (int side = 0; side < channels; ++side) {
        const auto first = std::abs(samples[side]);
        const auto last = std::abs(samples[(n - 1) * channels + side]);
        if (!loops && (first > kSilentEdge || last > kSilentEdge)) r.ends_faded = false;
        if (loops)
            r.loop_seam_step = std::max<double>(r.loop_seam_step,
                                                std::abs(samples[side] - samples[(n - 1) * channels + side]));
        r.clicks += count_clicks(steps_of(samples, channels, side, loops), loops);
    }
    return r;
}

std::vector<std::string> Report::problems() const
{
    std::vector<std::string> found;
    auto ms = [](double s) { return std::to_string(static_cast<int>(std::lround(s * 1000.0))) + " ms"; };
    if (duration <= 0.0) found.push_back("empty");
    if (has_nan) found.push_back("not a number in the samples");
    if (clipped) found.push_back("clips at full scale");
    if (!has_nan && duration > 0.0 && peak_db < -60.0) found.push_back("silent");
    if (std::abs(dc_offset) > kDcLimit) found.push_back("DC offset " + std::to_string(dc_offset));
    if (onset > kLateOnset) found.push_back("starts late: onset at " + ms(onset));
    if (!ends_faded) found.push_back("an end is not faded");
    if (clicks > 0) found.push_back(std::to_string(clicks) + " click(s)");
    return found;
}

}  // namespace zr::sound
