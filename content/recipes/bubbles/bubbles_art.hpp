#pragma once

#include "bake/kit_frames.hpp"
#include "bake/recipe.hpp"
#include "kit/shapes.hpp"

#include <functional>
#include <string>

// The bubble cannon's drawings: the cannon and its balls, the monsters and bonus bubbles, the hearts, the
// pony at the cannon, the storm, the bursts and the sky behind it all.
namespace zr::bubbles_art {

using kit::Drawing;

inline constexpr const char* kFolder = "Assets/Images/Games/Bubbles/";

// Frames of `width` x `height` whose drawing has its origin at `origin`, kept whole unless asked.
inline constexpr bake::KitFrames frame{.trim = false};

// The glossy ball of a colour from 1 to 6, about its centre, `radius` across half.
Drawing orb(int colour, double radius);
// A friendly lightning bolt pointing down, about its centre, about 60 tall.
Drawing bolt_shape(const kit::Tone& tone);

}  // namespace zr::bubbles_art
