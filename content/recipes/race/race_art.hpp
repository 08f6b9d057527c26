#pragma once

#include "bake/kit_frames.hpp"
#include "bake/recipe.hpp"
#include "kit/shapes.hpp"

#include <functional>
#include <string>
#include <vector>

// The race's drawings: the galloping unicorn, the road, the hills and sky, what lies on the road and the
// controls over it.
namespace zr::race_art {

using kit::Drawing;

// Whole, untrimmed frames whose drawing has its origin at `origin` of the frame.
inline constexpr bake::KitFrames frame{.trim = false};

// "u-jump1" to "u-jump7", "u-run1" to "u-run6", "u-stand" and "u-stars", all in one box with the ground
// at one height, so that the frames follow one another without a jolt; and the bar's "progress-unicorn".
std::vector<bake::FrameRecipe> pony_frames();
bake::FrameRecipe pony_icon();
// The friend waiting past the finish line, facing the runner.
bake::FrameRecipe princess();

// The scenery: a sky to stretch, a band of hills and a road tile, each seamless from side to side.
inline constexpr int kHillTile = 512, kRoadTile = 355;
Drawing sky(double width, double height);
Drawing hills();
Drawing road();
// What lies on the road, about the middle of their frames: the bottom of each obstacle near the frame's.
Drawing log();
Drawing stones();
Drawing finish_line(double width, double height);

}  // namespace zr::race_art
