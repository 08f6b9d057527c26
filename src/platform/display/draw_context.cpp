/*
 * Walks the node tree and turns it into draw calls for the sink. draw_node adds a node's
 * transform, alpha, blend and mask to state_, lets the node draw itself through quad, mesh or the
 * clip calls, then puts the state back. Points and colours reach the sink already transformed and
 * premultiplied. The spans handed to submit refer to scratch or local storage, so they hold good
 * only during that call. snapshot renders its nodes into a texture through a second context on the
 * same sink, then draws that texture.
 */
#include "platform/display/draw_context.hpp"

#include "platform/display/picture_data.hpp"
#include "platform/display/snapshot.hpp"
#include "platform/gfx/texture.hpp"

#include <cmath>

#include <algorithm>

namespace zr {
namespace {

Colour premultiplied(Colour c, float alpha)
{
    // Alpha is settled first, then scales the colour: red 0.8 with alpha 0.5 under a state alpha
    // of 0.5 gives alpha 0.25 and red 0.2.
    const float a = std::clamp(c.a * alpha, 0.0f, 1.0f);
    return {std::clamp(c.r, 0.0f, 1.0f) * a, std::clamp(c.g, 0.0f, 1.0f) * a, std::clamp(c.b, 0.0f, 1.0f) * a,
            a};
}

bool overlaps(const Rect& a, const Rect& b)
{
    // Touching edges count as overlap, so a box of no width or height is not dropped for that
    // reason.
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

}  // namespace

void DrawContext::draw_node(const Node& node)
{
    const State saved = state_;
    // The parent stands on the left, so a point passes through the node's own transform first and
    // its ancestors' afterwards.
    state_.transform = state_.transform * node.local_transform();
    state_.alpha *= std::clamp(node.alpha(), 0.0f, 1.0f);
    // Normal means inherit: a normal node under a parent with another blend takes the parent's.
    if (node.blend() != Blend::normal) state_.blend = node.blend();
    // A node's mask replaces the one inherited from its ancestors; the two are not combined.
    // Without its own, the node keeps the inherited mask and its matrix.
    if (const auto& m = node.mask(); m && m->picture) {
        // The mask's square, in the node's own units, mapped from content units.
        const float w = m->picture->width() * m->x_scale, h = m->picture->height() * m->y_scale;
        if (w == 0 || h == 0) {
            state_ = saved;
            return;  // a mask of no size shows nothing
        }
        glm::mat3 to_square(1.0f);
        to_square[0][0] = 1 / w, to_square[1][1] = 1 / h;
        // The mask is centred on (m->x, m->y). With w = 100 and m->x = 20, local x = -30 maps to 0
        // and x = 70 maps to 1. glm stores columns, so column 2 is the shift.
        to_square[2] = glm::vec3((w / 2 - m->x) / w, (h / 2 - m->y) / h, 1);
        state_.mask = m->picture.get();
        // Uses the transform that already includes this node, so it must follow the update above.
        // The inverse leads from content units back to the node's, and to_square on to the mask.
        state_.content_to_mask = to_square * glm::inverse(state_.transform);
    }
    ++nodes_drawn_;
    node.draw(*this);
    state_ = saved;
}

void DrawContext::mesh(std::span<const Vec2> positions, std::span<const Vec2> uvs,
                       std::span<const std::uint16_t> indices, const PictureData* picture, Colour colour)
{
    colours_.assign(positions.size(), colour);
    // The other overload does not touch colours_, so the span stays valid while it runs.
    mesh(positions, uvs, indices, picture, std::span<const Colour>(colours_));
}

void DrawContext::mesh(std::span<const Vec2> positions, std::span<const Vec2> uvs,
                       std::span<const std::uint16_t> indices, const PictureData* picture,
                       std::span<const Colour> colours, const gfx::Effect* effect)
{
    if (positions.empty() || indices.empty() || state_.alpha <= 0) return;
    positions_.resize(positions.size());
    Rect box = Rect::none();
    for (std::size_t i = 0; i < positions.size(); ++i) {
        positions_[i] = apply(state_.transform, positions[i]);
        // Each point joins as a rectangle of no size, which grows the box around the transformed
        // mesh.
        box = box.united({positions_[i].x, positions_[i].y, 0, 0});
    }
    // Only the bounding box is tested, so a mesh that passes may still lie wholly off screen.
    // Clips are not considered.
    if (!overlaps(box, screen_)) {
        ++culled_;
        return;
    }
    std::vector<Colour> tinted(colours.size());
    for (std::size_t i = 0; i < colours.size(); ++i) tinted[i] = premultiplied(colours[i], state_.alpha);
    sink_.submit({.positions = positions_,
                  .uvs = uvs,
                  .colours = tinted,
                  .indices = indices,
                  .picture = picture,
                  .blend = state_.blend,
                  .effect = effect,
                  .mask = state_.mask,
                  .content_to_mask = state_.content_to_mask});
}

void DrawContext::quad(const Rect& local, const Rect& uv, const PictureData* picture, Colour colour)
{
    const Vec2 positions[] = {{local.x, local.y},
                              {local.x + local.w, local.y},
                              {local.x + local.w, local.y + local.h},
                              {local.x, local.y + local.h}};
    const Vec2 uvs[] = {{uv.x, uv.y}, {uv.x + uv.w, uv.y}, {uv.x + uv.w, uv.y + uv.h}, {uv.x, uv.y + uv.h}};
    // Two triangles that share the diagonal from corner 0 to corner 2.
    static constexpr std::uint16_t kQuad[] = {0, 1, 2, 0, 2, 3};
    mesh(positions, picture ? std::span<const Vec2>(uvs) : std::span<const Vec2>{}, kQuad, picture, colour);
}

void DrawContext::push_clip(std::span<const Vec2> local_polygon)
{
    std::vector<Vec2> polygon(local_polygon.size());
    // Transformed when pushed, so later changes to the state do not move the clip.
    for (std::size_t i = 0; i < polygon.size(); ++i) polygon[i] = apply(state_.transform, local_polygon[i]);
    sink_.push_clip(polygon);
}

// Clips live in the sink and not in state_, so draw_node does not undo them; a node that pushes
// one must pop it.
void DrawContext::pop_clip()
{
    sink_.pop_clip();
}

void DrawContext::snapshot(const Snapshot& s, SnapshotTarget& target, bool redraw_group, bool draw_canvas)
{
    const float w = s.width(), h = s.height();
    if (w <= 0 || h <= 0) return;
    // Rounded up so the edge is not cut: a width of 10.2 at pixel scale 2 needs 21 pixels.
    const int pw = std::max(1, static_cast<int>(std::ceil(w * pixel_scale_)));
    const int ph = std::max(1, static_cast<int>(std::ceil(h * pixel_scale_)));
    if ((redraw_group || draw_canvas || !target.target) &&
        sink_.push_target(target, pw, ph, w, h, redraw_group || !target.target)) {
        // Inside, the snapshot's own units run from its top-left corner.
        DrawContext inner(sink_, {0, 0, w, h}, pixel_scale_);
        // `inner` is a new context and takes over no alpha, blend or mask from here; those apply
        // once, to the finished texture below. The shift puts the anchor in place: with width 200
        // and anchor 0.5, local x = -100 lands on 0.
        inner.state_.transform = glm::mat3(glm::vec3(1, 0, 0), glm::vec3(0, 1, 0),
                                           glm::vec3(w * s.anchor_x(), h * s.anchor_y(), 1));
        // The group goes first so that the canvas lies on top of it.
        if (redraw_group) inner.draw_node(s.group());
        if (draw_canvas) inner.draw_node(s.canvas());
        sink_.pop_target();
    }
    // Covers a target that could not be made. If only the redraw failed, the texture from before
    // is still drawn.
    if (!target.target) return;
    const Rect box = s.local_bounds();
    const Vec2 positions[] = {
        {box.x, box.y}, {box.x + box.w, box.y}, {box.x + box.w, box.y + box.h}, {box.x, box.y + box.h}};
    const Vec2 uvs[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    static constexpr std::uint16_t kQuad[] = {0, 1, 2, 0, 2, 3};
    for (std::size_t i = 0; i < 4; ++i)
        positions_.resize(4), positions_[i] = apply(state_.transform, positions[i]);
    const Colour c = premultiplied(s.tint(), state_.alpha);
    const Colour colours[] = {c, c, c, c};
    // Submitted directly because mesh takes a PictureData and not a bare texture, so this quad
    // skips mesh's screen test and its early exit at zero alpha.
    sink_.submit({.positions = positions_,
                  .uvs = uvs,
                  .colours = colours,
                  .indices = kQuad,
                  .blend = state_.blend,
                  .mask = state_.mask,
                  .content_to_mask = state_.content_to_mask,
                  .texture = &target.target->texture()});
}

}  // namespace zr
