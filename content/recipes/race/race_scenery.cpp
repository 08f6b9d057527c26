// The race's world: the sky, a band of rolling hills that wraps every 512 units, the three-lane road tile,
// and what the pony meets on the road.
#include "race_art.hpp"

#include "kit/framing.hpp"
#include "kit/props.hpp"
#include "kit/scenery.hpp"

#include <cmath>
#include <fmt/format.h>
#include <numbers>

namespace zr::race_art {
namespace {

using namespace kit;

constexpr double kTau = 2 * std::numbers::pi;

// A wave that repeats exactly every `period`: a sum of sines whose wavelengths divide it.
struct Ripple {
    int waves;  // whole waves per period
    double height, phase;
};

// The outline between a rolling skyline and `bottom`, exactly one period wide, so that the copies of a
// seamless tile meet edge to edge without painting over each other.
std::string skyline(double base, std::initializer_list<Ripple> ripples, double width, double bottom)
{
    constexpr int kSteps = 128;
    std::string path;
    for (int i = 0; i <= kSteps; ++i) {
        const double x = width * i / kSteps;
        double y = base;
        for (const Ripple& r : ripples) y += r.height * std::sin(kTau * r.waves * x / width + r.phase);
        path += fmt::format("{}{:.2f},{:.2f} ", i == 0 ? "M" : "L", x, y);
    }
    return path + fmt::format("L{},{} L0,{} Z", width, bottom, bottom);
}

struct Spot {
    double x, y, size;
};

constexpr Tone kBark{{0xC98F5E}, {0xAD7448}, {0x7A4A2E}};
constexpr Tone kWood{{0xFBE2B8}, {0xF0C98F}, {0x7A4A2E}};
constexpr Tone kStone{{0xDAD6DE}, {0xBBB4C4}, {0x776D86}};
constexpr Tone kStoneWarm{{0xE8DCCF}, {0xCFBFAE}, {0x8A7664}};
constexpr Colour kPath{0xFFEDC4}, kMiddlePath{0xFCE4B6}, kPathEdge{0xEBD49C}, kPebble{0xF1D8A4};
constexpr Colour kMeadowTop{0xB9EC8E}, kMeadowBottom{0x8BD877}, kTuft{0x68C06C};

Drawing shadow_under(double width)
{
    return oval(0, -2, width / 2, 6, colour::ground_shadow, 0, .16);
}

}  // namespace

Drawing sky(double width, double height)
{
    Drawing art = box(0, 0, width, height,
                      Gradient{Colour{0x6EC6F5}, Colour{0x9AD8F8}, Colour{0xC4EAFB}, Colour{0xF3F1FF},
                               Colour{0xFFE3EE}, Colour{0xFFE3EE}});
    return art;
}

Drawing hills()
{
    const double w = kHillTile, h = kHillTile;
    Drawing band = fill(skyline(118, {{2, 20, .6}, {3, 9, 2.1}}, w, h), Colour{0xCDC4F4});
    band += fill(skyline(152, {{1, 14, 2.4}, {4, 7, .3}}, w, h), Colour{0xAEE0DC});
    constexpr Spot kFarTrees[] = {{60, 150, .2}, {84, 154, .16}, {300, 158, .22}, {420, 148, .18}};
    for (const Spot& t : kFarTrees) band += place(far_tree(), t.x, t.y, t.size);
    band += fill(skyline(184, {{2, 6, 1.3}, {5, 3, .2}}, w, h),
                 Gradient{Colour{0xC6F0B0}, kMeadowTop, kMeadowBottom, kMeadowBottom});
    constexpr Spot kBushes[] = {{150, 196, .32}, {176, 198, .22}, {380, 192, .3}};
    for (const Spot& b : kBushes) band += place(bush(tone::far_leaf), b.x, b.y, b.size);
    return seamless_tile(band, w, h);
}

Drawing road()
{
    const double s = kRoadTile;
    constexpr double kVerge = 16, kFirstLine = 132, kSecondLine = 252, kFoot = 343;
    Drawing band = box(0, 0, s, s, kPath);
    band += box(0, kFirstLine, s, kSecondLine - kFirstLine, kMiddlePath);
    // Dashes between the lanes: six to a tile, so the tile repeats without a break.
    for (const double y : {kFirstLine, kSecondLine})
        for (int i = 0; i < 6; ++i)
            band += fill(rounded_box(i * s / 6 + 6, y - 3.5, 34, 7, 3.5), colour::white, {}, .9);
    constexpr Spot kPebbles[] = {{30, 60, 5},   {140, 92, 4},   {250, 40, 3.5}, {320, 110, 4.5},
                                 {80, 170, 4},  {210, 214, 5},  {300, 186, 3},  {40, 290, 5},
                                 {170, 320, 4}, {270, 276, 3.5}};
    for (const Spot& p : kPebbles) band += oval(p.x, p.y, p.size * 1.6, p.size * .7, kPebble);
    // Grass along the top and the bottom of the road.
    band += fill(skyline(kVerge, {{6, 3, 0}, {12, 1.5, 1}}, s, -20), kMeadowTop);
    band += fill(skyline(kVerge + 2, {{6, 3, 0}, {12, 1.5, 1}}, s, kVerge - 6), kPathEdge, {}, .6);
    band += fill(skyline(kFoot, {{5, 3, .5}, {10, 1.5, 2}}, s, s + 20), kMeadowBottom);
    for (int i = 0; i < 5; ++i)
        band +=
            place(fill("M-9,0C-8,-8 -6,-12 -4,-15C-3,-9 -1,-5 0,-2C1,-7 3,-12 6,-16C6,-10 7,-4 9,0Z", kTuft),
                  i * s / 5 + 30, kFoot + 4, .9);
    return seamless_tile(band, s, s);
}

Drawing log()
{
    // A log lying across the lane, its cut end toward the coming pony.
    Drawing art = shadow_under(86);
    art += form("M-32,-44C-10,-47 22,-47 38,-43C48,-40 48,-6 38,-3C22,1 -10,1 -32,-2Z", kBark, {3, -7},
                ink("-12,-36 4,-38 20,-36", 2.5, kBark.line) + ink("-6,-14 12,-12 28,-15", 2.5, kBark.line));
    art += form("M-32,-44C-48,-44 -50,-2 -32,-2C-16,-2 -16,-44 -32,-44Z", kWood, {2, -3},
                stroke("M-32,-35C-40,-35 -41,-11 -32,-11C-24,-11 -24,-35 -32,-35Z", kWood.shade, 2.5) +
                    oval(-32, -23, 2.5, 4.5, kWood.shade));
    art += place(leaf("0,0 6,-8 14,-10", 9), 10, -45) + place(leaf("0,0 -6,-9 -13,-10", 8), 12, -45);
    return art;
}

Drawing stones()
{
    // Three smooth river stones in a heap, with a tuft of grass at their foot.
    Drawing art = shadow_under(86);
    art += form("M-34,-2C-44,-4 -44,-20 -34,-30C-22,-42 4,-46 18,-36C30,-27 30,-6 18,-2Z", kStone, {4, -8},
                shine("-24,-28 -12,-36", 4.5) + ink("2,-22 8,-16 7,-9", 2.2, kStone.line, .6));
    art += form("M14,-2C6,-4 6,-18 16,-24C26,-30 42,-24 42,-12C42,-3 32,-1 14,-2Z", kStoneWarm, {3, -6},
                shine("20,-21 28,-24", 3.5));
    art += form("M-44,-2C-48,-10 -42,-18 -34,-18C-26,-18 -22,-8 -26,-2Z", kStoneWarm, {2, -4},
                shine("-40,-12 -36,-15", 2.5));
    art += fill("M-6,0C-6,-6 -5,-10 -3,-13C-2,-8 -1,-5 0,-3C1,-7 3,-11 5,-14C5,-8 6,-4 7,0Z", kTuft);
    return art;
}

Drawing finish_line(double width, double height)
{
    constexpr Colour kCheck{0x7B5CB8}, kEdge{0x5E4596};
    constexpr int kColumns = 3;
    const double inner = width - 8, cell = inner / kColumns;
    const std::string band = rounded_box(4, 2, inner, height - 4, 8);
    Drawing checks = fill(band, colour::white);
    for (int row = 0; row * cell < height; ++row)
        for (int column = 0; column < kColumns; ++column)
            if ((row + column) % 2 == 0) checks += box(4 + column * cell, 2 + row * cell, cell, cell, kCheck);
    return fill(band, colour::ink, {}, .15) + clip(band, checks) + stroke(band, kEdge, 3) +
           fill(rounded_box(8, 6, 5, height - 12, 2.5), colour::white, {}, .35);
}

}  // namespace zr::race_art
