// The puzzle menu's own pictures: the difficulty panel with its two cards, the check marks, the settings
// button, and the pointing hoof that shows the way to the next puzzle.
#include "bake/recipe.hpp"
#include "kit/curves.hpp"
#include "kit/shapes.hpp"
#include "pictures.hpp"

#include <cmath>
#include <fmt/format.h>
#include <numbers>

namespace zr::puzzle {
namespace {

using namespace kit;

constexpr Tone kCard{{0xFFFFFF}, {0xF6E9FB}, {0xC79BDD}};
constexpr Tone kWood{{0xE9B27A}, {0xD49358}, {0x9A5E33}};

// A piece with a knob on its right and a hollow in its bottom, about its centre, 150 across.
constexpr std::string_view kPiece =
    "M-60,-60H60V-22C80,-40 104,-24 96,0C104,24 80,40 60,22V60H22C40,80 24,104 0,96"
    "C-24,104 -40,80 -22,60H-60Z";

Drawing check_box(bool on)
{
    Drawing art = fill(rounded_box(1.5, 1.5, 22, 22, 5), colour::white, {Colour{0xB07CCB}, 2.5});
    if (on) art += stroke("M6,13L11,18L20,6", Colour{0x3FB25A}, 4.2);
    return art;
}

Drawing difficulty_panel()
{
    Drawing art;
    for (int card = 0; card < 2; ++card) {
        const double x = card == 0 ? 10 : 300;
        art += fill(rounded_box(x + 4, 8, 192, 192, 26), colour::ink, {}, .15);
        art += form(rounded_box(x, 0, 192, 192, 26), kCard, {0, 3});
        Drawing piece;
        if (card == 0) {
            piece = clip(kPiece, place(picture(2, 1110, 880), {.x = -150, .y = -118, .scale = .27}));
            piece += stroke(kPiece, colour::white, 5);
        } else {
            piece = form(kPiece, kWood);
            for (int i = -2; i <= 2; ++i)
                piece +=
                    clip(kPiece, stroke(fmt::format("M-80,{}Q0,{} 100,{}", i * 26, i * 26 - 12, i * 26 + 4),
                                        kWood.shade, 5));
        }
        art += place(piece, x + 86, 106, .9);
        // Small and big pips say how many pieces: few on the left, fiddly on the right.
        const int pips = card == 0 ? 2 : 4;
        for (int i = 0; i < pips; ++i)
            art += place(fill(star_outline(11), Tone(tone::gold).fill, {tone::gold.line, 2}),
                         x + 170 - i * 24, 22);
    }
    return art;
}

Drawing gear()
{
    std::string outline;
    constexpr int kTeeth = 8;
    for (int i = 0; i < kTeeth * 4; ++i) {
        const double angle = 2 * std::numbers::pi * i / (kTeeth * 4);
        const double r = (i % 4 < 2) ? 22 : 16;
        outline += fmt::format("{}{:.2f},{:.2f}", i ? "L" : "M", std::cos(angle) * r, std::sin(angle) * r);
    }
    outline += "Z";
    Drawing art = oval(28, 30, 26, 26, colour::ink, 0, .15) + form(circle(26), tone::sky, {0, 3});
    return art + place(fill(outline, colour::white) + oval(0, 0, 7, 7, tone::sky.fill), 27.5, 27.5);
}

// A pony's foreleg in a frilled sleeve of the hero's colours, pointing right with its hoof.
Drawing pointing_tip()
{
    Drawing art = form("M34,13C48,13 60,14 70,16L70,31C60,33 48,33 34,33Z", tone::milk, {2, -4});
    art += form("M68,13C76,11 84,11 88,14C92,18 92,28 88,32C84,35 76,35 68,33C71,26 71,20 68,13Z", tone::aqua,
                {2, -4}, shine("75,16 84,16", 3));
    art += form("M6,10C14,4 28,4 34,8C38,14 38,32 34,38C28,42 14,42 6,36C2,30 2,16 6,10Z", tone::rose,
                {3, -6}, shine("10,12 18,9 26,9", 3.5));
    art += form(puff("32,7 38,11 40,18 40,28 38,35 32,39 30,23"), tone::snow, {2, -3});
    return place(art, {.x = 4.75, .y = 2.3, .scale = .9});  // clear of the edges, line and all
}

void add(bake::Registry& r, std::string path, int w, int h, std::function<Drawing()> art)
{
    r.add(bake::PictureRecipe{.path = std::move(path), .width = w, .height = h, .svg = [w, h, art] {
                                  return document(w, h, art());
                              }});
}

const bake::Recipes kRecipes{[](bake::Registry& r) {
    add(r, "Assets/Ziroza/diff.png", 496, 255, [] { return place(difficulty_panel(), 0, 8); });
    add(r, "Assets/Interface/check-on.png", 25, 25, [] { return check_box(true); });
    add(r, "Assets/Interface/check-off.png", 25, 25, [] { return check_box(false); });
    add(r, "Assets/Interface/settings.png", 55, 55, gear);
    add(r, "Assets/Interface/pointing-tip.png", 95, 46, pointing_tip);
}};

}  // namespace
}  // namespace zr::puzzle
