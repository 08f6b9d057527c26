/*
 * Throws out a burst of glitter from a repeating timer that adds a few randomly varied flakes at
 * each tick. Each flake then runs on its own: one tween carries and turns it while a second chain
 * dims it and finally removes it from the parent.
 */
#include "Spare/Fx2/glitter.hpp"

#include "platform/display/picture.hpp"

#include <cmath>
#include <numbers>

namespace zr::spare {
namespace {

// 20 volleys of 3 make 60 flakes, let out over about 20 x 6 = 120 ms.
constexpr int kVolleys = 20, kPerVolley = 3;
constexpr Ms kVolleyGap = 6ms;
constexpr Ms kFlight = 2000ms, kDim = 800ms;
constexpr float kDimAlpha = 0.36f;

void flake(Services& services, Group& parent, float x, float y)
{
    Random& random = services.engine.random;
    const float side = static_cast<float>(random.between(5, 15) * 5);
    Picture& p = parent.add<Picture>(services.pictures.picture(kGlitterPicture), side, side);
    p.set_anchor(0.5f, 0.5f);
    p.set_position(x + static_cast<float>(random.between(-100, 100)),
                   y + static_cast<float>(random.between(-40, 40)));
    const double angle = (random.between(0, 359) + 90) * std::numbers::pi / 180;
    const double distance = random.between(280, 520);
    const float s = static_cast<float>(random.between(8, 20)) / 10;
    // The uneven factors make a flake wider than tall: a scale of 0.8 gives 1 by 0.64, and 2 gives
    // 2.5 by 1.6.
    p.set_scale(s * 1.25f, s * 0.8f);
    // Red has the higher floor, 220 against 190, which keeps the random tints on the warm side.
    const auto channel = [&](int low) { return static_cast<float>(random.between(low, 255)) / 255; };
    const float r = channel(220), g = channel(190), b = channel(190);
    p.set_tint({r, g, b, 1});
    p.set_blend(Blend::add);
    const float turn = static_cast<float>(random.between(-150, 150));

    Tweens& tweens = services.engine.tweens;
    tweens.to(p,
              {.x = p.x() + static_cast<float>(distance * std::cos(angle)),
               .y = p.y() + static_cast<float>(distance * std::sin(angle)),
               .rotation = turn},
              {.time = kFlight});
    tweens.to(p, {.alpha = kDimAlpha},
              {.time = kDim, .on_complete = [&tweens, &p] {
                   // The second dimming takes the remaining 2000 - 800 = 1200 ms, so the flake
                   // vanishes and is removed just as its flight ends.
                   tweens.to(p, {.alpha = 0.0f},
                             {.time = kFlight - kDim, .on_complete = [&p] { p.remove(); }});
               }});
}

}  // namespace

void generateGlitterFoam(Services& services, Group& parent, float x, float y)
{
    services.engine.timers.after(
        parent, kVolleyGap,
        [&services, &parent, x, y](const TimerTick&) {
            for (int i = 0; i < kPerVolley; ++i) flake(services, parent, x, y);
        },
        kVolleys);
}

}  // namespace zr::spare
