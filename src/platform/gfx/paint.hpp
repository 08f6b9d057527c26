#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zr::gfx {

// A colour with straight alpha, each channel 0..1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    bool operator==(const Color&) const = default;
};

// Packs a colour into premultiplied RGBA8 with red in the lowest byte, the layout a Vertex carries.
// Channels outside 0..1 are clamped.
inline std::uint32_t pack_premultiplied(Color c)
{
    const float a = std::clamp(c.a, 0.0f, 1.0f);
    const auto byte = [](float v) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return byte(c.r * a) | byte(c.g * a) << 8 | byte(c.b * a) << 16 | byte(a) << 24;
}

// One corner of a triangle, in content units; rgba (premultiplied) multiplies the texture sample.
struct Vertex {
    float x = 0, y = 0, u = 0, v = 0;
    std::uint32_t rgba = 0xffffffffu;
};

// How a drawing combines with what lies below it; every mode works on premultiplied colour, so each stays
// right over transparent pixels too (a snapshot starts transparent).
enum class Blend : std::uint8_t { normal, add, multiply, screen, source_in, destination_out };

}  // namespace zr::gfx
