#include "platform/gfx/shrink.hpp"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace zr::gfx {
namespace {

constexpr int kOne = 1 << 16;  // a whole weight in 16.16 fixed point

// The old pixels that one new pixel covers along one side, and how much of each.
struct Tap {
    int first = 0;                       // index of the first old pixel covered
    std::vector<std::uint32_t> weights;  // of it and the ones after it; they sum to kOne
};

std::vector<Tap> taps(int from, int to)
{
    std::vector<Tap> result(static_cast<std::size_t>(to));
    const double step = static_cast<double>(from) / to;
    for (int i = 0; i < to; ++i) {
        const double low = i * step, high = (i + 1) * step;
        Tap& tap = result[static_cast<std::size_t>(i)];
        tap.first = static_cast<int>(low);
        const int last = std::min(from - 1, static_cast<int>(high - 1e-9));
        std::uint32_t given = 0;
        for (int j = tap.first; j <= last; ++j) {
            const double covered = std::min<double>(high, j + 1) - std::max<double>(low, j);
            const auto w = static_cast<std::uint32_t>(covered / step * kOne + 0.5);
            tap.weights.push_back(w);
            given += w;
        }
        // Rounding must neither brighten nor darken: the largest share takes up the difference.
        auto largest = std::max_element(tap.weights.begin(), tap.weights.end());
        *largest += static_cast<std::uint32_t>(kOne) - given;
    }
    return result;
}

// Weights of a tap sum to kOne, so a sum never passes 255 * kOne and 32 bits hold it.
std::uint8_t rounded(std::uint32_t sum)
{
    return static_cast<std::uint8_t>(std::min<std::uint32_t>((sum + kOne / 2) >> 16, 255));
}

}  // namespace

Image shrink(const Image& image, int width, int height)
{
    const bool smaller = width > 0 && height > 0 && width <= image.width && height <= image.height &&
                         (width < image.width || height < image.height);
    const std::size_t needed = static_cast<std::size_t>(std::max(image.width, 0)) *
                               static_cast<std::size_t>(std::max(image.height, 0)) * 4;
    if (!smaller || image.rgba.size() < needed) return image;

    // Across first, into rows of the new width, then down.
    const std::vector<Tap> across = taps(image.width, width), down = taps(image.height, height);
    Image wide{.width = width, .height = image.height};
    wide.rgba.resize(static_cast<std::size_t>(width) * image.height * 4);
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* row = image.pixel(0, y);
        std::uint8_t* out = wide.pixel(0, y);
        for (const Tap& tap : across) {
            std::uint32_t sum[4] = {};
            const std::uint8_t* p = row + static_cast<std::size_t>(tap.first) * 4;
            for (std::uint32_t w : tap.weights) {
                for (int c = 0; c < 4; ++c) sum[c] += std::uint32_t{p[c]} * w;
                p += 4;
            }
            for (int c = 0; c < 4; ++c) *out++ = rounded(sum[c]);
        }
    }
    Image result{.width = width, .height = height};
    result.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    const std::size_t row_bytes = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint32_t> sums(row_bytes);
    for (int y = 0; y < height; ++y) {
        const Tap& tap = down[static_cast<std::size_t>(y)];
        std::fill(sums.begin(), sums.end(), 0);
        for (std::size_t k = 0; k < tap.weights.size(); ++k) {
            const std::uint8_t* row = wide.pixel(0, tap.first + static_cast<int>(k));
            const std::uint32_t w = tap.weights[k];
            for (std::size_t i = 0; i < row_bytes; ++i) sums[i] += row[i] * w;
        }
        std::uint8_t* out = result.pixel(0, y);
        for (std::size_t i = 0; i < row_bytes; ++i) out[i] = rounded(sums[i]);
    }
    return result;
}

}  // namespace zr::gfx
