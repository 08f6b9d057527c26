#pragma once

#include "platform/display/node.hpp"
#include "platform/display/picture.hpp"

#include <optional>
#include <vector>

namespace zr {

// How a shape is filled: a colour, a gradient from top to bottom, or a picture (stretched over the shape,
// or repeated at a scale so that a rectangle can be thousands of units wide).
struct Fill {
    Colour colour{1, 1, 1, 1};
    std::optional<Colour> bottom;  // with it, a vertical gradient from `colour` to `bottom`
    PictureRef picture;
    bool repeat = false;
    float picture_scale = 1;  // for repeats: units a picture pixel covers
};

struct Stroke {
    Colour colour{0, 0, 0, 1};
    float width = 0;
    PictureRef picture;  // a picture along the line instead of a colour
};

// A filled and optionally stroked outline. Its size is settable apart from its scale, like a picture's.
class Shape : public Node {
public:
    const Fill& fill() const { return fill_; }
    void set_fill(Fill fill);
    void set_fill_colour(Colour c);
    const Stroke& stroke() const { return stroke_; }
    void set_stroke(Stroke stroke);
    // A fill effect on the fill, as on pictures; a radial gradient fill is one.
    const std::optional<gfx::Effect>& effect() const { return effect_; }
    void set_effect(std::optional<gfx::Effect> effect);
    float get(Prop prop) const override;
    void set(Prop prop, float value) override;

    bool hit_by_bounds() const override { return true; }
    bool wants_default_anchor() const override { return true; }
    void draw(DrawContext& context) const override;

protected:
    // The outline in the shape's own units, anchor applied; `closed` false draws a line.
    virtual std::vector<Vec2> outline() const = 0;
    virtual bool closed() const { return true; }
    void invalidate() { cached_ = false, changed(); }

private:
    Fill fill_;
    Stroke stroke_;
    std::optional<gfx::Effect> effect_;
    mutable bool cached_ = false;
    mutable std::vector<Vec2> positions_, uvs_, line_positions_, line_uvs_;
    mutable std::vector<Colour> colours_;
    mutable std::vector<std::uint16_t> indices_, line_indices_;
};

class RectShape : public Shape {
public:
    RectShape(float width, float height) : w_(width), h_(height) {}
    float width() const override { return w_; }
    float height() const override { return h_; }
    void set_width(float w) override;
    void set_height(float h) override;
    Rect local_bounds() const override { return {-w_ * anchor_x(), -h_ * anchor_y(), w_, h_}; }

protected:
    std::vector<Vec2> outline() const override;
    float w_, h_;
};

class RoundedRect : public RectShape {
public:
    RoundedRect(float width, float height, float radius) : RectShape(width, height), radius_(radius) {}

protected:
    std::vector<Vec2> outline() const override;

private:
    float radius_;
};

class Circle : public Shape {
public:
    explicit Circle(float radius) : radius_(radius) {}
    float radius() const { return radius_; }
    float width() const override { return radius_ * 2; }
    float height() const override { return radius_ * 2; }
    void set_width(float w) override;
    void set_height(float h) override { set_width(h); }
    Rect local_bounds() const override
    {
        return {-2 * radius_ * anchor_x(), -2 * radius_ * anchor_y(), 2 * radius_, 2 * radius_};
    }

protected:
    std::vector<Vec2> outline() const override;

private:
    float radius_;
};

// Any simple outline, convex or not; its anchor is taken over the points' extent.
class Polygon : public Shape {
public:
    explicit Polygon(std::vector<Vec2> points);
    Rect local_bounds() const override;
    float width() const override { return extent_.w; }
    float height() const override { return extent_.h; }

protected:
    std::vector<Vec2> outline() const override;

private:
    std::vector<Vec2> points_;
    Rect extent_;
};

// An open line through points, drawn with the stroke.
class Line : public Shape {
public:
    Line(std::vector<Vec2> points, Stroke stroke);
    void append(Vec2 point);
    Rect local_bounds() const override;
    bool hit_by_bounds() const override { return false; }

protected:
    std::vector<Vec2> outline() const override { return points_; }
    bool closed() const override { return false; }

private:
    std::vector<Vec2> points_;
};

}  // namespace zr
