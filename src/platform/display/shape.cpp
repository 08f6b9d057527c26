/*
 * Draws filled and stroked outlines as triangle meshes. Each subclass supplies its outline with
 * the anchor applied, and draw() turns it into a fill mesh and a line mesh that are kept until
 * invalidate() is called. Whatever alters the points, the fill or the stroke must therefore go
 * through invalidate(). Tint and effect are applied at each draw, outside the cached meshes, so
 * changing them costs no new triangulation.
 */
#include "platform/display/shape.hpp"

#include "platform/display/draw_context.hpp"
#include "platform/gfx/geometry.hpp"

#include <algorithm>

namespace zr {
namespace {

Rect extent_of(const std::vector<Vec2>& points)
{
    // With no points the box stays none and is returned as a default Rect, so callers can use its
    // sides directly.
    Rect r = Rect::none();
    for (Vec2 p : points) r = r.united({p.x, p.y, 0, 0});
    return r.is_none() ? Rect{} : r;
}

}  // namespace

void Shape::set_fill(Fill fill)
{
    fill_ = std::move(fill);
    invalidate();
}

void Shape::set_fill_colour(Colour c)
{
    // Gradient and picture are cleared so that the plain colour shows alone. The mesh must be
    // rebuilt because the fill colour is stored per vertex.
    fill_.colour = c;
    fill_.bottom.reset();
    fill_.picture.reset();
    invalidate();
}

void Shape::set_stroke(Stroke stroke)
{
    stroke_ = std::move(stroke);
    invalidate();
}

void Shape::set_effect(std::optional<gfx::Effect> effect)
{
    // changed() is enough here: the cached mesh holds uvs whether or not there is an effect.
    effect_ = std::move(effect);
    changed();
}

float Shape::get(Prop prop) const
{
    // Shapes share the effect property numbers of Picture, so one tween works on both; other
    // properties go to Node.
    if (const int slot = Picture::effect_slot(prop); slot >= 0) return effect_value(effect_, slot);
    return Node::get(prop);
}

void Shape::set(Prop prop, float value)
{
    const int slot = Picture::effect_slot(prop);
    if (slot < 0) return Node::set(prop, value);
    set_effect_value(effect_, slot, value);
    changed();
}

void Shape::draw(DrawContext& context) const
{
    if (!cached_) {
        const std::vector<Vec2> points = outline();
        positions_.clear(), uvs_.clear(), indices_.clear(), colours_.clear();
        line_positions_.clear(), line_uvs_.clear(), line_indices_.clear();
        // An open line gets no fill mesh, so its `indices_` stay empty and the fill is skipped
        // below.
        if (closed()) {
            gfx::Mesh m = gfx::triangulate(points);
            positions_ = std::move(m.positions);
            indices_ = std::move(m.indices);
            const Rect box = extent_of(points);
            // One uv and one colour are pushed per vertex, keeping both lists parallel to
            // `positions_`.
            for (Vec2 p : positions_) {
                if (fill_.picture && fill_.repeat) {
                    // Repeats from the shape's corner, one picture every width x scale units.
                    const float pw = fill_.picture->width() * fill_.picture_scale;
                    const float ph = fill_.picture->height() * fill_.picture_scale;
                    // A picture 50 units wide at scale 2 gives pw = 100, so a vertex 250 units
                    // from the left edge gets u = 2.5, halfway through the third tile.
                    uvs_.push_back({(p.x - box.x) / pw, (p.y - box.y) / ph});
                } else {
                    // Stretched, the uvs run from 0 to 1 over the box; a flat box gets 0 instead
                    // of a division by zero.
                    uvs_.push_back(
                        {box.w > 0 ? (p.x - box.x) / box.w : 0, box.h > 0 ? (p.y - box.y) / box.h : 0});
                }
                if (fill_.bottom) {
                    // t is 0 at the top and 1 at the bottom. With alpha going from 1 to 0, a
                    // vertex a quarter of the way down gets 0.75.
                    const float t = box.h > 0 ? (p.y - box.y) / box.h : 0;
                    const Colour &a = fill_.colour, &b = *fill_.bottom;
                    colours_.push_back({a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                                        a.a + (b.a - a.a) * t});
                } else {
                    colours_.push_back(fill_.colour);
                }
            }
        }
        if (stroke_.width > 0 && points.size() >= 2) {
            gfx::Mesh m = stroke_.picture ? gfx::picture_stroke(points, stroke_.width, closed(), 0)
                                          : gfx::stroke(points, stroke_.width, closed());
            line_positions_ = std::move(m.positions);
            line_uvs_ = std::move(m.uvs);
            line_indices_ = std::move(m.indices);
        }
        cached_ = true;
    }
    const Colour t = tint();
    if (!indices_.empty()) {
        // The tint goes on a copy. Multiplied into the cached colours, an alpha of 0.5 would
        // become 0.25 on the second draw.
        std::vector<Colour> tinted(colours_);
        for (Colour& c : tinted) c = {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a};
        // An effect reads the fill's uvs, so they go with it even without a picture.
        const bool uv = fill_.picture || effect_;
        context.mesh(positions_, uv ? std::span<const Vec2>(uvs_) : std::span<const Vec2>{}, indices_,
                     fill_.picture.get(), tinted, effect_ ? &*effect_ : nullptr);
    }
    if (!line_indices_.empty()) {
        // The stroke follows the fill, tinted alike but without the effect.
        const Colour c = stroke_.colour;
        context.mesh(
            line_positions_, stroke_.picture ? std::span<const Vec2>(line_uvs_) : std::span<const Vec2>{},
            line_indices_, stroke_.picture.get(), Colour{c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a});
    }
    draw_children(context);
}

void RectShape::set_width(float w)
{
    // An unchanged size returns early and keeps the cached mesh.
    if (w == w_) return;
    w_ = w;
    invalidate();
}

void RectShape::set_height(float h)
{
    if (h == h_) return;
    h_ = h;
    invalidate();
}

std::vector<Vec2> RectShape::outline() const
{
    const Rect b = local_bounds();
    const auto c = b.corners();
    return {c.begin(), c.end()};
}

std::vector<Vec2> RoundedRect::outline() const
{
    const Rect b = local_bounds();
    // The radius is held to half the shorter side, so the corners can't overlap: 30 on a 100 by 40
    // box becomes 20.
    const float r = std::clamp(radius_, 0.0f, std::min(b.w, b.h) / 2);
    return gfx::rounded_rect_outline({b.x, b.y}, {b.w, b.h}, r);
}

void Circle::set_width(float w)
{
    // A circle has one measure, and set_height() comes here too, so the last side set decides
    // both.
    if (w / 2 == radius_) return;
    radius_ = w / 2;
    invalidate();
}

std::vector<Vec2> Circle::outline() const
{
    const Rect b = local_bounds();
    // The anchor moves the centre: at anchor 0, 0 it lies at (radius, radius), at 0.5, 0.5 on the
    // origin.
    return gfx::circle_outline(b.centre(), radius_);
}

// The extent is computed from the member, as the parameter is already moved from; `points_` must
// stay declared before `extent_`.
Polygon::Polygon(std::vector<Vec2> points) : points_(std::move(points)), extent_(extent_of(points_)) {}

Rect Polygon::local_bounds() const
{
    return {-extent_.w * anchor_x(), -extent_.h * anchor_y(), extent_.w, extent_.h};
}

std::vector<Vec2> Polygon::outline() const
{
    // The points are moved so that the anchor falls on the origin.
    const Rect b = local_bounds();
    std::vector<Vec2> out;
    // For x from 10 to 30 and anchor 0.5, the extent starts at 10 and the bounds at -10, so the
    // points land on -10 to 10.
    for (Vec2 p : points_) out.push_back({p.x - extent_.x + b.x, p.y - extent_.y + b.y});
    return out;
}

Line::Line(std::vector<Vec2> points, Stroke stroke) : points_(std::move(points))
{
    set_stroke(std::move(stroke));
}

void Line::append(Vec2 point)
{
    points_.push_back(point);
    invalidate();
}

Rect Line::local_bounds() const
{
    // Measured afresh from the points at each call, so append() has no stored extent to update. No
    // anchor is applied, matching outline(), which returns the points as given.
    return extent_of(points_);
}

}  // namespace zr
