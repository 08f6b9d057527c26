#include "Classes/Util/Collision.hpp"

#include "platform/display/node.hpp"

namespace zr::util {
namespace {

// One axis of the test: the first span starts before the second and reaches it, or starts inside it.
bool spans_meet(float a_min, float a_max, float b_min, float b_max)
{
    return (a_min <= b_min && a_max >= b_min) || (a_min >= b_min && a_min <= b_max);
}

}  // namespace

bool Collision::hasCollided(const Rect& a, const Rect& b)
{
    if (a.is_none() || b.is_none()) return false;
    return spans_meet(a.x, a.x + a.w, b.x, b.x + b.w) && spans_meet(a.y, a.y + a.h, b.y, b.y + b.h);
}

bool Collision::hasCollided(const Node* a, const Node* b)
{
    if (!a || !b || a->removed() || b->removed()) return false;
    return hasCollided(a->screen_bounds(), b->screen_bounds());
}

}  // namespace zr::util
