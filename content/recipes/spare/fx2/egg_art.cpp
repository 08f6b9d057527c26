// The egg wheel's prizes: eight eggs, each wrapped in its own patterned paper with a ribbon crossed over it
// and a bow on top; the no-spin badge (a little padlock on a pale pill) that shows once the day's spin is
// used; and the soft white flake that the glitter burst tints and scatters.
#include "bake/recipe.hpp"
#include "kit/palette.hpp"
#include "kit/shapes.hpp"
#include "recipes/screens/badges.hpp"

#include <array>
#include <cmath>
#include <fmt/format.h>
#include <numbers>
#include <string>

namespace zr::spare_fx2 {
namespace {

using namespace kit;

constexpr int kEggW = 230, kEggH = 280;
constexpr double kMidX = kEggW / 2.0;
constexpr std::string_view kEgg =
    "M115,34C168,34 204,124 204,178C204,236 164,266 115,266C66,266 26,236 26,178C26,"
    "124 62,34 115,34Z";

enum class Pattern { dots, stars, stripes, hearts, zigzag, flowers, waves, confetti };

struct Wrap {
    const char* name;
    Tone paper;
    Tone ribbon;
    Pattern pattern;
};
constexpr std::array kWraps{
    Wrap{"wrap31", tone::pink, tone::gold, Pattern::dots},
    Wrap{"wrap32", tone::sky, tone::pink, Pattern::stars},
    Wrap{"wrap33", tone::mint, tone::lilac, Pattern::stripes},
    Wrap{"wrap34", tone::lilac, tone::gold, Pattern::hearts},
    Wrap{"wrap35", tone::honey, tone::sky, Pattern::zigzag},
    Wrap{"wrap36", tone::peach, tone::jade, Pattern::flowers},
    Wrap{"wrap37", tone::blossom, tone::plum, Pattern::waves},
    Wrap{"wrap38", tone::aqua, tone::rose, Pattern::confetti},
};

// The paper's print, over the whole egg box; the egg's outline clips it.
Drawing print(Pattern pattern)
{
    Drawing art;
    const Colour light = colour::white;
    switch (pattern) {
    case Pattern::dots:
        for (int row = 0; row < 9; ++row)
            for (int col = 0; col < 7; ++col)
                art += oval(20 + col * 32 + (row % 2) * 16, 40 + row * 28, 7, 7, light, 0, .85);
        break;
    case Pattern::stars:
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 5; ++col)
                art += sparkle(30 + col * 44 + (row % 2) * 22, 50 + row * 34, 10, Colour{0xFFF6C8});
        break;
    case Pattern::stripes:
        for (int i = -6; i < 12; ++i)
            art += stroke(fmt::format("M{},{}L{},{}", i * 28, 280, i * 28 + 200, 0), light, 9, "butt");
        break;
    case Pattern::hearts:
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 5; ++col)
                art += place(fill(kHeart, Colour{0xFFE3F0}, {}, .95), 30 + col * 44 + (row % 2) * 22,
                             52 + row * 34, .62, (col + row) % 2 ? 12 : -12);
        break;
    case Pattern::zigzag:
        for (int row = 0; row < 9; ++row) {
            std::string line = fmt::format("M0,{}", 40 + row * 28);
            for (int i = 1; i <= 12; ++i)
                line += fmt::format("L{},{}", i * 20, 40 + row * 28 + (i % 2 ? -8 : 8));
            art += stroke(line, light, 5);
        }
        break;
    case Pattern::flowers:
        for (int row = 0; row < 6; ++row)
            for (int col = 0; col < 4; ++col)
                art += place(flower(tone::blossom), 30 + col * 56 + (row % 2) * 28, 50 + row * 42, .5);
        break;
    case Pattern::waves:
        for (int row = 0; row < 10; ++row) {
            const double y = 36 + row * 25;
            art += stroke(fmt::format("M-10,{0}Q15,{1} 40,{0}T90,{0}T140,{0}T190,{0}T240,{0}", y, y - 10),
                          light, 5);
        }
        break;
    case Pattern::confetti: {
        constexpr std::array kBits{Colour{0xFFFFFF}, Colour{0xFFE07A}, Colour{0xFF9CC6}, Colour{0xC9B2FF}};
        for (int row = 0; row < 9; ++row) {
            for (int col = 0; col < 7; ++col) {
                const int i = row * 7 + col;
                const double x = 18 + col * 33 + (row % 2) * 15 + (i * 7 % 9),
                             y = 40 + row * 27 + (i * 5 % 7);
                art += place(box(-7, -3, 14, 6, kBits[static_cast<std::size_t>(i) % kBits.size()], 3), x, y,
                             1, i * 47 % 180);
            }
        }
        break;
    }
    }
    return art;
}

