/*
 * Runs the celebration over a finished jigsaw: play_smily() raises the layer and shows its
 * backdrop, then play_baloons() starts a shower fed by a repeating timer, and a separate wait that
 * ends in onFXEnded. The constructor starts physics and sets gravity to zero before the shower is
 * handed that engine. The layer neither hides nor removes itself when the signal fires.
 */
#include "Classes/Jigsaw/Fx.hpp"

#include "platform/display/picture.hpp"
#include "platform/input/touch.hpp"

namespace zr::jigsaw {

namespace {
constexpr int kBalloons = 30;
constexpr Ms kBalloonEvery = 10ms;
constexpr Ms kBalloonLife = 7000ms;
constexpr Ms kShowLength = 7500ms;
}  // namespace

Fx::Fx(Services& services) : services_(services)
{
    services.engine.physics.start();
    services.engine.physics.set_gravity(0, 0);
    // A screen's size about the layer's origin: with the layer at the view's corner it covers the
    // top-left quarter and leaves the back button at the bottom edge free during the celebration.
    bg_ = &add<RectShape>(services.layout.W, services.layout.H);
    bg_->set_anchor(0.5f, 0.5f);
    bg_->set_position(0, 0);
    bg_->set_fill_colour({0, 0, 0, 1});
    // The rectangle is there to catch touches, not to be seen: at this alpha even full black
    // leaves what lies beneath looking unchanged.
    bg_->set_alpha(0.001f);
    bg_->set_visible(false);
    bg_->on_touch([](const TouchEvent&) { return true; });
    bg_->on_tap([](const TapEvent&) { return true; });
    name = "jigsaw-celebration";
}

void Fx::play_smily()
{
    to_front();
    bg_->set_visible(true);
    play_baloons();
}

void Fx::play_baloons()
{
    shower_ = std::make_unique<fx::BalloonShower>(services_,
                                                  fx::EmitterOptions{.radiusRange = 100,
                                                                     .thickness = 1,
                                                                     .particleDuration = kBalloonLife,
                                                                     .initAlpha = 1,
                                                                     .endAlpha = 1,
                                                                     .particleImage = std::nullopt,
                                                                     .particleImageWidth = 85,
                                                                     .particleImageHeight = 113},
                                                  services_.engine.physics);
    fx::BalloonShower* shower = shower_.get();
    services_.engine.timers.after(
        *this, kBalloonEvery,
        [this, shower](const TimerTick&) { shower->emit(*this, 0.0f, services_.layout.H); }, kBalloons);
    // The wait outlasts the balloons: 30 ticks of 10 ms release the last one about 300 ms in, and
    // with its 7000 ms it is done near 7300 ms, before the signal at 7500 ms.
    services_.engine.tweens.wait(*this, kShowLength, [this] { onFXEnded.emit(); });
}

}  // namespace zr::jigsaw
