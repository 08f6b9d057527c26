#pragma once

#include "kit/shapes.hpp"

#include <string_view>

// The glossy pieces that the parents' and languages screens share: round badges, pills and white symbols.
namespace zr::screens {

// A round glossy badge of radius r about the origin: soft shadow, white rim, graded face, gloss cap.
kit::Drawing badge(double radius, const kit::Tone& tone);

// A glossy pill button, its top-left corner at (x, y).
kit::Drawing pill(double x, double y, double width, double height, const kit::Tone& tone);

// Fat rounded symbols, about 40 across about the origin, in one colour.
enum class Symbol { check, cross, info, heart, plus, dots, back, envelope, star, chat };
kit::Drawing symbol(Symbol symbol, kit::Colour colour);

// A symbol with its darker twin a little below it, so that it stands off a badge's face.
kit::Drawing raised(Symbol symbol, const kit::Tone& tone, double scale);

}  // namespace zr::screens
