#include "platform/engine.hpp"

#include <gtest/gtest.h>

using namespace zr;

namespace {

class Ball : public Node {
public:
    Rect local_bounds() const override { return {-10, -10, 20, 20}; }
};

TEST(Physics, BodiesFollowTheirNodesAndEndWithThem)
{
    Engine engine;
    engine.physics.start();
    engine.physics.set_gravity(0, 0);
    Ball& ball = engine.stage.add<Ball>();
    ball.set_position(100, 100);
    ASSERT_TRUE(engine.physics.add_body(ball, {.shape = CircleShape{}}));
    engine.physics.set_linear_velocity(ball, {60, 0});
    engine.run_for(1000ms);
    EXPECT_NEAR(ball.x(), 160, 1.5);
    EXPECT_NEAR(ball.y(), 100, 0.01);
    ball.remove();
    engine.step();
    EXPECT_EQ(engine.physics.bodies(), 0u);
}

TEST(Physics, SensorContactsArriveAfterTheStepInBothPhases)
{
    Engine engine;
    engine.physics.start();
    engine.physics.set_gravity(0, 0);
    Ball& ball = engine.stage.add<Ball>();
    Ball& gate = engine.stage.add<Ball>();
    ball.set_position(0, 0);
    gate.set_position(100, 0);
    engine.physics.add_body(ball, {.shape = CircleShape{}});
    engine.physics.add_body(gate, {.type = BodyType::fixed, .sensor = true});
    std::vector<ContactPhase> phases;
    engine.physics.on_collision(gate, [&](const Collision& c) {
        phases.push_back(c.phase);
        EXPECT_EQ(c.other, &ball);
    });
    engine.physics.set_linear_velocity(ball, {300, 0});
    engine.run_for(1000ms);
    EXPECT_EQ(phases, (std::vector{ContactPhase::began, ContactPhase::ended}));
}

TEST(Physics, RemovingABodyInsideItsCollisionIsSafeAndSpentOnce)
{
    Engine engine;
    engine.physics.start();
    engine.physics.set_gravity(0, 0);
    Ball& ball = engine.stage.add<Ball>();
    Ball& first = engine.stage.add<Ball>();
    Ball& second = engine.stage.add<Ball>();
    first.set_position(60, -5);
    second.set_position(60, 5);
    engine.physics.add_body(ball, {.shape = CircleShape{}});
    engine.physics.add_body(first, {.type = BodyType::fixed, .sensor = true});
    engine.physics.add_body(second, {.type = BodyType::fixed, .sensor = true});
    int hits = 0;
    engine.physics.collisions.connect(engine.stage, [&](const Collision& c) {
        if (c.phase != ContactPhase::began) return;
        ++hits;
        ball.remove();
    });
    engine.physics.set_linear_velocity(ball, {600, 0});
    engine.run_for(500ms);
    EXPECT_EQ(hits, 1);
}

}  // namespace
