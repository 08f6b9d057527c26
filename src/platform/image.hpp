#pragma once

#include <cstdint>
#include <vector>

namespace zr {

// A picture in memory: rows top to bottom, four bytes a pixel, RGBA with premultiplied alpha.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool empty() const { return width <= 0 || height <= 0; }
    std::uint8_t* pixel(int x, int y) { return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
    const std::uint8_t* pixel(int x, int y) const
    {
        return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    }
};

// A picture's size in pixels, known before its pixels are.
struct PixelSize {
    int width = 0, height = 0;
};

}  // namespace zr
