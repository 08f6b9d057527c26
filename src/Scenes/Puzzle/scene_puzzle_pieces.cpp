/*
 * Plays one puzzle and the celebration that follows it. Completion marks the puzzle solved, locks
 * the back key and shows the solution; a reward animation follows, and its finished signal starts
 * the timed cheer, balloons, spoken name and finish. The finish step unlocks the key and offers
 * the next puzzle. The puzzle and its place in the list are remembered for the whole run, so
 * entering without parameters shows the last one again. The balloons live on the stage and are
 * removed when the scene leaves.
 */
#include "Scenes/Puzzle/scene_puzzle_pieces.hpp"

#include "Classes/AnimalAnimation.hpp"
#include "Classes/Background.hpp"
#include "Classes/Button.hpp"
#include "Classes/Fx/balloon_shower.hpp"
#include "Classes/Puzzle/Puzzle.hpp"
#include "Classes/Puzzle/piece_table.hpp"
#include "Classes/cheer.hpp"
#include "Scenes/Puzzle/main_menu.hpp"
#include "platform/display/picture.hpp"
#include "platform/input/touch.hpp"

namespace zr {
namespace {

// What the scene showed last in this run, for an entry without parameters.
struct LastShown {
    std::string puzzle = "05";
    int position = 1;
};
// A function-local static is created on first use and outlasts each scene object, which is what
// carries the choice from one visit to the next.
LastShown& last_shown()
{
    static LastShown last;
    return last;
}

constexpr float kHintWidth = 95, kHintHeight = 46;
constexpr int kBalloonCount = 20;
constexpr Ms kBalloonTick = 10ms;

}  // namespace

PuzzlePlay::PuzzlePlay(Services& services) : ActivityScene(services) {}
// Defined here, where BalloonShower is a complete type, as destroying the shower through its smart
// pointer requires.
PuzzlePlay::~PuzzlePlay() = default;

void PuzzlePlay::create(const std::any& params)
{
    const SceneParams* p = scene_params(params);
    if (p && p->selected_object) {
        last_shown().puzzle = *p->selected_object;
        // A puzzle given without its place counts as the first of the list, which then decides the
        // menu page and the next puzzle.
        last_shown().position = p->selected_object_index.value_or(1);
    }
    puzzle_ = last_shown().puzzle;
    position_ = last_shown().position;
    // The balloons move only by the velocities their shower gives them.
    services_.engine.physics.start();
    services_.engine.physics.set_gravity(0, 0);
    view().add<Background>(services_, Background::Kind::plain);
    // Only the exact setting "hard" gives the hard form; an unset or unknown value falls back to
    // easy.
    const BoardForm form = services_.settings.dificulty == "hard" ? BoardForm::hard : BoardForm::easy;
    board_ = &view().add<Puzzle>(services_, puzzle_, form);
    // Taken at once, so that leaving() can tell whether the board still exists before it calls
    // into it.
    board_alive_ = board_->watch();
    board_->onPuzzleComplete.connect(*board_, [this] { completed(); });

    SheetButton& back = constructFromSheet(
        services_, {.off = "button-back", .on = "button-back", .parent = &view(), .sc = 1.0f});
    back.name = "back";
    back.set_position(10, services_.layout.H - back.height() - 5);
    back.set_touch([this](const TouchEvent& e) {
        if (e.phase == Phase::ended)
            services_.director.animateRightTo(kPuzzleMenu, SceneParams{.bobject_index = position_});
        return true;
    });
    services_.bars.set_immersive();
}

void PuzzlePlay::go_back()
{
    services_.director.animateBottomTo(kPuzzleMenu, SceneParams{.bobject_index = position_});
}

void PuzzlePlay::leaving()
{
    if (board_ && board_alive_.alive()) board_->clean();
    // The balloons sit on the stage, outside the view: they and their bodies go with the scene.
    if (balloons_ && balloons_alive_.alive()) balloons_->remove();
    balloons_ = nullptr;
}

// First link of the chain completed(), reward(), celebrate(), finish(). The key locked here is
// unlocked only in finish(), so each link has to start the next or the key stays locked.
void PuzzlePlay::completed()
{
    phase_ = PlayPhase::celebrating;
    mark_solved(services_.preference, puzzle_);  // at once: leaving mid-celebration keeps the mark
    services_.backbutton.lock();
    board_->showSolution();
    overlay_and_wait(kRewardDelay, [this] { reward(); });
}

void PuzzlePlay::reward()
{
    AnimalAnimation& animal =
        AnimalAnimation::construct(SkeletonServices::of(services_), view(), Celebration::puzzle);
    // Connected before the animation starts, so its finished signal cannot be missed.
    animal.onAnimationSeqFinished.connect(animal, [this] { celebrate(); });
    animal.startPuzzleAnimation();
}

// The four waits start together, and each delay counts from the end of the animal's animation.
// Changing one does not move the others.
void PuzzlePlay::celebrate()
{
    overlay_and_wait(kCheer, [this] { cheer(); });
    overlay_and_wait(kBalloons, [this] { balloons(); });
    overlay_and_wait(kName, [this] { board_->say_my_name(); });
    overlay_and_wait(kFinish, [this] { finish(); });
}

void PuzzlePlay::cheer()
{
    play_cheer(services_);
}

void PuzzlePlay::balloons()
{
    // The shower is a member because the timer's ticks use it after this method has returned. It
    // is made once and reused.
    if (!shower_) {
        shower_ = std::make_unique<fx::BalloonShower>(services_, fx::kBalloonPictureShower,
                                                      services_.engine.physics);
        shower_->setColor(fx::kRandomTint);
    }
    // A group that has been removed leaves a stale pointer, so the watch is asked as well before
    // the group is used again.
    if (!balloons_ || !balloons_alive_.alive()) {
        balloons_ = &services_.engine.stage.add<Group>();
        balloons_alive_ = balloons_->watch();
    }
    Group& group = *balloons_;
    // Emits 20 times at 10 ms intervals, so the release takes about 200 ms.
    services_.engine.timers.after(
        group, kBalloonTick,
        [this, &group](const TimerTick&) { shower_->emit(group, 0.0f, services_.layout.H); }, kBalloonCount);
}

void PuzzlePlay::finish()
{
    phase_ = PlayPhase::finished;
    // From now on a tap on the finished picture says its name again.
    board_->on_touch([this](const TouchEvent& e) {
        if (e.phase == Phase::ended) board_->say_my_name();
        return true;
    });
    show_next();
    show_hint();
    // Last, so that the key works again only once the next button is in place.
    services_.backbutton.unlock();
}

void PuzzlePlay::show_next()
{
    SheetButton& next = constructFromSheet(
        services_, {.off = "button-next", .on = "button-next", .parent = &view(), .sc = 1.0f});
    next.name = "next";
    const Layout& l = services_.layout;
    const float w = next.width();
    const float x = l.W - w - 20, y = (l.H - w) / 2;
    next.set_scale(0.5f);
    // At half scale the button is moved in by a quarter of its size, which keeps its centre where
    // the full-size one will be. With w = 80 it is drawn 40 wide from x + 20, centred on x + 40.
    next.set_position(x + w / 4, y + next.height() / 4);
    next.set_alpha(0);
    auto& tweens = services_.engine.tweens;
    tweens.to(next, {.alpha = 1.0f}, {.time = 500ms});
    tweens.to(next, {.x = x, .y = y, .x_scale = 1.0f, .y_scale = 1.0f},
              {.time = 1000ms, .ease = Ease::out_back});
    services_.sound_controls.play_effect("bubble-pop");
    next.set_touch([this](const TouchEvent& e) {
        if (e.phase == Phase::ended) go_next();
        return true;
    });
    next_ = &next;
}

void PuzzlePlay::show_hint()
{
    const Layout& l = services_.layout;
    auto& hint = view().add<Picture>(services_.pictures.picture("Assets/Interface/pointing-tip.png"),
                                     kHintWidth, kHintHeight);
    hint.set_anchor(0.5f, 0.5f);
    hint.set_position((l.W - kHintWidth) * 0.35f, l.H / 2 - 56 + 23);
    hint.set_alpha(0);
    auto& tweens = services_.engine.tweens;
    tweens.to(hint, {.alpha = 1.0f}, {.time = 500ms});
    for (int i = 0; i < 6; ++i) {
        const float dx = i % 2 == 0 ? 10.0f : -10.0f;
        // Each move is relative to where the hint stands, alternating between +10 and -10 on both
        // axes. The even number of moves brings it back to its start. Move i begins at 500 * (i +
        // 1) ms, just as the one before ends, so the six run from 500 to 3500.
        tweens.to(hint, {.x = dx, .y = dx}, {.time = 500ms, .delay = 500ms * (i + 1), .delta = true});
    }
    // The hint rests for a second after its last move, then fades from 4500 to 5000 ms.
    tweens.to(hint, {.alpha = 0.0f}, {.time = 500ms, .delay = 4500ms});
}

void PuzzlePlay::go_next()
{
    const std::vector<std::string> list = puzzle_list(services_.preference);
    int next = position_ + 1;
    // Wraps to the start of the list: with 30 puzzles, place 30 gives 31 and becomes 1, read from
    // element 0. Place 5 gives 6, read from element 5.
    if (next > static_cast<int>(list.size())) next = 1;
    // The helper scene is handed kPuzzlePlay as the scene to go on to, along with the new puzzle
    // and its place, which create() then remembers.
    services_.director.animateFadeTo("Scenes.transition-helper",
                                     SceneParams{.next_scene = kPuzzlePlay,
                                                 .selected_object = list[static_cast<std::size_t>(next - 1)],
                                                 .selected_object_index = next});
}

}  // namespace zr
