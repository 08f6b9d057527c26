#pragma once

#include "kit/shapes.hpp"

// Subjects of the puzzle pictures that the kit does not draw. Room for each: about 500 x 500 round its
// origin, standing things above it.
namespace zr::puzzle {

using kit::Drawing;

Drawing rainbow_arch();
Drawing butterfly(const kit::Tone& wings);
Drawing carriage();
Drawing moon();
Drawing house();
// The boat's mast and sails; its hull goes over whoever sits in it.
Drawing boat();
Drawing boat_hull();
Drawing kite();
Drawing ball();
Drawing bird(const kit::Tone& feathers);
Drawing kitten(const kit::Tone& fur);
Drawing bunny(const kit::Tone& fur);
Drawing fish(const kit::Tone& scales);
Drawing present(const kit::Tone& paper, const kit::Tone& ribbon);
Drawing cake();
Drawing garden();

}  // namespace zr::puzzle
