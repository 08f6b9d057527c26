#include "platform/display/draw_context.hpp"

#include <algorithm>

namespace zr {

void DrawContext::draw_node(const Node& node)
{
    const State saved = state_;
    state_.transform = state_.transform * node.local_transform();
    state_.alpha *= std::clamp(node.alpha(), 0.0f, 1.0f);
    if (node.blend() != Blend::normal) state_.blend = node.blend();
    ++nodes_drawn_;
    node.draw(*this);
    state_ = saved;
}

}  // namespace zr
