/*
 * Runs a repeat-the-tune game as a chain of delayed callbacks. start leads to setLevelData and
 * playSong; playNote schedules itself again until the tune is through, then hands over to listen.
 * From there the key touches drive judge, which goes back to playSong after a wrong key or a
 * complete tune. level_complete_ tells playSong whether to play or to move on to the next level,
 * while input_open_ and held_ together decide whether a press is accepted.
 */
#include "Classes/Games/Music/Game.hpp"

#include "Classes/Common/ProgressIndicator.hpp"
#include "Classes/Games/Music/Config.hpp"
#include "Classes/Games/Music/Keyboard.hpp"
#include "Classes/Games/Music/Ponny.hpp"
#include "Classes/Games/Music/PonnyStage.hpp"
#include "Classes/Util/Overlay.hpp"
#include "platform/engine.hpp"

#include <fmt/format.h>

#include <map>

namespace zr::music {
namespace {

constexpr const char* kIdleTag = "farting";
constexpr const char* kSounds = "Assets/Images/Games/Music/Sounds/";

constexpr Ms kJumpTime = 1000ms, kNoteHold = 750ms;
constexpr Ms kHalfJump = kJumpTime / 2;
constexpr Ms kNoteGap = 100ms;
constexpr Ms kBeforeTune = 1000ms, kAfterTune = 750ms;
constexpr Ms kIdleReminder = 2000ms;
constexpr Ms kSadAfter = 500ms, kRetryAfter = 1000ms;
constexpr Ms kCheerAfter = 1000ms, kCheerTime = 2000ms;
constexpr Ms kFinalCheer = 3000ms, kEndAfterWin = 1000ms;
constexpr Ms kKeyboardRise = 500ms, kStageFade = 500ms, kStageDelay = 500ms, kPonyRise = 750ms;
constexpr Ms kBackHome = 500ms;

constexpr float kPonyAcross = 0.8f, kPonyDown = 0.75f;
constexpr float kKeyboardAcross = 0.7f, kKeyboardStartScale = 1.75f;
constexpr float kOnStage = 20;
constexpr float kHopHeight = 30;
constexpr float kProgressTop = 40, kProgressNudge = 10;

// The note set appears only in the file paths. The names stay "note1" to "note9" for every
// instrument, so the code that plays a note need not know which set was drawn.
std::map<std::string, std::string> music_sounds(int note_set)
{
    std::map<std::string, std::string> sounds;
    for (int k = 1; k <= kKeyCount; ++k)
        sounds[fmt::format("note{}", k)] = fmt::format("{}notes{}/note-{}.mp3", kSounds, note_set, k);
    sounds["sad"] = fmt::format("{}pony/pony-sad.mp3", kSounds);
    for (int k = 1; k <= 3; ++k) {
        sounds[fmt::format("fart{}", k)] = fmt::format("{}pony/pony-fart-{}.mp3", kSounds, k);
        sounds[fmt::format("happy{}", k)] = fmt::format("{}pony/pony-happy-{}.mp3", kSounds, k);
    }
    sounds["win"] = fmt::format("{}pony/well-done.mp3", kSounds);
    return sounds;
}

}  // namespace

Game::Game(Services& services, OverlayWait wait)
    : services_(services), wait_(std::move(wait)), profile_(profile_for(services.layout.aspectRatio)),
      W_(services.layout.W), H_(services.layout.H)
{
    name = "music-game";
    note_set_ = services.engine.random.between(1, kNoteSets);
    services.sound_controls.prepare_effect(music_sounds(note_set_));
    const float scale = profile_.stageScale;

    stage_ = &add<PonnyStage>(services);
    pony_ = &add<Ponny>(services);
    keyboard_ = &add<Keyboard>(services);
    progress_ = &add<common::ProgressIndicator>(services);

    stage_->set_scale(scale);
    pony_->set_scale(scale);
    pony_->stand();
    start_x_ = kPonyAcross * W_;
    start_y_ = kPonyDown * H_;
    pony_->set_position(start_x_, start_y_);
    stage_->set_position(start_x_, start_y_);

    const float kw = keyboard_->width(), kh = keyboard_->height();
    keyboard_->set_x(kKeyboardAcross * (W_ - kw));
    // The resting height, kept for start: with H_ 800, a keyboard 300 high and a scale of 0.9 it
    // is 530. Until then the keyboard waits below the screen edge.
    keyboard_y_ = H_ - kh * scale;
    keyboard_->set_y(H_ + kh);
    keyboard_->set_scale(kKeyboardStartScale);

    progress_->set_position((W_ - progress_->width() * progress_->x_scale()) / 2 - kProgressNudge,
                            kProgressTop);
    progress_->setIcon();
    progress_->setPC(0);

    for (Key* key : keyboard_->allButtons())
        key->on_touch([this, index = key->index()](const TouchEvent& e) { return key_touched(index, e); });
    start();
}

int Game::stars_for(int wrong_presses)
{
    if (wrong_presses == 0) return 3;
    if (wrong_presses == 1) return 2;
    return 1;
}

// Empty until the first setLevelData, since notes_ starts at 0.
std::vector<int> Game::tune() const
{
    return {key_order_.begin(), key_order_.begin() + notes_};
}

// The keyboard rises into place, the stage lights up and the pony steps onto it; then the first tune.
void Game::start()
{
    auto& tweens = services_.engine.tweens;
    const float scale = profile_.stageScale;
    tweens.to(*keyboard_, {.y = keyboard_y_, .x_scale = scale, .y_scale = scale},
              {.time = kKeyboardRise, .ease = Ease::out_quad, .on_complete = [this, &tweens] {
                   // From here on start_y_ is the pony's place on the stage, 20 above the stage's
                   // own y. ponnyMove sends the pony back to it after each tune, so it has to be
                   // set before the first one.
                   start_y_ = stage_->y() - kOnStage;
                   tweens.to(*stage_, {.alpha = 1},
                             {.time = kStageFade,
                              .delay = kStageDelay,
                              .ease = Ease::in_quad,
                              .on_complete = [this, &tweens] {
                                  tweens.to(
                                      *pony_, {.y = start_y_},
                                      {.time = kPonyRise, .ease = Ease::in_cubic, .on_complete = [this] {
                                           setLevelData();
                                           playSong();
                                       }});
                              }});
               }});
}

// The level's tune: the first keys of the key order, shuffled afresh from the last level's, so that no tune
// holds a key twice.
void Game::setLevelData()
{
    // level_ counts from 1 and must be at most 5 here: level 1 reads entry 0 and gets two notes,
    // level 5 gets six.
    notes_ = kLevels[static_cast<std::size_t>(level_ - 1)].notes;
    services_.utils.tableShuffle(key_order_);
}

void Game::playSong()
{
    // judge comes back through here after both outcomes. After a wrong key the flag is still false
    // and key_order_ is untouched, so the very same tune is played again.
    if (level_complete_) {
        level_complete();
        return;
    }
    phase_ = MusicPhase::tune;
    cursor_ = 1;
    input_open_ = false;
    wait(kBeforeTune, [this] { playNote(); });
}

// The pony hops to the next key of the tune; the key lights and sounds as it lands.
void Game::playNote()
{
    // cursor_ counts from 1, so a tune of two notes plays at 1 and 2 and ends when it reaches 3.
    if (cursor_ > notes_) {
        wait(kAfterTune, [this] { listen(); });
        return;
    }
    if (pony_->mode() != "jump") pony_->jump();
    const int k = key_order_[static_cast<std::size_t>(cursor_ - 1)];
    Key& key = keyboard_->key(k);
    // The key's position is in the keyboard's space, while the pony is a child of the game; the
    // point goes through content coordinates to get from one to the other.
    const Vec2 at = to_local(keyboard_->to_content(key.position()));
    ponnyMove(at.x, at.y, std::string(kKeyColours[static_cast<std::size_t>(k - 1)]), cursor_ == notes_);
    auto& tweens = services_.engine.tweens;
    // One note takes 500 + 750 + 100 = 1350 ms, longer than the 1000 ms hop, so a hop has ended
    // before the next one starts. The key lights halfway through the hop, at the moment the pony
    // begins to shine.
    tweens.wait(*this, kHalfJump, [this, &key, k, &tweens] {
        key.glow();
        services_.sound_controls.play_effect(fmt::format("note{}", k));
        tweens.wait(*this, kNoteHold, [this, &key, &tweens] {
            key.dimm();
            ++cursor_;
            tweens.wait(*this, kNoteGap, [this] { playNote(); });
        });
    });
}

void Game::ponnyMove(float x, float y, const std::string& colour, bool last)
{
    auto& tweens = services_.engine.tweens;
    const float scale = profile_.stageScale;
    pony_->to_front();
    pony_->dimm();
    // The sideways movement runs on its own tween beside the vertical sequence. Both last
    // kJumpTime, so they finish together.
    tweens.to(*pony_, {.x = x}, {.time = kJumpTime, .ease = Ease::out_expo});
    tweens.sequence(*pony_)
        .to({.y = y - kHopHeight, .y_scale = scale}, kHalfJump, Ease::out_expo)
        .then([this, colour] { pony_->shine(colour); })
        .to({.y = y, .y_scale = scale}, kHalfJump, Ease::out_expo)
        .then([this, last] {
            if (!last) return;
            pony_->dimm();
            // The pony is home 2000 ms after its last hop began: 1000 for the hop, 500 of rest and
            // 500 for the way back. listen comes at 1350 + 750 = 2100 ms, so normal() runs before
            // medidate(). Shortening kAfterTune or lengthening kBackHome could swap the two.
            services_.engine.tweens.sequence(*pony_)
                .wait(kBackHome)
                .to({.x = start_x_, .y = start_y_}, kBackHome)
                .then([this] { pony_->normal(); });
        });
}

// The child's turn: the pony sits to listen, and a little reminder sounds if no key is touched.
void Game::listen()
{
    input_.clear();
    held_.reset();
    input_open_ = true;
    phase_ = MusicPhase::listening;
    pony_->medidate();
    // The first press cancels this by its tag. key_touched_ is reset only with a new level, so a
    // tune repeated after a wrong key brings no reminder.
    services_.engine.tweens.wait(
        *this, kIdleReminder,
        [this] {
            if (!key_touched_)
                services_.sound_controls.play_effect(
                    fmt::format("fart{}", services_.engine.random.between(1, 3)));
        },
        kIdleTag);
}

// A press sounds its key and holds the touch, so that its release comes back to the same key and is judged
// once. A release that follows no press here, or that comes while no key is taken, does nothing.
bool Game::key_touched(int index, const TouchEvent& event)
{
    Key& key = keyboard_->key(index);
    switch (event.phase) {
    case Phase::began:
        // Only one key can be down at a time; a second finger is refused until the first key is
        // released or cancelled.
        if (!input_open_ || held_) return false;
        services_.engine.tweens.cancel_tag(kIdleTag);
        key_touched_ = true;
        key.glow();
        services_.sound_controls.play_effect(fmt::format("note{}", index));
        input_.push_back(index);
        held_ = index;
        services_.engine.touch.set_focus(key);
        return true;
    case Phase::moved:
        return held_ == index;
    case Phase::ended:
        // An empty held_ differs from every index, so this also turns away a release when no key
        // is down.
        if (held_ != index) return false;
        held_.reset();
        key.dimm();
        if (input_open_) judge(index);
        return true;
    case Phase::cancelled:
        // A press that never ended is taken back.
        if (held_ != index) return false;
        held_.reset();
        key.dimm();
        // judge takes the number of presses as the place in the tune, so a press left in here
        // would shift every later comparison by one.
        if (!input_.empty()) input_.pop_back();
        return true;
    }
    return false;
}

void Game::judge(int index)
{
    const std::size_t at = input_.size();
    // Earlier presses were judged on their own release, so only the newest is compared: in the
    // tune 4, 7, 2 the second press is checked against 7. The test for 0 comes first because at -
    // 1 would wrap around.
    if (at == 0 || at > static_cast<std::size_t>(notes_) || key_order_[at - 1] != index) {
        ++wrong_;
        input_open_ = false;
        phase_ = MusicPhase::wrong;
        // Both waits are started together, so the sad pony comes 500 ms before playSong, which
        // adds its own second before the first note.
        wait(kSadAfter, [this] { pony_->no(); });
        wait(kRetryAfter, [this] { playSong(); });
        return;
    }
    if (static_cast<int>(input_.size()) == notes_) {
        // Must be set before the wait ends, as it is what makes playSong move on instead of
        // repeating the tune.
        level_complete_ = true;
        input_open_ = false;
        phase_ = MusicPhase::cheer;
        wait(kCheerAfter, [this] { playSong(); });
    }
}

void Game::level_complete()
{
    // Uses the level just finished, so it has to come before the increment: level 1 fills 0.2 of
    // the bar and level 5 all of it.
    progress_->setPC(static_cast<float>(level_) / kLevelCount);
    ++level_;
    services_.sound_controls.play_effect(fmt::format("happy{}", services_.engine.random.between(1, 3)));
    pony_->win();
    if (level_ <= kLevelCount) {
        wait(kCheerTime, [this] {
            pony_->stand();
            setLevelData();
            // Cleared before playSong, which would otherwise go straight back into level_complete
            // and skip a level.
            level_complete_ = false;
            key_touched_ = false;
            playSong();
        });
        return;
    }
    // level_ is now 6, one past the table, so setLevelData must not be called again.
    phase_ = MusicPhase::won;
    wait(kFinalCheer, [this] { finish(); });
}

void Game::finish()
{
    services_.sound_controls.play_effect("win");
    const int stars = stars_for(wrong_);
    // This last delay is a tween and not an overlay wait, so pause() holds it and clean() drops it
    // together with the end event.
    services_.engine.tweens.wait(*this, kEndAfterWin, [this, stars] {
        ended.emit(GameEndEvent{.name = GameEnd::onGameOver, .stars = stars});
    });
}

void Game::wait(Ms time, std::function<void()> then)
{
    // An empty wait_ tests false and selects the app's overlays. Just one branch runs, so then is
    // moved only once.
    if (wait_)
        wait_(time, std::move(then), false);
    else
        services_.overlays.overlayAndWait(time, std::move(then), false, watch());
}

void Game::pause()
{
    paused_ = true;
    services_.engine.tweens.pause_all();
}

void Game::resume()
{
    paused_ = false;
    services_.engine.tweens.resume_all();
}

void Game::clean()
{
    services_.engine.tweens.cancel_all();
}

}  // namespace zr::music
