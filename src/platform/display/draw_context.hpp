#pragma once

#include "platform/display/node.hpp"

#include <glm/mat3x3.hpp>

#include <vector>

namespace zr {

// Walks the tree for one frame: it keeps the running transform, alpha and blend, culls what lies off
// screen, and hands each node's geometry to the renderer.
class DrawContext {
public:
    explicit DrawContext(Rect screen) : screen_(screen) {}
    virtual ~DrawContext() = default;

    void draw_node(const Node& node);

    const glm::mat3& transform() const { return state_.transform; }
    float alpha() const { return state_.alpha; }
    Blend blend() const { return state_.blend; }
    const Rect& screen() const { return screen_; }
    int nodes_drawn() const { return nodes_drawn_; }

private:
    struct State {
        glm::mat3 transform{1.0f};
        float alpha = 1;
        Blend blend = Blend::normal;
    };
    Rect screen_;
    State state_;
    int nodes_drawn_ = 0;
};

}  // namespace zr
