/*
 * Covers the screen with a wipe, asks for the advert, then waits for one of two ways out. `create`
 * makes the wipe, which `enter` rewinds and runs; its completion calls `wiped`, which asks for the
 * advert and starts both the system-event connection and the turning mark. Either way out ends in
 * `leave`, where `left_` lets only the first through.
 */
#include "Spare/Shell/Scenes/transition_helper_ads.hpp"

#include "platform/input/touch.hpp"

namespace zr::spare {
namespace {

constexpr Colour kBlue{11 / 255.f, 75 / 255.f, 160 / 255.f, 1};
constexpr Ms kWipe = 500ms, kMarkFade = 250ms, kTurn = 2000ms;
constexpr float kMarkSize = 64;

}  // namespace

void AdsTransitionScene::create(const std::any&)
{
    const Layout& layout = services_.layout;
    wipe_ = &view().add<RectShape>(layout.W, layout.H);
    wipe_->name = "ads-wipe";
    wipe_->set_anchor(0, 0);
    wipe_->set_fill_colour(kBlue);
    // The platform's wipe hides what lies behind its progress: run from all hidden to all shown, from the
    // top-left corner on.
    wipe_->set_effect(gfx::LinearWipe{.direction = {-1, -1}, .progress = 1, .smoothness = 1});
    wipe_->set_hit_testable(true);
    wipe_->on_touch([](const TouchEvent&) { return true; });
    wipe_->on_tap([](const TapEvent&) { return true; });
}

void AdsTransitionScene::enter(const std::any& params)
{
    params_ = params;
    left_ = false;
    services_.engine.scenes.discard_hidden();
    const Layout& layout = services_.layout;
    // The wipe is kept between entries but the mark is made anew, so one left by an earlier entry
    // goes first.
    if (mark_) mark_->remove();
    mark_ = &view().add<Picture>(services_.pictures.picture("Assets/Interface/loading.png"), kMarkSize,
                                 kMarkSize);
    mark_->name = "ads-loading";
    mark_->set_position(layout.W / 2, layout.H / 2);
    mark_->set_alpha(0);
    // An earlier run ends at progress 0, so the wipe is put back to 1 before the tween brings it
    // down again.
    wipe_->set_effect(gfx::LinearWipe{.direction = {-1, -1}, .progress = 1, .smoothness = 1});
    services_.engine.tweens.to(*wipe_, {.more = {{Picture::kEffectFirst, 0.0f}}},
                               {.time = kWipe, .on_complete = [this] { wiped(); }});
    services_.backbutton.push(services_.backbutton.swallower());
}

void AdsTransitionScene::wiped()
{
    services_.engine.scenes.discard_hidden();
    services_.ads.showInterstitial();
    listener_ = &view().add<Group>();
    listener_->name = "ads-system-events";
    services_.engine.keys.events.connect(*listener_, [this](SystemEvent) {
        if (!listener_) return;
        // `leave` would refuse a second call anyway, but the turn is dropped here too, so it does
        // not run on behind the scene change.
        stop_listening();
        services_.engine.tweens.cancel_all();
        leave();
    });
    auto& tweens = services_.engine.tweens;
    tweens.to(*mark_, {.alpha = 1.0f}, {.time = kMarkFade});
    const auto turn = static_cast<float>(services_.engine.random.between(720, 1024));
    // Runs beside the 250 ms fade; its end after 2000 ms is the way out when no system event has
    // come.
    tweens.to(*mark_, {.rotation = turn}, {.time = kTurn, .on_complete = [this] { leave(); }});
}

void AdsTransitionScene::leave()
{
    if (left_) return;
    left_ = true;
    const SceneParams* p = scene_params(params_);
    services_.director.jumpToScene(kPlainTransitionScene, p ? std::optional<SceneParams>(*p) : std::nullopt);
}

void AdsTransitionScene::stop_listening()
{
    if (listener_) listener_->remove();
    listener_ = nullptr;
}

void AdsTransitionScene::exit()
{
    // The tween callbacks hold `this`, so none may stay pending once the scene is left.
    services_.engine.tweens.cancel_all();
    stop_listening();
}

}  // namespace zr::spare
