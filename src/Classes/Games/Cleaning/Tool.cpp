/*
 * Runs what the tools share: the drag, the loop sound, the gate on moves, and the smoky arrival
 * and departure. A touch sets hasBegan_, and moves count only while it is set; a release goes
 * through let_go(), which stops the animation and the sound. Subclasses supply the animation and
 * must set picture_, null until then, before the tool is shown, let go or sent away.
 */
#include "Classes/Games/Cleaning/Tool.hpp"

#include "Classes/Games/Cleaning/CleaningSheet.hpp"
#include "Classes/Games/cartoon_fx.hpp"
#include "platform/display/sprite.hpp"
#include "platform/engine.hpp"

namespace zr::cleaning {
namespace {

constexpr Ms kAppear = 400ms;
constexpr Ms kBurstCycle = 500ms;
constexpr float kBurstScale = 1.5f;
constexpr float kVanishGrowth = 1.2f;
constexpr float kHiddenScale = 0.001f;

// The puff of smoke a tool comes and goes in: the effects sheet's first seven frames, played once.
std::vector<Sequence> explode_sequence()
{
    return {Sequence{.name = "explodeOut", .frames = {1, 2, 3, 4, 5, 6, 7}, .time = kBurstCycle, .loops = 0}};
}

}  // namespace

Tool::Tool(Services& services, const ToolKind& kind)
    : services_(services), sheet_(services.pictures.sheet(kCleaningSheet)), kind_(kind)
{
    name = kind.name;
    on_touch([this](const TouchEvent& e) { return touch(e); });
}

Picture& Tool::add_picture(const char* frame)
{
    auto& picture = add<Picture>(sheet_, frame);
    picture.name = frame;
    picture.set_anchor(0.5f, 0.5f);
    picture.set_scale(services_.layout.globalScale);
    return picture;
}

bool Tool::touch(const TouchEvent& e)
{
    Tweens& tweens = services_.engine.tweens;
    switch (e.phase) {
    case Phase::began:
        // A new grab calls off a departure still waiting in leave_after(), so the tool stays in
        // the child's hand.
        if (leaving_) tweens.cancel(leaving_);
        leaving_ = {};
        grabbed();
        to_front();
        hasBegan_ = true;
        services_.engine.touch.set_focus(*this);
        animate();
        picked.emit();
        channel_ = services_.sound_controls.play_loop(kind_.loop_sound);
        return true;
    case Phase::moved: {
        if (!hasBegan_) return true;
        // A node's position is relative to its parent, so the touch is converted into the parent's
        // space first.
        const Vec2 at = parent() ? parent()->to_local(e.position) : e.position;
        set_position(at.x, at.y);
        services_.engine.touch.set_focus(*this);
        // The tool follows each move, but reports only when the gate is open: with a 100 ms gate,
        // moves at 0, 40 and 110 ms report at 0 and 110.
        if (gate_open_) {
            gate_open_ = false;
            moved();
            onMoved.emit();
            services_.engine.tweens.wait(*this, kind_.gate, [this] { gate_open_ = true; });
        }
        return true;
    }
    case Phase::ended:
    case Phase::cancelled:
        let_go();
        return true;
    }
    return true;
}

void Tool::let_go()
{
    // An end without a drag under way does nothing, so `released` is emitted once per drag.
    if (!hasBegan_) return;
    services_.engine.touch.release_focus();
    hasBegan_ = false;
    stopAnimate();
    // hasBegan_ is already false here, so a handler that asks held() sees the tool as let go.
    released.emit();
    silence();
}

void Tool::silence()
{
    if (channel_) services_.sound_controls.stop_loop(channel_);
    // With the channel forgotten, a second call has nothing to stop.
    channel_.reset();
}

void Tool::stopAnimate()
{
    services_.engine.tweens.cancel(*picture_);
}

void Tool::leave_after(Ms time, std::function<void()> done)
{
    leaving_ = services_.engine.tweens.wait(*this, time, [this, done = std::move(done)] {
        // Cleared before done() runs, so a later touch doesn't try to cancel a wait that is over.
        leaving_ = {};
        done();
    });
}

void Tool::explodeIn()
{
    Picture& p = *picture_;
    p.set_scale(p.x_scale() * kHiddenScale, p.y_scale() * kHiddenScale);
    p.set_alpha(0);
    services_.engine.tweens.to(p, {.x_scale = rest_scale_, .y_scale = rest_scale_, .alpha = 1.0f},
                               {.time = kAppear, .ease = Ease::in_expo, .on_complete = [this] {
                                    burst(*this, {0, 0});
                                }});
}

void Tool::explodeOut()
{
    Picture& p = *picture_;
    const float grown = rest_scale_ * kVanishGrowth;
    services_.engine.tweens.to(p, {.x_scale = grown, .y_scale = grown, .alpha = 0.0f},
                               {.time = kAppear, .ease = Ease::in_expo, .on_complete = [this] {
                                    burst(*this, {0, 0});
                                    // The smoke is a child of the tool, so only the picture is
                                    // hidden; hiding the whole tool would hide the puff as well.
                                    picture_->set_visible(false);
                                }});
}

void Tool::burst(Node& parent, Vec2 at, std::optional<Colour> tint)
{
    auto& smoke = parent.add<Sprite>(services_.pictures.sheet(games::kGamesEffectsSheet), explode_sequence());
    smoke.name = "tool-burst";
    smoke.set_position(at.x, at.y);
    smoke.set_scale(kBurstScale);
    if (tint) smoke.set_tint(*tint);
    smoke.set_sequence("explodeOut");
    smoke.play();
    smoke.events.connect(smoke, [&smoke](const SpriteEvent& e) {
        if (e.phase == SpritePhase::loop) smoke.remove();  // one cycle is the whole puff
    });
}

}  // namespace zr::cleaning
