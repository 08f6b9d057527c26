#include "common/fromtocolor.hpp"

#include <memory>

namespace zr {
namespace {

constexpr Prop kProgress = static_cast<Prop>(static_cast<int>(Prop::custom_first) + 1);

// The tweened progress: lives as long as its tween, and no longer than the object it colours.
class ColourProxy : public Tweenable {
public:
    ColourProxy(Watch object, std::function<void(Colour)> apply, Rgb255 from, Rgb255 to)
        : object_(std::move(object)), apply_(std::move(apply)), from_(from), to_(to)
    {
    }

    float get(Prop) const override { return progress_; }
    void set(Prop, float value) override
    {
        progress_ = value;
        if (!object_.alive()) return;
        auto mix = [value](float a, float b) { return (a + value * (b - a)) / 255.0f; };
        apply_({mix(from_.r, to_.r), mix(from_.g, to_.g), mix(from_.b, to_.b), 1});
    }
    Watch watch() const override { return object_; }

private:
    Watch object_;
    std::function<void(Colour)> apply_;
    Rgb255 from_, to_;
    float progress_ = 0;
};

}  // namespace

TweenId fromtocolor(Tweens& tweens, const Node& object, std::function<void(Colour)> apply,
                    ColourTweenOptions options)
{
    auto proxy = std::make_shared<ColourProxy>(object.watch(), std::move(apply), options.from, options.to);
    ColourProxy& target = *proxy;
    // The tween's own completion holds the proxy, so that it is freed with the tween however that ends.
    return tweens.to(
        target, {.more = {{kProgress, 1.0f}}},
        {.time = options.time, .delay = options.delay, .ease = options.ease, .on_complete = [proxy] {}});
}

TweenId fromtocolor(Tweens& tweens, Node& object, ColourTweenOptions options)
{
    Node* node = &object;
    return fromtocolor(
        tweens, object, [node](Colour c) { node->set_tint(c); }, options);
}

}  // namespace zr
