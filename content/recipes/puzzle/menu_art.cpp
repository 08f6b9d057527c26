// The puzzle menu's own pictures: the difficulty panel with its two cards, the check marks, the settings
// button, and the pointing hoof that shows the way to the next puzzle.
#include "bake/recipe.hpp"
#include "kit/curves.hpp"
#include "kit/props.hpp"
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
    // The disc is drawn about the origin and set on the picture's centre, its outline inside the edge.
    Drawing art =
        oval(28, 29, 25, 25, colour::ink, 0, .15) + place(form(circle(22), tone::sky, {0, 3}), 27.5, 27);
    return art + place(fill(outline, colour::white) + oval(0, 0, 7, 7, tone::sky.fill), 27.5, 27, .84);
}

// A white glove pointing right out of a flared, ribbed cuff: the index finger out straight, the thumb
// resting on the three folded fingers. Its fingertip reaches x 89 on the line y 18.
Drawing pointing_tip()
{
    constexpr Colour kLine{0x5A3A6A};
    constexpr Colour kCrease{0xB8A8CC};
    const Gradient glove{Colour{0xFFFFFF}, Colour{0xE6DDF3}};
    constexpr std::string_view kHand = "M30,14C36,8 48,7 56,11C64,11 74,11 83,11.5C90,12 90,24 83,24.5H62"
                                       "C68,25 68,31.5 62,31.5C67,32 66,37.5 60,37.5C64,38.5 62,43 56,43H40"
                                       "C34,43 30,41 28,38Z";
    constexpr std::string_view kThumb =
        "M36,22C44,18.5 55,19.5 61,23C65.5,25.5 63.5,30 58,29.5C51,29 44,29.5 38,30"
        "C34,30 33,24 36,22Z";
    constexpr std::string_view kCuff = "M11,5C17,3.5 24,6 31,11C33,19 33,33 31,40C24,44.5 17,46.5 11,45"
                                       "C8,35 8,15 11,5Z";
    Drawing art = oval(54, 41, 30, 3.5, colour::ink, 0, .12);
    art += fill(kHand, glove, {kLine, 2.4});
    art += ink("49,31.5 55,32.2 61,31.5", 1.6, kCrease) + ink("48,37.5 54,38.2 60,37.5", 1.6, kCrease);
    art += fill(kThumb, glove, {kLine, 2.2});
    art += shine("58,14.5 70,14 81,14.5", 2.4, .9) + shine("38,13.5 46,10.5 53,11", 2, .7);
    art += fill(kCuff, glove, {kLine, 2.4});
    art += ink("15.5,8 14,25 15.5,42", 1.8, kCrease) + ink("21,8 19.8,25 21,43", 1.8, kCrease) +
           ink("26.5,10 25.8,25 26.5,41", 1.8, kCrease);
    return art;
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
