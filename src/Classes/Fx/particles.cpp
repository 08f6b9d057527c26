/*
 * Builds whole groups of particles in one go and lets delayed tweens play them out. A record
 * describes a burst: each generator loops over its count, makes a node from the sheet or a plain
 * rectangle, tints it, places it with spawn and passes it to launch, which hides it until its
 * turn. The two "around" generators compose larger effects by running the basic ones several times
 * into nested groups, reusing one record and rewriting some fields between calls. Because
 * emitSmallStars changes the record it is given, the order of those calls and rewrites matters.
 */
#include "Classes/Fx/particles.hpp"

#include "Classes/Text.hpp"
#include "platform/display/shape.hpp"

#include <algorithm>
#include <cmath>

namespace zr::fx {
namespace {

Colour from_hex(const std::string& hex)
{
    const auto [r, g, b] = hex2rgb(hex);
    return {r, g, b, 1};
}

// The twentieth piece starts at 20 * 45 = 900 ms, so the confetti of an edge is over at 1900 ms
// and its circles, which take 1500 ms each, at 2400 ms.
constexpr int kConfettiCount = 20, kConfettiTurn = 180;
constexpr Ms kConfettiDelay = 45ms, kConfettiTime = 1000ms, kCirclesTime = 1500ms;
constexpr float kCirclesRise = 120;
// The two layers of emitSmallStarsAround.
constexpr int kLayerCount = 40;
// Forty particles 30 ms apart: the last starts at 1200 ms, so a layer's stars end at 2200 ms and
// its circles at 2700 ms.
constexpr Ms kLayerDelay = 30ms, kLayerStarsTime = 1000ms;
constexpr float kLayerStarsRise = 50;

// An edge of emitConfettiAround: where it spawns and how its confetti and circles travel.
struct EdgeThrow {
    // The spread is half the edge's length along it and zero across it. The confetti vector is an
    // exact signed offset, while the circles vector only bounds a random one, so its sign has no
    // effect.
    Vec2 centre, spread, confetti, circles;
};

}  // namespace

ParticleSheet::ParticleSheet(Services& services, const std::string& sheet)
    : services_(services), sheet_(services.pictures.sheet(sheet))
{
}

Particles ParticleSheet::at_point(const PointBurst& b, float x, float y)
{
    Random& random = services_.engine.random;
    // Drawn once for the whole burst: 12 with a step of 10 gives a bound of 120 that all its stars
    // share, and another call may get a wider or tighter burst.
    const auto x_max = static_cast<float>(random.between(b.travel_x[0], b.travel_x[1])) * b.step;
    const auto y_max = static_cast<float>(random.between(b.travel_y[0], b.travel_y[1])) * b.step;
    // Colour and end opacity stay empty here, which means palette colours and no fading; callers
    // fill them in afterwards if they want otherwise.
    return {.count = b.count,
            .time = b.time,
            .xSpawn = x,
            .ySpawn = y,
            .xSpawnVar = b.spread.x,
            .ySpawnVar = b.spread.y,
            .xMax = x_max,
            .yMax = y_max,
            .rotation = 180,
            .sizeMin = b.sizeMin,
            .sizeMax = b.sizeMax,
            .pDelay = b.delay,
            .pImage = b.frame};
}

Colour ParticleSheet::pastel()
{
    // The upper bound is the last index, 8 for nine colours, because the draw can return either
    // bound.
    const auto i = services_.engine.random.between(0, static_cast<double>(kPastels.size() - 1));
    return from_hex(kPastels[static_cast<std::size_t>(i)]);
}

Picture& ParticleSheet::particle(Node& group, const std::string& frame, int sizeMin, int sizeMax)
{
    Picture& p = group.add<Picture>(sheet_, frame);
    p.name = frame;
    p.set_anchor(0.5f, 0.5f);
    // Sizes are whole tenths: 4 to 8 gives scales of 0.4, 0.5, 0.6, 0.7 or 0.8.
    p.set_scale(static_cast<float>(services_.engine.random.between(sizeMin, sizeMax)) / 10.0f);
    return p;
}

Vec2 ParticleSheet::spawn(const Particles& r)
{
    Random& random = services_.engine.random;
    const auto x = static_cast<float>(random.between(r.xSpawn - r.xSpawnVar, r.xSpawn + r.xSpawnVar));
    return {x, static_cast<float>(random.between(r.ySpawn - r.ySpawnVar, r.ySpawn + r.ySpawnVar))};
}

void ParticleSheet::launch(Node& particle, Props to, const Particles& record, int index)
{
    // Without this, particles still waiting out their delay would lie in view at their spawn
    // points from the first frame.
    particle.set_visible(false);
    Node* p = &particle;
    services_.engine.tweens.to(particle, std::move(to),
                               {.time = record.time,
                                .delay = record.pDelay * index,
                                .ease = Ease::out_sine,
                                .on_start = [p] { p->set_visible(true); },
                                .on_complete = [p] { p->remove(); }});
}

Group& ParticleSheet::emitSmallStars(Node& parent, Particles& r)
{
    Group& group = parent.add<Group>();
    group.name = "particles";
    // The offsets below are drawn from -xMax to xMax, which needs positive bounds. The result is
    // written into the caller's record, so a caller that needs the sign again must set it again.
    r.xMax = std::abs(r.xMax), r.yMax = std::abs(r.yMax);
    Random& random = services_.engine.random;
    for (int i = 1; i <= r.count; ++i) {
        Picture& p = particle(group, r.pImage, r.sizeMin, r.sizeMax);
        p.set_tint(r.color ? from_hex(*r.color) : pastel());
        const Vec2 start = spawn(r);
        p.set_position(start.x, start.y);
        // Each axis is drawn on its own, so stars land anywhere in a box around their start, some
        // hardly moving. A bound of 0 stops movement on that axis.
        const auto dx = static_cast<float>(random.between(-r.xMax, r.xMax));
        const auto dy = static_cast<float>(random.between(-r.yMax, r.yMax));
        const auto turn = static_cast<float>(random.between(-r.rotation, r.rotation));
        launch(p,
               {.x = start.x + dx,
                .y = start.y + dy,
                .rotation = turn,
                .alpha = std::min(r.endAlpha.value_or(1), 1.0f)},
               r, i);
    }
    return group;
}

Group& ParticleSheet::emitConfetti(Node& parent, Particles& r)
{
    Group& group = parent.add<Group>();
    group.name = "confetti";
    Random& random = services_.engine.random;
    for (int i = 1; i <= r.count; ++i) {
        Node* piece = nullptr;
        if (r.pImage == kRectangle) {
            // Width and height are separate multiples of 5 from 10 to 30; after scaling by 0.4 to
            // 0.8, a side shows at 4 to 24 units.
            const auto w = static_cast<float>(random.between(2, 6) * 5);
            RectShape& rect = group.add<RectShape>(w, static_cast<float>(random.between(2, 6) * 5));
            rect.name = kRectangle;
            rect.set_anchor(0.5f, 0.5f);
            rect.set_scale(static_cast<float>(random.between(r.sizeMin, r.sizeMax)) / 10.0f);
            piece = &rect;
        } else {
            piece = &particle(group, r.pImage, r.sizeMin, r.sizeMax);
        }
        piece->set_tint(pastel());
        const Vec2 start = spawn(r);
        piece->set_position(start.x, start.y);
        const auto turn = static_cast<float>(random.between(-r.rotation, r.rotation));
        // Here the sign of xMax and yMax counts: all pieces shift by the same vector and keep
        // their spacing. No end opacity is given, so they do not fade.
        launch(*piece, {.x = start.x + r.xMax, .y = start.y + r.yMax, .rotation = turn}, r, i);
    }
    return group;
}

Group& ParticleSheet::emitConfettiAround(Node& parent, float left, float right, float top, float bottom)
{
    // From left = 100 and right = 300 come halfW = 100 and midX = 200, so centre plus or minus
    // spread covers the edge exactly.
    const float halfW = (right - left) * 0.5f, midX = right - halfW;
    const float halfH = (bottom - top) * 0.5f, midY = bottom - halfH;
    // Top, bottom, right, left. As y grows down the screen, the negative y of the top edge throws
    // its confetti up and away from the rectangle.
    const std::array<EdgeThrow, 4> edges{{
        {{midX, top}, {halfW, 0}, {0, -150}, {0, -kCirclesRise}},
        {{midX, bottom}, {halfW, 0}, {0, 150}, {0, kCirclesRise}},
        {{right, midY}, {0, halfH}, {90, 0}, {90, kCirclesRise}},
        {{left, midY}, {0, halfH}, {-90, 0}, {-90, kCirclesRise}},
    }};
    Group& group = parent.add<Group>();
    group.name = "confetti-around";
    for (const EdgeThrow& edge : edges) {
        Particles record{.count = kConfettiCount,
                         .time = kConfettiTime,
                         .xSpawn = edge.centre.x,
                         .ySpawn = edge.centre.y,
                         .xSpawnVar = edge.spread.x,
                         .ySpawnVar = edge.spread.y,
                         .xMax = edge.confetti.x,
                         .yMax = edge.confetti.y,
                         .rotation = kConfettiTurn,
                         .sizeMin = 4,
                         .sizeMax = 8,
                         .pDelay = kConfettiDelay,
                         .pImage = kRectangle};
        emitConfetti(group, record);
        // The circles keep the confetti's count, spawn edge, turn and delay; only what is
        // reassigned here and on the next line differs. A field added to the record above
        // therefore reaches both bursts.
        record.pImage = kCircle, record.time = kCirclesTime, record.sizeMin = 2, record.sizeMax = 4;
        record.xMax = edge.circles.x, record.yMax = edge.circles.y;
        emitSmallStars(group, record);
    }
    return group;
}

Group& ParticleSheet::emitSmallStarsAround(Node& parent, float x, float dx, float y1, float y2)
{
    Group& group = parent.add<Group>();
    group.name = "stars-around";
    for (const auto& [y, sign] : {std::pair{y1, -1.0f}, std::pair{y2, 1.0f}}) {
        Particles record{.count = kLayerCount,
                         .time = kLayerStarsTime,
                         .xSpawn = x,
                         .ySpawn = y,
                         .xSpawnVar = dx,
                         .ySpawnVar = y2,
                         .xMax = 0,
                         .yMax = sign * kLayerStarsRise,
                         .rotation = kConfettiTurn,
                         .sizeMin = 4,
                         .sizeMax = 8,
                         .pDelay = kLayerDelay,
                         .pImage = kSmallStar};
        emitSmallStars(group, record);
        // The first burst has left yMax positive in the record, so it is set afresh here. xMax
        // remains 0, so these circles also move only vertically, by up to 120 units against the
        // stars' 50.
        record.pImage = kCircle, record.time = kCirclesTime, record.yMax = sign * kCirclesRise;
        record.sizeMin = 2, record.sizeMax = 4;
        emitSmallStars(group, record);
    }
    return group;
}

}  // namespace zr::fx
