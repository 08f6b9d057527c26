/*
 * Runs one level of the memory game from layout to the jump to the next level. The board's
 * finished signal starts a chain of timed overlays: the cheer after 2 seconds, balloons 1 second
 * later, and the next button with the back key 7 seconds after the cheer. The back key is locked
 * at the start of that chain and unlocked near its end. The balloons hang on the stage rather than
 * in the scene's view, so the scene removes them itself when it leaves.
 */
#include "Scenes/Memory/memory.hpp"

#include "Classes/Background.hpp"
#include "Classes/Button.hpp"
#include "Classes/Fx/balloon_shower.hpp"
#include "Classes/Memory/Memory.hpp"
#include "Classes/cheer.hpp"

#include <algorithm>
#include <memory>

namespace zr {
namespace {

constexpr Ms kCheerDelay = 2000ms;    // the last pair's burst and sound first
// Measured from the last pair, the button comes at 2000 + 7000 = 9000 ms and the balloons at 2000
// + 1000 = 3000 ms.
constexpr Ms kNextDelay = 7000ms;     // counted from the cheer: the back key and the button
constexpr Ms kBalloonDelay = 1000ms;  // counted from the cheer
constexpr float kBoardHeightShare = 0.7f;
constexpr float kBoardWidthShare = 0.9f;

// One emission per tick, so the whole shower is released within about 20 * 10 = 200 ms.
constexpr int kBalloonTicks = 20;
constexpr Ms kBalloonPeriod = 10ms;

constexpr float kNextStartScale = 0.5f;
constexpr Ms kNextFade = 500ms;
constexpr Ms kNextGrow = 1000ms;

}  // namespace

int MemoryScene::level_for(std::optional<int> asked)
{
    return std::clamp(asked.value_or(1), 1, static_cast<int>(kMemoryLevels.size()));
}

void MemoryScene::create(const std::any& params)
{
    view().add<Background>(services_, Background::Kind::plain);
    const SceneParams* given = scene_params(params);
    level_ = level_for(given ? given->level : std::nullopt);
    // level_ counts from 1 and has been clamped to the table, so level_ - 1 is a valid row.
    const MemoryLevel& row = kMemoryLevels[static_cast<std::size_t>(level_ - 1)];
    board_ = &view().add<Memory>(
        services_,
        MemoryRules{.columns = row.columns, .rows = row.rows, .shuffle = row.shuffle, .target = row.target});
    board_->onGameFinished.connect(*board_, [this] { celebrate(); });
    // Needs the board to exist already, because it measures the board's width and height.
    lay_out_board();
    add_back_button();
    services_.bars.set_immersive();
}

void MemoryScene::lay_out_board()
{
    const float W = services_.layout.W, H = services_.layout.H;
    const float width = board_->width(), height = board_->height();
    // Scales the board to 70% of the screen's height: on a 480 high screen a 600 high board gets
    // 480 * 0.7 / 600 = 0.56. A board without height keeps scale 1, which avoids dividing by zero.
    float scale = height > 0 ? H * kBoardHeightShare / height : 1;
    if (width * scale > W * kBoardWidthShare) scale = 1;
    board_->set_scale(scale);
    // The margins are taken from the scaled size, since the position is that of the board's
    // top-left corner.
    board_->set_position((W - width * scale) / 2, (H - height * scale) / 2);
}

void MemoryScene::add_back_button()
{
    SheetButton& back = constructFromSheet(
        services_,
        {.off = "button-back", .on = "button-back", .parent = &view(), .sc = 1, .anchor = Vec2{0, 0}});
    back.set_position(10, 10);
    back.set_touch([this](const TouchEvent& e) {
        if (e.phase == Phase::ended) services_.director.animateTopTo(services_.director.home);
        return true;
    });
}

void MemoryScene::go_back()
{
    services_.director.animateBottomTo(services_.director.home);
}

// Whole-screen blockers are laid from the screen's top-left corner, whatever the stage's default anchor.
void MemoryScene::block_for(Ms time, std::function<void()> then)
{
    TimedOverlay& overlay = overlay_and_wait(time, std::move(then));
    if (overlay.gr) overlay.gr->set_anchor(0, 0);
}

// Runs when the board reports the win. The lock set here is released by the first long wait in
// cheer(), so that wait has to stay for the key to work again.
void MemoryScene::celebrate()
{
    services_.backbutton.lock();
    block_for(kCheerDelay, [this] { cheer(); });
}

// The three waits run side by side from this moment, not one after another.
void MemoryScene::cheer()
{
    play_cheer(services_);
    block_for(kNextDelay, [this] { services_.backbutton.unlock(); });
    block_for(kNextDelay, [this] { show_next_button(); });
    block_for(kBalloonDelay, [this] { release_balloons(); });
}

// The balloons sit above everything, blockers included, so that they can be popped while the rest waits.
void MemoryScene::release_balloons()
{
    Physics& physics = services_.engine.physics;
    physics.start();
    // No pull in either direction, so the balloons are not dragged off the course their shower
    // gives them.
    physics.set_gravity(0, 0);
    // Shared because the timer's callback outlives this call: the copy it holds keeps the shower
    // in existence between ticks.
    auto shower = std::make_shared<fx::BalloonShower>(services_, fx::kBalloonPictureShower, physics);
    shower->setColor(fx::kRandomTint);
    Group& group = services_.engine.stage.add<Group>();
    balloon_group_ = &group;
    // The watch tells leaving() whether the group still exists, which the bare pointer cannot.
    balloons_ = group.watch();
    const float height = services_.layout.H;
    services_.engine.timers.after(
        group, kBalloonPeriod,
        [shower, &group, height](const TimerTick&) { shower->emit(group, 0.0f, height); }, kBalloonTicks);
}

void MemoryScene::show_next_button()
{
    const float W = services_.layout.W, H = services_.layout.H;
    SheetButton& next = constructFromSheet(
        services_,
        {.off = "button-next", .on = "button-next", .parent = &view(), .sc = 1, .anchor = Vec2{0, 0}});
    next_ = &next;
    const float width = next.width(), height = next.height();
    const Vec2 place{W - 70, (H - 30) / 2};
    next.set_scale(kNextStartScale);
    next.set_alpha(0);
    // The button is placed by its top-left corner and starts at half size, so it is shifted by a
    // quarter of its size to share its centre with the final place. A width of 80 gives 80 * 0.5 /
    // 2 = 20. The tween then moves and scales together, and the button seems to grow on the spot.
    next.set_position(place.x + width * (1 - kNextStartScale) / 2,
                      place.y + height * (1 - kNextStartScale) / 2);
    Tweens& tweens = services_.engine.tweens;
    tweens.to(next, {.alpha = 1.0f}, {.time = kNextFade});
    tweens.to(next, {.x = place.x, .y = place.y, .x_scale = 1.0f, .y_scale = 1.0f},
              {.time = kNextGrow, .ease = Ease::out_back, .on_start = [this] {
                   services_.sound_controls.play_effect("bubble-pop");
               }});
    next.set_touch([this, &next](const TouchEvent& e) {
        if (e.phase != Phase::ended) return true;
        next.clean();
        services_.director.animateFadeTo("Scenes.transition-helper",
                                         SceneParams{.next_scene = kMemoryScene, .level = level_ + 1});
        return true;
    });
}

// The group is removed only if the celebration got as far as making it and it is still alive.
void MemoryScene::leaving()
{
    if (balloons_.alive()) balloon_group_->remove();
    balloon_group_ = nullptr;
}

}  // namespace zr
