#pragma once

#include "bake/kit_frames.hpp"
#include "bake/recipe.hpp"
#include "kit/shapes.hpp"

#include <functional>
#include <string>

// The clouds adventure's drawings: the treasure sheet (clouds, bag, key pieces, scroll rolls, castle
// parts), the duel's characters, and the pictures around them.
namespace zr::clouds_art {

using kit::Drawing;

// Frames of exactly width x height whose drawing has its origin at `origin`.
inline constexpr bake::KitFrames frame{.trim = false};
// A frame holding a drawing fitted into it, centred, with a margin.
bake::FrameRecipe fitted(std::string name, int width, int height, kit::Rect bounds,
                         std::function<Drawing()> art, double margin = 2);

// A soft white puff of cloud, about 140 x 90 about its centre.
Drawing puff_cloud(const kit::Tone& tone, int variant, bool face);

}  // namespace zr::clouds_art
