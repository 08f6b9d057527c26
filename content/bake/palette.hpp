#pragma once

#include "bake/pixels.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace zr::bake {

// A picture of at most 256 colours: each pixel an index into `colours` (straight RGBA).
struct PalettePicture {
    int width = 0;
    int height = 0;
    std::vector<std::array<std::uint8_t, 4>> colours;
    std::vector<std::uint8_t> indices;  // one a pixel, rows top to bottom
};

// How far a palette picture strays from its drawing, measured on premultiplied colour (so that a pixel
// counts by how much of it shows, and a transparent one not at all), channel by channel in 8-bit steps.
struct PaletteError {
    int worst = 0;           // the largest difference of any channel of any pixel
    double mean = 0;         // the mean difference over every channel of every pixel
    double worst_patch = 0;  // the largest shift of one channel's mean over a patch of kPatch x kPatch pixels
    bool alpha_kept = true;  // every fully transparent and fully opaque pixel is still so
};

// The patch over which a channel's mean shift is taken, about what the eye blends at arm's length: a soft
// gradient shown in bands, or a colour moved to a neighbour's, shifts it; a lone stray pixel at an outline
// hardly does.
inline constexpr int kPatch = 8;

// The error a palette picture may have and still stand for its drawing. Flat cartoon fills with their
// anti-aliased outlines stay within these; soft gradients (the sky, a blush, shading in an eye), which a
// palette can only show in bands, do not, and neither does a picture with more distinct colours than the
// palette can hold. Set by looking at enlarged crops of every picture near the limits.
struct PaletteTolerance {
    int worst;
    double mean;
    double worst_patch;
};
inline constexpr PaletteTolerance kPaletteTolerance{.worst = 64, .mean = 1.0, .worst_patch = 3.0};

// The picture reduced to a palette, chosen and mapped the same way on every run; nothing when the quantiser
// fails.
std::optional<PalettePicture> to_palette(const StraightImage& image);

PaletteError palette_error(const StraightImage& original, const PalettePicture& palette);

bool within_tolerance(const PaletteError& error, const PaletteTolerance& tolerance = kPaletteTolerance);

}  // namespace zr::bake
