#pragma once

#include "Classes/Jigsaw/Animations.hpp"

#include <functional>
#include <utility>

// The shorthand in which the catalogue's chains are written, shared by its two files.
namespace zr::jigsaw::steps {

using Step = Animations::Step;
using Chain = Animations::Chain;
using E = Ease;

inline Step to(Props p, int ms, Ease e = E::linear, int wait = 0)
{
    return {.to = std::move(p), .time = Ms(ms), .ease = e, .wait = Ms(wait), .set = {}};
}

// A step that only waits: the tween service's default duration unless given.
inline Step pause(int wait, int ms = 500)
{
    return {.to = {}, .time = Ms(ms), .ease = E::linear, .wait = Ms(wait), .set = {}};
}

inline Step now(std::function<void(Node&)> set)
{
    return {.to = {}, .time = 0ms, .ease = E::linear, .wait = 0ms, .set = std::move(set)};
}

inline Props scale(float s, Props p = {})
{
    p.x_scale = s, p.y_scale = s;
    return p;
}

}  // namespace zr::jigsaw::steps
