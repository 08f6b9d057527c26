#include "app/screen_metrics.hpp"

#include <algorithm>
#include <cmath>

namespace zr {
namespace {

// Shapes (long side over short side) that the formulas serve.
constexpr double kSquareLow = 1.3, kSquareHigh = 1.4, kWideLow = 1.5, kWideHigh = 2.3;
// The largest ratio below 1.4 that still reads as 1.3 after rounding down.
constexpr double kJustBelowSquareHigh = 1.3999;

double rounded_down(double ratio)
{
    return std::floor(ratio * 10 + 1e-9) / 10;
}

// The ratio of the part of the screen to use.
double usable_ratio(double ratio)
{
    if (ratio < kSquareLow) return kSquareLow;
    if (ratio > kWideHigh) return kWideHigh;
    if (ratio >= kSquareHigh && ratio < kWideLow) {
        // Either trim the long side to just under 1.4, or the short side to 1.5: keep the larger area.
        const double narrower = kJustBelowSquareHigh / ratio;  // share of the width kept
        const double shorter = ratio / kWideLow;               // share of the height kept
        return narrower >= shorter ? kJustBelowSquareHigh : kWideLow;
    }
    return ratio;
}

}  // namespace

ScreenMetrics ScreenMetrics::for_pixels(int width, int height)
{
    const int long_px = std::max(width, height), short_px = std::max(1, std::min(width, height));
    const double ratio = static_cast<double>(long_px) / short_px;
    const double used = usable_ratio(ratio);
    int used_long = long_px, used_short = short_px;
    if (used < ratio) used_long = static_cast<int>(std::floor(short_px * used + 1e-6));
    if (used > ratio) used_short = static_cast<int>(std::floor(long_px / used + 1e-6));

    ScreenMetrics m{};
    m.aspect_ratio = rounded_down(static_cast<double>(used_long) / used_short);
    m.size_factor = std::abs(m.aspect_ratio - 1.3) < 1e-9 ? 1.85 : 0.95;
    m.content_short =
        m.aspect_ratio > 1.5 ? 512 * m.size_factor : std::ceil(384 * m.size_factor / m.aspect_ratio - 1e-9);
    m.content_long =
        m.aspect_ratio < 1.5 ? 384 * m.size_factor : std::ceil(512 * m.size_factor * m.aspect_ratio - 1e-9);
    m.aspect = m.aspect_ratio > 1.5 ? "wi" : "sq";

    // Letterbox: the content area fits inside the used part, aligned to its left and top; layouts use the
    // whole used part, margins included.
    m.scale = static_cast<float>(std::min(used_long / m.content_long, used_short / m.content_short));
    m.content_width = static_cast<float>(used_long) / m.scale;
    m.content_height = static_cast<float>(used_short) / m.scale;
    m.viewport_width = used_long;
    m.viewport_height = used_short;
    m.viewport_x = (long_px - used_long) / 2;
    m.viewport_y = (short_px - used_short) / 2;
    return m;
}

}  // namespace zr
