// The dressing room behind the game: striped wallpaper, curtains drawn back, a wooden floor with a round
// rug for the pony, and a soft wardrobe board behind the column of clothes on the right.
#include "dressup_art.hpp"

#include <fmt/format.h>

namespace zr::dressup_art {
namespace {

using namespace kit;

constexpr Tone kCurtain{{0xF9A8C8}, {0xEE86B0}, {0xC05A8A}};
constexpr Tone kBoard{{0xFFF6EC}, {0xF7E3D2}, {0xD9A98F}};
constexpr Colour kWallTop{0xFBE3F0}, kWallBottom{0xF3D9F7}, kStripe{0xFFFFFF};
constexpr Colour kFloorTop{0xF2CFA6}, kFloorBottom{0xE3B487};

Drawing wall(double w, double floor)
{
    Drawing art = box(0, 0, w, floor, Gradient{kWallTop, kWallBottom});
    Drawing stripes;
    for (double x = 24; x < w; x += 80) stripes += box(x, 0, 30, floor, kStripe);
    art += fmt::format("<g opacity=\"0.35\">{}</g>", stripes);
    // Little hearts between the stripes, well above the play area's middle.
    for (double x = 64; x < w; x += 160)
        for (double y = 60; y < floor - 60; y += 150)
            art += place(fill(kHeart, Colour{0xF6B9D6}, {}, .55),
                         x + (static_cast<int>(y) % 300 == 60 ? 0 : 80), y, .7);
    return art;
}

Drawing floor_and_rug(double w, double h, double floor)
{
    Drawing art = box(0, floor, w, h - floor, Gradient{kFloorTop, kFloorBottom});
    for (double x = -40; x < w; x += 150)
        art += ink(fmt::format("{},{} {},{}", x, floor + 4, x - 30, h), 3, Colour{0xD9A679}, .5);
    art += box(0, floor - 6, w, 12, Colour{0xFFFFFF}) + box(0, floor + 5, w, 4, Colour{0xE7BFD6});
    // The rug under the pony.
    const double cx = w * .27, cy = floor + (h - floor) * .5;
    art += oval(cx, cy + 6, w * .2, (h - floor) * .36, Colour{0xC98FB0}, 0, .35);
    art += oval(cx, cy, w * .2, (h - floor) * .36, Colour{0xFFC6DC});
    art += oval(cx, cy, w * .17, (h - floor) * .27, Colour{0xFFE3EE});
    art += oval(cx, cy, w * .14, (h - floor) * .19, Colour{0xFFC6DC}, 0, .6);
    return art;
}

// A curtain gathered to one side, hanging from the top corner.
Drawing curtain(double h)
{
    const std::string outline =
        fmt::format("M0,0H120C96,{0} 60,{1} 86,{2}Q40,{3} 0,{3}Z", h * .3, h * .5, h * .7, h * .78);
    const Drawing folds = ink(fmt::format("30,8 34,{} 24,{}", h * .4, h * .72), 5, kCurtain.shade) +
                          ink(fmt::format("70,8 60,{} 58,{}", h * .35, h * .62), 5, kCurtain.shade);
    return form(outline, kCurtain, {6, -4}, folds, 4) + place(bow(tone::gold), 84, h * .56, 1.1);
}

Drawing valance(double w)
{
    std::string corners = "0,0";
    for (double x = 0; x <= w; x += 60) corners += fmt::format(" {},34", x);
    corners += fmt::format(" {},0", w);
    return form(scallops(corners) + "Z", kCurtain, {0, -6}, {}, 4);
}

Drawing wardrobe_board(double w, double h)
{
    const double x = w * .765, y = h * .07, bw = w * .215, bh = h * .86;
    Drawing art = fill(rounded_box(x, y + 8, bw, bh, 28), Colour{0x9C6A8A}, {}, .18);
    art += form(rounded_box(x, y, bw, bh, 28), kBoard, {0, -6}, {}, 4.5);
    art += fill(rounded_box(x + 12, y + 12, bw - 24, bh - 24, 20), Colour{0xFFFFFF}, {kBoard.line, 2.5}, .5);
    // A rail with three little hangers, one above each place in the column.
    art += stroke(fmt::format("M{},{}H{}", x + 20, y + 34, x + bw - 20), Colour{0xC27C22}, 8);
    return art;
}

}  // namespace

Drawing dressing_room(double width, double height)
{
    const double floor = height * .74;
    Drawing art = wall(width, floor) + floor_and_rug(width, height, floor);
    art += glow(width * .27, height * .45, width * .22, height * .4, Colour{0xFFFFFF}, .45);
    art += curtain(height) + place(mirrored(curtain(height)), width, 0);
    art += wardrobe_board(width, height);
    return art + valance(width);
}

}  // namespace zr::dressup_art
