// The sorting boxes: an empty drop box with a dashed rim and a soft arrow into it, a round sound spot with a
// music note, a grey box, and three toy boxes in blue, green and red, all seen from a little above. Also the
// star that twinkles through eight frames laid out four by two, for the grid sprite.
#include "bake/recipe.hpp"
#include "kit/palette.hpp"
#include "kit/shapes.hpp"

#include <array>
#include <fmt/format.h>
#include <string>

namespace zr::spare_fx2 {
namespace {

using namespace kit;

constexpr int kBoxW = 233, kBoxH = 237, kSpot = 188;
const std::string kFolder = "Assets/Images/UI/";

// A toy box: its open top shows the dark inside behind a lit front rim; the front face carries a gleam.
Drawing toy_box(const Tone& tone)
{
    Drawing art = fill(rounded_box(16, 206, 201, 22, 11), colour::ink, {}, .14);
    art += form(rounded_box(22, 58, 189, 160, 26), tone);
    art += fill(rounded_box(30, 30, 173, 52, 22), Colour{tone.line}, {}, .9);
    art += fill(rounded_box(40, 38, 153, 30, 14), Gradient{tone.line, tone.shade}, {}, .85);
    art += form(rounded_box(14, 56, 205, 34, 17), tone, {0, -5});
    art += shine("40,112 40,150", 10, .55) + shine("60,70 170,70", 6, .6);
    art += sparkle(182, 126, 9) + sparkle(160, 176, 6);
    return art;
}

// The place a picture is dropped on: a pale rounded box, a dashed lilac rim and a soft arrow into it.
Drawing drop_box()
{
    Drawing art = fill(rounded_box(10, 14, 213, 213, 34), colour::ink, {}, .1);
    art += fill(rounded_box(8, 8, 217, 217, 34), Colour{0xFFFBFF}, {}, .92);
    art += stroke(rounded_box(16, 16, 201, 201, 28), tone::lilac.line, 6, "round", "18 14");
    art += fill("M102,70H131V118H152L116.5,160L81,118H102Z", Gradient{tone::lilac.fill, tone::lilac.shade},
                {tone::lilac.line, 3}, .85);
    return art;
}

// A round spot for a sound: a dashed rim and a pair of joined music notes.
Drawing sound_spot()
{
    Drawing art = oval(94, 98, 86, 86, colour::ink, 0, .1);
    art += oval(94, 94, 86, 86, Colour{0xFFFBFF}, 0, .92);
    art += stroke("M94,14A80,80 0 1 1 93.9,14Z", tone::sky.line, 6, "round", "16 13");
    art += stroke("M76,122V64L126,52V110", tone::sky.line, 8) +
           stroke("M76,68L126,56", tone::sky.line, 12, "butt");
    art += oval(66, 124, 15, 11, tone::sky.line, -20) + oval(116, 112, 15, 11, tone::sky.line, -20);
    return art;
}

// Eight frames of a star that swells, turns and glows, 100 x 100 each.
Drawing twinkle_grid()
{
    Drawing art;
    constexpr std::array kSizes{0.6, 0.75, 0.9, 1.0, 1.05, 0.95, 0.8, 0.65};
    for (int i = 0; i < 8; ++i) {
        const double cx = 50 + 100 * (i % 4), cy = 50 + 100 * (i / 4),
                     s = kSizes[static_cast<std::size_t>(i)];
        art += glow(cx, cy, 40 * s, 40 * s, Colour{0xFFF3B0}, .5 * s);
        art += place(form("M0,-38L11,-12L39,-10L17,8L24,36L0,21L-24,36L-17,8L-39,-10L-11,-12Z", tone::gold),
                     cx, cy, s, i * 9);
        art += sparkle(cx + 26 * s, cy - 26 * s, 8 * s);
    }
    return art;
}

struct Box {
    const char* name;
    Tone tone;
};
constexpr std::array kToyBoxes{Box{"box-blue", tone::sky}, Box{"box-green", tone::green},
                               Box{"box-red", tone::red}, Box{"box-grey", tone::stone}};

void add_holder_art(bake::Registry& registry)
{
    for (const Box& b : kToyBoxes) {
        registry.add(bake::PictureRecipe{
            .path = kFolder + b.name + ".png", .width = kBoxW, .height = kBoxH, .svg = [b] {
                return document(kBoxW, kBoxH, toy_box(b.tone));
            }});
    }
    registry.add(bake::PictureRecipe{
        .path = kFolder + "box-placeholder.png", .width = kBoxW, .height = kBoxH, .svg = [] {
            return document(kBoxW, kBoxH, drop_box());
        }});
    registry.add(bake::PictureRecipe{
        .path = kFolder + "sound-placeholder.png", .width = kSpot, .height = kSpot, .svg = [] {
            return document(kSpot, kSpot, sound_spot());
        }});
    // Two columns of spare pixels on the right: the grid is cut by whole frames and leaves them out.
    registry.add(bake::PictureRecipe{
        .path = "Assets/Images/Spare/twinkle-grid.png", .width = 402, .height = 200, .svg = [] {
            return document(402, 200, twinkle_grid());
        }});
}

const bake::Recipes holder_recipes(add_holder_art);

}  // namespace
}  // namespace zr::spare_fx2
