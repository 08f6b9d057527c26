#pragma once

#include "platform/image.hpp"

#include <string>

namespace zr::kit::review {

// Writes a premultiplied picture as an RGBA PNG with straight alpha (stored, uncompressed blocks), so that
// the review sheets can be opened beside the model art.
bool write_png(const std::string& path, const Image& image);

}  // namespace zr::kit::review
