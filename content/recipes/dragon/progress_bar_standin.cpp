// A stand-in for the washing sheet's three bar frames, which the shared progress bar draws from: only until
// the washing game's own sheet is baked, when this file goes.
#include "dragon_art.hpp"

namespace zr::dragon_art {
namespace {

using namespace kit;

Drawing bar_base()
{
    return form(rounded_box(-159, -11, 318, 22, 11), tone::snow, {0, -3}, {}, 2.5);
}

Drawing bar_fill()
{
    return fill(rounded_box(-158.5, -10, 317, 20, 10), Gradient{tone::sky.fill, tone::lilac.shade}) +
           fill(rounded_box(-152, -7, 305, 5, 2.5), colour::white, {}, .5);
}

Drawing bar_target()
{
    return ink("0,15 0,-11", 3.5, tone::cocoa.line) +
           form("M1,-13 L10,-8 L1,-3Z", tone::red, {1, -1}, {}, 2.5);
}

void add_standin(bake::Registry& registry)
{
    registry.add(bake::SheetRecipe{.path = "Assets/Images/Games/Cleaning/Cleaning.png",
                                   .frames = {frame("bar-base", 320, 24, {0, 0}, bar_base),
                                              frame("bar-progress", 317, 20, {0, 0}, bar_fill),
                                              frame("bar-target", 22, 32, {0, 0}, bar_target)}});
}

const bake::Recipes standin(add_standin);

}  // namespace
}  // namespace zr::dragon_art
