#pragma once

#include "platform/anim/timers.hpp"
#include "platform/display/node.hpp"

#include <cstdint>

namespace zr {

// The root of the display tree. Scenes live in its first layer; a node made with no parent goes on top of
// it, above all scenes. It keeps removed nodes until the end of the step and counts changes, so that a
// frame in which nothing changed is not drawn.
class Stage : public Node {
public:
    Stage(float width, float height);

    Group& scenes() const { return *scenes_; }
    float content_width() const { return width_; }
    float content_height() const { return height_; }
    void set_content_size(float width, float height);

    // Anchor given to pictures and shapes when they are made.
    void set_default_anchor(float ax, float ay) { default_anchor_ = {ax, ay}; }
    Vec2 default_anchor() const { return default_anchor_; }

    std::uint64_t revision() const { return revision_; }
    void mark_changed() { ++revision_; }

    // Frees the nodes removed during the step.
    void collect();
    std::size_t node_count() const;

    Rect local_bounds() const override { return {0, 0, width_, height_}; }

    // Per-step callbacks; nodes that animate themselves (sprites) register here.
    FrameCallbacks frames;
    // The touch input of the run, for nodes that take the focus themselves (a scroll view in a drag).
    class TouchInput* touch = nullptr;

private:
    friend class Node;
    void bury(std::unique_ptr<Node> node) { graveyard_.push_back(std::move(node)); }

    Group* scenes_ = nullptr;
    float width_, height_;
    Vec2 default_anchor_{0.5f, 0.5f};
    std::uint64_t revision_ = 1;
    std::vector<std::unique_ptr<Node>> graveyard_;
};

}  // namespace zr
