#pragma once

#include "common/comp_easingx_curves.hpp"
#include "platform/core/lifetime.hpp"
#include "platform/core/time.hpp"
#include "platform/display/node.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zr {

class Engine;

// The properties that the app's own tween engine moves, in the order it applies them.
enum class EaseProp : std::uint8_t {
    x,
    y,
    width,
    height,
    xScale,
    yScale,
    alpha,
    rotation,
    maskX,
    maskY,
    maskScaleX,
    maskScaleY,
    maskRotation,
};
inline constexpr std::size_t kEasePropCount = 13;

// Where a property is read and written on the target. The mask properties use keys of their own; a target
// without a mask reads them as 0 and ignores what is written.
Prop ease_prop_key(EaseProp prop);

using EaseCallback = std::function<void(Tweenable&)>;

// A listener that runs once a share of the tween's time has passed.
struct EaseFrac {
    double fraction = 1;
    EaseCallback listener;
};

// What `to` and `from` are asked to do: targets (or changes, with `delta`) for any of the properties.
struct EaseParams {
    std::optional<float> x, y, width, height, xScale, yScale, alpha, rotation;
    std::optional<float> maskX, maskY, maskScaleX, maskScaleY, maskRotation;
    bool delta = false;
    std::string transition;  // a curve's name; anything else moves linearly
    std::optional<Ms> time;  // 500 ms when not given
    std::optional<Ms> delay;
    EaseCallback onStart, onComplete;
    std::optional<EaseFrac> onFrac;

    std::optional<float>& operator[](EaseProp prop);
};

struct EaseTrack {
    bool animated = false;
    float start = 0, end = 0, change = 0;
};

// One tween of the engine. The handle stays readable after the tween has ended or been cancelled.
struct EaseTween {
    std::array<EaseTrack, kEasePropCount> tracks;
    easingx::Curve transition = nullptr;
    Ms time{500}, delay{0};
    EaseCallback onStart, onComplete;
    std::optional<EaseFrac> onFrac;
    double timeScale = 1;  // every frame's elapsed time is multiplied by it
    Ms prevTime{}, timePassed{};
    bool isActive = true;
    Tweenable* obj = nullptr;

    const EaseTrack& track(EaseProp prop) const { return tracks[static_cast<std::size_t>(prop)]; }
    bool gone() const { return gone_; }

private:
    friend class EasingX;
    Watch alive_;
    std::uint64_t frame_id_ = 0;
    bool gone_ = false;
};
using EaseHandle = std::shared_ptr<EaseTween>;

// A frame-driven tween engine beside the platform's tweens: each tween is its own per-step subscriber and
// keeps its own clock, so pausing one holds its place in time. A tween whose object is removed ends on the
// next frame without its completion.
class EasingX {
public:
    // The engine must outlive this: its frame callbacks end with this object.
    explicit EasingX(Engine& engine);
    EasingX(const EasingX&) = delete;
    EasingX& operator=(const EasingX&) = delete;

    // Moves `obj` from its current values to the targets of `params`.
    EaseHandle to(Tweenable& obj, const EaseParams& params);
    // Sets `obj` to the given state at once and moves it back to the state it had. `params` is changed to
    // hold the former values (or the negated changes).
    EaseHandle from(Tweenable& obj, EaseParams& params);

    void cancel(const EaseHandle& tween);
    void pause(const EaseHandle& tween);
    void resume(const EaseHandle& tween);
    void cancelAll();
    void pauseAll();
    void resumeAll();

    // The tweens that were started and have neither ended nor been cancelled, oldest first.
    const std::vector<EaseHandle>& live() const { return live_; }

    static constexpr std::string_view kObjectMissing =
        "Transition Warning: Object Missing. Cancelling transition.";

private:
    void enter_frame(EaseTween& tween);
    void advance(EaseTween& tween);
    void finish(EaseTween& tween);
    bool drop_if_missing(EaseTween& tween);
    void drop(EaseTween& tween);

    Engine& engine_;
    Lifetime life_;
    std::vector<EaseHandle> live_;
};

}  // namespace zr
