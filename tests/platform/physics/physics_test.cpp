/*
 * Runs a whole Engine per test, with gravity off so that bodies move only by the velocities and
 * contacts the test sets up. Each test places nodes on the stage, gives them bodies, lets the
 * engine step, then reads the nodes or the collisions reported. The last test compares two
 * complete runs for exact equality, with jostle() building the same crowd in both.
 */
#include "platform/engine.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

using namespace zr;

namespace {

class Ball : public Node {
public:
    // Centred on the node's origin, so a position is the middle of the box.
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
    // 60 units a second for one second takes x from 100 to 160.
    EXPECT_NEAR(ball.x(), 160, 1.5);
    EXPECT_NEAR(ball.y(), 100, 0.01);
    ball.remove();
    // The body count is read after one more step, which gives the engine its turn to drop the body
    // of the removed node.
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
    // At 300 units a second the ball passes the gate at 100 and goes on well beyond it, so the
    // contact both begins and ends within the run.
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
    // The two sensors lie evenly above and below the ball's path, so it reaches both at the same
    // moment. The first report removes the ball, and the second must then not be delivered.
    first.set_position(60, -5);
    second.set_position(60, 5);
    engine.physics.add_body(ball, {.shape = CircleShape{}});
    engine.physics.add_body(first, {.type = BodyType::fixed, .sensor = true});
    engine.physics.add_body(second, {.type = BodyType::fixed, .sensor = true});
    int hits = 0;
    engine.physics.collisions.connect(engine.stage, [&](const Collision& c) {
        if (c.phase != ContactPhase::began) return;
        ++hits;
        // The handler must not touch the ball after this.
        ball.remove();
    });
    engine.physics.set_linear_velocity(ball, {600, 0});
    engine.run_for(500ms);
    EXPECT_EQ(hits, 1);
}

// A crowd of boxes let into a small space one after another and turned by code at every step, as balloons
// are by their tweens; `rising` says whether the nodes' addresses rise or fall with the order their bodies
// are made in.
std::vector<Vec2> jostle(bool rising)
{
    constexpr int kBoxes = 16;
    Engine engine;
    engine.physics.start();
    engine.physics.set_gravity(0, 0);
    std::vector<Ball*> boxes;
    // All nodes exist before any body does, so their addresses can be sorted first and the bodies
    // then made in that order.
    for (int i = 0; i < kBoxes; ++i) boxes.push_back(&engine.stage.add<Ball>());
    if (rising) {
        // std::less and std::greater order unrelated pointers consistently, which the plain
        // operators do not promise.
        std::sort(boxes.begin(), boxes.end(), std::less<>());
    } else {
        std::sort(boxes.begin(), boxes.end(), std::greater<>());
    }
    for (int step = 0; step < 120; ++step) {
        if (step < kBoxes) {
            Ball& box = *boxes[static_cast<std::size_t>(step)];
            // Step 5, for example, puts its box at x = 100 + 35 = 135 and y = 100 - 12 = 88, with
            // a downward speed of 40 + 15 = 55.
            box.set_position(static_cast<float>(100 + (step * 7) % 40),
                             static_cast<float>(100 - step % 3 * 6));
            engine.physics.add_body(box, {.bounce = 0.7f});
            engine.physics.set_linear_velocity(box, {0, static_cast<float>(40 + (step * 13) % 50)});
        }
        // Boxes still waiting for a body turn too.
        for (Ball* box : boxes) box->set_rotation(box->rotation() + 1.5f);
        engine.step();
    }
    std::vector<Vec2> at;
    // Results follow the order the bodies were made in, so index i means the same box in both
    // runs.
    for (const Ball* box : boxes) at.push_back(box->position());
    return at;
}

// Bodies are stepped in the order they were made, whatever their nodes' addresses, so a run repeats.
TEST(Physics, TheSameBodiesGiveTheSameRunWhereverTheirNodesLie)
{
    const std::vector<Vec2> rising = jostle(true), falling = jostle(false);
    ASSERT_EQ(rising.size(), falling.size());
    for (std::size_t i = 0; i < rising.size(); ++i) {
        // Exact on purpose: a different solving order would show first as a tiny difference in the
        // floats.
        EXPECT_EQ(rising[i].x, falling[i].x) << "box " << i;
        EXPECT_EQ(rising[i].y, falling[i].y) << "box " << i;
    }
}

}  // namespace
