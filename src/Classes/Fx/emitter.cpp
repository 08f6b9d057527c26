/*
 * Throws single stars from a point or from a rectangle's outline, one for each call to emit. A
 * call checks the switch and the x, draws a direction and a distance, has the shared particle
 * method build the node, tints it, and starts one tween that moves, turns and fades it and then
 * removes it. Options and tint are read at that moment, so a change affects later stars and leaves
 * those in flight alone.
 */
#include "Classes/Fx/emitter.hpp"

#include "platform/display/shape.hpp"

#include <cmath>
#include <numbers>

namespace zr::fx {
namespace {

// With a radius of 60, a star travels between 42 and 78 units.
constexpr float kSpread = 0.3f;         // travel varies by this share of the radius either way
constexpr float kBurstEndAlpha = 0.8f;  // a star burst's stars stay bright to the end
constexpr float kEdgeEndAlpha = 0.3f;   // the edge burst's stars fade further
constexpr float kEdgeInset = 0.9f;      // edge stars start a little inside the piece's outline
constexpr int kLastTurn = 255;          // end rotation is drawn from 0 to this

float radians(float degrees)
{
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

}  // namespace

Emitter::Emitter(Services& services, EmitterOptions o) : options(std::move(o)), services_(services) {}

void Emitter::setColor(float r, float g, float b)
{
    colorR = r, colorG = g, colorB = b;
}

Colour Emitter::random_colour()
{
    Random& random = services_.engine.random;
    const auto channel = [&] { return static_cast<float>(random.between(0, 255)) / 255.0f; };
    // Red and green are drawn in separate declarators and blue after them, which fixes the order
    // in which the random numbers are used.
    const float r = channel(), g = channel();
    return {r, g, channel(), 1};
}

std::optional<Colour> Emitter::tint()
{
    // setColor fills all three components together, so red alone tells whether a tint was set.
    if (!colorR) return std::nullopt;
    // Exact comparison is sound here: -1 has an exact float value and setColor stores it
    // unchanged.
    if (*colorR == kRandomTint) return random_colour();
    return Colour{*colorR, colorG.value_or(kRandomTint), colorB.value_or(kRandomTint), 1};
}

Node& Emitter::particle(Node& group, float x, float y)
{
    Node* p = nullptr;
    if (options.particleImage) {
        Picture& picture = group.add<Picture>(services_.pictures.picture(*options.particleImage),
                                              options.particleImageWidth, options.particleImageHeight);
        // Eleven equally spaced scales: a draw of 7 gives 0.5 + 0.7 = 1.2, so a picture 8 units
        // wide shows at 9.6.
        picture.set_scale(0.5f + static_cast<float>(services_.engine.random.between(0, 10)) / 10.0f);
        p = &picture;
    } else {
        RectShape& square = group.add<RectShape>(options.thickness, options.thickness);
        square.set_alpha(options.initAlpha);
        p = &square;
    }
    // Anchoring at the middle makes the particle turn and scale about its spawn point instead of a
    // corner.
    p->set_anchor(0.5f, 0.5f);
    p->set_position(x, y);
    return *p;
}

Vec2 VecFromAngleFixed(float angle, std::optional<float> length)
{
    // The quarter turn makes angle 0 point along positive y. For example, angle 90 with length 60
    // gives (-60, 0); without a length the result is a unit vector.
    const float a = radians(angle + 90);
    const float l = length.value_or(1);
    return {std::cos(a) * l, std::sin(a) * l};
}

void StarBurst::emit(Node& group, std::optional<float> x, float y)
{
    if (!isactive || !x) return;
    Random& random = services_.engine.random;
    const float r = options.radiusRange;
    const auto theta = static_cast<float>(random.between(0, 359));
    const auto d = static_cast<float>(random.between(r - kSpread * r, r + kSpread * r));
    const Vec2 target = Vec2{*x, y} + VecFromAngleFixed(theta, d);

    Node* star = &particle(group, *x, y);
    star->name = "star";
    if (options.particleImage) {
        star->set_blend(Blend::add);
        // The star starts turned to its direction of travel, but the tween ends at a separately
        // drawn angle, so it spins by a different amount each time.
        star->set_rotation(theta);
    }
    if (auto colour = tint()) star->set_tint(*colour);

    const auto turn = static_cast<float>(random.between(0, kLastTurn));
    services_.engine.tweens.to(
        *star, {.x = target.x, .y = target.y, .rotation = turn, .alpha = kBurstEndAlpha},
        {.time = options.particleDuration, .ease = Ease::out_quad, .on_complete = [star] {
             star->remove();
         }});
}

void EdgeStarBurst::emit(Node& group, std::optional<float> x, float y, float w, float h)
{
    if (!isactive || !x || !options.particleImage) return;
    Random& random = services_.engine.random;
    const float r = options.radiusRange;
    const auto theta = static_cast<float>(random.between(0, 359));
    const auto d = static_cast<float>(random.between(r - kSpread * r, r + kSpread * r));
    // w and h are half sizes: a piece 100 wide passes w = 50, and its stars start 45 from the
    // centre.
    const float wi = kEdgeInset * w, hi = kEdgeInset * h;

    // One side in four: left or right against top or bottom, then which of the two, then where along it.
    Vec2 start{*x, y};
    // Five of the ten values lie above 5, so each of these two draws is an even choice and each
    // side gets a quarter of the stars.
    const bool upright = random.between(1, 10) > 5;
    const bool far = random.between(1, 10) > 5;
    if (upright) {
        start.x = far ? *x + wi : *x - wi;
        // Ordering the bounds keeps the range valid even for a negative half size. With y = 100
        // and h = 50 the start lies between 55 and 145.
        start.y = static_cast<float>(random.between(std::min(y - hi, y + hi), std::max(y - hi, y + hi)));
    } else {
        start.y = far ? y + hi : y - hi;
        start.x = static_cast<float>(random.between(std::min(*x - wi, *x + wi), std::max(*x - wi, *x + wi)));
    }
    // The direction does not depend on the side chosen, so a star may fly inward across the piece
    // as well as away from it.
    const Vec2 target = start + VecFromAngleFixed(theta, d);

    Node& star = particle(group, start.x, start.y);
    star.name = "star";
    star.set_blend(Blend::add);
    star.set_rotation(theta);
    star.set_tint(random_colour());

    const auto turn = static_cast<float>(random.between(0, kLastTurn));
    Node* p = &star;
    services_.engine.tweens.to(
        star, {.x = target.x, .y = target.y, .rotation = turn, .alpha = kEdgeEndAlpha},
        {.time = options.particleDuration, .ease = Ease::out_quad, .on_complete = [p] { p->remove(); }});
}

}  // namespace zr::fx
