#pragma once

#include "bake/kit_frames.hpp"
#include "bake/recipe.hpp"
#include "kit/shapes.hpp"

#include <functional>
#include <string>

// Pieces shared by the effects' and games' pictures: particles drawn in white so that the app can tint them,
// glossy buttons of any shape, and frames whose trimmed box is stated.
namespace zr::effects_art {

using kit::Drawing;

// White with a pale lavender shade and a soft grey-violet line: tinted by the app, each becomes a pastel
// of its tint with a deeper outline.
inline constexpr kit::Tone kTintable{{0xFFFFFF}, {0xE6E1F0}, {0xA79CC0}};

// A glossy pill with its top-left corner at the origin; its drop shadow lies within `height`.
Drawing pill(const kit::Tone& tone, double width, double height);
// A pill wearing a white symbol drawn about its centre.
Drawing pill_button(const kit::Tone& tone, double width, double height,
                    const std::function<Drawing(kit::Colour)>& symbol);

// A fat rounded arrow pointing right, about 50 across; turn it for the other directions.
Drawing arrow_symbol(kit::Colour colour);

// The drawing clipped to a box from the origin, over an all but invisible backdrop of the same box, so
// that trimming keeps exactly that box.
Drawing boxed(const Drawing& drawing, double width, double height);

// Frames drawn at their stated size, kept whole.
inline constexpr bake::KitFrames whole_frame{.trim = false};

}  // namespace zr::effects_art
