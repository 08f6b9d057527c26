// The board: its layout, the level caption, the start of play, the checks for lost lives and a finished
// level, and the end.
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
#include <string>

namespace zr::bubbles {
namespace {

constexpr Ms kCaptionFadeDelay = 500ms, kCaptionFade = 1000ms;
constexpr Ms kCaptionShrinkDelay = 2000ms, kCaptionShrink = 1000ms;
constexpr float kCaptionSmall = 0.4f, kCaptionDim = 0.5f;
constexpr Ms kBeforePlay = 1000ms;
constexpr Ms kFirstCompletionCheck = 3000ms;
constexpr Ms kBeforeWin = 500ms, kBeforeLevelEnd = 1000ms;
constexpr Ms kLostWait = 2000ms, kLastLevelWait = 2500ms, kLevelWait = 2000ms;
constexpr float kElectricBandHalf = 40;
constexpr float kCaptionSize = 65;
// White on the pale sky is read only with a rim, all the more once play dims it to half.
constexpr text::Outline kCaptionRim{.width = 3, .color = {0.45f, 0.31f, 0.71f, 1.0f}};

const std::map<std::string, std::string>& bubbles_sounds()
{
    // Built on the first call and kept. The keys are the names given to play_effect; a monster's
    // call joins "monster-" with a number from 1 to 4, so all four must be here.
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

}  // namespace

// Accepts only whole numbers from 1 to kLevelCount; a missing value, 2.5 or 6 gives level 1. This
// keeps the index into kLevels in range.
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
    // A missing value also compares as different, so after this the preference holds the level
    // being played. lose() relies on that.
    if (services.preference.get(kLevelKey).as_number() != static_cast<double>(level_))
        services.preference.set(kLevelKey, level_);
    config_ = &kLevels[static_cast<std::size_t>(level_ - 1)];
    enemySpeed = config_->enemySpeed;
    shot_interval_ = config_->betweenBalls;
    to_spawn_ = config_->numEnemies;
    pattern_ = services.engine.random.between(0, kEnemiesOrder.size() - 1);
    // The layout comes before the intro because the intro animates the caption made there.
    layout();
    listen();
    intro();
}

void Game::layout()
{
    const float W = services_.layout.W, H = services_.layout.H, cX = services_.layout.cX(),
                cY = services_.layout.cY();
    auto& ground = add<Picture>(sheet_, "ground");
    ground.name = "ground";
    ground.set_anchor(0, 0);
    ground.set_width(W);
    const float ground_top = H - ground.height();
    ground.set_position(0, ground_top);

    cannon_ = &add<Cannon>(services_, sheet_);
    cannon_->set_position((W - cannon_->width()) / 2 + 20, ground_top - cannon_->height() / 2);
    ponny_ = &add<Ponny>(services_, sheet_);
    // The pony is placed from the cannon's position and width, so the cannon must be in place
    // first.
    ponny_->set_position(cannon_->x() + cannon_->width() - ponny_->width() / 2,
                         ground_top - ponny_->height() + 5);

    storm_ = &add<Storm>(services_);
    storm_->set_position(0, cY);
    storm_->set_visible(false);
    auto& electric = add<RectShape>(W, 2 * kElectricBandHalf);
    electric.name = "electric-band";
    electric.set_anchor(0, 0);
    // The band is 80 high and centred on cY, the same line the storm is placed on.
    electric.set_position(0, cY - kElectricBandHalf);
    electric.set_alpha(0);
    electric_band_ = &electric;

    lives_ = &add<Lives>(services_, sheet_);
    lives_->set_position(W - lives_->width() - 20, 20);

    add_caption();
    add_touch_band();
    // Never less than the screen's width: W 320 with cX 160 gives about 358.
    reach_ = std::hypot(W, cX);
}

// "LEVEL: n", fading in at the middle of the screen, behind everything of the board.
void Game::add_caption()
{
    const float cX = services_.layout.cX(), cY = services_.layout.cY();
    caption_ = &graphics::renderWithStyle(services_, *this, "LEVEL: " + std::to_string(level_),
                                          kCaptionSize * services_.layout.globalScale,
                                          {.font = "Roboto-Regular.ttf",
                                           .anchor = Vec2{0.5f, 0.5f},
                                           .shadow = false,
                                           .color = "ffffff",
                                           .align = graphics::TextAlign::center,
                                           .outline = kCaptionRim});
    caption_->name = "level-caption";
    caption_->set_position(cX, cY);
    caption_->set_alpha(0);
    // The fade is over at 1500ms, before the intro's tween takes hold of the same alpha at 2000ms.
    services_.engine.tweens.to(*caption_, {.alpha = 1.0f},
                               {.time = kCaptionFade, .delay = kCaptionFadeDelay});
    caption_->to_back();
}

// The wait belongs to the board and has no tag, so clean(), which cancels by tag, leaves it
// running, while pause() holds it.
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
                                    // Play starts 4000ms after the board is built: 2000 of delay,
                                    // 1000 of shrinking and this 1000.
                                    delay(kBeforePlay, [this] { start_play(); });
                                }});
}

