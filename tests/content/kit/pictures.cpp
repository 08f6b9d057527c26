/*
 * Renders drawings to pixels, then compares or joins the results for the kit's tests. Both
 * comparisons work channel by channel on the raw bytes, and seamless() judges the numbers that
 * difference() gathers.
 */
#include "pictures.hpp"

#include "kit/raster.hpp"
#include "kit/shapes.hpp"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace zr::kit::review {

Image render(const std::string& drawing, int width, int height)
{
    std::string error;
    Image image = rasterize(document(width, height, drawing), width, height, &error);
    // ASSERT cannot be used in a function that returns a value, so a failed render still returns
    // its empty image.
    EXPECT_FALSE(image.empty()) << error;
    return image;
}

int max_difference(const Image& a, const Image& b)
{
    if (a.width != b.width || a.height != b.height) return 256;
    int worst = 0;
    for (std::size_t i = 0; i < a.rgba.size(); ++i)
        worst = std::max(worst, std::abs(int(a.rgba[i]) - int(b.rgba[i])));
    return worst;
}

Difference difference(const Image& a, const Image& b)
{
    if (a.width != b.width || a.height != b.height) return {256, 1};
    Difference result;
    std::size_t off = 0;
    for (std::size_t i = 0; i < a.rgba.size(); ++i) {
        const int d = std::abs(int(a.rgba[i]) - int(b.rgba[i]));
        result.worst = std::max(result.worst, d);
        if (d > 1) ++off;
    }
    result.share_over_one = a.rgba.empty() ? 0 : double(off) / double(a.rgba.size());
    return result;
}

bool seamless(const Difference& difference)
{
    // In a 100 x 100 picture, with 40000 channels, 39 may be off by more than one level but 40 may
    // not.
    return difference.worst <= 16 && difference.share_over_one < .001;
}

void paint_over(Image& canvas, const Image& part, int x, int y)
{
    for (int row = 0; row < part.height; ++row) {
        for (int column = 0; column < part.width; ++column) {
            const std::uint8_t* source = part.pixel(column, row);
            std::uint8_t* target = canvas.pixel(x + column, y + row);
            // Source-over for premultiplied channels, alpha included; adding 127 rounds to
            // nearest. Colour 100 at alpha 128 over 200 gives 100 + 100 = 200. Nothing here clips
            // the part, so it must fit inside the canvas.
            const int keep = 255 - source[3];
            for (int c = 0; c < 4; ++c) target[c] = std::uint8_t(source[c] + (target[c] * keep + 127) / 255);
        }
    }
}

Image blank(int width, int height)
{
    return {
        .width = width, .height = height, .rgba = std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
}

}  // namespace zr::kit::review
