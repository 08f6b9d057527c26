/*
 * Moves numeric properties of display objects over time. `to` records a start, change and end for
 * each requested property and subscribes the tween to the engine's frames; `from` first puts the
 * object into the given state and then uses `to` to bring it back. Each frame enters through
 * `enter_frame`, which counts the time and passes on to `advance`, which applies the curve or
 * hands over to `finish`. A tween leaves through `drop`, which marks it gone, unsubscribes it and
 * takes it off the live list.
 */
#include "common/comp_easingx.hpp"

#include "platform/engine.hpp"

#include <algorithm>
#include <cstdio>

namespace zr {
namespace {

// Frame times are sums of 1/60 s steps: a tween due at a whole millisecond must not wait a frame for a
// rounding error.
constexpr Ms kSlack{1e-6};

constexpr std::array<EaseProp, kEasePropCount> kAllProps{
    EaseProp::x,          EaseProp::y,          EaseProp::width,       EaseProp::height, EaseProp::xScale,
    EaseProp::yScale,     EaseProp::alpha,      EaseProp::rotation,    EaseProp::maskX,  EaseProp::maskY,
    EaseProp::maskScaleX, EaseProp::maskScaleY, EaseProp::maskRotation};

// Mask keys sit clear of the custom keys that effects number upwards from `custom_first`.
constexpr int kMaskFirst = static_cast<int>(Prop::custom_first) + 40;

void console(std::string_view line)
{
    std::string text(line);
    text.push_back('\n');
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

void call(const EaseCallback& callback, Tweenable& obj)
{
    if (!callback) return;
    auto run = callback;  // the callback may cancel this tween or start others
    run(obj);
}

}  // namespace

Prop ease_prop_key(EaseProp prop)
{
    switch (prop) {
    case EaseProp::x:
        return Prop::x;
    case EaseProp::y:
        return Prop::y;
    case EaseProp::width:
        return Prop::width;
    case EaseProp::height:
        return Prop::height;
    case EaseProp::xScale:
        return Prop::x_scale;
    case EaseProp::yScale:
        return Prop::y_scale;
    case EaseProp::alpha:
        return Prop::alpha;
    case EaseProp::rotation:
        return Prop::rotation;
    default:
        // The mask properties follow one another in the enum, so maskX gets kMaskFirst and
        // maskRotation, four places later, kMaskFirst + 4. Another property added without a case
        // of its own would also land here.
        return static_cast<Prop>(kMaskFirst + static_cast<int>(prop) - static_cast<int>(EaseProp::maskX));
    }
}

std::optional<float>& EaseParams::operator[](EaseProp prop)
{
    using Field = std::optional<float> EaseParams::*;
    // Indexed by the enum's value, so the order must match EaseProp exactly; a swapped pair would
    // make tweens move the wrong property.
    static constexpr std::array<Field, kEasePropCount> kFields{
        &EaseParams::x,           &EaseParams::y,      &EaseParams::width,      &EaseParams::height,
        &EaseParams::xScale,      &EaseParams::yScale, &EaseParams::alpha,      &EaseParams::rotation,
        &EaseParams::maskX,       &EaseParams::maskY,  &EaseParams::maskScaleX, &EaseParams::maskScaleY,
        &EaseParams::maskRotation};
    return this->*kFields[static_cast<std::size_t>(prop)];
}

EasingX::EasingX(Engine& engine) : engine_(engine) {}

EaseHandle EasingX::to(Tweenable& obj, const EaseParams& given)
{
    // A copy, because `operator[]` is not const and the callbacks are moved out below; the
    // caller's parameters stay as they were.
    EaseParams params = given;
    auto tween = std::make_shared<EaseTween>();
    for (EaseProp p : kAllProps) {
        const std::optional<float>& value = params[p];
        if (!value) continue;
        EaseTrack& track = tween->tracks[static_cast<std::size_t>(p)];
        track.animated = true;
        track.start = obj.get(ease_prop_key(p));
        // From x = 100, a value of 30 gives change -70 and end 30; with `delta` it gives change 30
        // and end 130.
        track.change = params.delta ? *value : *value - track.start;
        track.end = params.delta ? track.start + *value : *value;
    }
    tween->transition = easingx::curve_named(params.transition);
    tween->time = params.time.value_or(Ms{500});
    tween->delay = params.delay.value_or(Ms{0});
    tween->onStart = std::move(params.onStart);
    tween->onComplete = std::move(params.onComplete);
    tween->onFrac = std::move(params.onFrac);
    tween->prevTime = engine_.now();
    tween->obj = &obj;
    tween->alive_ = obj.watch();
    // The callback holds its own reference to the tween, so the caller may discard the handle and
    // the tween still runs.
    tween->frame_id_ = engine_.frames.add(life_, [this, tween](Ms) { enter_frame(*tween); });
    live_.push_back(tween);
    return tween;
}

EaseHandle EasingX::from(Tweenable& obj, EaseParams& params)
{
    for (EaseProp p : kAllProps) {
        std::optional<float>& value = params[p];
        if (!value) continue;
        const Prop key = ease_prop_key(p);
        const float former = obj.get(key);
        // With x at 100 and a value of 20, x jumps to 20 and the value becomes 100, the target for
        // `to`. With `delta`, x jumps to 120 and the value becomes -20, which leads back to 100.
        if (params.delta) {
            obj.set(key, former + *value);
            value = -*value;
        } else {
            obj.set(key, *value);
            value = former;
        }
    }
    return to(obj, params);
}

void EasingX::cancel(const EaseHandle& tween)
{
    if (tween) drop(*tween);
}

void EasingX::pause(const EaseHandle& tween)
{
    if (tween) tween->isActive = false;
}

void EasingX::resume(const EaseHandle& tween)
{
    if (tween) tween->isActive = true;
}

void EasingX::cancelAll()
{
    // A copy, because `drop` erases from `live_` while this loop runs.
    const std::vector<EaseHandle> all = live_;
    for (auto it = all.rbegin(); it != all.rend(); ++it) drop(**it);
}

void EasingX::pauseAll()
{
    for (auto it = live_.rbegin(); it != live_.rend(); ++it) (*it)->isActive = false;
}

void EasingX::resumeAll()
{
    for (auto it = live_.rbegin(); it != live_.rend(); ++it) (*it)->isActive = true;
}

void EasingX::drop(EaseTween& tween)
{
    // Looked up from the newest end: a chain's newest tween is the one most often cancelled.
    auto it =
        std::find_if(live_.rbegin(), live_.rend(), [&](const EaseHandle& h) { return h.get() == &tween; });
    // A tween that has already ended or been cancelled is not found, so cancelling it again does
    // nothing.
    if (it == live_.rend()) return;
    tween.gone_ = true;
    engine_.frames.remove(tween.frame_id_);
    // The base of a reverse iterator points one element past it, hence the step with `next` before
    // converting.
    live_.erase(std::next(it).base());
}

bool EasingX::drop_if_missing(EaseTween& tween)
{
    if (tween.alive_.alive()) return false;
    console(kObjectMissing);
    drop(tween);
    return true;
}

void EasingX::enter_frame(EaseTween& tween)
{
    const Ms now = engine_.now();
    if (tween.isActive) {
        const Ms elapsed = now - tween.prevTime;
        // The object is checked before the start callback as well, which must never see a freed object.
        if (drop_if_missing(tween)) return;
        if (tween.onStart) {
            // Taken out of the tween before the call, so it runs once. That happens on the first
            // active frame, before the delay has passed.
            EaseCallback start = std::move(tween.onStart);
            tween.onStart = nullptr;
            start(*tween.obj);
        }
        tween.timePassed += elapsed * tween.timeScale;
        if (tween.gone_ || drop_if_missing(tween)) return;
        if (tween.timePassed > tween.delay) advance(tween);
    }
    // Also moved on while the tween is paused, so the paused time is not counted after `resume`.
    if (!tween.gone_) tween.prevTime = now;
}

void EasingX::advance(EaseTween& tween)
{
    const Ms e = tween.timePassed - tween.delay;
    // A tween with a time of zero ends here, so the division by `time` below never sees zero.
    if (e + kSlack >= tween.time) {
        finish(tween);
        return;
    }
    // With a time of 500 ms and a fraction of 0.5, the listener runs on the first frame at which
    // `e` has reached 250 ms, before that frame's values are written.
    if (tween.onFrac && e / tween.time >= tween.onFrac->fraction) {
        EaseFrac frac = std::move(*tween.onFrac);
        tween.onFrac.reset();
        call(frac.listener, *tween.obj);
        if (tween.gone_ || !tween.alive_.alive()) return;
    }
    const auto t = static_cast<float>(e.count()), d = static_cast<float>(tween.time.count());
    for (EaseProp p : kAllProps) {
        const EaseTrack& track = tween.track(p);
        if (track.animated)
            tween.obj->set(ease_prop_key(p), tween.transition(t, track.start, track.change, d));
    }
}

// Writes the recorded end values instead of evaluating the curve, so the targets are met exactly.
// A fraction listener that has not run yet, because its fraction is 1 or a long frame skipped past
// it, runs here before the completion; one with a fraction above 1 never runs. The tween is
// dropped only after `onComplete` returns.
void EasingX::finish(EaseTween& tween)
{
    for (EaseProp p : kAllProps) {
        const EaseTrack& track = tween.track(p);
        if (track.animated) tween.obj->set(ease_prop_key(p), track.end);
    }
    if (tween.onFrac && tween.onFrac->fraction <= 1) {
        EaseFrac frac = std::move(*tween.onFrac);
        tween.onFrac.reset();
        call(frac.listener, *tween.obj);
    }
    if (tween.alive_.alive()) call(tween.onComplete, *tween.obj);
    drop(tween);
}

}  // namespace zr
