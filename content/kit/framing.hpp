#pragma once

#include "kit/shapes.hpp"

// Framing a finished drawing for a picture: fitting it to a box, tiling a band, painting it in one
// colour.
namespace zr::kit {

// Scales a drawing with known bounds uniformly and centres it in a width x height box, leaving `margin` on
// every side. Bounds with no area give the drawing back unmoved.
Drawing fit(const Drawing& drawing, Rect bounds, double width, double height, double margin = 0);

// A band that repeats seamlessly every `tile_width`: the band is drawn at its place and again one tile to
// either side, clipped to 0..tile_width, so whatever overhangs one edge comes back in at the other.
Drawing seamless_tile(const Drawing& band, double tile_width, double height);

// The drawing painted in one colour, anti-aliased edges and see-through parts kept. `region` bounds the
// work of the filter; it must cover the drawing.
Drawing silhouette(const Drawing& drawing, Colour colour, Rect region);

}  // namespace zr::kit
