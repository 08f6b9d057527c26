// The four tools and what they throw: a puffing wind cloud and its gust, the sponge and its soap bubbles,
// the rain cloud and its drops, and the sun with its glowing halo.
#include "washing_art.hpp"

#include "kit/controls.hpp"
#include "kit/props.hpp"
#include "kit/scenery.hpp"

#include <array>

namespace zr::washing_art {
namespace {

using namespace kit;

constexpr Tone kWindBlue{{0xE4F4FF}, {0xB9DDF7}, {0x5E97C8}};
constexpr Tone kRainGrey{{0xD6DEF6}, {0xAEBBE6}, {0x6E7CB0}};
constexpr Tone kWater{{0x9EE0FA}, {0x62BDEE}, {0x3680BC}};
constexpr Colour kAir{0xFFFFFF};
constexpr Colour kCheek{0xFF9DBF};

// A round little face looking right with its lips pursed to blow.
Drawing blowing_face()
{
    Drawing art;
    for (const double x : {-4.0, 18.0}) {
        art += oval(x, -8, 5, 6.5, colour::ink) + oval(x + 1.8, -10.5, 2, 2, colour::white);
    }
    art += ink("-10,-20 -2,-23", 2.5, colour::ink) + ink("13,-22 21,-20", 2.5, colour::ink);
    art += oval(-14, 6, 9, 6, kCheek, 0, .7) + oval(14, 8, 7, 5, kCheek, 0, .6);
    return art + oval(30, 6, 6, 7, colour::mouth) + oval(30, 6, 3, 3.6, colour::tongue);
}

}  // namespace

Drawing wind()
{
    // A puffed-up cloud with round cheeks, blowing to its right.
    Drawing art = place(form(kCloud, kWindBlue, {8, -18}, {}, 3.5 / .36), -4, 2, .36);
    art += ink("-30,-14 -22,-20 -12,-20", 3, colour::white, .9);
    return art + blowing_face();
}

Drawing blast()
{
    // Streaks of air fanning out to the right, from the thin left end.
    constexpr std::array<Brush, 5> kStreaks{{{"0,14 40,8 90,4 150,0", 7},
                                             {"4,20 50,20 100,22 160,24", 8},
                                             {"2,26 46,32 96,40 150,48", 7},
                                             {"30,10 70,14 110,12", 4},
                                             {"34,30 76,30 120,34", 4}}};
    Drawing art;
    for (const Brush& streak : kStreaks) art += ink(streak.spine, streak.width, kWindBlue.shade, .75);
    for (const Brush& streak : kStreaks) art += ink(streak.spine, streak.width * .5, kAir, .9);
    return art;
}

Drawing air_puff(int kind)
{
    // A curl of air: a soft round puff with a swirl through it.
    constexpr std::array<std::string_view, 3> kSwirls{
        "-10,4 -4,-6 6,-6 8,2 2,6 -2,2", "-12,0 -6,-8 4,-8 10,-2 6,6 -4,4", "-9,6 -8,-4 0,-9 9,-4 8,4 1,5"};
    const double size = 11 + kind * 1.5;
    Drawing art = glow(0, 0, size, size * .85, kAir, .85, .5);
    return art + ink(kSwirls[static_cast<std::size_t>(kind - 1)], 3, kWindBlue.shade, .8);
}

Drawing sponge()
{
    return place(prop(PropKind::sponge), 0, 0, .72);
}

Drawing soap_bubble()
{
    // A thin bright rim with a rainbow sheen and a window of light.
    Drawing art = oval(0, 0, 11, 11, Colour{0xDFF3FF}, 0, .35);
    art +=
        stroke(circle(10.5), Colour{0x8CCBEF}, 1.8) + stroke("M-8,5 C-6,9 -1,11 4,10", Colour{0xFFB3D9}, 2);
    art += stroke("M6,-8 C9,-6 10,-3 10,0", Colour{0xFFF1A6}, 2);
    return art + oval(-4, -4, 3.5, 2.4, colour::white, -35, .95) + oval(4, 5, 1.4, 1.4, colour::white, 0, .8);
}

Drawing rain_cloud()
{
    Drawing art = place(form(kCloud, kRainGrey, {8, -18}, {}, 3.5 / .42), 0, 6, .42);
    art += ink("-36,-18 -26,-26 -12,-26", 3.5, colour::white, .8);
    return art + place(little_face(), 0, 2);
}

Drawing rain_drop(int kind)
{
    const double scale = kind == 1 ? .62 : .5;
    return place(form(kDrop, kWater, {2, -3}, oval(-3, 3, 2, 3.4, colour::white, 0, .9), 2.6), 0, 0, scale);
}

Drawing sun_halo()
{
    // Warm light round the sun, and soft rays that point out of it.
    Drawing rays;
    for (int i = 0; i < 12; ++i)
        rays +=
            place(fill("M-9,-34Q-6,-50 0,-60Q6,-50 9,-34Z", Colour{0xFFD76A}, {}, .85), 0, 0, 1, 30.0 * i);
    return glow(0, 0, 62, 62, Colour{0xFFE58A}, .9, .35) + rays;
}

Drawing sun()
{
    const Drawing disc = form(circle(30), tone::gold, {3, -6}, shine("8,-23 17,-19 22,-10", 4.5), 3.5);
    return disc + place(little_face(), 0, 2);
}

}  // namespace zr::washing_art
