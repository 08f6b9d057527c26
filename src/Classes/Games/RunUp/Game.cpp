/*
 * Runs one round of the game: builds the scene, starts the road, the player and the spawner after
 * two seconds, and turns swipes and collisions into moves, lost hearts and turbo. The road drives
 * the round through two signals, one for progress and one for its end. Nearly every delay is a
 * tween wait on the game node, so pausing or cancelling the tweens also holds or drops the pending
 * steps. A round ends either with the last heart lost or with the road finished, and over_ lets
 * only the first of the two emit the result.
 */
#include "Classes/Games/RunUp/Game.hpp"

#include "Classes/Common/ProgressIndicator.hpp"
#include "Classes/Games/RunUp/EnemyManager.hpp"
#include "Classes/Games/RunUp/Player.hpp"
#include "Classes/Games/RunUp/Road.hpp"
#include "Classes/Util/Overlay.hpp"

#include <algorithm>
#include <fmt/format.h>
#include <map>
#include <string>

namespace zr::runup {
namespace {

constexpr Ms kStartWait = 2000ms, kHitEffect = 300ms, kHarmless = 1000ms, kTurbo = 5000ms;
constexpr Ms kHitPause = 1000ms, kLoseWait = 1500ms, kEndWait = 1000ms, kCelebration = 3000ms;
constexpr float kSwipe = 50;
constexpr float kStopSpawningAfter = 0.8f;
constexpr int kHearts = 3;

// Built once, on the first call; the keys are the names later passed to play_effect.
const std::map<std::string, std::string>& runup_sounds()
{
    static const std::map<std::string, std::string> sounds = [] {
        std::map<std::string, std::string> table;
        for (const char* name :
             {"slidetoside", "jump-1", "jump-2", "jump-3", "hit-1", "hit-2", "hit-3", "puff", "turbo"})
            table[name] = fmt::format("Assets/Images/Games/RunUp/Sounds/{}.mp3", name);
        return table;
    }();
    return sounds;
}

}  // namespace

Lives::Lives(Services& services, int count) : count_(count)
{
    name = "lives";
    const SheetRef sheet = services.pictures.sheet(kSheet);
    for (int i = 0; i < count; ++i) {
        auto& empty = add<Picture>(sheet, "heart-empty");
        auto& full = add<Picture>(sheet, "heart-full");
        for (Picture* p : {&empty, &full}) {
            p->set_anchor(0, 0);
            p->set_x(static_cast<float>(i) * (full.width() + 6));
        }
        empty.name = "heart-empty";
        full.name = "heart-full";
        empty.set_visible(false);
        hearts_.emplace_back(&empty, &full);
    }
}

void Lives::decrease()
{
    if (lost_ >= count_) return;
    ++lost_;
    // Hearts empty from the right: with three, the first loss takes index 3 - 1 = 2, the last
    // index 0. The guard above keeps the index from going below zero.
    auto [empty, full] = hearts_[static_cast<std::size_t>(count_ - lost_)];
    full->set_visible(false);
    empty->set_visible(true);
}

Game::Game(Services& services, OverlayWait wait)
    : services_(services), wait_(std::move(wait)), config_(Config::of(services.layout.aspectRatio))
{
    name = "runup-game";
    services.sound_controls.prepare_effect(runup_sounds());
    const float W = services.layout.W, H = services.layout.H;
    const float cx = services.layout.cX();

    road_ = &add<Road>(services, config_);
    road_->set_position(cx, 0);
    road_->roadEnd.connect(*this, [this] { finished(); });
    road_->segmentsChange.connect(*this, [this](int current) { progress(current); });

    sky_ = &add<Sky>(services);
    sky_->set_position(-10, -100);
    const Rect sky_bounds = sky_->local_bounds();

    player_ = &add<Player>(services);
    player_->set_position(cx, H - 80);
    player_->stand();

    // Falling things start 105 above the sky's lower edge. The sky is then raised over the
    // spawner, so they come out from behind it.
    const float horizon = sky_->y() + sky_bounds.h - 105;
    spawner_ = &add<EnemyManager>(services, config_, horizon);
    sky_->to_front();

    // The meadow under the road, from just above the horizon (and never lower than the sky's foot, however
    // high the clouds lift the horizon) to the bottom.
    const float meadow_top = std::min(horizon - 60, sky_->y() + sky_->pattern().height() - 1);
    // Inserted at index 0, so it lies behind all that was added before it.
    auto& meadow = add_at<Picture>(0, services.pictures.picture(kMeadow), W, H - meadow_top);
    meadow.name = "meadow";
    meadow.set_anchor(0, 0);
    meadow.set_position(0, meadow_top);

    lives_ = &add<Lives>(services, kHearts);
    lives_->set_position(W - lives_->width() - 15, 15);

    bar_ = &add<common::ProgressIndicator>(services);
    bar_->set_position((W - bar_->width() * bar_->x_scale()) * 0.5f - 10, sky_->y() + sky_bounds.h / 2);
    bar_->setIcon("progress-player");
    bar_->setPC(0);

    services.engine.tweens.wait(*this, kStartWait, [this] { start(); });
    // Last, because the sky was raised above the player earlier.
    player_->to_front();
}

Game::~Game()
{
    // The touch listener is held by the engine, not by this node, so it has to be cleared when the
    // game goes.
    remove_listeners();
}

void Game::start()
{
    started_ = true;
    player_->run();
    road_->moveRoad();
    spawner_->generate();
    add_listeners();
}

// The flag makes repeated calls harmless: start() and resume() both come here. The collision
// handler is tied to the contacts group, so removing that group in remove_listeners() disconnects
// it while the game lives on.
void Game::add_listeners()
{
    if (listening_) return;
    listening_ = true;
    services_.engine.touch.app_listener = [this, alive = watch()](const TouchEvent& e) {
        return alive.alive() && touched(e);
    };
    contacts_ = &add<Group>();
    contacts_->name = "contacts";
    services_.engine.physics.collisions.connect(*contacts_,
                                                [this](const Collision& c) { contact(*c.self, *c.other); });
}

void Game::remove_listeners()
{
    if (!listening_) return;
    listening_ = false;
    services_.engine.touch.app_listener = {};
    if (contacts_) contacts_->remove();
    contacts_ = nullptr;
}

void Game::pause()
{
    if (paused_) return;
    paused_ = true;
    services_.engine.tweens.pause_all();
    remove_listeners();
}

void Game::resume()
{
    if (!paused_) return;
    paused_ = false;
    services_.engine.tweens.resume_all();
    add_listeners();
}

void Game::clean()
{
    // Cancelling drops the waits still pending, so no delayed hit, restart or ending follows.
    services_.engine.tweens.cancel_all();
    remove_listeners();
}

bool Game::touched(const TouchEvent& e)
{
    // Swipes are ignored during the short hit effect, until contact()'s wait turns input on again.
    if (!input_) return false;
    if (e.phase == Phase::began) return true;
    if (e.phase == Phase::moved) return false;
    const float dx = std::abs(e.position.x - e.start.x), dy = std::abs(e.position.y - e.start.y);
    auto& sounds = services_.sound_controls;
    // Judged on release, from the whole distance since the touch began. Sideways is tested first,
    // so a swipe of 60 across and 80 up changes lane and does not jump; exactly 50 is too short.
    if (e.position.x < e.start.x && dx > kSwipe) {
        sounds.play_effect("slidetoside");
        player_->moveLeft();
    } else if (e.position.x > e.start.x && dx > kSwipe) {
        sounds.play_effect("slidetoside");
        player_->moveRight();
    } else if (e.position.y < e.start.y && dy > kSwipe) {
        // Only a jump from the ground opens the one-second window in which obstacles do no harm;
        // swiping up in mid-air does not prolong it. Stars still count during it.
        if (!player_->jumping()) {
            harmless_ = true;
            services_.engine.tweens.wait(*this, kHarmless, [this] { harmless_ = false; });
        }
        player_->jump();
    }
    return true;
}

void Game::contact(Node& a, Node& b)
{
    // The two nodes may come in either order, so both are tried with the player as the second.
    for (auto [thing, other] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
        if (other != player_) continue;
        if (auto* enemy = dynamic_cast<Enemy*>(thing); enemy && enemy->active && !harmless_) {
            // Cleared at once, so further contacts with the same enemy during the delay are not
            // counted.
            enemy->active = false;
            input_ = false;
            services_.engine.tweens.wait(*this, kHitEffect, [this, alive = enemy->watch(), enemy] {
                input_ = true;
                // The mode is read after the 300 ms delay, so a star caught in the meantime turns
                // a hit into a puff and spares the heart.
                if (mode_ == RunMode::normal) {
                    services_.sound_controls.play_effect(
                        fmt::format("hit-{}", services_.engine.random.between(1, 3)));
                    playerHit();
                } else {
                    services_.sound_controls.play_effect("puff");
                }
                // The enemy may have reached the bottom and been removed during the wait.
                if (alive.alive()) enemy->destroy();
            });
        } else if (auto* star = dynamic_cast<Star*>(thing); star && star->active) {
            starMode();
            star->active = false;
            star->destroy();
        }
    }
}

// Road and spawner stand still for a second before the hearts are checked. With none left they
// stay stopped and the round ends with 0 stars after another 1.5 seconds; otherwise continue_()
// sets them going again.
void Game::playerHit()
{
    road_->pauseRoad();
    spawner_->pause();
    player_->stand();
    player_->hit();
    lives_->decrease();
    services_.engine.tweens.wait(*this, kHitPause, [this] {
        if (lives_->getLivesCount() == 0) {
            if (over_) return;
            // Set before the wait, so that finished() cannot start a celebration in between.
            over_ = true;
            services_.engine.tweens.wait(*this, kLoseWait, [this] {
                ended.emit(GameEndEvent{.name = GameEnd::onGameOver, .stars = 0});
            });
            return;
        }
        continue_();
    });
}

void Game::continue_()
{
    road_->resumeRoad();
    spawner_->resume();
    player_->run();
}

void Game::starMode()
{
    services_.sound_controls.play_effect("turbo");
    road_->speedUp();
    player_->turbo();
    mode_ = RunMode::turbo;
    services_.engine.tweens.wait(*this, kTurbo, [this] { mode_ = RunMode::normal; });
}

// With 150 segments, 120 gives exactly 0.8 and spawning goes on; 121 stops it. Objects already
// falling finish their way.
void Game::progress(int current)
{
    const float done = static_cast<float>(current) / static_cast<float>(config_.totalSegments);
    bar_->setPC(done);
    if (done > kStopSpawningAfter) spawner_->pauseGenerate();
}

void Game::finished()
{
    spawner_->pause();
    spawner_->set_visible(false);
    player_->front();
    services_.engine.tweens.wait(*this, kEndWait, [this] {
        if (over_) return;
        player_->celebrate();
        // Reaching the end earns at least one star, even if the last heart has just gone and over_
        // is not yet set.
        const int stars = std::max(1, lives_->getLivesCount());
        auto done = [this, stars] {
            // Checked again because a loss may have been settled during the celebration.
            if (over_) return;
            over_ = true;
            ended.emit(GameEndEvent{.name = GameEnd::onGameOver, .stars = stars});
        };
        // A wait function given to the constructor takes the place of the overlay service; it gets
        // the same time and callback.
        if (wait_)
            wait_(kCelebration, done, false);
        else
            services_.overlays.overlayAndWait(kCelebration, done, false, watch());
    });
}

}  // namespace zr::runup
