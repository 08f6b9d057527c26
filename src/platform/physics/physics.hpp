#pragma once

#include "platform/core/signal.hpp"
#include "platform/core/time.hpp"
#include "platform/display/geometry.hpp"

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

namespace zr {

class Node;

enum class BodyType { dynamic, kinematic, fixed };

struct BoxShape {
    float width = 0, height = 0;  // 0 takes the node's own size
    Vec2 offset{};
};
struct CircleShape {
    float radius = 0;  // 0 takes half the node's width
    Vec2 offset{};
};
struct PolygonShape {
    std::vector<Vec2> points;  // convex, at most eight, in the node's units
};
using BodyShape = std::variant<BoxShape, CircleShape, PolygonShape>;

struct BodyOptions {
    BodyType type = BodyType::dynamic;
    BodyShape shape = BoxShape{};
    float density = 1, friction = 0.3f, bounce = 0.2f;
    bool sensor = false;
    std::int16_t group_index = 0;  // bodies of one negative group never collide
    std::uint16_t category = 1, mask = 0xFFFF;
    bool fixed_rotation = false;
    bool bullet = false;
    float gravity_scale = 1;
};

enum class ContactPhase { began, ended };

struct Collision {
    ContactPhase phase;
    Node* self;  // the node whose listener hears it
    Node* other;
};

// A 2D world on Box2D. A body belongs to a node, follows it, and ends when the node is removed. Units are
// content units and seconds; 30 units make a metre. Contacts are reported after each step, in both phases,
// so listeners may add and remove bodies freely.
class Physics {
public:
    Physics();
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    void start();
    void pause();
    void stop();  // removes every body
    // Back to the world of a fresh run: stopped, without bodies, under the default gravity.
    void reset();
    bool running() const { return running_; }
    void set_gravity(float x, float y);  // metres per second squared, y down
    Vec2 gravity() const;

    bool add_body(Node& node, const BodyOptions& options = {});
    bool remove_body(Node& node);
    bool has_body(const Node& node) const;
    void set_linear_velocity(Node& node, Vec2 units_per_second);
    Vec2 linear_velocity(const Node& node) const;
    void set_angular_velocity(Node& node, float degrees_per_second);
    void apply_impulse(Node& node, Vec2 impulse);
    void set_sensor(Node& node, bool sensor);
    void set_awake(Node& node, bool awake);

    // Every contact, and per node: a listener connected with an owner ends with it.
    Signal<const Collision&> collisions;
    void on_collision(Node& node, std::function<void(const Collision&)> listener);

    std::size_t bodies() const;
    // Whether the next step has work: a body awake, a node moved by code since its body last followed it,
    // a body whose node is gone, or contacts still to tell. Bodies at rest fall asleep, after which a still
    // world needs no steps.
    bool moving() const;
    void step(Ms dt);

private:
    struct World;
    std::unique_ptr<World> world_;
    bool running_ = false;
};

}  // namespace zr
