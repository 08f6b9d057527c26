#pragma once

#include "platform/image.hpp"

#include <string>
#include <string_view>

namespace zr::kit {

// Renders an SVG document into a width x height picture (premultiplied RGBA). The drawing's view box is
// stretched to fill the picture, so one drawing serves the base picture and its high-resolution twin.
// On a malformed document it returns an empty Image and sets `error`.
Image rasterize(std::string_view svg, int width, int height, std::string* error = nullptr);

}  // namespace zr::kit
