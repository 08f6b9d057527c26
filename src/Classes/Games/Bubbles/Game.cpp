#include "Classes/Games/Bubbles/Game.hpp"

#include "Classes/Games/Bubbles/BubblesSheet.hpp"
#include "Classes/Games/Bubbles/Cannon.hpp"
#include "Classes/Games/Bubbles/Config.hpp"
#include "Classes/Games/Bubbles/Crew.hpp"
#include "Classes/Games/Bubbles/Falling.hpp"
#include "Classes/Graphics/Text.hpp"
#include "Classes/Util/Overlay.hpp"
#include "platform/display/shape.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>

namespace zr::bubbles {
namespace {

constexpr Ms kCaptionFadeDelay = 500ms, kCaptionFade = 1000ms;
constexpr Ms kCaptionShrinkDelay = 2000ms, kCaptionShrink = 1000ms;
constexpr float kCaptionSmall = 0.4f, kCaptionDim = 0.5f;
constexpr Ms kBeforePlay = 1000ms;
constexpr Ms kFirstCompletionCheck = 3000ms;
constexpr Ms kCheckEvery = 500ms;
constexpr Ms kBonusLasts = 5000ms;
constexpr Ms kStormMin = 3500ms, kStormMax = 5500ms;
constexpr Ms kBeforeWin = 500ms, kBeforeLevelEnd = 1000ms;
constexpr Ms kLostWait = 2000ms, kLastLevelWait = 2500ms, kLevelWait = 2000ms;
constexpr float kElectricBandHalf = 40;
constexpr float kBandBelowMuzzle = 10;
constexpr float kCaptionSize = 65;

const std::map<std::string, std::string>& bubbles_sounds()
{
    static const std::map<std::string, std::string> sounds = [] {
        std::map<std::string, std::string> all;
        for (const char* name :
             {"bomb", "cannon", "electricity", "game-lose", "game-win", "level-end", "life-lose", "monster-1",
              "monster-2", "monster-3", "monster-4", "monsters-puff", "pipe", "star", "time-slow"})
            all[name] = std::string(kFolder) + "Sounds/" + name + ".mp3";
        return all;
    }();
    return sounds;
}

float radians(float degrees)
{
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

}  // namespace

int Game::stored_level(const Preferences& preference)
{
    const std::optional<double> stored = preference.get(kLevelKey).as_number();
    if (!stored || *stored != std::floor(*stored) || *stored < 1 || *stored > kLevelCount) return 1;
    return static_cast<int>(*stored);
}

Game::Game(Services& services, OverlayWait wait)
    : services_(services), wait_(std::move(wait)), sheet_(services.pictures.sheet(kMainSheet))
{
    name = "bubbles-game";
    services.sound_controls.prepare_effect(bubbles_sounds());
    level_ = stored_level(services.preference);
    if (services.preference.get(kLevelKey).as_number() != static_cast<double>(level_))
        services.preference.set(kLevelKey, level_);
    config_ = &kLevels[static_cast<std::size_t>(level_ - 1)];
    enemySpeed = config_->enemySpeed;
    shot_interval_ = config_->betweenBalls;
    to_spawn_ = config_->numEnemies;
    pattern_ = services.engine.random.between(0, kEnemiesOrder.size() - 1);
    layout();
    listen();
    intro();
}

void Game::layout()
{
    const float W = services_.layout.W, H = services_.layout.H, cX = W / 2, cY = H / 2;
    auto& ground = add<Picture>(sheet_, "ground");
    ground.name = "ground";
    ground.set_anchor(0, 0);
    ground.set_width(W);
    const float ground_top = H - ground.height();
    ground.set_position(0, ground_top);

    cannon_ = &add<Cannon>(services_, sheet_);
    cannon_->set_position((W - cannon_->width()) / 2 + 20, ground_top - cannon_->height() / 2);
    ponny_ = &add<Ponny>(services_, sheet_);
    ponny_->set_position(cannon_->x() + cannon_->width() - ponny_->width() / 2,
                         ground_top - ponny_->height() + 5);

    storm_ = &add<Storm>(services_);
    storm_->set_position(0, cY);
    storm_->set_visible(false);
    auto& electric = add<RectShape>(W, 2 * kElectricBandHalf);
    electric.name = "electric-band";
    electric.set_anchor(0, 0);
    electric.set_position(0, cY - kElectricBandHalf);
    electric.set_alpha(0);
    electric_band_ = &electric;

    lives_ = &add<Lives>(services_, sheet_);
    lives_->set_position(W - lives_->width() - 20, 20);

    add_caption();
    add_touch_band();
    reach_ = std::hypot(W, cX);
}

// "LEVEL: n", fading in at the middle of the screen, behind everything of the board.
void Game::add_caption()
{
    const float cX = services_.layout.W / 2, cY = services_.layout.H / 2;
    caption_ = &graphics::renderWithStyle(services_, *this, "LEVEL: " + std::to_string(level_),
                                          kCaptionSize * services_.layout.globalScale,
                                          {.font = "Roboto-Regular.ttf",
                                           .anchor = Vec2{0.5f, 0.5f},
                                           .shadow = false,
                                           .color = "ffffff",
                                           .align = graphics::TextAlign::center});
    caption_->name = "level-caption";
    caption_->set_position(cX, cY);
    caption_->set_alpha(0);
    services_.engine.tweens.to(*caption_, {.alpha = 1.0f},
                               {.time = kCaptionFade, .delay = kCaptionFadeDelay});
    caption_->to_back();
}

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

void Game::delay(Ms time, std::function<void()> then)
{
    services_.engine.tweens.wait(*this, time, std::move(then));
}

void Game::intro()
{
    auto& caption = *caption_;
    services_.engine.tweens.to(caption,
                               {.y = kCaptionSmall * caption.height(),
                                .x_scale = kCaptionSmall,
                                .y_scale = kCaptionSmall,
                                .alpha = kCaptionDim},
                               {.time = kCaptionShrink, .delay = kCaptionShrinkDelay, .on_complete = [this] {
                                    delay(kBeforePlay, [this] { start_play(); });
                                }});
}

void Game::start_play()
{
    calculateTarget(0);
    running_ = true;
    phase_ = BoardPhase::playing;
    ponny_->stand();
    generateBall();
    generateEnemy();
    checkLiveLost();
    delay(kFirstCompletionCheck, [this] { checkCompleted(); });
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

void Game::checkLiveLost()
{
    const float H = services_.layout.H;
    for (Falling* piece : pieces()) {
        if (piece->completed || piece->y() < H - piece->piece_height() / 2) continue;
        if (piece->name == kMonster && lives_->getLivesCount() > 0) {
            lives_->decrease();
            services_.sound_controls.play_effect("life-lose");
        }
        destroyEnemy(*piece);
    }
    delay(kCheckEvery, [this] {
        if (running_) checkLiveLost();
    });
}

// Hearts are tested first, so a game whose last heart goes as its last pieces fall is lost.
void Game::checkCompleted()
{
    if (lives_->getLivesCount() == 0) {
        lose();
        return;
    }
    const bool all_gone = std::ranges::all_of(pieces(), [](const Falling* p) { return p->completed; });
    if (to_spawn_ == 0 && all_gone) {
        win();
        return;
    }
    delay(kCheckEvery, [this] { checkCompleted(); });
}

void Game::lose()
{
    phase_ = BoardPhase::lost;
    services_.sound_controls.play_effect("game-lose");
    ponny_->lost();
    clean();
    end_with(kLostWait, {.name = GameEnd::onNextLevel, .stars = 0});
}

void Game::win()
{
    phase_ = BoardPhase::won;
    clean();
    delay(kBeforeWin, [this] {
        services_.sound_controls.play_effect("game-win");
        ponny_->win();
        const int next = level_ + 1;
        if (next > kLevelCount) {
            services_.preference.set(kLevelKey, 1);
            end_with(kLastLevelWait,
                     {.name = GameEnd::onGameEnd, .stars = std::max(1, lives_->getLivesCount())});
            return;
        }
        services_.preference.set(kLevelKey, next);
        delay(kBeforeLevelEnd, [this] {
            services_.sound_controls.play_effect("level-end");
            ponny_->win();
            end_with(kLevelWait, {.name = GameEnd::onNextLevel, .stars = 3});
        });
    });
}

// A blocking wait that ends with the scene (or, without one, with this board), then the end event.
void Game::end_with(Ms time, GameEndEvent event)
{
    auto finish = [this, event] { ended.emit(event); };
    if (wait_) {
        wait_(time, finish, false);
    } else {
        services_.overlays.overlayAndWait(time, finish, false, watch());
    }
}

std::vector<Falling*> Game::pieces() const
{
    std::vector<Falling*> live;
    for (const auto& [piece, alive] : pieces_)
        if (alive.alive()) live.push_back(piece);
    return live;
}

Falling* Game::listed(const Node* node) const
{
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
    if (finished_ || listener_alive_.alive()) return;
    listener_ = &add<Group>();
    listener_->name = "collision-listener";
    listener_alive_ = listener_->watch();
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
        services_.engine.tweens.cancel(*ball);
        ball->remove();
        return;
    }
    if (piece->completed) return;
    const std::string kind = piece->name;
    if (kind == "bomb") services_.sound_controls.play_effect("bomb");
    if (kind == "rapidF") services_.sound_controls.play_effect("star");
    if (kind == "slow") services_.sound_controls.play_effect("time-slow");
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
    for (Falling* piece : pieces())
        if (!piece->completed) destroyEnemy(*piece);
}

void Game::activateStar()
{
    rapid_ = true;
    shot_interval_ = shot_interval_ / 2;
    delay(kBonusLasts, [this] {
        rapid_ = false;
        shot_interval_ = shot_interval_ * 2;
    });
}

void Game::activateClock()
{
    enemySpeed = enemySpeed * 2;
    delay(kBonusLasts, [this] { enemySpeed = enemySpeed / 2; });
}

void Game::showElecticity()
{
    if (electricity_) return;
    electricity_ = true;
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
        const float reach = piece->piece_height() / 4;
        if (!piece->completed && piece->y() >= top - reach && piece->y() <= bottom + reach)
            destroyEnemy(*piece);
    }
    delay(kCheckEvery, [this, storm] { checkElectrified(storm); });
}

void Game::pause()
{
    unlisten();
    paused_ = true;
    services_.engine.tweens.pause_all();
}

void Game::resume()
{
    listen();
    paused_ = false;
    services_.engine.tweens.resume_all();
}

void Game::clean()
{
    running_ = false;
    finished_ = true;
    unlisten();
    services_.engine.tweens.cancel_tag(kMovingTag);
    pieces_.clear();
}

}  // namespace zr::bubbles
