#pragma once

#include "platform/image.hpp"

#include <cstdint>
#include <vector>

namespace zr::bake {

// A picture as it is stored on disk: RGBA bytes with straight (not premultiplied) alpha.
struct StraightImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    std::uint8_t* pixel(int x, int y) { return rgba.data() + (std::size_t(y) * width + x) * 4; }
    const std::uint8_t* pixel(int x, int y) const { return rgba.data() + (std::size_t(y) * width + x) * 4; }
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    bool empty() const { return w <= 0 || h <= 0; }
};

// True when no pixel shows anything (every alpha is zero).
bool is_blank(const Image& premultiplied);

// The smallest rectangle holding every pixel that is not fully transparent; empty for a blank picture.
PixelRect content_bounds(const Image& premultiplied);

// Undoes the premultiplication and gives every transparent pixel the colour of its nearest visible
// neighbour (alpha stays 0), so that filtering at any scale never pulls in a dark fringe.
StraightImage straighten(const Image& premultiplied);

// Lays the picture onto an opaque colour (0xRRGGBB); gives packed RGB bytes, for JPEG.
std::vector<std::uint8_t> flatten(const Image& premultiplied, std::uint32_t background);

// Copies `from` (a rectangle of `source`) into `to` at (x, y), then repeats its outermost rows and
// columns `extrude` pixels outwards, so that sampling just past a frame's edge sees the frame itself.
void blit_extruded(const StraightImage& source, PixelRect from, StraightImage& to, int x, int y, int extrude);

}  // namespace zr::bake
