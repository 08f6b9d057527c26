/*
 * Wraps finished SVG markup in outer groups, a clip or a filter and leaves the drawing inside as
 * it was, so the result of one function can be handed to another.
 */
#include "kit/framing.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace zr::kit {

Drawing fit(const Drawing& drawing, Rect bounds, double width, double height, double margin)
{
    if (bounds.width <= 0 || bounds.height <= 0) return drawing;
    const double room_x = std::max(0.0, width - 2 * margin), room_y = std::max(0.0, height - 2 * margin);
    // The smaller ratio wins, so neither side overflows: bounds of 100 x 50 in a 200 x 200 box
    // with margin 10 leave 180 each way and scale by min(1.8, 3.6) = 1.8.
    const double scale = std::min(room_x / bounds.width, room_y / bounds.height);
    const double centre_x = bounds.x + bounds.width / 2, centre_y = bounds.y + bounds.height / 2;
    // Placed with full precision: a fitted drawing is often cut into parts that must rejoin.
    return fmt::format("<g transform=\"translate({} {}) scale({}) translate({} {})\">{}</g>", width / 2,
                       height / 2, scale, -centre_x, -centre_y, drawing);
}

Drawing seamless_tile(const Drawing& band, double tile_width, double height)
{
    Drawing copies;
    // One copy to either side is enough only while the band overhangs each edge by no more than a
    // tile width.
    for (const double shift : {-tile_width, 0.0, tile_width})
        copies += fmt::format("<g transform=\"translate({} 0)\">{}</g>", shift, band);
    return clip(rounded_box(0, 0, tile_width, height), copies);
}

Drawing silhouette(const Drawing& drawing, Colour colour, Rect region)
{
    // A fresh id for each call keeps silhouettes in one picture from picking up each other's
    // filter.
    const std::string name = next_id("shape");
    return fmt::format(
        "<filter id=\"{0}\" filterUnits=\"userSpaceOnUse\" x=\"{1}\" y=\"{2}\" width=\"{3}\" "
        "height=\"{4}\" color-interpolation-filters=\"sRGB\"><feFlood flood-color=\"{5}\"/>"
        "<feComposite in2=\"SourceAlpha\" operator=\"in\"/></filter><g filter=\"url(#{0})\">{6}</g>",
        name, region.x, region.y, region.width, region.height, colour.hex(), drawing);
}

}  // namespace zr::kit
