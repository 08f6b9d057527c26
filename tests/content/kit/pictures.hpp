#pragma once

#include "kit/curves.hpp"
#include "platform/image.hpp"

#include <string>

namespace zr::kit::review {

// Renders a drawing (not yet a document) at width x height, failing the calling test if it does not render.
Image render(const std::string& drawing, int width, int height);
// The largest difference of any channel of any pixel; pictures of different sizes differ by 256.
int max_difference(const Image& a, const Image& b);
// Paints `part` over `canvas` with its top-left corner at (x, y), as the app composes premultiplied pictures.
void paint_over(Image& canvas, const Image& part, int x, int y);
// An empty (transparent) picture.
Image blank(int width, int height);

}  // namespace zr::kit::review
