/*
 * Plays a smiley animation from four centred pictures whose tweens start together and continue
 * through completion callbacks. The lower fan of rays carries the chain that ends the show: it
 * turns in, turns out, starts the common fade, and the fade calls done. A SmileyLook supplies the
 * pictures, sounds and final opacity. The callbacks keep it by reference, so a look must outlive
 * its show, as the two constants here do.
 */
#include "Spare/Fx/smiley.hpp"

#include "platform/display/picture.hpp"

namespace zr::spare {
namespace {

constexpr float kSmileyWidth = 169, kSmileyHeight = 168;
constexpr float kRaysScale = 2, kStartScale = 0.1f;
// The rays' two turns and the fade add up to 1500 + 1000 + 300 = 2800 ms, which is kSmileyShow in
// the header; change them together. The glow is done sooner, after 750 + 1000 = 1750 ms.
constexpr Ms kGrow = 750ms, kGlowOut = 1000ms, kRaysIn = 1500ms, kRaysOut = 1000ms, kFade = 300ms;
constexpr float kGlowPeak = 0.5f, kGlowOutScale = 1.5f, kRaysPeak = 0.5f;

// Pictures start fully transparent, so nothing shows until a tween raises the alpha. The order of
// calls sets the stacking, the first fan being the lower one.
Picture& centred(Services& services, Node& show, const std::string& picture, float w, float h, float scale)
{
    Picture& p = show.add<Picture>(services.pictures.picture(picture), w, h);
    p.set_anchor(0.5f, 0.5f);
    p.set_position(services.layout.W / 2, services.layout.H / 2);
    p.set_scale(scale);
    p.set_alpha(0);
    return p;
}

// A null name means the look has no sound for that moment.
void sound(Services& services, const char* name)
{
    if (name) services.sound_controls.play_effect(name);
}

}  // namespace

// Its single sound comes at 750 + 200 = 950 ms.
const SmileyLook kSmileyEffect{.rays = "Assets/Images/Fx/rays.png",
                               .rays_size = 576,
                               .smiley = "Assets/Images/Fx/smiley.png",
                               .faded = 0,
                               .glowing = "smiley",
                               .glowing_after = 200ms};
// Its sounds come at 750 ms, as the smiley is full size, and at 1750 ms, as the glow is gone.
const SmileyLook kSmileyCelebration{.rays = "common/Images/fx/rays.png",
                                    .rays_size = 384,
                                    .smiley = "common/Images/fx/smiley.png",
                                    .faded = 0.01f,
                                    .rays_swallow = true,
                                    .grown = "smile",
                                    .glowed = "cheer"};

void play_smiley_show(Services& services, Node& show, Node& fading, const SmileyLook& look,
                      std::function<void()> done)
{
    Picture& rays_a = centred(services, show, look.rays, look.rays_size, look.rays_size, kRaysScale);
    rays_a.name = "rays-a";
    rays_a.set_blend(Blend::add);
    // Returning true from both handlers marks the touch or tap as handled, so it goes no further
    // down.
    if (look.rays_swallow) {
        rays_a.set_hit_testable(true);
        rays_a.on_touch([](const TouchEvent&) { return true; });
        rays_a.on_tap([](const TapEvent&) { return true; });
    }
    Picture& rays_b = centred(services, show, look.rays, look.rays_size, look.rays_size, kRaysScale);
    rays_b.name = "rays-b";
    rays_b.set_blend(Blend::add);
    Picture& smiley = centred(services, show, look.smiley, kSmileyWidth, kSmileyHeight, kStartScale);
    smiley.name = "smiley";
    Picture& glow = centred(services, show, look.smiley, kSmileyWidth, kSmileyHeight, kStartScale);
    glow.name = "smiley-glow";
    glow.set_blend(Blend::add);

    Tweens& tweens = services.engine.tweens;
    tweens.to(smiley, {.x_scale = 1, .y_scale = 1, .alpha = 1},
              {.time = kGrow, .ease = Ease::in_quart, .on_complete = [&services, &look] {
                   sound(services, look.grown);
               }});
    tweens.to(glow, {.x_scale = 1, .y_scale = 1, .alpha = kGlowPeak},
              {.time = kGrow, .ease = Ease::in_quart, .on_complete = [&services, &tweens, &glow, &look] {
                   // The wait runs beside the tween that follows, so the sound falls 200 ms into
                   // the glow's fading for kSmileyEffect and does not delay it.
                   if (look.glowing)
                       tweens.wait(glow, look.glowing_after,
                                   [&services, &look] { sound(services, look.glowing); });
                   tweens.to(glow, {.x_scale = kGlowOutScale, .y_scale = kGlowOutScale, .alpha = 0},
                             {.time = kGlowOut, .ease = Ease::out_quart, .on_complete = [&services, &look] {
                                  sound(services, look.glowed);
                              }});
               }});
    tweens.to(rays_b, {.rotation = 15, .alpha = kRaysPeak},
              {.time = kRaysIn, .ease = Ease::in_quart, .on_complete = [&tweens, &rays_b] {
                   tweens.to(rays_b, {.rotation = 30, .alpha = 0},
                             {.time = kRaysOut, .ease = Ease::out_quart});
               }});
    // The lower fan sets the pace: as it has turned out, the whole show fades and is done.
    auto fade = [&tweens, &fading, &look, done = std::move(done)] {
        // The smiley has no fade of its own: it stays opaque from 750 ms until this tween takes it
        // out along with `fading`.
        tweens.to(fading, {.x_scale = 1, .y_scale = 1, .alpha = look.faded},
                  {.time = kFade, .ease = Ease::out_quad, .on_complete = done});
    };
    // The callbacks hold `fade` by copy, since this function has returned long before they run.
    // This fan turns the opposite way to the other and half as far, to -15 degrees against 30.
    tweens.to(rays_a, {.rotation = -7.5f, .alpha = kRaysPeak},
              {.time = kRaysIn, .ease = Ease::in_quart, .on_complete = [&tweens, &rays_a, &look, fade] {
                   tweens.to(rays_a, {.rotation = -15, .alpha = look.faded},
                             {.time = kRaysOut, .ease = Ease::out_quart, .on_complete = fade});
               }});
}

Smiley::Smiley(Services& services)
{
    name = "smiley-effect";
    services.overlays.getOverlay(*this);
    // The signal comes only after the whole show, so an owner can connect to it once construction
    // is over.
    play_smiley_show(services, *this, *this, kSmileyEffect, [this] { onEffectComplete.emit(); });
}

}  // namespace zr::spare
