#pragma once

#include "bake/kit_frames.hpp"
#include "bake/recipe.hpp"
#include "kit/shapes.hpp"

#include <functional>
#include <string>

// The jumping game's drawings: the unicorns, the platforms of the row, the bar, the hearts, the buttons and
// the rescue balloons, and the sky behind them.
namespace zr::jumping_art {

using kit::Drawing;

// Frames drawn in a box whose origin is `origin` of the drawing's own units, kept whole unless asked.
inline constexpr bake::KitFrames frame{.trim = false};

// The child's unicorn, standing and in the air, feet on the bottom edge of a 100 x 104 box.
Drawing unicorn_standing();
Drawing unicorn_leaping();
// The friend waiting at the finish, facing back along the row.
Drawing friend_unicorn();
// The unicorn's head for the bar, about 36 across.
Drawing unicorn_icon();

// The sky: far clouds over a sea of cloud, 3072 x 1024; and the two star tiles.
Drawing far_sky(double width, double height);
Drawing star_tile(double size, int seed);

}  // namespace zr::jumping_art
