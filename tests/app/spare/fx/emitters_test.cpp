/*
 * Checks the particle emitters for clouds, confetti and crumbs, and the smiley that covers the
 * screen. Particles become children of the group passed to emit(), so the tests count and measure
 * those children as the clock runs. Confetti also needs the physics world, which has to be started
 * and given gravity before its pieces can fall. Position checks allow a little slack around the
 * range in which particles are scattered.
 */
#include "Spare/Fx/emitters.hpp"
#include "Spare/Fx/smiley.hpp"
#include "fx_world.hpp"
#include "platform/physics/physics.hpp"

#include <cmath>

namespace zr::testing {
namespace {

using Emitters = FxWorld;

constexpr fx::EmitterOptions kOptions{.radiusRange = 100, .particleDuration = 1200ms, .endAlpha = 0};

TEST_F(Emitters, EmitOnlyWhileOnAndGivenAnX)
{
    spare::CloudEmitter clouds(services(), kOptions);
    spare::ConfettiEmitter confetti(services(), kOptions, app->engine.physics);
    spare::CrumbsEmitter crumbs(services(), kOptions);
    // Pairs the shared on and off switches with a call to the emitter's own emit(), so that one
    // loop can test all three kinds.
    struct Case {
        fx::Emitter& emitter;
        std::function<void(std::optional<float>)> emit;
    };
    for (const Case& c : {Case{clouds, [&](auto x) { clouds.emit(*screen, x, 200); }},
                          Case{confetti, [&](auto x) { confetti.emit(*screen, x, 200); }},
                          Case{crumbs, [&](auto x) { crumbs.emit(*screen, x, 200); }}}) {
        screen->remove_children();
        // Emitters start switched on, so here the missing x alone keeps the screen empty.
        c.emit(std::nullopt);
        c.emitter.Deactivate();
        c.emit(300.0f);
        EXPECT_TRUE(screen->children().empty());
        c.emitter.Activate();
        c.emit(0.0f);  // an x of 0 is an x
        EXPECT_EQ(screen->children().size(), 1u);
        c.emitter.Destroy();
        // Destroy() stops new particles but leaves the one already on screen, so the count stays
        // at 1.
        c.emit(300.0f);
        EXPECT_EQ(screen->children().size(), 1u);
    }
}

TEST_F(Emitters, ConfettiFallsFromAboveTheTopWhateverThePoint)
{
    Physics& world = app->engine.physics;
    world.start();
    world.set_gravity(0, 9.8f);
    spare::ConfettiEmitter confetti(services(), {.radiusRange = 100, .particleDuration = 6000ms}, world);
    // The point given lies well inside the screen, yet the pieces must start between 20 and 150
    // above its top and spread over its width.
    for (int i = 0; i < 20; ++i) confetti.emit(*screen, 500, 400);
    std::vector<float> starts;
    for (const auto& piece : screen->children()) {
        EXPECT_LE(piece->y(), -20);
        EXPECT_GE(piece->y(), -150);
        EXPECT_GE(piece->x(), 30);
        EXPECT_LE(piece->x(), layout().W - 30);
        starts.push_back(piece->y());
    }
    run(1000ms);
    // Comparing by index works because no piece has reached its 6000 ms yet, so the children still
    // match the recorded starts.
    for (std::size_t i = 0; i < starts.size(); ++i) EXPECT_GT(screen->children()[i]->y(), starts[i] + 20);
    // This brings the total to 6100 ms, just past the lifetime; the physics bodies must go along
    // with the pieces.
    run(5100ms);
    EXPECT_TRUE(screen->children().empty());
    EXPECT_EQ(world.bodies(), 0u);
}

TEST_F(Emitters, CrumbsDropBelowThePointAndCloudsDriftOut)
{
    spare::CrumbsEmitter crumbs(services(), kOptions);
    spare::CloudEmitter clouds(services(), kOptions);
    // Separate groups keep the two kinds apart, as their children are measured against different
    // bounds.
    Group& crumb_group = screen->add<Group>();
    Group& cloud_group = screen->add<Group>();
    for (int i = 0; i < 30; ++i) {
        crumbs.emit(crumb_group, 400, 100);
        clouds.emit(cloud_group, 400, 300);
    }
    run(1200ms - kStep);  // the last step before the particles go
    for (const auto& crumb : crumb_group.children()) {
        EXPECT_NEAR(crumb->x(), 400, 50.5);
        // Crumbs end 120 to 150 below the point, with half a unit of slack on the near side.
        EXPECT_GE(crumb->y(), 100 + 119.5);
        EXPECT_LE(crumb->y(), 100 + 150);
        EXPECT_LT(crumb->alpha(), 0.01f);
    }
    for (const auto& cloud : cloud_group.children()) {
        const float d = std::hypot(cloud->x() - 400, cloud->y() - 300);
        // Clouds end 70 to 130 from the point in any direction, again with half a unit of slack.
        EXPECT_GE(d, 69.5);
        EXPECT_LE(d, 130.5);
    }
    run(2 * kStep);
    EXPECT_TRUE(crumb_group.children().empty());
    EXPECT_TRUE(cloud_group.children().empty());
}

TEST_F(Emitters, SmileySwallowsTouchesUntilItIsRemoved)
{
    int beneath = 0;
    auto& below = screen->add<RectShape>(layout().W, layout().H);
    below.set_anchor(0, 0);
    // Counts each touch event that gets through, and returns true to mark it as handled.
    below.on_touch([&](const TouchEvent&) { return ++beneath, true; });
    auto& smiley = screen->add<spare::Smiley>(services());
    int completed = 0;
    smiley.onEffectComplete.connect(smiley, [&] { ++completed; });
    tap({layout().W / 2, layout().H / 2});
    run(spare::kSmileyShow - 100ms);
    EXPECT_EQ(completed, 0);
    run(200ms);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(smiley.alpha(), 0);
    // The smiley is fully transparent by now but still on the stage, so it must go on catching
    // touches until remove().
    tap({20, 20});
    EXPECT_EQ(beneath, 0);
    smiley.remove();
    tap({20, 20});
    EXPECT_EQ(beneath, 2);  // down and up
}

}  // namespace
}  // namespace zr::testing
