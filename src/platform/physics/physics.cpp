/*
 * Keeps a Box2D world in step with display nodes. Adding a body ties it to a node under a growing
 * serial; a step pushes nodes moved by code into their bodies, advances the world, writes the
 * results back to the nodes, and then tells the contacts that the Box2D callbacks queued. Nodes
 * work in content units and degrees, Box2D in metres and radians, so values are converted on the
 * way in and out. A body whose node is gone stays in the map until it is dropped or removed, but
 * find treats it as absent.
 */
#include "platform/physics/physics.hpp"

#include "platform/display/node.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <unordered_map>

namespace zr {
namespace {

constexpr float kUnitsPerMetre = 30.0f;
// Degrees in one radian, about 57.3. Dividing by it gives radians, so 90 degrees become about
// 1.57; multiplying goes back to degrees.
constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;
const b2Vec2 kDefaultGravity{0, 9.8f};

b2Vec2 metres(Vec2 units)
{
    return {units.x / kUnitsPerMetre, units.y / kUnitsPerMetre};
}
Vec2 units(b2Vec2 m)
{
    return {m.x * kUnitsPerMetre, m.y * kUnitsPerMetre};
}

// A node's position is relative to its parent, while bodies live in content coordinates. A node
// without a parent is taken to be in them already.
Vec2 content_position(const Node& node)
{
    return node.parent() ? node.parent()->to_content(node.position()) : node.position();
}

}  // namespace

struct Physics::World : b2ContactListener {
    struct Body {
        Node* node;
        b2Body* body;
        Watch alive;
        // Content position and, below, rotation as last agreed between node and body. If the node
        // differs from them, code has moved it since, and step moves the body after it.
        Vec2 synced;
        float synced_angle;
        std::vector<std::pair<Watch, std::function<void(const Collision&)>>> listeners;
    };
    struct Pending {
        ContactPhase phase;
        Node *a, *b;
    };

    b2World world{kDefaultGravity};
    // Bodies in the order they were made, which is the order they are moved, stepped and dropped in. Box2D
    // finds new contacts in the order bodies are moved, and solves them in that order, so an order that
    // hangs on where the nodes happen to lie in memory would make the same run end elsewhere.
    std::map<std::uint64_t, Body> bodies;
    std::unordered_map<const Node*, std::uint64_t> serials;  // only looked up, never walked
    std::uint64_t next_serial = 0;
    std::vector<Pending> pending;

    World() { world.SetContactListener(this); }

    static Node* node_of(b2Fixture* f) { return reinterpret_cast<Node*>(f->GetUserData().pointer); }
    void BeginContact(b2Contact* c) override
    {
        pending.push_back({ContactPhase::began, node_of(c->GetFixtureA()), node_of(c->GetFixtureB())});
    }
    void EndContact(b2Contact* c) override
    {
        pending.push_back({ContactPhase::ended, node_of(c->GetFixtureA()), node_of(c->GetFixtureB())});
    }

