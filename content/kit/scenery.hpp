#pragma once

#include "kit/shapes.hpp"

// The meadow and all that stands in it. Each piece stands on its origin; the stage is 1600 x 900.
namespace zr::kit {

inline constexpr std::string_view kCloud =
    "M-110,36C-150,36 -152,-14 -112,-16C-114,-52 -72,-66 -50,-44C-42,-98 40,-100 50,-42"
    "C76,-60 112,-42 106,-12C150,-16 152,36 112,36C90,50 60,48 44,40C20,54 -24,54 -44,40"
    "C-64,50 -94,48 -110,36Z";
inline constexpr std::string_view kSmallApple = "M0,-9C16,-18 20,12 5,14Q0,12 -5,14C-20,12 -16,-18 0,-9Z";

namespace tone {
inline constexpr Tone blossom_leaf{{0xFFC4DD}, {0xF9A3C9}, {0xDB7CAD}};
inline constexpr Tone far_leaf{{0xA6E3A2}, {0x88D29A}, {0x78C294}};
inline constexpr Tone near_leaf{{0x62C274}, {0x4BAE6C}, {0x38925E}};
}  // namespace tone

// Room for each piece about its origin.
inline constexpr Rect kCloudBounds{-145, -90, 290, 145};
inline constexpr Rect kCastleBounds{-175, -360, 350, 375};
inline constexpr Rect kTreeBounds{-145, -340, 290, 355};

// A fair-weather cloud about its centre; being far away, it has no line.
Drawing cloud();
// The untinted layer laid over a white cloud that a game tints with a pure colour: a milky wash over the line
// and the body, brightest about `top`, so that the tint reads as a soft pastel with a deeper edge.
Drawing tint_wash(std::string_view outline, Point top, double radius_x, double radius_y);
// Five towers and a keep with a heart on its door.
Drawing castle();
// A framing tree, in fruit or in flower.
Drawing tree(const Tone& leaves, bool apples = false);
// A pale tree with no line.
Drawing far_tree();
// A low scalloped bush.
Drawing bush(const Tone& leaves);
// A flower on a stem with two leaves.
Drawing stemmed_flower(const Tone& petals, double height);

// The stage's layers, back to front: sky, rainbow and clouds; hills, far trees and the castle; the play
// area with its path and framing trees; corner bushes and flowers painted over the characters.
Drawing sky();
Drawing distance();
Drawing meadow();
Drawing foreground();

}  // namespace zr::kit
