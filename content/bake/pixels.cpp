#include "bake/pixels.hpp"

#include <algorithm>

namespace zr::bake {

bool is_blank(const Image& premultiplied)
{
    for (std::size_t i = 3; i < premultiplied.rgba.size(); i += 4) {
        if (premultiplied.rgba[i] != 0) return false;
    }
    return true;
}

PixelRect content_bounds(const Image& premultiplied)
{
    int left = premultiplied.width, top = premultiplied.height, right = -1, bottom = -1;
    for (int y = 0; y < premultiplied.height; ++y) {
        for (int x = 0; x < premultiplied.width; ++x) {
            if (premultiplied.pixel(x, y)[3] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {};
    return {.x = left, .y = top, .w = right - left + 1, .h = bottom - top + 1};
}

namespace {

std::uint8_t unpremultiply(std::uint8_t channel, std::uint8_t alpha)
{
    return std::uint8_t(std::min(255, (channel * 255 + alpha / 2) / alpha));
}

// Breadth-first from every visible pixel at once: each transparent pixel takes the colour of the visible
// pixel that reached it first, which is a nearest one in steps of eight neighbours.
void bleed_into_transparent(StraightImage& image)
{
    const int w = image.width, h = image.height;
    std::vector<int> frontier;
    std::vector<bool> coloured(std::size_t(w) * h, false);
    for (int i = 0; i < w * h; ++i) {
        if (image.rgba[std::size_t(i) * 4 + 3] != 0) {
            coloured[std::size_t(i)] = true;
            frontier.push_back(i);
        }
    }
    std::vector<int> next;
    while (!frontier.empty()) {
        next.clear();
        for (const int from : frontier) {
            const int fx = from % w, fy = from / w;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int x = fx + dx, y = fy + dy;
                    if (x < 0 || y < 0 || x >= w || y >= h) continue;
                    const int to = y * w + x;
                    if (coloured[std::size_t(to)]) continue;
                    coloured[std::size_t(to)] = true;
                    std::copy_n(image.rgba.data() + std::size_t(from) * 4, 3,
                                image.rgba.data() + std::size_t(to) * 4);
                    next.push_back(to);
                }
            }
        }
        std::swap(frontier, next);
    }
}

}  // namespace

StraightImage straighten(const Image& premultiplied)
{
    StraightImage image{
        .width = premultiplied.width, .height = premultiplied.height, .rgba = premultiplied.rgba};
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        std::uint8_t* p = image.rgba.data() + i;
        if (p[3] == 0) {
            p[0] = p[1] = p[2] = 0;
        } else if (p[3] != 255) {
            for (int c = 0; c < 3; ++c) p[c] = unpremultiply(p[c], p[3]);
        }
    }
    bleed_into_transparent(image);
    return image;
}

std::vector<std::uint8_t> flatten(const Image& premultiplied, std::uint32_t background)
{
    const std::uint8_t under[3] = {std::uint8_t(background >> 16), std::uint8_t(background >> 8),
                                   std::uint8_t(background)};
    std::vector<std::uint8_t> rgb(std::size_t(premultiplied.width) * premultiplied.height * 3);
    for (std::size_t i = 0, o = 0; i < premultiplied.rgba.size(); i += 4, o += 3) {
        const int alpha = premultiplied.rgba[i + 3];
        for (int c = 0; c < 3; ++c) {
            rgb[o + std::size_t(c)] = std::uint8_t(std::min(255, premultiplied.rgba[i + std::size_t(c)] +
                                                                     (under[c] * (255 - alpha) + 127) / 255));
        }
    }
    return rgb;
}

void blit_extruded(const StraightImage& source, PixelRect from, StraightImage& to, int x, int y, int extrude)
{
    for (int row = -extrude; row < from.h + extrude; ++row) {
        const int sy = from.y + std::clamp(row, 0, from.h - 1);
        const int ty = y + row;
        if (ty < 0 || ty >= to.height) continue;
        for (int col = -extrude; col < from.w + extrude; ++col) {
            const int sx = from.x + std::clamp(col, 0, from.w - 1);
            const int tx = x + col;
            if (tx < 0 || tx >= to.width) continue;
            std::copy_n(source.pixel(sx, sy), 4, to.pixel(tx, ty));
        }
    }
}

}  // namespace zr::bake
