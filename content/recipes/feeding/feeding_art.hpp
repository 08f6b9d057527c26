#pragma once

#include "bake/kit_frames.hpp"
#include "bake/recipe.hpp"
#include "kit/shapes.hpp"

#include <functional>
#include <string>
#include <vector>

// The feeding game's drawings: the unicorn and the chef cut from their figures, the six foods and their
// buttons, the table, the bar, the clock and the kitchen.
namespace zr::feeding_art {

using kit::Drawing;

// Frames drawn in a box whose origin is `origin` of the drawing's own units, cut to what they draw unless
// asked to stay whole.
inline constexpr bake::KitFrames frame{.trim = true};

// The unicorn's frames, cut from one figure: "u-body", "u-head", the eyes, the mouths and "unicorn".
std::vector<bake::FrameRecipe> unicorn_frames();
// "chef1" to "chef5".
std::vector<bake::FrameRecipe> chef_frames();
// The foods "f1" to "f6", drawn with their bottom centre at the origin, about 56 across.
Drawing food(int number);

// The kitchen wall behind the game, and the lamp at the top.
Drawing kitchen_wall(double width, double height);
Drawing ceiling_lamp();
Drawing table();

}  // namespace zr::feeding_art
