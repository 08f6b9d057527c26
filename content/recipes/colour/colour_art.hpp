#pragma once

#include "bake/recipe.hpp"
#include "kit/cast.hpp"
#include "kit/shapes.hpp"

#include <array>

// The colour-flip game's drawings: three sitting ponies, each in two colourings of one and the same
// outline, the paint splashes that the game tints, the pointing hand and the painted meadow.
namespace zr::colour_art {

using kit::Drawing;

// A pony in its two colourings. The second is drawn over the first and must cover it exactly, so the two
// differ only in colour, and in lightness as well as hue, for children who tell colours apart poorly.
struct PonyPair {
    const char* name;
    kit::Pony first;
    kit::Pony second;
};
const std::array<PonyPair, 3>& pony_pairs();

Drawing pony_frame(const kit::Pony& pony, int width, int height);
// A splat of white paint about its centre, about 80 across; the game tints it.
Drawing splash(int kind);
// A gloved hand pointing up, the fingertip at the top a quarter in from the left, the sleeve below.
Drawing pointing_hand(double width, double height);
Drawing meadow_backdrop(double width, double height);

}  // namespace zr::colour_art
