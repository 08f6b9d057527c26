/*
 * Moves one fireball down its column. The game calls move() once a frame and onJump() at each hop;
 * a hop's push is stored and spent by the following move() calls, so the fireball glides instead
 * of jumping. Removing it is left to the game, which compares getY() with its limits.
 */
#include "Classes/Games/Dragon/Fireball.hpp"

#include "Classes/Games/Dragon/Config.hpp"

#include <algorithm>

namespace zr::dragon {
namespace {

constexpr float kStartScale = 0.3f, kStartOpacity = 0.3f;
constexpr float kGrow = 0.004f, kBrighten = 0.02f, kFall = 0.8f, kDrift = 0.3f;
constexpr float kHopGrow = 0.025f, kHopBrighten = 0.05f, kHopFall = 20;
constexpr int kHopFrames = 18;  // 300 ms of 60 frames a second

std::vector<Sequence> fire_sequences()
{
    return {{.name = "animateFire", .frames = {1, 2, 3, 4}, .time = 300ms, .loops = 0}};
}

}  // namespace

FirePosition Fireball::generatePosition(Services& services)
{
    std::vector<int> steps{0, 1, 2};
    services.utils.tableShuffle(steps);
    const int r = steps.front(), s = services.utils.plusOrMinus();
    // r = 2 and s = -1 give column 1; r = 0 gives the middle column with either sign.
    return {.actualPosition = 3 + r * s, .relativePosition = r, .leftRight = s};
}

Fireball::Fireball(Services& services, std::optional<FirePosition> position)
{
    name = "fireball";
    const float W = services.layout.W;
    const Config config(W, services.layout.H);
    const FirePosition drawn = generatePosition(services);
    r_ = position ? position->relativePosition : drawn.relativePosition;
    s_ = position ? position->leftRight : drawn.leftRight;
    targetY = config.targetY;
    object = &add_sprite(services, *this, kFireSheet, fire_sequences());
    object->name = "fireball-sprite";
    object->set_anchor(0.5f, 1);
    object->set_position(W / 2 + LAST_PILLAR_WIDTH(W) / 5 * static_cast<float>(r_ * s_), config.fireStartY);
    object->set_sequence("animateFire");
    object->play();
    show();
}

void Fireball::show()
{
    object->set_scale(scale_);
    // opacity_ keeps growing past 1, which it reaches after about 35 frames without a hop, so it
    // is capped here.
    object->set_alpha(std::min(1.0f, opacity_));
}

// Without hops the 185 units from fireStartY to targetY take 232 frames.
void Fireball::move()
{
    scale_ += kGrow;
    opacity_ += kBrighten;
    float y = object->y() + kFall;
    for (Push& push : pushes_) {
        scale_ += push.scale;
        opacity_ += push.opacity;
        y += push.y;
        --push.frames;
    }
    std::erase_if(pushes_, [](const Push& p) { return p.frames <= 0; });
    object->set_y(y);
    object->set_x(object->x() + kDrift * static_cast<float>(r_ * s_));
    show();
}

// Pushes add up, so a second hop within 18 frames speeds the fireball further. Each gives about
// 1.11 units a frame.
void Fireball::onJump()
{
    constexpr float n = kHopFrames;
    pushes_.push_back(
        {.frames = kHopFrames, .y = kHopFall / n, .scale = kHopGrow / n, .opacity = kHopBrighten / n});
}

}  // namespace zr::dragon
