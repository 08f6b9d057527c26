/*
 * Gives a leaf a random picture and tilt, and flies it off the pony when asked. The flight is two
 * runs at once, one bobbing y, the other moving x while it shrinks, turns and fades. The second
 * run ends by removing the leaf, so no pointer to it may be used after that.
 */
#include "Classes/Games/Cleaning/Leaf.hpp"

#include "platform/engine.hpp"

#include <fmt/format.h>

namespace zr::cleaning {
namespace {

constexpr int kLeafKinds = 9;
constexpr float kLeafScale = 0.7f;
constexpr float kBob = 10, kDrift = 300, kFarScale = 0.2f, kFarAlpha = 0.1f;
constexpr int kBobs = 5;

std::string leaf_frame(Services& services)
{
    // A single digit follows the fixed zeros, so the pattern fits kinds 1 to 9.
    return fmt::format("leaf-00{}", services.engine.random.between(1, kLeafKinds));
}

}  // namespace

Leaf::Leaf(Services& services, SheetRef sheet) : Spot(sheet, leaf_frame(services)), services_(services)
{
    name = "leaf";
    set_rotation(static_cast<float>(services.engine.random.between(-90, 90)));
    set_scale(kLeafScale);
}

void Leaf::fly()
{
    Random& random = services_.engine.random;
    const float base = y();
    const Ms time{random.between(3000, 5000)};
    const Ms step = time / kBobs;
    services_.sound_controls.play_effect("leaf-detach");

    // Bobbing up and down while it drifts: a separate run on y, so that the drift's x is left alone.
    auto bob = services_.engine.tweens.sequence(*this);
    // The five steps aim at +10, -10, +10, -10 and +10 around the starting height; a 4000 ms
    // flight gives each 800 ms.
    for (int i = 0; i < kBobs; ++i) bob.to({.y = base + (i % 2 ? -kBob : kBob)}, step, Ease::out_sine);

    services_.engine.tweens.to(*this,
                               {.x = x() + kDrift,
                                .x_scale = kFarScale,
                                .y_scale = kFarScale,
                                .rotation = static_cast<float>(random.between(-180, 180)),
                                .alpha = kFarAlpha},
                               {.time = time, .ease = Ease::in_sine, .on_complete = [this] { remove(); }});
}

}  // namespace zr::cleaning
