#pragma once

#include "platform/gfx/renderer.hpp"
#include "platform/gfx/texture.hpp"
#include "platform/gfx/window.hpp"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>

namespace zr::gfx::tests {

constexpr int kSide = 16;  // every fixture target is this many pixels square, one content unit a pixel

inline glm::mat4 projection(int w = kSide, int h = kSide)
{
    return glm::ortho(0.0f, static_cast<float>(w), static_cast<float>(h), 0.0f, -1.0f, 1.0f);
}

// Four corners of a rectangle with the whole texture on it, and the two triangles that fill it.
struct Quad {
    std::array<Vertex, 4> vertices;
    static constexpr std::array<std::uint16_t, 6> indices{0, 1, 2, 0, 2, 3};

    DrawCommand command(const Texture* texture = nullptr, Blend blend = Blend::normal) const
    {
        return {.vertices = vertices, .indices = indices, .texture = texture, .blend = blend};
    }
};

inline Quad quad(float x, float y, float w, float h, Color tint = {1, 1, 1, 1})
{
    const std::uint32_t c = pack_premultiplied(tint);
    return {{Vertex{x, y, 0, 0, c}, Vertex{x + w, y, 1, 0, c}, Vertex{x + w, y + h, 1, 1, c},
             Vertex{x, y + h, 0, 1, c}}};
}

// A picture from rows of premultiplied RGBA8 pixels given as 0xRRGGBBAA.
inline Image picture(int w, int h, std::initializer_list<std::uint32_t> pixels)
{
    Image image{.width = w, .height = h};
    image.rgba.resize(pixels.size() * 4);
    std::size_t i = 0;
    for (std::uint32_t p : pixels) {
        for (int shift = 24; shift >= 0; shift -= 8) image.rgba[i++] = static_cast<std::uint8_t>(p >> shift);
    }
    return image;
}

using Pixel = std::array<int, 4>;

inline Pixel at(const Image& image, int x, int y)
{
    const std::uint8_t* p = image.pixel(x, y);
    return {p[0], p[1], p[2], p[3]};
}

// Premultiplied 0..1 colour as bytes, for comparisons.
inline Pixel bytes(float r, float g, float b, float a)
{
    const auto q = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {q(r), q(g), q(b), q(a)};
}

inline ::testing::AssertionResult near(const Pixel& got, const Pixel& want, int tolerance = 3)
{
    for (std::size_t i = 0; i < 4; ++i) {
        if (std::abs(got[i] - want[i]) > tolerance) {
            return ::testing::AssertionFailure()
                   << "got (" << got[0] << ", " << got[1] << ", " << got[2] << ", " << got[3] << ") want ("
                   << want[0] << ", " << want[1] << ", " << want[2] << ", " << want[3] << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

// A headless window and its renderer, with a 16x16 target open on it for each test.
class GfxTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        auto created =
            Window::create({.title = "gfx test", .width = kSide, .height = kSide, .headless = true});
        ASSERT_TRUE(created) << created.error();
        window_ = std::make_unique<Window>(std::move(*created));
        renderer_ = std::make_unique<Renderer>(*window_);
    }
    static void TearDownTestSuite()
    {
        renderer_.reset();
        window_.reset();
    }

    void SetUp() override
    {
        ASSERT_TRUE(renderer_);
        target_.emplace(kSide, kSide);
        renderer_->begin_frame(kSide, kSide, projection(), {0, 0, 0, 1});
    }
    void TearDown() override
    {
        renderer_->end_frame();
        target_.reset();
    }

    // Opens the fixture target, cleared to `background` (straight alpha).
    void open_target(Color background) { renderer_->push_target(*target_, projection(), background); }
    Image shot() { return renderer_->read_pixels(); }

    static inline std::unique_ptr<Window> window_;
    static inline std::unique_ptr<Renderer> renderer_;
    std::optional<RenderTarget> target_;
};

}  // namespace zr::gfx::tests
