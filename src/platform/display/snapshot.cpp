#include "platform/display/snapshot.hpp"

#include "platform/display/draw_context.hpp"

namespace zr {

Snapshot::Snapshot(float width, float height) : width_(width), height_(height)
{
    group_ = &add<Group>();
    canvas_ = &add<Group>();
}

void Snapshot::invalidate()
{
    redraw_group_ = true;
    changed();
}

void Snapshot::invalidate_canvas()
{
    draw_canvas_ = true;
    changed();
}

void Snapshot::draw(DrawContext& context) const
{
    // Its children are drawn into its picture, never straight onto the screen.
    context.snapshot(*this, target_, redraw_group_, draw_canvas_);
    redraw_group_ = false;
    if (draw_canvas_) {
        draw_canvas_ = false;
        const_cast<Group*>(canvas_)->remove_children();
    }
}

}  // namespace zr
