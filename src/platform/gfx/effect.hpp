#pragma once

#include "platform/gfx/paint.hpp"

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <span>
#include <variant>

namespace zr::gfx {

class Texture;

// Replaces the fill with a gradient between two colours by distance from a centre, in uv units: colour1
// up to radius_inner, colour2 from radius_outer on. It is multiplied by the texture and the tint.
struct RadialGradient {
    glm::vec2 centre{0.5f, 0.5f};
    float radius_inner = 0, radius_outer = 0.5f;
    Color colour1{1, 1, 1, 1}, colour2{0, 0, 0, 1};
    glm::vec4 uv_area{0, 0, 1, 1};  // x, y, w, h of the uvs that count as 0..1: a sheet frame's rectangle
    bool operator==(const RadialGradient&) const = default;
};

// A Gaussian blur of the texture where the drawing covers it: sizes are reaches in texture pixels each
// way (0 leaves that axis alone), sigma the spread of the weights (0 picks half the larger size). The
// picture (the uvs drawn, so a sheet frame alone) fades into clear at its edges; the blur does not reach
// past the drawing's own outline.
struct Blur {
    float horizontal = 0, vertical = 0;
    float sigma = 0;
    bool operator==(const Blur&) const = default;
};

// Luminance only, alpha kept.
struct Grayscale {
    bool operator==(const Grayscale&) const = default;
};

// Hides the drawing progressively along `direction` (in uv): at progress 0 all shows, at 1 nothing does;
// smoothness is the width of the soft edge as a fraction of the sweep.
struct LinearWipe {
    glm::vec2 direction{1, 0};
    float progress = 0;
    float smoothness = 0;
    glm::vec4 uv_area{0, 0, 1, 1};  // as for RadialGradient
    bool operator==(const LinearWipe&) const = default;
};

using Effect = std::variant<RadialGradient, Blur, Grayscale, LinearWipe>;

// Multiplies what is drawn by the luminance times alpha of a picture; outside the picture counts as black.
struct Mask {
    const Texture* picture = nullptr;
    glm::mat3 content_to_mask_uv{1.0f};
    bool operator==(const Mask&) const = default;
};

// Triangles to draw: indices into vertices, three a triangle.
struct DrawCommand {
    std::span<const Vertex> vertices;
    std::span<const std::uint16_t> indices;
    const Texture* texture = nullptr;  // nullptr: plain colour
    Blend blend = Blend::normal;
    const Effect* effect = nullptr;
    const Mask* mask = nullptr;
};

}  // namespace zr::gfx
