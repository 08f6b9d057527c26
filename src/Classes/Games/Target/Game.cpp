/*
 * Runs a timed game in which a sling's balls are tested against a target, its platform, a pony and
 * a pool. The sling reports through signals: a miss costs a point, and each collision event goes
 * to `collide`, which scores a contact and deals with the ball. A hit on the target drops the
 * pony, whose `onPonnyDown` signal later leads to its return and arms the sling again. When the
 * countdown ends, the stars are fixed, the pony cheers and `ended` is emitted once. Overlays
 * opened on the way are kept in `waits_` for `clean`.
 */
#include "Classes/Games/Target/Game.hpp"

#include "Classes/Common/Stars.hpp"
#include "Classes/Games/Target/Pieces.hpp"
#include "Classes/Games/Target/Sling.hpp"
#include "Classes/Games/Target/TargetSheet.hpp"
#include "Classes/Graphics/Text.hpp"
#include "Classes/Util/Collision.hpp"
#include "Classes/Util/Overlay.hpp"

#include <array>
#include <map>

namespace zr::target {
namespace {

constexpr Ms kOpening = 1750ms, kSlingRise = 500ms, kPonyFade = 750ms, kBeforePlay = 500ms;
constexpr Ms kOpenAfter = 500ms, kPonyBack = 1000ms, kCheer = 3000ms;
constexpr Ms kFloat = 800ms;
constexpr float kFloatRise = 100;
constexpr float kTooFar = 0.35f;
constexpr int kSwingAfter = 2;  // the board swings once it has taken more hits than this

const std::map<std::string, std::string>& target_sounds()
{
    // Built on the first call; each name serves as both the effect's key and its file's stem.
    static const std::map<std::string, std::string> sounds = [] {
        std::map<std::string, std::string> m;
        for (const char* name :
             {"bg-music", "hit-pony-1", "hit-pony-2", "hit-target-1", "hit-target-2", "ball-hit-1",
              "ball-hit-2", "ball-hit-3", "ball-hit-4", "miss-1", "miss-2", "splash"})
            m[name] = std::string(kSoundFolder) + name + ".mp3";
        return m;
    }();
    return sounds;
}

}  // namespace

int stars_for(int score)
{
    // 50 gives two stars and 51 three; 30 or less, a negative score included, gives one.
    if (score > 50) return 3;
    if (score > 30) return 2;
    return 1;
}

Game::Game(Services& services, OverlayWait wait)
    : services_(services), wait_(std::move(wait)), config_(Config::for_aspect(services.layout.aspectRatio))
{
    name = "target-game";
    services.sound_controls.prepare_effect(target_sounds());
    build();
    start();
}

void Game::build()
{
    const float W = services_.layout.W, H = services_.layout.H, Cx = services_.layout.cX();
    auto& bottom = add<Picture>(services_.pictures.picture(kBgBottom), W, kBgBottomHeight);
    bottom.name = "target-bg-bottom";
    bottom.set_anchor(0, 0);
    bottom.set_position(0, H - kBgBottomHeight);
    // The top picture reaches 10 units below the upper edge of the bottom one, so that no gap
    // shows between them.
    auto& top = add<Picture>(services_.pictures.picture(kBgTop), kBgTopWidth, bottom.y() + 10);
    top.name = "target-bg-top";
    top.set_anchor(0, 0);
    top.set_position(0, 0);

    target_ = &add<Target>(services_);
    platform_ = &add<Platform>(services_, config_);
    pool_ = &add<Pool>(services_, config_);
    pool_->set_position(Cx, H);
    platform_->set_position(Cx, H - platform_->height() / 2);
    target_->set_position(Cx, platform_->y() - target_->height() / 2 - config_.addTargetY);
    platform_->to_front();
    pool_->to_front();

    pony_ = &add<Ponny>(services_, config_);
    pony_->normal();
    pony_rest_y_ = platform_->y() - pony_->height() / 4;
    pony_->set_position(platform_->x(), pony_rest_y_);
    pony_->set_alpha(0);
    pony_->onPonnyDown.connect(*this, [this] { pony_down(); });

    sling_ = &add<Sling>(services_, config_, platform_->y());
    // Starts below the screen; `start` slides it up to `sling_rest_y_`.
    sling_->set_position(Cx, 1.5f * H);
    sling_rest_y_ = H - sling_->height() / 2;
    sling_->onBallMiss.connect(*this, [this] { add_score(-1); });
    sling_->onActivateCollision.connect(*this, [this](const BallEvent& e) { collide(e); });

    countdown_ = &add<common::Timer>(services_, kGameSeconds);
    countdown_->set_scale(1.25f);
    countdown_->set_position(W - countdown_->width() * countdown_->x_scale() - 10, 20);
    countdown_->onTimerComplete.connect(*this, [this] { timeUp(); });

    score_label_ = &add<Score>(services_, "0");
    score_label_->set_position(W - score_label_->width() - 35,
                               countdown_->y() + countdown_->height() * countdown_->y_scale() + 25);
}

void Game::start()
{
    music_ = services_.sound_controls.play_loop("bg-music");
    // 1750 ms is the sum of the rise, fade and pause below (500 + 750 + 500), so the overlay ends
    // as play begins. A change to one of these times has to be matched in `kOpening`.
    wait_blocking(kOpening, {});
    auto& tweens = services_.engine.tweens;
    tweens.to(*sling_, {.y = sling_rest_y_},
              {.time = kSlingRise, .ease = Ease::out_cubic, .on_complete = [this] {
                   services_.engine.tweens.to(
                       *pony_, {.alpha = 1.0f},
                       {.time = kPonyFade, .ease = Ease::in_out_sine, .on_complete = [this] {
                            services_.engine.tweens.wait(*this, kBeforePlay, [this] {
                                // The sling and the countdown start at the end of the chain, so
                                // the opening takes nothing from the playing time.
                                sling_->activate();
                                countdown_->initialize();
                            });
                        }});
               }});
}

void Game::add_score(int points)
{
    score_ += points;
    score_label_->setText(std::to_string(score_));
}

int Game::target_points(Vec2 ball) const
{
    const Vec2 centre = target_->sensor->to_content({0, 0});
    const float radius = Target::kSensorRadius * target_->x_scale();
    const Vec2 d = ball - centre;
    // A quarter of the squared radius is the square of half the radius, so no root is needed: with
    // a radius of 80, a ball 40 or less from the centre gets the bonus.
    return d.x * d.x + d.y * d.y <= radius * radius / 4 ? kBonusPoints : kHitPoints;
}

void Game::collide(const BallEvent& event)
{
    Picture& ball = *event.ball;
    if (ball.removed()) return;
    // A ball that has shrunk to 0.35 no longer counts as a hit. The pieces are raised in turn, so
    // the sling ends up in front of the others.
    if (ball.x_scale() <= kTooFar) {
        for (Node* n : std::array<Node*, 5>{target_, platform_, pony_, pool_, sling_}) n->to_front();
        return;
    }
    using util::Collision;
    const Vec2 at = ball.to_content({0, 0});
    auto random_of = [this](const char* stem, int last) {
        return std::string(stem) + std::to_string(services_.engine.random.between(1, last));
    };
    int points = 0;
    // The first contact in this order wins: a ball touching both the platform and the target loses
    // a point. Each scoring branch turns collision off, itself or through `flyOff`, so that one
    // throw isn't scored again.
    if (Collision::hasCollided(&ball, &pool_->water())) {
        pool_->splash(true);
        ball.set_visible(false);
        sling_->disableCollision();
        points = -1;
    } else if (pony_->visible() && Collision::hasCollided(&ball, pony_)) {
        flyOff(ball, false);
        services_.sound_controls.play_effect(random_of("hit-pony-", 2));
        points = -1;
    } else if (Collision::hasCollided(&ball, platform_)) {
        flyOff(ball, false);
        points = -1;
    } else if (Collision::hasCollided(&ball, target_->sensor)) {
        sling_->disableCollision();
        services_.sound_controls.play_effect(random_of("hit-target-", 2));
        ++hits_;
        points = target_points(at);
        target_->hit();
        pony_->fall();
        flyOff(ball, true);
        services_.engine.tweens.wait(*this, kOpenAfter, [this] {
            platform_->open();
            // The third hit starts the swing, and the flag keeps later hits from starting it
            // again.
            if (hits_ > kSwingAfter && !target_->rotateEnabled) target_->rotate();
        });
    } else {
        // Without a contact the ball flies on and the score stays as it is.
        return;
    }
    add_score(points);
    showScore(points, at);
}

void Game::flyOff(Picture& ball, bool on_target)
{
    sling_->disableCollision();
    auto& tweens = services_.engine.tweens;
    auto& random = services_.engine.random;
    // The flight tween has to stop, or it would pull the ball against the new one.
    tweens.pause(ball);
    const float W = services_.layout.W;
    const int time = random.between(250, 450);
    const float x = random.between(1, 100) < 50 ? W : -W;
    constexpr std::array kShrink{0.7f, 0.8f, 0.9f};
    // A ball at scale 0.8 shrinks to 0.56, 0.64 or 0.72 on its way out.
    const float scale = ball.x_scale() * kShrink[static_cast<std::size_t>(random.between(0, 2))];
    tweens.to(ball,
              {.x = x,
               .y = ball.y() + static_cast<float>(random.between(20, 50)),
               .x_scale = scale,
               .y_scale = scale},
              {.time = Ms(time), .ease = Ease::out_quad, .on_complete = [this, &ball, on_target] {
                   ball.remove();
                   sling_->insertBall();
                   // After a hit on the target the sling waits for `pony_down` to arm it, once the
                   // pony is back; otherwise the next ball can be thrown at once.
                   if (!on_target) sling_->active = true;
               }});
}

void Game::pony_down()
{
    pool_->splash(false);
    if (time_up_) return;
    services_.engine.tweens.wait(*this, kPonyBack, [this] {
        // Time can run out during this wait, which belongs to the game and so isn't cancelled with
        // the pony's tweens in `timeUp`. Without the second test it would reset the cheering pony.
        if (time_up_) return;
        pony_->normal();
        pony_->set_y(pony_rest_y_);
        pony_->set_visible(true);
        sling_->active = true;
    });
}

void Game::showScore(int points, Vec2 at)
{
    const std::string text = points > 0 ? "+" + std::to_string(points) : std::to_string(points);
    auto& label = graphics::renderWithStyle(
        services_, *this, text, 40 * services_.layout.globalScale,
        {.font = "Roboto-Regular.ttf", .anchor = Vec2{0.5f, 0.5f}, .shadow = true, .color = "ffffff"});
    label.name = "floating-points";
    label.set_position(at.x, at.y);
    services_.engine.tweens.to(
        label, {.y = at.y - kFloatRise, .alpha = 0.0f},
        {.time = kFloat, .ease = Ease::out_quad, .on_complete = [&label] { label.remove(); }});
}

void Game::timeUp()
{
    if (time_up_) return;
    time_up_ = true;
    // Points scored during the cheer change the label but not these stars.
    const int stars = stars_for(score_);
    services_.sound_controls.play_effect("aplauz");
    // A pony still tumbling from the last hit comes back up to cheer.
    services_.engine.tweens.cancel(*pony_);
    pony_->set_position(platform_->x(), pony_rest_y_);
    pony_->set_visible(true);
    pony_->set_alpha(1);
    pony_->set_rotation(0);
    pony_->normal(1);
    pony_->celebrate();
    wait_blocking(kCheer, [this, stars] {
        if (ended_) return;
        ended_ = true;
        ended.emit(GameEndEvent{.name = GameEnd::onGameOver, .stars = stars});
    });
}

void Game::wait_blocking(Ms time, std::function<void()> then)
{
    // The callback is dropped if the game is gone when the wait ends, since it uses the game's
    // members.
    auto guarded = [alive = watch(), then = std::move(then)] {
        if (alive.alive() && then) then();
    };
    TimedOverlay& overlay = wait_ ? wait_(time, guarded, false)
                                  : services_.overlays.overlayAndWait(time, guarded, false, watch());
    // Entries stay here after their overlay has gone, hence the watch beside each pointer.
    waits_.emplace_back(&overlay, overlay.watch());
}

void Game::pause()
{
    if (paused_) return;
    paused_ = true;
    services_.engine.tweens.pause_all();
    countdown_->pause();
}

void Game::resume()
{
    if (!paused_) return;
    paused_ = false;
    services_.engine.tweens.resume_all();
    countdown_->resume();
}

void Game::clean()
{
    if (cleaned_) return;
    cleaned_ = true;
    services_.sound_controls.stop_loop(music_);
    music_.reset();
    countdown_->clean();
    sling_->disableCollision();
    // Tween callbacks hold pointers to this game, so pending ones are dropped before it goes.
    services_.engine.tweens.cancel_all();
    for (auto& [overlay, alive] : waits_)
        if (alive.alive()) overlay->clean();
    waits_.clear();
}

}  // namespace zr::target
