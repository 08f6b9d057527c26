// The eleven toppings, each drawn once and used on the order card, on the plates and on the pancake.
#include "kit/curves.hpp"
#include "kit/palette.hpp"
#include "pancakes_art.hpp"

#include <fmt/format.h>

namespace zr::pancakes_art {
namespace {

using namespace kit;

// Draws each topping from simple shapes, back to front, about its own origin. The tones and the
// `ball` helper are private to this file, while the drawing functions are called by the sheet
// code, which supplies the frame boxes. Where there is a `variant`, it mostly turns the finished
// piece in the last `place` call, so shine and details turn with it; the banana moves only its
// seeds. The sheet asks for variants 1 to 3.
constexpr Tone kNut{{0xD9A066}, {0xB77A45}, {0x6E4326}};
constexpr Tone kNutCap{{0x9C6A3E}, {0x7E522E}, {0x5A3820}};
constexpr Tone kBanana{{0xFFF2B8}, {0xF7DE86}, {0xC49A3A}};
constexpr Tone kStrawberry{{0xFF6F7F}, {0xEE4A66}, {0xA8304A}};
constexpr Tone kBlue{{0x7F9BF0}, {0x5A72D6}, {0x33438F}};
constexpr Tone kRasp{{0xFF7FA6}, {0xEE5C8A}, {0xAA3A62}};
constexpr Tone kBlack{{0x8B62C9}, {0x6C44A8}, {0x41276E}};
constexpr Tone kChoc{{0x9A6248}, {0x7A4834}, {0x4A2A20}};
constexpr Tone kRaisin{{0xA0648C}, {0x7E486E}, {0x4E2A44}};
constexpr Tone kCone{{0xF4C27C}, {0xE3A45C}, {0x9E6A32}};
constexpr Tone kHoney{{0xFFC94A}, {0xF5A623}, {0xB06E12}};
constexpr Tone kWood{{0xE8B27A}, {0xCF8E55}, {0x8A5530}};
constexpr Tone kMaple{{0xD9782E}, {0xB85A1E}, {0x7A3612}};
constexpr Tone kLeafTone{{0x8FDB7E}, {0x68C272}, {0x3E8A50}};

// Highlight, shine and shine width are fractions of `r`, so a berry's small beads and a whole
// blueberry are lit alike. For `r` 12 the light sits at 3.6,-6 and the shine is 3 wide. The
// outline does not scale, so small balls pass a thinner `weight`.
Drawing ball(double x, double y, double r, const Tone& t, double weight = 2.5)
{
    return place(form(circle(r), t, {r * 0.3, -r * 0.5},
                      shine(fmt::format("{},{} {},{}", -r * .5, -r * .25, -r * .2, -r * .6), r * .25),
                      weight),
                 x, y);
}

}  // namespace

Drawing nut(int variant)
{
    // Variant 1 turns -15 degrees and variant 2 turns 20; any other value falls through to 60.
    const double angle = variant == 1 ? -15 : variant == 2 ? 20 : 60;
    Drawing art = form("M0,-6C12,-6 16,4 12,10C8,15 -8,15 -12,10C-16,4 -12,-6 0,-6Z", kNut, {3, -4},
                       ink("-5,4 0,9 5,4", 1.6, kNut.line, .5), 2.5);
    art += form("M-14,-5C-14,-14 14,-14 14,-5C8,-1 -8,-1 -14,-5Z", kNutCap, {2, -3}, {}, 2.5);
    art += stroke("M0,-12L1,-16", kNutCap.line, 2.5);
    return place(art, 0, 0, 1, angle);
}

Drawing banana(int variant)
{
    Drawing art = form(circle(17), kBanana, {4, -5}, {}, 2.5);
    art += fill(circle(11), Colour{0xFFF8D8});
    // Five seeds stand 72 degrees apart on a ring of radius 6, and the variant shifts their places
    // by 20 degrees: for variant 1 the first is at about 5.6,2.1. The slice itself is round, so
    // turning it would show only in its shine.
    for (int i = 0; i < 5; ++i) {
        const double a = (72.0 * i + variant * 20) * 3.14159 / 180;
        art += oval(6 * std::cos(a), 6 * std::sin(a), 1.6, 2.6, Colour{0xB08A4A}, 72.0 * i);
    }
    art += shine("-10,-7 -4,-12", 2.5, .7);
    return art;
}

Drawing strawberry(int variant)
{
    Drawing art = form("M0,20C-10,14 -17,2 -16,-6C-15,-14 -6,-14 0,-11C6,-14 15,-14 16,-6C17,2 10,14 0,20Z",
                       kStrawberry, {5, -6}, {}, 2.5);
    for (const auto& [x, y] : std::array<std::pair<double, double>, 7>{
             {{-8, -3}, {0, -4}, {8, -3}, {-5, 5}, {4, 5}, {0, 12}, {-10, -8}}})
        art += oval(x, y, 1.2, 1.9, Colour{0xFFE39A});
    art += form("M0,-11L-9,-17L-3,-14L0,-20L3,-14L9,-17Z", kLeafTone, {1, -2}, {}, 2);
    art += shine("-11,-7 -8,-11", 2.5, .7);
    // Variant 2 is upright, and 1 and 3 tilt 12 degrees to either side. The 12.0 makes the angle a
    // double.
    return place(art, 0, 0, 1, (variant - 2) * 12.0);
}

Drawing blueberry(int variant)
{
    Drawing art = ball(0, 0, 12, kBlue);
    art += fill(star_outline(4.5, .45, 5), kBlue.line, {}, .8);
    return place(art, 0, 0, 1, variant * 25.0);
}

Drawing raspberry(int variant)
{
    Drawing art;
    // Later beads cover earlier ones, so the order of this list decides which look nearest.
    for (const auto& [x, y] : std::array<std::pair<double, double>, 7>{
             {{0, 6}, {-7, 2}, {7, 2}, {-5, -5}, {5, -5}, {0, -1}, {0, -9}}})
        art += ball(x, y, 5.6, kRasp, 1.8);
    // The beads reach from -14.6 to 11.6, so the berry is moved down 1 to sit nearer the middle of
    // its frame.
    return place(art, 0, 1, 1, (variant - 2) * 15.0);
}

Drawing blackberry(int variant)
{
    Drawing art;
    for (const auto& [x, y] : std::array<std::pair<double, double>, 8>{
             {{0, 8}, {-6, 4}, {6, 4}, {-7, -3}, {7, -3}, {0, 1}, {-3, -8}, {4, -8}}})
        art += ball(x, y, 5.2, kBlack, 1.8);
    // The leaves come last, to lie over the upper beads.
    art += form("M0,-11L-6,-15L-1,-13L0,-17L2,-13L7,-15Z", kLeafTone, {1, -2}, {}, 1.8);
    // The factor is negative, so variants 1 and 3 lean the opposite way from the strawberry's.
    return place(art, 0, 0, 1, (variant - 2) * -12.0);
}

Drawing chocolate(int variant)
{
    Drawing art = form(rounded_box(-15, -12, 30, 24, 4), kChoc, {4, -5}, {}, 2.5);
    art += stroke("M0,-10L0,10M-13,0L13,0", kChoc.line, 1.6);
    art += shine("-11,-8 -4,-8", 2, .5);
    return place(art, 0, 0, 1, (variant - 2) * 14.0);
}

Drawing ice_cream()
{
    Drawing art = form("M-26,4C-30,-14 -16,-28 0,-28C16,-28 30,-14 26,4C20,10 14,2 8,8C2,14 -4,6 "
                       "-10,10C-16,12 -22,10 -26,4Z",
                       tone::blossom, {6, -10}, {}, 3);
    art += form("M-20,8C-16,22 16,22 20,8C12,14 -12,14 -20,8Z", kCone, {2, -3}, {}, 2.5);
    art += ball(8, -26, 7, {{0xFF6F7F}, {0xEE4A66}, {0xA8304A}}, 2.2);
    art += shine("-16,-12 -8,-20", 4, .8);
    // The sprinkle's x also picks its colour. Adding 20 keeps the number positive before it
    // becomes an unsigned index: -12 gives 8 and 14 gives 34, then the remainder fits it to the
    // palette. A sprinkle at -21 or further left would make the conversion undefined.
    for (const auto& [x, y] :
         std::array<std::pair<double, double>, 5>{{{-12, -6}, {4, -14}, {14, -6}, {-2, -2}, {-8, -18}}})
        art += box(x - 2.5, y - 1, 5, 2, kRainbow[static_cast<std::size_t>(x + 20) % kRainbow.size()], 1);
    return art;
}

Drawing raisin(int variant)
{
    // Variant 2 has an outline of its own; the others share one and differ by their turn of 30
    // degrees per variant.
    Drawing art = form(variant == 2 ? "M-9,-2C-9,-8 9,-8 9,-1C9,6 -9,6 -9,-2Z"
                                    : "M-8,0C-9,-7 7,-8 9,-2C10,5 -6,8 -8,0Z",
                       kRaisin, {2, -3}, ink("-4,-1 0,1 4,-1", 1.3, kRaisin.line, .6), 2);
    return place(art, 0, 0, 1, variant * 30.0);
}

Drawing honey_pot(bool open)
{
    Drawing art =
        form("M-30,-26C-40,-10 -40,24 -26,34C-12,42 12,42 26,34C40,24 40,-10 30,-26Z", kHoney, {8, -10},
             fill("M-36,6C-20,12 20,12 36,6L36,16C20,22 -20,22 -36,16Z", Colour{0xFFF4DA}, {}, .9), 3);
    art += form(rounded_box(-34, -34, 68, 12, 6), kHoney, {4, -4}, {}, 3);
    // Body and rim are the same in both states; only what lies on the rim differs. Closed, the lid
    // rises well above it, which is why the frame keeps more room above the origin than below.
    if (open)
        art += oval(0, -30, 26, 5, Colour{0xD98A10});
    else
        art += form("M-30,-36C-20,-52 20,-52 30,-36Z", kCone, {3, -6}, {}, 3);
    art += fill("M-14,-22C-16,-12 -10,-6 -12,2C-8,-2 -8,-12 -6,-22Z", Colour{0xFFE28A}, {}, .8);
    art += place(fill(std::string(kHeart), Colour{0xFF8FB1}, {Colour{0xB8436F}, 2}), 0, 12, .28);
    return art;
}

Drawing honey_stick(bool dipped)
{
    // The origin is on the handle rather than at the stick's middle: the wood starts at -58, and
    // the grooved head hangs below 22.
    Drawing art = form(rounded_box(-4, -58, 8, 86, 4), kWood, {2, -3}, {}, 2.2);
    art += form("M-10,26C-12,34 -12,50 -10,56C-4,62 4,62 10,56C12,50 12,34 10,26C4,22 -4,22 -10,26Z", kWood,
                {3, -4}, stroke("M-10,34L10,34M-11,42L11,42M-10,50L10,50", kWood.line, 1.6), 2.2);
    // The honey is added after the head and is slightly wider, so it hides the grooves, and its
    // drip hangs below the wood.
    if (dipped) {
        art += form("M-13,30C-15,40 -15,54 -12,58C-8,66 -4,60 -2,68C0,74 4,70 4,62C8,62 13,60 13,52C15,44 "
                    "14,36 12,28C4,24 -6,24 -13,30Z",
                    kHoney, {3, -4}, shine("-8,36 -8,48", 2.5, .7), 2.2);
    }
    return art;
}

Drawing maple_bottle()
{
    Drawing art = form("M-10,-58L10,-58L10,-40C24,-34 28,-22 28,-6L28,50C28,58 22,62 14,62L-14,62C-22,62 "
                       "-28,58 -28,50L-28,-6C-28,-22 -24,-34 -10,-40Z",
                       kMaple, {8, -10}, {}, 3);
    // The cap overlaps the neck, whose top is at -58. Its upper edge at -64 is also the spout of
    // the tipped bottle in the kitchen sheet, so moving it shifts where the syrup should start.
    art += form(rounded_box(-12, -64, 24, 10, 3), tone::rose, {2, -2}, {}, 2.5);
    art += fill(rounded_box(-22, 2, 44, 40, 8), Colour{0xFFF4DA});
    // The leaf is drawn about 0,0 and placed at y 22, the middle of the label that runs from 2 to
    // 42.
    art += place(fill("M0,-14L4,-6L12,-8L8,0L14,4L4,6L2,14L0,8L-2,14L-4,6L-14,4L-8,0L-12,-8L-4,-6Z",
                      Colour{0xE0452E}, {Colour{0xA8301E}, 1.5}),
                 0, 22, 1);
    art += shine("-20,-10 -20,30", 4, .6);
    return art;
}

}  // namespace zr::pancakes_art
