#pragma once

#include "bake/recipe.hpp"
#include "kit/shapes.hpp"

#include <functional>
#include <string>
#include <vector>

// The dragon hop's drawings: the dragon cut from one figure, the pony's pictures, the night course and its
// pillars, the fireball and the puff of a fall.
namespace zr::dragon_art {

using kit::Drawing;

// A frame of `width` x `height` whose centre (or, with `bottom`, bottom centre) shows the drawing's point
// `at`.
inline bake::FrameRecipe frame(std::string name, int width, int height, kit::Point at,
                               std::function<Drawing()> art, bool bottom = false)
{
    const double ox = width / 2.0 - at.x, oy = (bottom ? height : height / 2.0) - at.y;
    return {
        .name = std::move(name),
        .width = width,
        .height = height,
        .svg = [=, art = std::move(art)] { return kit::document(width, height, kit::place(art(), ox, oy)); },
        .trim = false};
}

// The dragon's parts, "body" to "wing-r" in the sheet's order, and the whole figure for review.
std::vector<bake::FrameRecipe> dragon_frames();
// The pony's pictures and the course's: the first sheet's frames in its order.
std::vector<bake::FrameRecipe> course_frames();
// One copy of the sky's repeating pattern, 24 x 800.
Drawing sky_picture();

}  // namespace zr::dragon_art
