#pragma once

#include "bake/recipe.hpp"
#include "kit/shapes.hpp"

#include <functional>
#include <string>
#include <string_view>

// Pieces shared by the app shell's pictures: glossy faces for buttons of any shape, outlines with holes,
// and the frame that every home card picture is painted in.
namespace zr::shell {

using kit::Drawing;

// A glossy pill with its top-left corner at the origin, drop shadow included in `height`.
Drawing pill_button(const kit::Tone& tone, double width, double height);

// A rounded box with a rounded window cut out of it: an outline whose inner part runs the other way.
std::string framed_window(kit::Rect outer, double outer_radius, kit::Rect window, double window_radius);

// The home cards are drawn on a canvas twice their picture size and baked at 110 x 184.
inline constexpr double kCardCanvasWidth = 220;
inline constexpr double kCardCanvasHeight = 368;

// A home card picture: `scene` is drawn on the 220 x 368 canvas over a backdrop running top to bottom.
bake::PictureRecipe card_picture(std::string path, std::function<Drawing()> scene);

// A backdrop for a card: a vertical gradient filling the canvas, with a soft light behind its middle.
Drawing card_backdrop(kit::Gradient colours, kit::Colour light = kit::colour::white, double light_y = 150);

}  // namespace zr::shell
