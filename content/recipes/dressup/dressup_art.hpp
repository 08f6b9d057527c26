#pragma once

#include "kit/shapes.hpp"

#include <string_view>

// The dress-up pony and her wardrobe, all drawn in the pony's own units (the game's layout of its parts):
// the dressed figure is laid out on one canvas and every part and piece is cut from it at its place.
namespace zr::dressup_art {

using kit::Drawing;

// The pony's own parts, each where it sits on the figure.
Drawing body();
Drawing head();
Drawing left_arm();  // as worn: turned by the wave's last angle
Drawing right_arm();
Drawing default_dress();
Drawing default_hair();
Drawing default_tail();

// Manes and tails to wear, drawn like the pony's own.
Drawing hair_style(int variant);
Drawing tail_style(int variant);

// A piece of clothing as worn; for the bracelet, `front` gives the part that lies over the wrist.
Drawing piece(std::string_view kind, int variant, bool front = false);

// The background of the dressing room, `width` x `height`.
Drawing dressing_room(double width, double height);

// Figure points that the pieces hang from.
inline constexpr kit::Point kHeadCentre{96, -45};
inline constexpr double kHeadScale = .76;
inline constexpr kit::Point kGround{96, 341};
inline constexpr double kBodyScale = .95;
inline constexpr kit::Point kLeftShoulder{6, 92};
inline constexpr kit::Point kRightShoulder{190, 92};
inline constexpr kit::Point kLeftArmPivot{30, 90};
inline constexpr double kLeftArmTurn = 5;  // where the wave leaves the left arm

}  // namespace zr::dressup_art