void Game::start_play()
{
    calculateTarget(0);
    // Set before checkLiveLost() starts, since that check repeats only while the flag is up.
    running_ = true;
    phase_ = BoardPhase::playing;
    ponny_->stand();
    generateBall();
    generateEnemy();
    checkLiveLost();
    delay(kFirstCompletionCheck, [this] { checkCompleted(); });
}

void Game::checkLiveLost()
{
    const float H = services_.layout.H;
    for (Falling* piece : pieces()) {
        // A piece counts as landed when its bottom edge reaches the bottom of the screen: with H
        // 480 and a piece 60 high, at y 450. Completed pieces are passed over.
        if (piece->completed || piece->y() < H - piece->piece_height() / 2) continue;
        // A bonus bubble that lands costs no heart. With no hearts left the sound is skipped as
        // well, though the piece is still destroyed.
        if (piece->name == kMonster && lives_->getLivesCount() > 0) {
            lives_->decrease();
            services_.sound_controls.play_effect("life-lose");
        }
        destroyEnemy(*piece);
    }
    delay(kCheckEvery, [this] {
        // Tested when the wait ends, so a game that finishes in the meantime stops the loop.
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
    // all_of is true for an empty board, so without the spawn count a lull between two pieces
    // would pass for a win.
    if (to_spawn_ == 0 && all_gone) {
        win();
        return;
    }
    // Reached only while the game is undecided; both endings return first, so each game ends once.
    delay(kCheckEvery, [this] { checkCompleted(); });
}

void Game::lose()
{
    phase_ = BoardPhase::lost;
    services_.sound_controls.play_effect("game-lose");
    ponny_->lost();
    clean();
    // The stored level is not changed, so the same level is read again next time.
    end_with(kLostWait, {.name = GameEnd::onNextLevel, .stars = 0});
}

void Game::win()
{
    phase_ = BoardPhase::won;
    // Clearing first stops the life check, so the hearts cannot change before the stars are
    // counted.
    clean();
    delay(kBeforeWin, [this] {
        services_.sound_controls.play_effect("game-win");
        ponny_->win();
        const int next = level_ + 1;
        if (next > kLevelCount) {
            // After the last level the stored level goes back to 1, and the stars are the hearts
            // left, from 1 to 3. Earlier levels give 3 stars whatever the hearts.
            services_.preference.set(kLevelKey, 1);
            end_with(kLastLevelWait,
                     {.name = GameEnd::onGameEnd, .stars = std::max(1, lives_->getLivesCount())});
            return;
        }
        // Saved before the remaining waits, so the progress is kept even if the board goes away
        // during them.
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
    // The event is captured by value because this runs after end_with has returned.
    auto finish = [this, event] { ended.emit(event); };
    if (wait_) {
        wait_(time, finish, false);
    } else {
        services_.overlays.overlayAndWait(time, finish, false, watch());
    }
}

void Game::pause()
{
    unlisten();
    paused_ = true;
    // Spawned pieces, the checks and the delays here all run on these tweens, so the whole board
    // stands still. It holds every tween of the engine, not just the board's.
    services_.engine.tweens.pause_all();
}

void Game::resume()
{
    listen();
    paused_ = false;
    services_.engine.tweens.resume_all();
}

// Called by both endings before their closing waits. The steps of the pieces are stopped by tag,
// so those waits and the pony's last pose are not affected.
void Game::clean()
{
    running_ = false;
    finished_ = true;
    unlisten();
    services_.engine.tweens.cancel_tag(kMovingTag);
    pieces_.clear();
}

}  // namespace zr::bubbles
