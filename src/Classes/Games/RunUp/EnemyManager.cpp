/*
 * Spawns falling obstacles and stars in a self-renewing chain: generate() makes one object, starts
 * its drift and fall, then waits a random time and calls itself. The objects carry their own
 * pictures, sensor body and burst, and are removed when the fall ends at the bottom of the screen.
 * Falls, drifts and the wait for the next spawn share one tween tag, so pause() and resume() hold
 * and release them together.
 */
#include "Classes/Games/RunUp/EnemyManager.hpp"

#include "Classes/Games/cartoon_fx.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace zr::runup {
namespace {

constexpr float kBodyRadius = 30;
constexpr Ms kBurst = 500ms;
constexpr Ms kSpeedUp = 5000ms;
constexpr std::array<bool, 5> kPattern{false, true, false, false, false};  // true: a star
constexpr float kHorizonSpread = 50;

// A sensor reports contacts without pushing, and zero gravity leaves the movement to the tweens.
BodyOptions sensor_circle()
{
    return {.type = BodyType::dynamic,
            .shape = CircleShape{.radius = kBodyRadius},
            .friction = 0,
            .bounce = 0,
            .sensor = true,
            .gravity_scale = 0};
}

// Frames 1 to 6 of the smoke sheet in half a second, once.
std::vector<Sequence> injectSpriteData()
{
    return {Sequence{.name = "explodeOut", .frames = {1, 2, 3, 4, 5, 6}, .time = 500ms, .loops = 1}};
}

}  // namespace

RoadObject::RoadObject(Services& services, const Config& config, float move_side)
    : moveSide(move_side), services_(services), config_(config)
{
}

void RoadObject::moveRight()
{
    drift(-1);
}

void RoadObject::moveLeft()
{
    drift(1);
}

// Each finished step starts the next, longer by addMoveSide until the cap. On a tablet an enemy
// starts from 1 and moves 2.5, 4, 5.5 and so on, up to 12 per 400 ms.
void RoadObject::drift(float direction)
{
    moveSide = std::min(moveSide + config_.enemy.addMoveSide, config_.enemy.maxMoveSide);
    services_.engine.tweens.to(*this, {.x = direction * moveSide},
                               {.time = config_.enemy.moveSideTime,
                                .delta = true,
                                .tag = kGeneratorTag,
                                .on_complete = [this, direction] { drift(direction); }});
}

void RoadObject::drop_body_later()
{
    services_.engine.tweens.wait(*this, kBurst, [this] { services_.engine.physics.remove_body(*this); });
}

Enemy::Enemy(Services& services, const Config& config) : RoadObject(services, config, 1)
{
    name = "enemy";
    const int kind = services.engine.random.between(1, 6);
    picture_ = &add<Picture>(services.pictures.sheet(kSheet), fmt::format("obstacle-{}", kind));
    picture_->set_anchor(0.5f, 0.5f);
    smoke_ = &add<Sprite>(services.pictures.sheet(kSmokeSheet), injectSpriteData());
    smoke_->set_anchor(0.5f, 0.5f);
    smoke_->set_sequence("explodeOut");
    smoke_->set_visible(false);
    services.engine.physics.add_body(*this, sensor_circle());
}

void Enemy::destroy()
{
    if (hit) return;
    hit = true;
    picture_->set_visible(false);
    smoke_->set_visible(true);
    smoke_->set_frame_index(1);
    smoke_->play();
    // The wait equals the smoke sequence's length, so the smoke is hidden as it ends. The fall
    // tween is left alone and still removes the object at the bottom.
    services_.engine.tweens.wait(*this, kBurst, [this] {
        smoke_->set_visible(false);
        services_.engine.physics.remove_body(*this);
    });
}

Star::Star(Services& services, const Config& config) : RoadObject(services, config, 2)
{
    name = "star";
    picture_ = &add<Picture>(services.pictures.sheet(kSheet), "star");
    picture_->set_anchor(0.5f, 0.5f);
    services.engine.physics.add_body(*this, sensor_circle());
}

void Star::destroy()
{
    if (burst_) return;
    burst_ = true;
    picture_->set_visible(false);
    auto& sparks = games::CartoonFx(services_).emitSmallStarsFromPointWithColor(
        *this, picture_->x(), picture_->y() - picture_->height(), "yellow");
    sparks.to_front();
    // Game::contact calls destroy() from the collision handler, so the body goes later, not in the
    // middle of the contact.
    drop_body_later();
}

EnemyManager::EnemyManager(Services& services, const Config& config, float horizon)
    : services_(services), config_(config), horizon_(horizon), fall_(config.enemyManager.enemySpeed)
{
    name = "enemy-manager";
    const float cx = services.layout.cX();
    lanes_ = {cx - kHorizonSpread, cx, cx + kHorizonSpread};
}

void EnemyManager::generate()
{
    // Objects 2, 7, 12 and so on are stars; the rest are enemies.
    const bool star = kPattern[next_];
    next_ = (next_ + 1) % kPattern.size();
    RoadObject& object = star ? static_cast<RoadObject&>(add<Star>(services_, config_))
                              : static_cast<RoadObject&>(add<Enemy>(services_, config_));
    const int lane = services_.engine.random.between(1, 3);
    object.set_position(lanes_[static_cast<std::size_t>(lane - 1)], horizon_);
    if (lane == 1) object.moveRight();
    if (lane == 3) object.moveLeft();
    // Set before move(), whose tween grows from the current scale to 1; on a tablet the start is
    // 0.5 * 0.5 = 0.25.
    object.set_scale(config_.enemyManager.startScale * 0.5f);
    move(object);
    object.set_alpha(0);
    services_.engine.tweens.to(object, {.alpha = 1}, {.time = 400ms, .ease = Ease::out_expo});
    const Ms wait{static_cast<double>(services_.engine.random.between(750, 2000))};
    services_.engine.tweens.wait(
        *this, wait,
        [this] {
            // After pauseGenerate() the pending wait ends here without setting another, so the
            // chain stops until generate() is called anew.
            if (spawning_) generate();
        },
        kGeneratorTag);
}

void EnemyManager::move(RoadObject& object)
{
    // The time is read once, at the start: a later change of fall_ affects new objects only.
    services_.engine.tweens.to(
        object, {.y = services_.layout.H, .x_scale = 1, .y_scale = 1},
        {.time = fall_, .ease = Ease::in_sine, .tag = kGeneratorTag, .on_complete = [&object] {
             object.remove();
         }});
}

void EnemyManager::speedUp()
{
    fall_ = config_.enemyManager.enemyStarSpeed;
    services_.engine.tweens.wait(*this, kSpeedUp, [this] { fall_ = config_.enemyManager.enemySpeed; });
}

void EnemyManager::pause()
{
    // The fade-in and the burst waits carry no tag and run on.
    services_.engine.tweens.pause_tag(kGeneratorTag);
}

void EnemyManager::resume()
{
    services_.engine.tweens.resume_tag(kGeneratorTag);
}

}  // namespace zr::runup
