#include "Spare/Fx/emitters.hpp"
#include "fx_world.hpp"
#include "platform/physics/physics.hpp"

namespace zr::testing {
namespace {

using Emitters = FxWorld;

TEST_F(Emitters, ConfettiFallsFromAboveTheTop)
{
    Physics& world = app->engine.physics;
    world.start();
    world.set_gravity(0, 9.8f);
    spare::ConfettiEmitter confetti(services(), {.radiusRange = 100, .particleDuration = 6000ms}, world);
    confetti.emit(*screen, 0, 400);
    ASSERT_EQ(screen->children().size(), 1u);
    Node& piece = *screen->children()[0];
    const float start = piece.y();
    EXPECT_LT(start, 0);
    run(1000ms);
    EXPECT_GT(piece.y(), start + 20);
}

}  // namespace
}  // namespace zr::testing