// A ribbon crossed over the egg, its bands shaded at the egg's sides, with a bow sitting on its crown.
Drawing ribbon(const Tone& tone)
{
    Drawing bands =
        fill("M0,164C60,176 170,176 230,164V190C170,202 60,202 0,190Z", Gradient{tone.fill, tone.shade});
    bands += stroke("M0,164C60,176 170,176 230,164", tone.line, 2) +
             stroke("M0,190C60,202 170,202 230,190", tone.line, 2);
    // The upright band lies over the one around the middle.
    bands += fill(fmt::format("M{},0H{}V280H{}Z", kMidX - 13, kMidX + 13, kMidX - 13),
                  Gradient{tone.fill, tone.shade});
    bands += stroke(fmt::format("M{},0V280", kMidX - 13), tone.line, 2) +
             stroke(fmt::format("M{},0V280", kMidX + 13), tone.line, 2);
    bands += fill(rounded_box(kMidX - 7, 20, 4, 240, 2), colour::white, {}, .4);
    return bands;
}

Drawing egg(const Wrap& wrap)
{
    Drawing art = oval(kMidX, 268, 78, 9, colour::ink, 0, .14);
    // Light from the upper left, and a darker rim toward the lower right, round the egg off.
    const Drawing inside = print(wrap.pattern) + ribbon(wrap.ribbon) +
                           glow(160, 226, 80, 70, wrap.paper.line, .22) + shine("70,92 58,122 56,150", 9, .7);
    art += form(kEgg, wrap.paper, kLight, inside);
    art += place(bow(wrap.ribbon), kMidX, 38, 1.05);
    return art;
}

// The padlock badge shown on the spin button when the day's spin is used.
Drawing no_spin()
{
    Drawing art = screens::pill(2, 2, 88, 54, tone::snow);
    art += stroke("M36,27V21C36,12 56,12 56,21V27", tone::plum.line, 6);
    art += form("M31,26H61Q64,26 64,29V45Q64,48 61,48H31Q28,48 28,45V29Q28,26 31,26Z", tone::plum, {1, -3},
                {}, 3);
    art += oval(46, 35, 3.5, 3.5, Colour{0xFFF2FA}) + fill("M44.5,36H47.5L48.5,43H43.5Z", Colour{0xFFF2FA});
    return art;
}

// A white flake: a four-pointed star in a soft glow, tinted when drawn.
Drawing flake()
{
    constexpr std::string_view kThinTwinkle =
        "M0,-10Q0.7,-0.7 10,0Q0.7,0.7 0,10Q-0.7,0.7 -10,0Q-0.7,-0.7 0,-10Z";
    Drawing art = glow(32, 32, 12, 12, colour::white, .3);
    art += place(fill(kThinTwinkle, colour::white, {}, .8), 32, 32, 3);
    art += oval(32, 32, 3.5, 3.5, colour::white);
    return art;
}

void add_egg_art(bake::Registry& registry)
{
    for (const Wrap& wrap : kWraps) {
        registry.add(bake::PictureRecipe{.path = fmt::format("Assets/Images/Egg/{}-step1.png", wrap.name),
                                         .width = kEggW,
                                         .height = kEggH,
                                         .svg = [wrap] { return document(kEggW, kEggH, egg(wrap)); }});
    }
    // The egg that every egg on the wheel is sized by.
    registry.add(bake::PictureRecipe{
        .path = "Assets/Images/Egg/wrap1-step1.png", .width = kEggW, .height = kEggH, .svg = [] {
            return document(kEggW, kEggH, egg(kWraps.front()));
        }});
    registry.add(bake::PictureRecipe{
        .path = "Assets/Images/SpinW/onbtn-no-spin.png", .width = 92, .height = 59, .svg = [] {
            return document(92, 59, no_spin());
        }});
    registry.add(
        bake::PictureRecipe{.path = "common/Images/glitter.png", .width = 64, .height = 64, .svg = [] {
                                return document(64, 64, flake());
                            }});
}

const bake::Recipes egg_recipes(add_egg_art);

}  // namespace
}  // namespace zr::spare_fx2
