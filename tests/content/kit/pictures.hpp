#pragma once

#include "kit/curves.hpp"
#include "platform/image.hpp"

#include <string>

namespace zr::kit::review {

// Renders a drawing (not yet a document) at width x height, failing the calling test if it does not render.
Image render(const std::string& drawing, int width, int height);
// The largest difference of any channel of any pixel; pictures of different sizes differ by 256.
int max_difference(const Image& a, const Image& b);
// How far two pictures of one size differ: the worst channel, and the share of channels off by more than a
// level. Pictures of different sizes differ by 256 everywhere.
struct Difference {
    int worst = 0;
    double share_over_one = 0;
};
Difference difference(const Image& a, const Image& b);
// Cairo clips each path to the picture it draws into, so where an edge crosses the border of a part its
// anti-aliasing may shift by a few levels; a join shows no seam when only such pixels differ.
bool seamless(const Difference& difference);

// Paints `part` over `canvas` with its top-left corner at (x, y), as the app composes premultiplied pictures.
void paint_over(Image& canvas, const Image& part, int x, int y);
// An empty (transparent) picture.
Image blank(int width, int height);

}  // namespace zr::kit::review
