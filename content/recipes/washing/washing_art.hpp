#pragma once

#include "bake/kit_frames.hpp"
#include "bake/recipe.hpp"
#include "kit/shapes.hpp"

#include <functional>
#include <string>
#include <vector>

// The washing game's drawings: the pony in the meadow, what makes it dirty, the four tools that clean it
// and the three things it wears at the end.
namespace zr::washing_art {

using kit::Drawing;

// The pony's picture and the sheet's frames share one origin: the middle of the pony's frame, where the
// game places the pony. Stains and leaves land on the body, below and right of the head.
inline constexpr int kPonyWidth = 520, kPonyHeight = 380;

// Frames drawn in a box whose origin is `origin` of the drawing's own units, kept whole unless asked.
inline constexpr bake::KitFrames frame{.trim = false};

// The clean pony, facing left, with her head up on the left.
Drawing pony();
// What she wears at the end: "uacc1" a garland of flowers, "uacc2" a tiara, "uacc3" a ribbon bow.
Drawing garland();
Drawing tiara();
Drawing ribbon_bow();

// The tools and what they throw.
Drawing wind();
Drawing blast();
Drawing air_puff(int kind);
Drawing sponge();
Drawing soap_bubble();
Drawing rain_cloud();
Drawing rain_drop(int kind);
Drawing sun_halo();
Drawing sun();

// The dirt: mud stains, foam, fallen leaves.
Drawing stain(int kind);
Drawing foam(int kind);
Drawing leaf(int kind);

// The meadow behind the pony.
Drawing sky(double width, double height);
Drawing distant_hill();
Drawing front_hills();
Drawing flower_row();
Drawing left_shrubs();
Drawing right_shrubs();

}  // namespace zr::washing_art
