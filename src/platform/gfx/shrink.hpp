#pragma once

#include "platform/image.hpp"

namespace zr::gfx {

// The picture at a smaller pixel size, each new pixel the average of the area of the old ones it covers
// (premultiplied, so edges do not darken). A size not smaller on both sides gives the picture as it is.
Image shrink(const Image& image, int width, int height);

}  // namespace zr::gfx
