/*
 * Runs the feeding game from the opening hint to the final score. The constructor lays out the
 * scene, fills the table, starts a clock that renews itself each second and shows which button to
 * press. Each press is compared with the table's current food; a right one moves the row on and
 * raises the count that drives both the bar and the stars. When the clock runs out, time_up fixes
 * the score, shuts off the presses and lets a timed overlay announce the end.
 */
#include "Classes/Games/Feeding/Feeding.hpp"

#include "Classes/Games/Feeding/Buttons.hpp"
#include "Classes/Games/Feeding/FeedingSheet.hpp"
#include "Classes/Games/Feeding/Table.hpp"
#include "Classes/Games/Feeding/Timer.hpp"
#include "Classes/Games/Feeding/Unicorn.hpp"
#include "Classes/Games/cartoon_fx.hpp"
#include "Classes/Util/Overlay.hpp"
#include "platform/engine.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace zr::feeding {
namespace {

// Shared by tick, pause and resume: pausing by this tag holds the pending second and leaves tweens
// without the tag alone.
constexpr const char* kTickTag = "eatTimer";
constexpr Ms kTick = 1000ms;
constexpr Ms kEndWait = 4500ms;
constexpr float kScale = 1.25f;

const std::map<std::string, std::string>& feeding_sounds()
{
    static const std::map<std::string, std::string> sounds{
        {"no", "Assets/Ziroza/Games/Feeding/Sounds/no.mp3"},
        {"bite1", "Assets/Ziroza/Games/Feeding/Sounds/bite1.mp3"},
        {"bite2", "Assets/Ziroza/Games/Feeding/Sounds/bite2.mp3"},
        {"bite3", "Assets/Ziroza/Games/Feeding/Sounds/bite3.mp3"},
        {"bite4", "Assets/Ziroza/Games/Feeding/Sounds/bite4.mp3"},
        {"food-come", "Assets/Ziroza/Games/Feeding/Sounds/food-come.mp3"},
        {"yummy", "Assets/Ziroza/Games/Feeding/Sounds/yummy.mp3"},
        {"hearts", "Assets/Ziroza/Games/Feeding/Sounds/hearts.mp3"},
    };
    return sounds;
}

}  // namespace

Feeding::Feeding(Services& services, OverlayWait wait) : services_(services), wait_(std::move(wait))
{
    name = "feeding-game";
    services.sound_controls.prepare_effect(feeding_sounds());
    start_ = wall_clock();
    place_pieces();
    // The table must have its plates before hint, which reads the current food from the first of
    // them.
    table_->addFood();
    tick();
    hint();
}

Ms Feeding::wall_clock() const
{
    return services_.engine.now();
}

// The limits must be passed, not just reached: 30 gives one star, 31 two, 45 still two and 46
// three. No right answers at all still gives one.
int Feeding::score_for(int right_answers)
{
    if (right_answers > kFullBar) return 3;
    if (right_answers > kTwoStars) return 2;
    return 1;
}

void Feeding::place_pieces()
{
    const float W = services_.layout.W, H = services_.layout.H;
    table_ = &add<Table>(services_);
    const float table_w = table_->picture().width() * kScale, table_h = table_->picture().height() * kScale;
    // The table's origin is its bottom centre, so 0.3 of its scaled height hangs below the screen
    // edge.
    table_->set_position(W / 2, H + 0.3f * table_h);

    unicorn_ = &add<Unicorn>(services_);
    unicorn_->set_scale(kScale);
    unicorn_->set_position(table_->x() - table_w / 2 + 90, table_->y() - 270);
    unicorn_->to_back();
    chef_ = &add<Chef>(services_);
    chef_->set_scale(kScale);
    chef_->set_position(table_->x() + table_w / 2 - 160, table_->y() - 280);
    // Sent back after the unicorn, so the chef stands behind her as well as behind the table.
    chef_->to_back();

    bar_ = &add<ProgressIndicator>(services_);
    bar_->set_scale(kScale);
    bar_->set_position(W / 4, 30);
    bar_->setIcon("progress-chef");
    bar_->setPC(0);
    // The marks fall at 30/45, about 0.67, at 20/45, about 0.44, and at the end. Without the float
    // casts the first two would divide as integers to 0.
    for (const float mark : {float(kTwoStars) / kFullBar, float(kFirstMark) / kFullBar, 1.0f})
        bar_->setAdditionalMarker("progress-star", mark);

    clock_ = &add<PieClock>(services_);
    clock_->set_position(W - clock_->width() / 2, clock_->height() / 2 - 10);

    buttons_ = &add<Buttons>(services_);
    buttons_->set_position((W - buttons_->width()) / 2, H - buttons_->height() - 10);
    presses_ = &add<Group>();
    buttons_->onButtonSelection.connect(*presses_, [this](const ButtonSelection& s) { press(s); });
}

