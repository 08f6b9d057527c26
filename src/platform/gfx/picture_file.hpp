#pragma once

#include "platform/image.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

namespace zr::gfx {

// Reads a PNG or JPEG into premultiplied RGBA; nothing when the file is missing or damaged. Wanted only
// `at_least` a size smaller than the file's, a PNG is shrunk to that size as it is read (unless its rows are
// interlaced), and a JPEG is decoded straight to the smallest of its decoder's reduced sizes that still
// covers it; other files come whole.
std::optional<Image> load_image(const std::filesystem::path& path, PixelSize at_least = {});

// A picture read a row at a time, for a caller that keeps no whole copy of it.
enum class RowRead { done, damaged, declined };
using RowBegin = std::function<bool(int width, int height)>;    // before any row; false declines
using RowTake = std::function<void(const std::uint8_t* rgba)>;  // one row, `width` pixels
// A PNG's rows top to bottom as premultiplied RGBA, `begin` told its size first. `declined` (before any
// row) for a file of another kind, when `begin` turns it down, or when its rows do not come in order, as in
// an interlaced file; `damaged` when it is missing or cut short, possibly after some rows.
RowRead read_picture_rows(const std::filesystem::path& path, const RowBegin& begin, const RowTake& take);

// A PNG's pixel size from its header, without decoding it; nothing when the file is not a whole PNG (its
// last chunk missing, as in one cut short).
std::optional<PixelSize> png_size(const std::filesystem::path& path);
// The same for a JPEG: the size from its frame header, and nothing when its end marker is missing.
std::optional<PixelSize> jpeg_size(const std::filesystem::path& path);
// Either of the two, by what the file holds.
std::optional<PixelSize> picture_size(const std::filesystem::path& path);

// Writes a PNG with straight alpha, as picture files keep it. The file is complete when this returns
// true; on false no partial file is left at the path.
bool save_png(const Image& image, const std::filesystem::path& path);

// Straight alpha to premultiplied and back, in place.
void premultiply(Image& image);
void unpremultiply(Image& image);

}  // namespace zr::gfx
