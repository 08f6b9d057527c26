// What a ball meets: monsters it takes, bonus bubbles it sets off, and the storm that clears a band.
#include "Classes/Games/Bubbles/Config.hpp"
#include "Classes/Games/Bubbles/Crew.hpp"
#include "Classes/Games/Bubbles/Falling.hpp"
#include "Classes/Games/Bubbles/Game.hpp"

namespace zr::bubbles {
namespace {

constexpr Ms kBonusLasts = 5000ms;
constexpr Ms kStormMin = 3500ms, kStormMax = 5500ms;

}  // namespace

std::vector<Falling*> Game::pieces() const
{
    // Builds a fresh vector, so callers such as activateBomb() can destroy pieces while looping
    // without walking pieces_ itself.
    std::vector<Falling*> live;
    for (const auto& [piece, alive] : pieces_)
        if (alive.alive()) live.push_back(piece);
    return live;
}

Falling* Game::listed(const Node* node) const
{
    // The address alone is not enough: an entry stays in pieces_ after its piece is gone, so its
    // watch must also be alive.
    for (const auto& [piece, alive] : pieces_)
        if (piece == node && alive.alive()) return piece;
    return nullptr;
}

bool Game::is_ball(const Node* node) const
{
    return node && !node->removed() && node->parent() == this && node->name == "ball";
}

void Game::listen()
{
    // At most one listener exists, and none is made once the game is finished.
    if (finished_ || listener_alive_.alive()) return;
    listener_ = &add<Group>();
    listener_->name = "collision-listener";
    listener_alive_ = listener_->watch();
    // The connection is tied to the listener node, so removing that node in unlisten() ends it.
    services_.engine.physics.collisions.connect(*listener_,
                                                [this](const Collision& c) { collide(c.self, c.other); });
}

void Game::unlisten()
{
    if (listener_alive_.alive()) listener_->remove();
    listener_ = nullptr;
    listener_alive_ = {};
}

bool Game::listening() const
{
    return listener_alive_.alive();
}

// The first rule that matches applies: a live monster takes the ball; a bonus is set off and the ball
// flies on. A ball already spent on a monster in this step meets nothing more.
void Game::collide(Node* a, Node* b)
{
    // The pair can arrive in either order, so the ball is looked for on both sides.
    Node* ball = is_ball(a) ? a : is_ball(b) ? b : nullptr;
    if (!ball) return;
    Falling* piece = listed(ball == a ? b : a);
    if (!piece) {
        hit_side_target(ball, ball == a ? b : a);
        return;
    }
    if (piece->name == kMonster) {
        if (piece->completed) return;
        destroyEnemy(*piece);
        // Cancelling first keeps the flight's completion callback from removing the same ball
        // again.
        services_.engine.tweens.cancel(*ball);
        ball->remove();
        return;
    }
    if (piece->completed) return;
    // The name is copied because it is still needed after destroyEnemy() has disposed of the
    // piece.
    const std::string kind = piece->name;
    if (kind == "bomb") services_.sound_controls.play_effect("bomb");
    if (kind == "rapidF") services_.sound_controls.play_effect("star");
    if (kind == "slow") services_.sound_controls.play_effect("time-slow");
    // The bonus is marked completed before its effect runs, so a bomb's sweep skips the bomb
    // itself.
    destroyEnemy(*piece);
    if (kind == "bomb") activateBomb();
    if (kind == "rapidF") activateStar();
    if (kind == "slow") activateClock();
    if (kind == "electricity" && !electricity_) showElecticity();
}

void Game::destroyEnemy(Falling& piece)
{
    piece.completed = true;
    services_.engine.tweens.cancel(piece);
    piece.destroy();
}

void Game::activateBomb()
{
    // Bonuses burst here too, but without their effects, which only collide() starts.
    for (Falling* piece : pieces())
        if (!piece->completed) destroyEnemy(*piece);
}

void Game::activateStar()
{
    rapid_ = true;
    // Overlapping stars stack: 800 ms becomes 400, then 200, and each expiry doubles it once.
    shot_interval_ = shot_interval_ / 2;
    delay(kBonusLasts, [this] {
        rapid_ = false;
        shot_interval_ = shot_interval_ * 2;
    });
}

void Game::activateClock()
{
    // A longer step slows the pieces, which read the new value through board_pace.
    enemySpeed = enemySpeed * 2;
    delay(kBonusLasts, [this] { enemySpeed = enemySpeed / 2; });
}

void Game::showElecticity()
{
    if (electricity_) return;
    electricity_ = true;
    // The number ties a chain of checks to its storm: if storm 2 starts while a check of storm 1
    // is pending, that check sees 1 against 2 and stops.
    const int storm = ++storms_;
    storm_->set_visible(true);
    storm_->play();
    const Ms lasts{services_.engine.random.between(kStormMin.count(), kStormMax.count())};
    delay(lasts, [this] {
        storm_->set_visible(false);
        electricity_ = false;
    });
    checkElectrified(storm);
}

void Game::checkElectrified(int storm)
{
    if (!electricity_ || storm != storms_) return;
    const float top = electric_band_->y(), bottom = top + electric_band_->height();
    for (Falling* piece : pieces()) {
        // A quarter of the piece's height is allowed at both ends: for a band from 200 to 300 and
        // a piece 80 high, y from 180 to 320 is hit.
        const float reach = piece->piece_height() / 4;
        if (!piece->completed && piece->y() >= top - reach && piece->y() <= bottom + reach)
            destroyEnemy(*piece);
    }
    delay(kCheckEvery, [this, storm] { checkElectrified(storm); });
}

}  // namespace zr::bubbles
