// The board's side cannon and its endless aim sweeps. Nothing in play calls these: they stay as the board
// offers them, and a test or a host can show them.
#include "Classes/Games/Bubbles/Cannon.hpp"
#include "Classes/Games/Bubbles/Config.hpp"
#include "Classes/Games/Bubbles/Game.hpp"
#include "Classes/Games/Bubbles/SideCannon.hpp"

namespace zr::bubbles {
namespace {

constexpr float kSweepStep = 5;  // degrees
constexpr Ms kSweepEvery = 100ms;
constexpr int kPipeAfterMin = 10000, kPipeAfterMax = 16000;  // ms
constexpr int kPipeLastsMin = 8000, kPipeLastsMax = 12000;   // ms
constexpr float kPipeInset = 20;
constexpr Ms kSideBallAfter = 250ms;

}  // namespace

void Game::sweep(float step, const std::string& tag)
{
    side_aim_ += step;
    calculateTarget(side_aim_);
    services_.engine.tweens.wait(
        *this, kSweepEvery, [this, step, tag] { sweep(step, tag); }, tag);
}

void Game::moveLeft()
{
    services_.engine.tweens.wait(
        *this, kSweepEvery, [this] { sweep(-kSweepStep, "movingLeft"); }, "movingLeft");
}

void Game::moveRight()
{
    services_.engine.tweens.wait(
        *this, kSweepEvery, [this] { sweep(kSweepStep, "movingRight"); }, "movingRight");
}

void Game::showSidePipe()
{
    const Ms after{services_.engine.random.between(kPipeAfterMin, kPipeAfterMax)};
    delay(after, [this] {
        const float W = services_.layout.W, cY = services_.layout.cY();
        side_cannon_ = &add<SideCannon>(services_, sheet_);
        side_cannon_->set_position(W - side_cannon_->width() + kPipeInset, cY);
        side_alive_ = side_cannon_->watch();
        side_target_ = &add<SideCannonTarget>(services_, sheet_);
        side_target_->set_y(cY);
        target_alive_ = side_target_->watch();
        side_balls_ = true;
        const Ms lasts{services_.engine.random.between(kPipeLastsMin, kPipeLastsMax)};
        delay(lasts, [this] {
            side_balls_ = false;
            if (SideCannon* pipe = side_cannon()) pipe->remove();
            if (SideCannonTarget* mouth = side_target()) mouth->remove();
        });
    });
}

void Game::generateSideBall()
{
    SideCannon* pipe = side_cannon();
    if (!pipe || !pipe->ball()) return;
    auto& ball = add<Ball>(services_, sheet_, false);
    const Vec2 from = to_local(pipe->ball()->to_content({0, 0}));
    ball.set_position(from.x, from.y);
    ball.to_back();
    services_.engine.tweens.to(ball, {.x = 0.0f},
                               {.time = config_->ballSpeed / 3, .on_complete = [&ball] { ball.remove(); }});
}

// A ball that reaches the side pipe's mouth ends there, and the pipe answers with a side ball.
bool Game::hit_side_target(Node* ball, Node* other)
{
    SideCannonTarget* mouth = side_target();
    if (!mouth || other != mouth) return false;
    mouth->to_front();
    services_.engine.tweens.cancel(*ball);
    ball->remove();
    delay(kSideBallAfter, [this] {
        if (side_balls_) generateSideBall();
    });
    return true;
}

}  // namespace zr::bubbles
