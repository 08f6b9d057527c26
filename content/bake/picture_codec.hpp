#pragma once

#include "bake/pixels.hpp"

#include <cstdint>
#include <filesystem>
#include <string>

namespace zr::bake {

struct PalettePicture;

// PNG bytes of a straight-alpha picture, as small as it can be while it still looks as drawn: reduced to a
// palette where that stays within kPaletteTolerance of it, else every pixel as it is. Fixed settings and no
// time chunk, so that equal pictures give equal files.
std::string encode_png(const StraightImage& image);

// Every pixel as it is, in the smallest of a few ways of compressing it.
std::string encode_png_whole(const StraightImage& image);

// An indexed PNG of the palette picture, with the palette's transparency; 1, 2 or 4 bits a pixel where
// the palette is that small.
std::string encode_png_palette(const PalettePicture& picture);

// JPEG bytes (quality 90) of a picture laid onto an opaque background colour (0xRRGGBB).
std::string encode_jpeg(const Image& premultiplied, std::uint32_t background);

// Reads a PNG or JPEG file into straight RGBA; throws std::runtime_error when it cannot.
StraightImage read_picture(const std::filesystem::path& file);

}  // namespace zr::bake
