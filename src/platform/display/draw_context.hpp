#pragma once

#include "platform/display/node.hpp"
#include "platform/gfx/effect.hpp"

#include <glm/mat3x3.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace zr {

class PictureData;

// Geometry in content units, ready for the renderer: one colour a vertex, premultiplied.
struct DrawBatch {
    std::span<const Vec2> positions;
    std::span<const Vec2> uvs;  // empty when there is no picture
    std::span<const Colour> colours;
    std::span<const std::uint16_t> indices;
    const PictureData* picture = nullptr;
    Blend blend = Blend::normal;
    const gfx::Effect* effect = nullptr;
    // A luminance mask over it: the mask's picture and the map from content units to its 0..1 square.
    const PictureData* mask = nullptr;
    glm::mat3 content_to_mask{1.0f};
};

// Receives what a frame draws; the GPU renderer is one, a counting sink in tests is another.
class DrawSink {
public:
    virtual ~DrawSink() = default;
    virtual void submit(const DrawBatch& batch) = 0;
    virtual void push_clip(std::span<const Vec2> polygon) { (void)polygon; }
    virtual void pop_clip() {}
};

// Walks the tree for one frame: it keeps the running transform, alpha and blend, culls what lies off
// screen, and hands each node's geometry, moved into content units, to the sink.
class DrawContext {
public:
    DrawContext(DrawSink& sink, Rect screen) : sink_(sink), screen_(screen) {}

    void draw_node(const Node& node);

    // Draws triangles given in the current node's own units.
    void mesh(std::span<const Vec2> positions, std::span<const Vec2> uvs,
              std::span<const std::uint16_t> indices, const PictureData* picture, Colour colour);
    void mesh(std::span<const Vec2> positions, std::span<const Vec2> uvs,
              std::span<const std::uint16_t> indices, const PictureData* picture,
              std::span<const Colour> colours, const gfx::Effect* effect = nullptr);
    // A rectangle with a picture's part `uv` (0..1 across the picture) on it.
    void quad(const Rect& local, const Rect& uv, const PictureData* picture, Colour colour);
    void push_clip(std::span<const Vec2> local_polygon);
    void pop_clip();

    const glm::mat3& transform() const { return state_.transform; }
    float alpha() const { return state_.alpha; }
    Blend blend() const { return state_.blend; }
    const Rect& screen() const { return screen_; }
    int nodes_drawn() const { return nodes_drawn_; }
    int culled() const { return culled_; }

private:
    struct State {
        glm::mat3 transform{1.0f};
        float alpha = 1;
        Blend blend = Blend::normal;
        const PictureData* mask = nullptr;
        glm::mat3 content_to_mask{1.0f};
    };
    DrawSink& sink_;
    Rect screen_;
    State state_;
    int nodes_drawn_ = 0, culled_ = 0;
    std::vector<Vec2> positions_;
    std::vector<Colour> colours_;
};

}  // namespace zr
