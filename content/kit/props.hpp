#pragma once

#include "kit/shapes.hpp"

#include <array>

// Food, tools and tokens. Each is centred on the origin and fits a box about 140 across. Food never has a
// face; rock, paper and scissors are objects, not hands.
namespace zr::kit {

enum class PropKind {
    apple,
    carrot,
    strawberry,
    cupcake,
    ice_cream,
    pancakes,
    pan,
    sponge,
    sun,
    rain_cloud,
    key,
    heart,
    crown,
    rock,
    paper,
    scissors
};
inline constexpr int kPropCount = 16;

// Room for any prop about its centre.
inline constexpr Rect kPropBounds{-75, -75, 150, 150};

Drawing prop(PropKind kind);
// The prop's name in words, for captions and file names.
std::string_view prop_name(PropKind kind);

// A plain green leaf along a spine.
Drawing leaf(std::string_view spine, double width);
// A white cartoon glove pointing up with its index finger, the wrist below; about 46 x 59, its middle near
// (33, 33).
Drawing pointing_glove();
// A glossy ball: cherry, pearl, jewel or bubble.
Drawing bead(double x, double y, double radius, const Tone& tone);

}  // namespace zr::kit
