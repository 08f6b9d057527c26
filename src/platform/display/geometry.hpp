#pragma once

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include <algorithm>
#include <array>

namespace zr {

using Vec2 = glm::vec2;

// An axis-aligned box in some coordinate space; x, y is its top-left corner.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;

    bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + w && p.y <= y + h; }
    bool empty() const { return w <= 0 || h <= 0; }
    Vec2 centre() const { return {x + w / 2, y + h / 2}; }
    std::array<Vec2, 4> corners() const
    {
        return {Vec2{x, y}, Vec2{x + w, y}, Vec2{x + w, y + h}, Vec2{x, y + h}};
    }

    // The smallest box that holds both; an empty box adds nothing.
    Rect united(const Rect& o) const
    {
        if (o.w < 0 || o.h < 0) return *this;
        if (w < 0 || h < 0) return o;
        const float left = std::min(x, o.x), top = std::min(y, o.y);
        const float right = std::max(x + w, o.x + o.w), bottom = std::max(y + h, o.y + o.h);
        return {left, top, right - left, bottom - top};
    }
    // A box with no extent that united() ignores.
    static Rect none() { return {0, 0, -1, -1}; }
    bool is_none() const { return w < 0 || h < 0; }
};

// 2D affine transforms as 3x3 matrices, column-major as glm keeps them.
inline Vec2 apply(const glm::mat3& m, Vec2 p)
{
    const glm::vec3 r = m * glm::vec3(p, 1.0f);
    return {r.x, r.y};
}

inline Rect transformed(const glm::mat3& m, const Rect& r)
{
    if (r.is_none()) return r;
    Rect out = Rect::none();
    for (Vec2 c : r.corners()) out = out.united(Rect{apply(m, c).x, apply(m, c).y, 0, 0});
    return out;
}

}  // namespace zr
