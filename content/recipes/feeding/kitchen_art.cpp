// The kitchen: a striped wall with a window, shelves of jars and a row of tiles, the table with its
// cloth, and the warm lamp hanging from the top edge.
#include "feeding_art.hpp"

#include "kit/props.hpp"

#include <fmt/format.h>

namespace zr::feeding_art {
namespace {

using namespace kit;

constexpr Colour kWallLight{0xFFF1E6}, kWallStripe{0xFFE2EC}, kTile{0xE8F4FF}, kTileLine{0xC9DDF0};
constexpr Tone kWood{{0xF2C48D}, {0xDDA36A}, {0x9A6336}};
// Shared by the curtains, the valance and the tablecloth, so a change recolours all of them.
constexpr Tone kCloth = tone::blossom;

Drawing window_frame(double x, double y, double w, double h)
{
    // x, y, w and h describe the glass, and everything else grows outwards from it: the wooden
    // frame by 10, the valance by 40 to each side and 24 upwards, the curtains 30 below. Callers
    // have to leave that room.
    Drawing art = fill(rounded_box(x - 10, y - 10, w + 20, h + 20, 18), kWood.line);
    art += fill(rounded_box(x - 6, y - 6, w + 12, h + 12, 14), kWood.fill);
    art += fill(rounded_box(x, y, w, h, 10), Gradient{{0x8ED8FA}, {0xD6F1FF}, {0xFFF4FA}});
    // Clouds and sun come before the glazing bars, so that the bars cross in front of them.
    art += oval(x + w * .3, y + h * .62, 70, 26, colour::white, 0, .9) +
           oval(x + w * .52, y + h * .58, 60, 30, colour::white);
    art += oval(x + w * .8, y + h * .25, 24, 24, Colour{0xFFE58A});
    art += fill(rounded_box(x + w / 2 - 5, y, 10, h, 3), kWood.fill) +
           fill(rounded_box(x, y + h / 2 - 5, w, 10, 3), kWood.fill);
    // Curtains gathered at the sides, and a valance of scallops.
    for (const bool right : {false, true}) {
        // dir mirrors the curtain: every horizontal offset is multiplied by it. For a window at x
        // 874 and 300 wide, cx is 870 and then 1178, which puts the outer top corners at 840 and
        // 1208, both 184 from the middle.
        const double cx = right ? x + w + 4 : x - 4, dir = right ? -1 : 1;
        art += form(fmt::format("M{},{} C{},{} {},{} {},{} L{},{} C{},{} {},{} {},{}Z", cx - 30 * dir, y - 20,
                                cx + 40 * dir, y + 40, cx + 10 * dir, y + h * .6, cx + 26 * dir, y + h + 30,
                                cx - 30 * dir, y + h + 30, cx - 40 * dir, y + h * .6, cx - 40 * dir, y + 30,
                                cx - 30 * dir, y - 20),
                    kCloth, {3, -6}, {}, 4);
    }
    // Drawn after the curtains because it hides their tops: they start at y - 20, and the valance
    // covers y - 24 to y + 4.
    art += form(rounded_box(x - 40, y - 24, w + 80, 28, 10), kCloth, {2, -4}, {}, 4);
    // The step of 28 is twice the radius of 14, so neighbouring scallops just touch. The first
    // one's left edge, x - 40, is flush with the valance.
    for (double bx = x - 26; bx < x + w + 40; bx += 28) art += oval(bx, y + 6, 14, 9, kCloth.fill);
    return art;
}

Drawing jar(double x, double base, double w, double h, const Tone& tone, const Tone& lid)
{
    // Built standing on y 0 and centred on x 0, so place() can set it straight on a shelf. The
    // filling runs from 70 % of the height down to 6 % above the base. The lid overlaps the glass
    // by 2 and adds 12 above it: a jar with h 62 stands 74 tall. w must be more than 10, because
    // the filling is inset by 5 on each side.
    return place(form(rounded_box(-w / 2, -h, w, h, 10), tone::ice, {3, -6}, {}, 3.5) +
                     fill(rounded_box(-w / 2 + 5, -h * .7, w - 10, h * .64, 8), tone.fill) +
                     form(rounded_box(-w / 2 - 3, -h - 12, w + 6, 14, 6), lid, {1, -3}, {}, 3.5) +
                     shine(fmt::format("{},{} {},{}", -w / 2 + 8, -h + 10, -w / 2 + 8, -h * .4), 4),
                 x, base);
}

Drawing shelf(double x, double y, double w)
{
    // y is both the foot of the jars and the top of the board. The jars keep fixed offsets
    // whatever w is, and the last lid ends at x + 206, so a board shorter than that would leave it
    // hanging over the end.
    Drawing art = jar(x + 50, y, 46, 62, tone::gold, tone::red) +
                  jar(x + 118, y, 40, 48, tone::rose, tone::mint) +
                  jar(x + 178, y, 50, 70, tone::lime, tone::sky);
    art += form(rounded_box(x, y, w, 14, 5), kWood, {2, -4}, {}, 3.5);
    for (const double bx : {x + 26, x + w - 26})
        art += form(fmt::format("M{},{} L{},{} L{},{}Z", bx - 8, y + 14, bx + 8, y + 14, bx - 8, y + 40),
                    kWood, {1, -2}, {}, 3);
    return art;
}

}  // namespace

Drawing kitchen_wall(double width, double height)
{
    Drawing art = box(0, 0, width, height, kWallLight);
    for (double x = 0; x < width; x += 64) art += box(x, 0, 32, height, kWallStripe);
    // Every second column is moved down by 60, half the row distance, which staggers the sparkles.
    // The cast is needed because % takes integers: x 40, 168 and 296 give 0, 1 and 2 after the
    // division, so only the middle one moves.
    for (double x = 40; x < width; x += 128)
        for (double y = 60; y < height * .7; y += 120)
            art += place(fill(kit::kSparkle, colour::white, {}, .8), x,
                         y + (static_cast<int>(x) / 128 % 2) * 60, .6);
    // Tiles along the bottom where the counter stands.
    const double tiles = height * .72;
    art += box(0, tiles, width, height - tiles, kTile);
    for (double x = 0; x < width; x += 48) art += box(x, tiles, 2, height - tiles, kTileLine);
    for (double y = tiles; y < height; y += 48) art += box(0, y, width, 2, kTileLine);
    // Painted after the grout lines, so the wooden ledge covers the uppermost horizontal one,
    // which lies right at the edge of the tiles.
    art += box(0, tiles - 12, width, 16, kWood.fill) + box(0, tiles + 2, width, 4, kWood.line);
    // The window in the middle, shelves to each side of it.
    art += window_frame(width / 2 - 150, height * .26, 300, 190);
    // The shelves mirror each other about the middle: the inner boards lie 230 to 470 from it, the
    // outer ones 520 to 760. These offsets are fixed while the heights are fractions, so the wall
    // needs a width of at least 1520 to hold them all.
    art += shelf(width / 2 - 470, height * .42, 240) + shelf(width / 2 + 230, height * .42, 240);
    art += shelf(width / 2 - 760, height * .3, 240) + shelf(width / 2 + 520, height * .3, 240);
    return art;
}

// The scene shows only the lowest quarter of this picture at the top edge, so the whole little dome and its
// bulb sit there; the cord runs up out of the screen.
Drawing ceiling_lamp()
{
    constexpr Tone kShade = tone::peach;
    Drawing art = glow(150, 152, 120, 14, {0xFFF3C4}, .8);
    art += ink("150,0 150,120", 4, kWood.line);
    art += form("M150,116 C140,116 140,124 150,124 C160,124 160,116 150,116Z", kWood, {1, -2}, {}, 3);
    // The bulb has to come before the shade, which covers its upper part. The shade's lower edge
    // sags to about y 151 in the middle and the bulb reaches 157, so some 6 units of it show
    // underneath.
    art += oval(150, 149, 11, 8, Colour{0xFFF8DA}, 0) + glow(150, 150, 22, 12, Colour{0xFFFFFF}, .8);
    art += form("M110,146 C112,130 128,121 150,121 C172,121 188,130 190,146 C170,153 130,153 110,146Z",
                kShade, {3, -6}, ink("118,141 182,141", 3, kShade.line, .45), 3.5);
    art += shine("124,136 130,129 140,125", 3.5, .7);
    return art;
}

Drawing table()
{
    constexpr double w = 493, h = 233;
    // The dark box lies 6 lower than the table top drawn next, so it shows as the thickness of the
    // edge.
    Drawing art = fill(rounded_box(8, 14, w - 16, 52, 20), kWood.line);
    art += fill(rounded_box(8, 8, w - 16, 52, 20), Gradient{kWood.fill, kWood.shade});
    art += shine("40,22 200,20", 5, .5);
    // The cloth hangs over the front in scallops.
    std::string cloth = fmt::format("M6,52 L{},52 L{},{}", w - 6, w - 6, h - 60);
    constexpr int kScallops = 12;
    const double step = (w - 12) / kScallops;
    for (int i = 0; i < kScallops; ++i) {
        // Runs from right to left, because the outline has already gone along the top and down the
        // right side. With a step of 481 / 12, about 40.1, the first scallop goes from x 487 to
        // 446.9 and the last ends at 6, where "Z" closes the left side. A quadratic curve sags
        // halfway to its control point, so the scallops hang from y 173 to 185.
        const double x1 = w - 6 - step * i, x0 = x1 - step;
        cloth += fmt::format(" Q{},{} {},{}", (x0 + x1) / 2, h - 36, x0, h - 60);
    }
    art += form(cloth + "Z", kCloth, {0, -6}, {}, 4);
    for (double x = 46; x < w - 30; x += 66) art += place(flower(tone::snow), x, 110, .22);
    art += box(20, h - 48, 34, 48, kWood.shade) + box(w - 54, h - 48, 34, 48, kWood.shade);
    return art;
}

}  // namespace zr::feeding_art
