#pragma once

#include "bake/pixels.hpp"

#include <cstdint>
#include <filesystem>
#include <string>

namespace zr::bake {

// PNG bytes of a straight-alpha picture: fixed compression and no time chunk, so equal pictures give
// equal files.
std::string encode_png(const StraightImage& image);

// JPEG bytes (quality 90) of a picture laid onto an opaque background colour (0xRRGGBB).
std::string encode_jpeg(const Image& premultiplied, std::uint32_t background);

// Reads a PNG or JPEG file into straight RGBA; throws std::runtime_error when it cannot.
StraightImage read_picture(const std::filesystem::path& file);

}  // namespace zr::bake
