/*
 * Draws the children between a matching push and pop of a clip shaped like the container's own
 * box, and nothing when that box is empty.
 */
#include "platform/display/container.hpp"

#include "platform/display/draw_context.hpp"

namespace zr {

void Container::draw(DrawContext& context) const
{
    if (width_ <= 0 || height_ <= 0) return;
    const Rect box = local_bounds();
    const auto corners = box.corners();
    context.push_clip(corners);
    draw_children(context);
    context.pop_clip();
}

}  // namespace zr
