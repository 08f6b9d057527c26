#pragma once

#include "bake/kit_frames.hpp"
#include "bake/recipe.hpp"
#include "kit/shapes.hpp"

#include <functional>
#include <string>

// The pancake game's drawings: the toppings (the same drawing on the order card, the plates and the
// pancake), the kitchen, the batter tools and the customer.
namespace zr::pancakes_art {

using kit::Drawing;

// Frames whose drawing has its origin at `origin` of the box, cut to what they draw.
inline constexpr bake::KitFrames frame{.trim = true};

// One topping piece about its centre; `variant` turns and shapes the pieces of a plate apart.
Drawing nut(int variant);
Drawing banana(int variant);
Drawing strawberry(int variant);
Drawing blueberry(int variant);
Drawing raspberry(int variant);
Drawing blackberry(int variant);
Drawing chocolate(int variant);
Drawing ice_cream();
Drawing raisin(int variant);
Drawing honey_pot(bool open);
Drawing honey_stick(bool dipped);
Drawing maple_bottle();

}  // namespace zr::pancakes_art
