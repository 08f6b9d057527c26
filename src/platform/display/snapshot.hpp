#pragma once

#include "platform/display/node.hpp"

#include <memory>

namespace zr {

namespace gfx {
class RenderTarget;
}

// Where a snapshot keeps its pixels between frames; the drawing backend makes it at the first frame.
struct SnapshotTarget {
    std::shared_ptr<gfx::RenderTarget> target;
    int pixel_width = 0, pixel_height = 0;
};

// A picture drawn from other nodes. Its `group` is drawn into it anew on invalidate(); its `canvas` is
// drawn on top of what it already holds on invalidate_canvas() and then emptied, so strokes accumulate
// (a scratch card is a canvas drawn with destination-out). Snapshots nest.
class Snapshot : public Node {
public:
    Snapshot(float width, float height);

    Group& group() const { return *group_; }
    Group& canvas() const { return *canvas_; }
    void invalidate();
    void invalidate_canvas();
    Colour clear_colour{0, 0, 0, 0};

    float width() const override { return width_; }
    float height() const override { return height_; }
    Rect local_bounds() const override
    {
        return {-width_ * anchor_x(), -height_ * anchor_y(), width_, height_};
    }
    bool hit_by_bounds() const override { return true; }
    bool wants_default_anchor() const override { return true; }
    void draw(DrawContext& context) const override;

private:
    friend class DrawContext;
    float width_, height_;
    Group* group_;
    Group* canvas_;
    mutable SnapshotTarget target_;
    mutable bool redraw_group_ = true, draw_canvas_ = false;
};

}  // namespace zr