    // Gives the entry even when its node is gone, where find gives null. Callers that go on to use
    // the node or body need find.
    std::map<std::uint64_t, Body>::iterator entry(const Node& node)
    {
        auto serial = serials.find(&node);
        return serial == serials.end() ? bodies.end() : bodies.find(serial->second);
    }
    Body* find(const Node& node)
    {
        auto it = entry(node);
        return it == bodies.end() || !it->second.alive.alive() ? nullptr : &it->second;
    }
    void add(Node& node, Body body)
    {
        serials[&node] = next_serial;
        bodies.emplace(next_serial++, std::move(body));
    }
    void destroy(std::map<std::uint64_t, Body>::iterator it)
    {
        // Box2D calls EndContact from here for contacts that were touching, so destroying a body
        // can add to pending.
        world.DestroyBody(it->second.body);
        // The key comes from the entry, so this has to precede the erase that ends it.
        serials.erase(it->second.node);
        bodies.erase(it);
    }
    void drop_dead()
    {
        for (auto it = bodies.begin(); it != bodies.end();) {
            if (it->second.alive.alive()) {
                ++it;
            } else {
                // Steps past the entry before destroying it, since erasing from a map invalidates
                // the iterator to the erased element and no other.
                auto gone = it++;
                destroy(gone);
            }
        }
    }
};

Physics::Physics() : world_(std::make_unique<World>()) {}
Physics::~Physics() = default;

void Physics::start()
{
    running_ = true;
}
void Physics::pause()
{
    running_ = false;
}

void Physics::stop()
{
    running_ = false;
    while (!world_->bodies.empty()) world_->destroy(world_->bodies.begin());
    // Cleared last, because destroying the bodies above may itself queue ended contacts.
    world_->pending.clear();
}

void Physics::reset()
{
    stop();
    world_->world.SetGravity(kDefaultGravity);
}

void Physics::set_gravity(float x, float y)
{
    // Already in metres per second squared, so not scaled as velocities are.
    world_->world.SetGravity({x, y});
}

Vec2 Physics::gravity() const
{
    const b2Vec2 g = world_->world.GetGravity();
    return {g.x, g.y};
}

bool Physics::add_body(Node& node, const BodyOptions& o)
{
    if (node.removed() || world_->find(node)) return false;
    // Must come before the new entry is made: this node may lie at the address of a dead one, and
    // destroying the old entry later would erase the new node's serial.
    world_->drop_dead();
    b2BodyDef def;
    def.type = o.type == BodyType::dynamic     ? b2_dynamicBody
               : o.type == BodyType::kinematic ? b2_kinematicBody
                                               : b2_staticBody;
    const Vec2 at = content_position(node);
    def.position = metres(at);
    def.angle = node.rotation() / kDegrees;
    def.fixedRotation = o.fixed_rotation;
    def.bullet = o.bullet;
    def.gravityScale = o.gravity_scale;
    b2Body* body = world_->world.CreateBody(&def);

    b2FixtureDef fixture;
    fixture.density = o.density;
    fixture.friction = o.friction;
    fixture.restitution = o.bounce;
    fixture.isSensor = o.sensor;
    fixture.filter.groupIndex = o.group_index;
    fixture.filter.categoryBits = o.category;
    fixture.filter.maskBits = o.mask;
    fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(&node);

    // Both shapes are declared out here because the fixture definition holds only a pointer, which
    // must stay valid until CreateFixture copies the shape.
    b2PolygonShape polygon;
    b2CircleShape circle;
    if (const auto* box = std::get_if<BoxShape>(&o.shape)) {
        // The node's own size is taken after scaling, with the sign of a mirrored scale dropped. A
        // width of 60 at scale -0.5 gives 30 units, and SetAsBox gets the half width, 0.5 metres.
        // Sizes below one unit are raised to one.
        const float w = box->width > 0 ? box->width : node.width() * std::abs(node.x_scale());
        const float h = box->height > 0 ? box->height : node.height() * std::abs(node.y_scale());
        polygon.SetAsBox(std::max(w, 1.0f) / 2 / kUnitsPerMetre, std::max(h, 1.0f) / 2 / kUnitsPerMetre,
                         metres(box->offset), 0);
        fixture.shape = &polygon;
    } else if (const auto* round = std::get_if<CircleShape>(&o.shape)) {
        const float r = round->radius > 0 ? round->radius : node.width() * std::abs(node.x_scale()) / 2;
        circle.m_radius = std::max(r, 0.5f) / kUnitsPerMetre;
        circle.m_p = metres(round->offset);
        fixture.shape = &circle;
    } else {
        const auto& points = std::get<PolygonShape>(o.shape).points;
        std::vector<b2Vec2> vertices;
        for (std::size_t i = 0; i < points.size() && i < b2_maxPolygonVertices; ++i)
            vertices.push_back(metres(points[i]));
        // Box2D asserts on a degenerate outline, so a polygon with no area becomes a small box.
        float twice_area = 0;
        // Sums the cross products of neighbouring corners, the last one wrapping to the first,
        // which gives twice the signed area. A square of 30 units a side is 1 metre a side and
        // gives 2 or -2 depending on winding, hence the abs below; three points in a line give
        // about 0.
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            const b2Vec2 a = vertices[i], b = vertices[(i + 1) % vertices.size()];
            twice_area += a.x * b.y - b.x * a.y;
        }
        if (vertices.size() >= 3 && std::abs(twice_area) > 1e-4f) {
            polygon.Set(vertices.data(), static_cast<int>(vertices.size()));
        } else {
            polygon.SetAsBox(0.5f / kUnitsPerMetre, 0.5f / kUnitsPerMetre);
        }
        fixture.shape = &polygon;
    }
    body->CreateFixture(&fixture);
    world_->add(node, World::Body{&node, body, node.watch(), at, node.rotation(), {}});
    return true;
}

bool Physics::remove_body(Node& node)
{
    auto it = world_->entry(node);
    if (it == world_->bodies.end()) return false;
    world_->destroy(it);
    return true;
}

bool Physics::has_body(const Node& node) const
{
    return world_->find(node) != nullptr;
}

void Physics::set_linear_velocity(Node& node, Vec2 v)
{
    if (auto* b = world_->find(node)) b->body->SetLinearVelocity(metres(v));
}

