#pragma once

#include "platform/display/node.hpp"
#include "platform/gfx/effect.hpp"

#include <glm/mat3x3.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace zr {

class PictureData;
class Snapshot;
struct SnapshotTarget;
namespace gfx {
class Texture;
}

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
    const gfx::Texture* texture = nullptr;  // a snapshot's picture, when there is no PictureData
};

// Receives what a frame draws; the GPU renderer is one, a counting sink in tests is another.
class DrawSink {
public:
    virtual ~DrawSink() = default;
    virtual void submit(const DrawBatch& batch) = 0;
    virtual void push_clip(std::span<const Vec2> polygon) { (void)polygon; }
    virtual void pop_clip() {}
    // Draws into a snapshot's picture of that pixel size, made at the first use, its units spanning
    // units_w x units_h; false where there is nothing to draw into (no GPU).
    virtual bool push_target(SnapshotTarget& target, int pixel_w, int pixel_h, float units_w, float units_h,
                             bool clear)
    {
        (void)target, (void)pixel_w, (void)pixel_h, (void)units_w, (void)units_h, (void)clear;
        return false;
    }
    virtual void pop_target() {}
};

// Walks the tree for one frame: it keeps the running transform, alpha and blend, culls what lies off
// screen, and hands each node's geometry, moved into content units, to the sink.
class DrawContext {
public:
    DrawContext(DrawSink& sink, Rect screen, float pixel_scale = 1)
        : sink_(sink), screen_(screen), pixel_scale_(pixel_scale)
    {
    }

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
    // Redraws a snapshot's picture as asked, then draws the picture where the snapshot stands.
    void snapshot(const Snapshot& snapshot, SnapshotTarget& target, bool redraw_group, bool draw_canvas);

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
    float pixel_scale_;
    State state_;
    int nodes_drawn_ = 0, culled_ = 0;
    std::vector<Vec2> positions_;
    std::vector<Colour> colours_;
};

}  // namespace zr
