// The egg wheel's sounds: the rattle of the wheel running down over six seconds, the lid of the wheel's
// treasure lifting, a key turning into a rising sparkle as the egg comes free, and the pop of the egg
// leaping to the middle of the screen.
#include "bake/recipe.hpp"
#include "sound/effects.hpp"
#include "sound/finish.hpp"
#include "sound/mix.hpp"
#include "sound/strokes.hpp"

#include <array>
#include <cmath>

namespace zr::spare_fx2 {
namespace {

using namespace sound;

constexpr double kSpinSeconds = 6.0;
constexpr double kTurn = 3300;     // about how far the wheel goes, in degrees
constexpr double kTickEvery = 45;  // a peg passes the pointer every eighth of a turn
constexpr double kSlowing = 10;    // the wheel's speed halves every tenth of the spin

// Each peg that passes the pointer ticks; the wheel slows as the out-expo turn does, so the ticks spread out.
Samples wheel_spinning()
{
    Samples out;
    for (int peg = 1;; ++peg) {
        const double share = peg * kTickEvery / kTurn;
        if (share >= 1) break;
        const double at = -std::log2(1 - share) / kSlowing * kSpinSeconds;
        if (at > kSpinSeconds - 0.1) break;
        mix_at(out, knock(peg % 2 ? 2100.0 : 1800.0, 0.03), at, 0.8);
    }
    reverb(out, rooms::kPlayroom);
    return finish(out);
}

// A key turning with two clicks, then a run of bright pings climbing into a shimmer.
Samples unlocking()
{
    Samples out = knock(900.0, 0.05);
    mix_at(out, knock(1300.0, 0.04), 0.09, 0.8);
    constexpr std::array kRun{1046.5, 1318.5, 1568.0, 2093.0, 2637.0};
    for (std::size_t i = 0; i < kRun.size(); ++i)
        mix_at(out, ping(kRun[i], 0.45), 0.18 + 0.07 * static_cast<double>(i), 0.55);
    mix_at(out, effects::sparkle(), 0.5, 0.5);
    reverb(out, rooms::kOpenSky, 1, 0.4);
    return finish(out);
}

Samples egg_pop()
{
    Samples out = effects::pop();
    mix_at(out, glide({420.0, 980.0}, 0.18, 0.004, 0.2), 0.03, 0.6);
    mix_at(out, effects::sparkle(), 0.12, 0.35);
    return finish(out);
}

void add_unlock_sounds(bake::Registry& registry)
{
    const std::string folder = "Assets/Sounds/Unlock/";
    registry.add(bake::SoundRecipe{.path = folder + "wheel-spinning.mp3", .samples = wheel_spinning});
    registry.add(bake::SoundRecipe{.path = folder + "unlocking.mp3", .samples = unlocking});
    registry.add(bake::SoundRecipe{.path = folder + "egg-pop.mp3", .samples = egg_pop});
    registry.add(bake::SoundRecipe{.path = folder + "chest-open.mp3", .samples = effects::cover_open});
}

const bake::Recipes unlock_sounds(add_unlock_sounds);

}  // namespace
}  // namespace zr::spare_fx2
