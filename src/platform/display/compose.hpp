#pragma once

#include "platform/image.hpp"

#include <optional>
#include <string>

namespace zr {

// Pictures put together on the CPU, for pictures the app makes once and keeps (a composed scene, a cache
// file). All images are premultiplied RGBA.

// Draws `top` over `base` with its top-left corner at (x, y) of `base`'s pixels, scaled by `scale` (nearest
// pixel when it is not 1). What falls outside `base` is cut off.
void draw_over(Image& base, const Image& top, int x, int y, float scale = 1);

// The image at half its size in each direction, each pixel the mean of four.
Image halved(const Image& image);

// The bytes of a PNG file of the image (straight alpha, as files keep it); opaque images are written without
// an alpha channel and quickly, since they are made while a screen is being built. Nothing on failure.
std::optional<std::string> encode_png(const Image& image);

}  // namespace zr