// The one-second clock; paused time does not count, since resume moves the start on by the pause.
void Feeding::tick()
{
    services_.engine.tweens.wait(
        *this, kTick,
        [this] {
            // Time is read from the clock and not counted in ticks, so late ticks do not add up.
            // Rounding takes 1016 ms as 1 and 1600 ms as 2.
            const Ms gone = wall_clock() - start_;
            const auto elapsed =
                static_cast<int>(std::floor(static_cast<double>(gone.count()) / 1000.0 + 0.5));
            // Second 60 still draws the clock, at 0; the first tick past it ends the game.
            // Returning without a new tick() stops the chain, so time_up runs once.
            if (elapsed > kPlaySeconds) {
                time_up();
                return;
            }
            clock_->setTimeProgress(1 - static_cast<float>(elapsed) / kPlaySeconds);
            tick();
        },
        kTickTag);
}

void Feeding::press(const ButtonSelection& selection)
{
    services_.sound_controls.play_effect_single("button");
    if (selection.value == "b" + table_->getCurrentFoodName()) {
        // Drops the first plate from the list at once, so the next press is judged against the
        // following food even while the row stands still.
        table_->eatFirst();
        unicorn_->eat();
        unicorn_->eyesSmile();
        chef_->cheer();
        // Tested before the count goes up, so love() plays on the 21st, 31st and 46th right
        // answers; the last two are the ones that earn another star.
        if (right_answers_ == kFullBar || right_answers_ == kTwoStars || right_answers_ == kFirstMark)
            unicorn_->love();
        ++right_answers_;
        // Capped because right answers can go on past 45, and 46/45 would overrun the bar.
        bar_->setPC(std::min(1.0f, static_cast<float>(right_answers_) / kFullBar));
        return;
    }
    services_.sound_controls.play_effect_single("no");
    unicorn_->no();
    selection.target->no();
}

void Feeding::time_up()
{
    phase_ = FeedingPhase::time_up;
    games::closing_bursts(services_, *this);
    const int score = score_for(right_answers_);
    // Holds the score by value, as it runs after time_up has returned.
    auto finish = [this, score] { ended.emit(GameEndEvent{.name = GameEnd::onGameEnd, .stars = score}); };
    TimedOverlay& wait = wait_ ? wait_(kEndWait, finish, true)
                               : services_.overlays.overlayAndWait(kEndWait, finish, true, watch());
    end_wait_ = &wait;
    end_wait_alive_ = wait.watch();
    services_.sound_controls.play_effect("aplause");
    // Ends the connection made in place_pieces, so the buttons stay in view but no longer change
    // the count.
    presses_->remove();
}

void Feeding::hint()
{
    const std::string food = table_->getCurrentFoodName();
    const Vec2 at = buttons_->getCoordinatesOf(food);
    auto& finger = add<Picture>(services_.pictures.picture(kPointingTip), 95.0f, 46.0f);
    finger.name = "hint-finger";
    finger.set_anchor(0.85f, 0.5f);
    finger.set_position(at.x, at.y);
    finger.set_alpha(0);
    // Fade in, point at the button four times while it pulses, fade out: one move every half second.
    auto& tweens = services_.engine.tweens;
    constexpr Ms kStep = 500ms;
    // The food is copied because this runs half a second later, when a quick press may have
    // changed the current plate.
    tweens.to(finger, {.alpha = 1.0f}, {.time = kStep, .on_complete = [this, food] { buttons_->pop(food); }});
    for (int i = 1; i <= 4; ++i) {
        const float push = i % 2 ? 10.0f : 0.0f;
        tweens.to(finger, {.x = at.x + push, .y = at.y + push}, {.time = kStep, .delay = kStep * i});
    }
    // Starts at 2500 ms, just as the four 500 ms pulses begun at 500 ms come to their end.
    tweens.to(finger, {.alpha = 0.0f}, {.time = kStep, .delay = kStep * 5});
}

void Feeding::pause()
{
    // A second pause would otherwise move paused_at_ forward and lose the time already spent
    // paused.
    if (paused_) return;
    paused_ = true;
    paused_at_ = wall_clock();
    services_.engine.tweens.pause_tag(kTickTag);
}

void Feeding::resume()
{
    if (!paused_) return;
    paused_ = false;
    // Paused at 10 s and resumed at 25 s, a start of 0 becomes 15 s, so the clock goes on from
    // second 10.
    start_ += wall_clock() - paused_at_;
    services_.engine.tweens.resume_tag(kTickTag);
}

void Feeding::clean()
{
    // The overlay may have gone by itself, so the watch is asked before the plain pointer is used.
    if (end_wait_alive_.alive()) end_wait_->clean();
    end_wait_ = nullptr;
}

}  // namespace zr::feeding
