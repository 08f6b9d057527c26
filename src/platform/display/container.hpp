#pragma once

#include "platform/display/node.hpp"

namespace zr {

// A group seen through a window of its own size: children outside it are clipped, and its bounds are the
// window's. The window's width and height can be tweened.
class Container : public Node {
public:
    Container(float width, float height) : width_(width), height_(height) {}

    float width() const override { return width_; }
    float height() const override { return height_; }
    void set_width(float w) override { assign(width_, w); }
    void set_height(float h) override { assign(height_, h); }
    Rect local_bounds() const override
    {
        return {-width_ * anchor_x(), -height_ * anchor_y(), width_, height_};
    }
    bool wants_default_anchor() const override { return true; }
    bool clips() const override { return true; }
    void draw(DrawContext& context) const override;

private:
    float width_, height_;
};

}  // namespace zr
