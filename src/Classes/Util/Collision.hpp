#pragma once

#include "platform/display/geometry.hpp"

namespace zr {
class Node;
}

namespace zr::util {

// The rectangle-overlap test that the mini-games use for drop tests.
struct Collision {
    // Whether two boxes overlap; boxes that only touch along an edge or at a corner count as overlapping.
    static bool hasCollided(const Rect& a, const Rect& b);

    // Whether the screen bounds of two objects overlap. An object that is missing (null or removed) or has
    // no extent collides with nothing.
    static bool hasCollided(const Node* a, const Node* b);
};

}  // namespace zr::util
