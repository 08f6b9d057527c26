#pragma once

#include "platform/anim/tweens.hpp"

#include <functional>

namespace zr {

// A colour in 0..255 components, as the colour tween takes it.
struct Rgb255 {
    float r = 255, g = 255, b = 255;
};

struct ColourTweenOptions {
    Rgb255 from{255, 255, 255};
    Rgb255 to{0, 0, 0};
    Ms time = 1000ms;
    Ms delay = 0ms;
    Ease ease = Ease::linear;
};

// The app's colour tween: a proxy of its own carries the progress from 0 to 1 and, at each step, hands
// `apply` the colour start + p (end - start). Cancelling the object's own tweens leaves it running; it ends
// with the object, with a cancel by its handle, or with a cancel of all tweens. Nothing is applied before
// its first step.
TweenId fromtocolor(Tweens& tweens, const Node& object, std::function<void(Colour)> apply,
                    ColourTweenOptions options = {});

// The same on a node's tint, which is the fill colour of its pictures and shapes.
TweenId fromtocolor(Tweens& tweens, Node& object, ColourTweenOptions options = {});

}  // namespace zr
