// The cannon's side of the board: aiming by touch, the balls it fires and the pieces that come down.
#include "Classes/Games/Bubbles/BubblesSheet.hpp"
#include "Classes/Games/Bubbles/Cannon.hpp"
#include "Classes/Games/Bubbles/Config.hpp"
#include "Classes/Games/Bubbles/Crew.hpp"
#include "Classes/Games/Bubbles/Falling.hpp"
#include "Classes/Games/Bubbles/Game.hpp"
#include "platform/display/shape.hpp"
#include "platform/input/touch.hpp"

#include <cmath>
#include <numbers>

namespace zr::bubbles {
namespace {

constexpr float kBandBelowMuzzle = 10;

float radians(float degrees)
{
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

}  // namespace

// An invisible band over the screen down to just below the muzzle: touching or dragging in it aims.
void Game::add_touch_band()
{
    const float W = services_.layout.W;
    auto& band = add<RectShape>(W, muzzle().y + kBandBelowMuzzle);
    band.name = "touch-band";
    band.set_anchor(0, 0);
    band.set_position(0, 0);
    band.set_alpha(0);
    band.set_hit_testable(true);
    band.on_touch([this](const TouchEvent& e) {
        switch (e.phase) {
        case Phase::began:
            ponny_->fire();
            aim_at(to_local(e.position));
            break;
        case Phase::moved:
            aim_at(to_local(e.position));
            break;
        case Phase::ended:
        case Phase::cancelled:  // a cancelled touch ends the drag as a release does
            ponny_->stopFire();
            break;
        }
        return true;
    });
    band_ = &band;
}

Vec2 Game::muzzle() const
{
    return to_local(cannon_->muzzle());
}

// Turns the cannon to an angle in degrees clockwise from straight up, and keeps it as the aim.
std::pair<float, float> Game::calculateTarget(float degrees)
{
    cannon_->moveRotate(degrees);
    aim_angle_ = degrees;
    aim_cos_ = std::cos(radians(degrees));
    aim_sin_ = std::sin(radians(degrees));
    return {aim_cos_, aim_sin_};
}

void Game::aim_at(Vec2 touch)
{
    const Vec2 m = muzzle();
    calculateTarget(Utils::calculateAngle(m.x, m.y, touch.x, touch.y));
}

void Game::generateBall()
{
    auto& ball = add<Ball>(services_, sheet_, rapid_);
    ball.set_visible(false);
    cannon_->to_front();
    cannon_->fireAnimation();
    const Vec2 m = muzzle();
    ball.set_position(m.x, m.y);
    const Ms flight = flight_time();
    const float r = radians(cannon_->getAngle()), L = services_.layout.W / 2;
    const Watch alive = ball.watch();
    services_.engine.tweens.to(ball, {.x = m.x + L * std::sin(r), .y = m.y - L * std::cos(r)},
                               {.time = flight,
                                .on_start =
                                    [this, &ball, alive] {
                                        if (alive.alive()) ball.set_visible(true);
                                        delay(shot_interval_, [this] {
                                            if (running_) generateBall();
                                        });
                                    },
                                .on_complete = [&ball] { ball.remove(); }});
}

// The base flight time scaled by how far the muzzle is from the aim vector's point, which lies within a
// unit of the screen's top-left corner.
Ms Game::flight_time() const
{
    const Vec2 m = muzzle();
    return Ms(config_->ballSpeed.count() * Utils::distance(m.x, m.y, aim_cos_, aim_sin_) / reach_);
}

void Game::generateEnemy()
{
    const bool bonus =
        kEnemiesOrder[static_cast<std::size_t>(pattern_)][static_cast<std::size_t>(pattern_at_)];
    pattern_at_ = (pattern_at_ + 1) % kPatternLength;
    Falling& piece = bonus ? static_cast<Falling&>(add<Extras>(services_, enemySpeed))
                           : static_cast<Falling&>(add<Enemy>(services_, enemySpeed));
    piece.board_pace = [this] { return enemySpeed; };
    const float W = services_.layout.W, w = piece.piece_width();
    piece.set_position(static_cast<float>(services_.engine.random.between(w, W - w)), -piece.piece_height());
    piece.index = next_index_++;
    piece.move();
    piece.to_back();
    pieces_.emplace_back(&piece, piece.watch());
    --to_spawn_;
    const Ms wait{
        services_.engine.random.between(config_->enemyTimeMin.count(), config_->enemyTimeMax.count())};
    delay(wait, [this] {
        if (to_spawn_ > 0 && running_) generateEnemy();
    });
}

}  // namespace zr::bubbles