Vec2 Physics::linear_velocity(const Node& node) const
{
    auto* b = world_->find(node);
    return b ? units(b->body->GetLinearVelocity()) : Vec2{};
}

void Physics::set_angular_velocity(Node& node, float degrees_per_second)
{
    if (auto* b = world_->find(node)) b->body->SetAngularVelocity(degrees_per_second / kDegrees);
}

void Physics::apply_impulse(Node& node, Vec2 impulse)
{
    // Scaled like a velocity, so an impulse of 30 changes the speed of a body of mass 1 by 30
    // units per second. The true wakes a sleeping body, which would otherwise ignore it.
    if (auto* b = world_->find(node)) b->body->ApplyLinearImpulseToCenter(metres(impulse), true);
}

void Physics::set_sensor(Node& node, bool sensor)
{
    if (auto* b = world_->find(node)) {
        for (b2Fixture* f = b->body->GetFixtureList(); f; f = f->GetNext()) f->SetSensor(sensor);
    }
}

void Physics::set_awake(Node& node, bool awake)
{
    if (auto* b = world_->find(node)) b->body->SetAwake(awake);
}

void Physics::on_collision(Node& node, std::function<void(const Collision&)> listener)
{
    if (auto* b = world_->find(node)) b->listeners.emplace_back(node.watch(), std::move(listener));
}

std::size_t Physics::bodies() const
{
    return static_cast<std::size_t>(std::count_if(world_->bodies.begin(), world_->bodies.end(),
                                                  [](const auto& b) { return b.second.alive.alive(); }));
}

bool Physics::moving() const
{
    if (!running_) return false;
    if (!world_->pending.empty()) return true;
    for (const auto& [serial, b] : world_->bodies) {
        if (!b.alive.alive()) return true;  // dropped at the next step, which may end its contacts
        // A static body is not moved by the simulation, so its being awake does not mean there is
        // work.
        if (b.body->GetType() != b2_staticBody && b.body->IsAwake()) return true;
        if (content_position(*b.node) != b.synced || b.node->rotation() != b.synced_angle) return true;
    }
    return false;
}

void Physics::step(Ms dt)
{
    // Comes before the running check, so bodies of removed nodes go even while paused, and before
    // the loops below, which read each body's node.
    world_->drop_dead();
    if (!running_) return;
    // A node moved by code since the last step takes its body with it.
    for (auto& [serial, b] : world_->bodies) {
        Node* node = b.node;
        const Vec2 at = content_position(*node);
        if (at != b.synced || node->rotation() != b.synced_angle) {
            b.body->SetTransform(metres(at), node->rotation() / kDegrees);
            b.body->SetAwake(true);
        }
    }
    // Box2D takes seconds, so 20 ms become 0.02. The 8 and 3 are its velocity and position
    // iterations.
    world_->world.Step(static_cast<float>(dt.count() / 1000.0), 8, 3);
    for (auto& [serial, b] : world_->bodies) {
        if (b.body->GetType() == b2_staticBody) continue;
        Node* node = b.node;
        const Vec2 at = units(b.body->GetPosition());
        node->set_position(node->parent() ? node->parent()->to_local(at).x : at.x,
                           node->parent() ? node->parent()->to_local(at).y : at.y);
        node->set_rotation(b.body->GetAngle() * kDegrees);
        // Read back from the node instead of reusing the body's values: the conversions may round,
        // and the comparison before the next step is exact, so a tiny difference would pass for a
        // move by code.
        b.synced = content_position(*node);
        b.synced_angle = node->rotation();
    }
    // Contacts are told after the step, when bodies may be changed; a node removed meanwhile hears nothing.
    auto pending = std::move(world_->pending);
    // Contacts that listeners cause below, for instance by removing a body, gather in this emptied
    // queue and wait for the next step.
    world_->pending.clear();
    for (const auto& p : pending) {
        // Each side hears the contact with itself as self; the collisions signal then gets it
        // once, as a and b.
        for (auto [self, other] : {std::pair{p.a, p.b}, std::pair{p.b, p.a}}) {
            World::Body* b = world_->find(*self);
            if (!b || !world_->find(*other)) continue;
            const Collision event{.phase = p.phase, .self = self, .other = other};
            // Works on a copy, since a listener may add another listener or remove this body,
            // either of which would upset a walk over the original. For the same reason both
            // bodies are looked up again before each call.
            auto listeners = b->listeners;
            for (auto& [owner, listener] : listeners) {
                if (owner.alive() && world_->find(*self) && world_->find(*other)) listener(event);
            }
        }
        if (world_->find(*p.a) && world_->find(*p.b)) {
            collisions.emit(Collision{.phase = p.phase, .self = p.a, .other = p.b});
        }
    }
}

}  // namespace zr
