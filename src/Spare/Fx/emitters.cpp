/*
 * Makes single particles for three effects: cloud puffs, confetti and crumbs. Each emit checks the
 * switch and the x, draws a random throw, adds one node to the caller's group and starts a tween
 * whose completion removes that node. Puffs and crumbs are moved by the tween alone, while
 * confetti is a body in the physics world and its tween turns it and limits its life. All random
 * numbers come from the engine's one generator, so adding or reordering draws changes what
 * follows.
 */
#include "Spare/Fx/emitters.hpp"

#include "Classes/Text.hpp"
#include "platform/display/shape.hpp"
#include "platform/physics/physics.hpp"

namespace zr::spare {
namespace {

constexpr float kSpread = 0.3f;  // travel varies by this share of the radius either way
constexpr float kCloudTurn = -30;
constexpr int kCloudLastTurn = -60;
constexpr float kConfettiMargin = 30;                        // pieces start this far in from either side
constexpr int kConfettiLowest = 20, kConfettiHighest = 150;  // how far above the top edge
constexpr float kConfettiSpin = 50;                          // degrees per second
// Paper: light, slippery and springy. A body without mass feels no gravity in the world, so the pieces
// carry a little density where paper would carry none.
constexpr BodyOptions kConfettiBody{
    .density = 0.05f, .friction = 0, .bounce = 1, .group_index = 2, .gravity_scale = 0.4f};
constexpr int kCrumbSideways = 10, kCrumbDrift = 50;
constexpr int kCrumbFallMin = 120, kCrumbFallMax = 150;

// A piece of paper or a crumb: seven in ten a strip with sides in these ranges, else a dot.
struct PieceSizes {
    int width_min, width_max, height_min, height_max;
};
// The order is width from and to, then height from and to: a strip is 4 to 7 wide and 5 to 25
// high.
constexpr PieceSizes kConfettiStrip{4, 7, 5, 25};
constexpr PieceSizes kCrumb{3, 6, 4, 11};
constexpr int kDotMin = 2, kDotMax = 5;

float rnd(Random& random, double a, double b)
{
    return static_cast<float>(random.between(a, b));
}

// The new piece belongs to the group. Returning the common Shape type lets callers colour, place
// and tween a strip and a dot alike.
Shape& piece(Node& group, Random& random, const PieceSizes& sizes)
{
    if (random.between(1, 10) > 3) {
        // The width is drawn in a statement of its own because C++ does not fix the order in which
        // arguments are evaluated; this way width always comes before height in the random
        // sequence.
        const float w = rnd(random, sizes.width_min, sizes.width_max);
        return group.add<RectShape>(w, rnd(random, sizes.height_min, sizes.height_max));
    }
    return group.add<Circle>(rnd(random, kDotMin, kDotMax));
}

// The angle and distance every emission of the family draws first, whether it moves along them or not.
struct Throw {
    float angle, distance;
};

// With a radius of 100 and a spread of 0.3 the distance lies between 70 and 130.
Throw draw_throw(Random& random, float radius)
{
    const float angle = rnd(random, 0, 359);
    return {angle, rnd(random, radius - kSpread * radius, radius + kSpread * radius)};
}

Colour from_hex(const std::string& hex)
{
    const auto [r, g, b] = hex2rgb(hex);
    return {r, g, b, 1};
}

}  // namespace

const std::array<const char*, 60> kConfettiColours{
    "c04000", "ff6700", "ff8800", "ffb834", "ffcc99", "ff4f00", "3d2b1f", "804e28", "964b00", "cd7f32",
    "d2b48c", "c2b280", "cba135", "ffc40c", "fada5e", "ffd800", "ffff00", "fafa75", "e3e36f", "808000",
    "a4dc35", "556b2f", "93c572", "4f7942", "32cd32", "138808", "123524", "3eb489", "a5fad4", "00a693",
    "006761", "00ffff", "b2ffff", "87ceeb", "5d8aa8", "0073cf", "1560bd", "002fa7", "000080", "4c65e1",
    "1e35fd", "1c1c6b", "6050dc", "ccccff", "e0b0ff", "9966cc", "6f00ff", "d8bfd8", "ff6fff", "ff00ff",
    "800080", "ff007f", "fb607f", "ffcbdb", "fff0f5", "ff91af", "e52b50", "97001e", "bf0000", "ff0000"};

void CloudEmitter::emit(Node& group, std::optional<float> x, float y)
{
    // Returning before the first draw means that a switched-off emitter does not advance the
    // shared random sequence.
    if (!isactive || !x) return;
    Random& random = services_.engine.random;
    const Throw t = draw_throw(random, options.radiusRange);
    const Vec2 target = Vec2{*x, y} + fx::VecFromAngleFixed(t.angle, t.distance);

    Node* puff = &particle(group, *x, y);
    puff->name = "cloud";
    // Only a picture starts out turned, at -30. The tween ends anywhere from -60 to 0, so a
    // picture may turn either way.
    if (options.particleImage) puff->set_rotation(kCloudTurn);
    services_.engine.tweens.to(
        *puff, {.x = target.x, .y = target.y, .rotation = rnd(random, kCloudLastTurn, 0)},
        {.time = options.particleDuration, .ease = Ease::out_quad, .on_complete = [puff] {
             puff->remove();
         }});
}

// The world is kept by reference and must outlive the emitter.
ConfettiEmitter::ConfettiEmitter(Services& services, fx::EmitterOptions o, Physics& world)
    : Emitter(services, std::move(o)), physics(world)
{
}

void ConfettiEmitter::emit(Node& group, std::optional<float> x, float y)
{
    (void)y;
    if (!isactive || !x) return;
    Random& random = services_.engine.random;
    // Only the angle is used, as the starting rotation. The distance is drawn and dropped, so
    // radiusRange does not affect where confetti goes.
    const Throw t = draw_throw(random, options.radiusRange);
    Shape& paper = piece(group, random, kConfettiStrip);
    paper.name = "confetti";
    paper.set_anchor(0.5f, 0.5f);
    // The upper bound can itself be drawn, hence the last index, 59, and not the size.
    const auto colour = static_cast<std::size_t>(random.between(0, kConfettiColours.size() - 1));
    paper.set_fill_colour(from_hex(kConfettiColours[colour]));
    // Y grows downwards, so the negated height puts the piece 20 to 150 above the screen.
    paper.set_position(rnd(random, kConfettiMargin, services_.layout.W - kConfettiMargin),
                       -rnd(random, kConfettiLowest, kConfettiHighest));
    paper.set_rotation(t.angle);

    // The body has to exist before it can be given a spin.
    physics.add_body(paper, kConfettiBody);
    physics.set_angular_velocity(paper, kConfettiSpin);
    // Draws 1 to 4 give the minus sign, so four pieces in ten turn the negative way.
    const float sign = random.between(1, 10) < 5 ? -1.0f : 1.0f;
    Shape* p = &paper;
    // The tween's end is also the end of the piece: it is removed after particleDuration, wherever
    // it has fallen to. The callback holds a copied pointer, since this function has long returned
    // by then.
    services_.engine.tweens.to(paper, {.rotation = sign * rnd(random, 90, 270)},
                               {.time = options.particleDuration, .on_complete = [p] { p->remove(); }});
}

void CrumbsEmitter::emit(Node& group, std::optional<float> x, float y)
{
    if (!isactive || !x) return;
    Random& random = services_.engine.random;
    const Throw t = draw_throw(random, options.radiusRange);
    Shape& crumb = piece(group, random, kCrumb);
    crumb.name = "crumb";
    crumb.set_anchor(0.5f, 0.5f);
    crumb.set_fill_colour({1, 1, 1, 1});
    crumb.set_position(*x + rnd(random, -kCrumbSideways, kCrumbSideways), y);
    crumb.set_rotation(t.angle);
    // The drift is measured from the emission point, not from the crumb's shifted start. For an x
    // of 100 a crumb starts between 90 and 110 and lands between 50 and 150.
    const float to_x = rnd(random, *x - kCrumbDrift, *x + kCrumbDrift);
    const float to_y = y + rnd(random, kCrumbFallMin, kCrumbFallMax);
    Shape* p = &crumb;
    services_.engine.tweens.to(
        crumb, {.x = to_x, .y = to_y, .rotation = rnd(random, 0, 255), .alpha = options.endAlpha},
        {.time = options.particleDuration, .ease = Ease::out_quad, .on_complete = [p] { p->remove(); }});
}

}  // namespace zr::spare
