/*
 * Runs a timed round of grids up to the reported stars. A grid's completion signal starts a timed
 * overlay, whose callback removes that grid and brings in the next; the last grid goes through the
 * closing celebration instead. The clock runs alongside and can end the round itself unless
 * closing has begun. Both routes meet in finish, and phase_ decides which of them still counts, so
 * any new path must respect its transitions.
 */
#include "Classes/Games/Color/Color.hpp"

#include "Classes/Common/Stars.hpp"
#include "Classes/Games/Color/Grid.hpp"
#include "Classes/Games/cartoon_fx.hpp"
#include "Classes/Util/Overlay.hpp"
#include "platform/engine.hpp"

#include <fmt/format.h>

#include <map>

namespace zr::color {
namespace {

constexpr const char* kEndTag = "endTag";
constexpr const char* kHintKey = "seftecolor";
constexpr const char* kStepKey = "step";

constexpr float kClockScale = 1.25f, kClockInset = 10;
constexpr float kStripTop = 20;
constexpr Ms kBetweenGrids = 500ms;
constexpr Ms kLastHideDelay = 500ms;
constexpr Ms kApplauseAt = 750ms;
// The last grid has shrunk away after at most 1400 ms (500 of delay, up to 400 of stagger, 500 of
// shrinking), well before this wait removes it. The celebration's own overlay runs a second
// longer.
constexpr Ms kEndAfter = 3500ms;
constexpr Ms kCelebrationBlock = 4500ms;

// The names yes1 to yes3 are put together at run time in grid_completed, so these keys and the
// range drawn there must change together.
const std::map<std::string, std::string>& color_sounds()
{
    static const std::map<std::string, std::string> sounds{
        {"star", "Assets/Images/Games/Color/Sounds/star.mp3"},
        {"splash", "Assets/Images/Games/Color/Sounds/splatter.mp3"},
        {"yes1", "Assets/Images/Games/Color/Sounds/yes1.mp3"},
        {"yes2", "Assets/Images/Games/Color/Sounds/yes2.mp3"},
        {"yes3", "Assets/Images/Games/Color/Sounds/yes3.mp3"},
    };
    return sounds;
}

}  // namespace

Color::Color(Services& services, OverlayWait wait) : services_(services), wait_(std::move(wait))
{
    name = "color-game";
    services.sound_controls.prepare_effect(color_sounds());
    // The hint is shown on grid_, so the first grid has to exist before it.
    next_grid();
    first_play_hint();

    clock_ = &add<common::Timer>(services, kClockSeconds);
    clock_->set_scale(kClockScale);
    clock_->set_position(services.layout.W - clock_->width() * kClockScale - kClockInset, kClockInset);
    strip_ = &add<common::Stars>(services, std::to_string(kGridGoal));
    strip_->set_position(services.layout.cX() - strip_->width() / 2, kStripTop);
    clock_->onTimerComplete.connect(*this, [this] { time_up(); });
    clock_->initialize();
}

int Color::stars_for(int grid_in_play)
{
    const double share = static_cast<double>(grid_in_play) / kGridGoal;
    // With twenty grids, 6 in play gives 0.30 and one star, 7 gives 0.35 and two, 13 gives 0.65
    // and still two, 14 gives 0.70 and three.
    if (share <= 0.33) return 1;
    if (share <= 0.66) return 2;
    return 3;
}

// Draws one of the step's two shapes and brings its grid in over everything drawn so far.
void Color::next_grid()
{
    auto& random = services_.engine.random;
    const Step& step = kSteps[static_cast<std::size_t>(step_ - 1)];
    const GridShape shape = random.between(0, 1) ? step.second : step.first;
    auto& grid = add<Grid>(services_, shape, step_);
    grid_ = &grid;
    // Grid::flipped switched touches off for all ponies when the previous grid was done; without
    // this the new ones would not flip.
    Animal::enableClicks();
    // The first two cells get different colours, so no grid starts out complete. This relies on
    // each shape having at least two cells; the others keep their starting colour.
    std::vector<CellColour> pair{CellColour::r, CellColour::b};
    services_.utils.tableShuffle(pair);
    grid.cells()[0]->setColor(pair[0]);
    grid.cells()[1]->setColor(pair[1]);
    grid.onGridCompleted.connect(grid, [this] { grid_completed(); });
    grid.show();
    services_.sound_controls.play_effect("star");
}

void Color::grid_completed()
{
    // The strip is updated before grid_number_ moves on: after the first grid it reads 19 and the
    // share is 0.05.
    ++step_;
    strip_->updateText(std::to_string(kGridGoal - grid_number_));
    strip_->showStar(static_cast<float>(grid_number_) / kGridGoal);
    // Grids 1 to 11 walk through the steps in order. After that a draw of 9 still leads on to 10
    // and 11 before the next draw.
    if (step_ > kLastStep) step_ = services_.engine.random.between(kRestartFrom, kLastStep);
    services_.sound_controls.play_effect(fmt::format("yes{}", services_.engine.random.between(1, 3)));
    services_.preference.set(kStepKey, Value(step_));
    if (grid_number_ == kGridGoal) {
        close();
        return;
    }
    ++grid_number_;
    // If the clock has already run out, the phase stays ended here and in the callback, though the
    // next grid still comes in. The number has moved on by now, so running out during the wait
    // counts the coming grid.
    if (phase_ == ColorPhase::playing) phase_ = ColorPhase::between;
    Grid* done = grid_;
    overlay(kBetweenGrids, [this, done] {
        done->remove();
        if (phase_ == ColorPhase::between) phase_ = ColorPhase::playing;
        next_grid();
    });
}

// The last grid shrinks away under the celebration, and the game reports its three stars.
void Color::close()
{
    step_ = 1;
    services_.preference.set(kStepKey, Value(step_));
    // From here time_up does nothing, so a clock that runs out during the celebration cannot
    // report first. A round that has already ended stays ended.
    if (phase_ != ColorPhase::ended) phase_ = ColorPhase::closing;
    grid_->hide(kLastHideDelay);
    celebrate();
    services_.engine.tweens.wait(
        *this, kApplauseAt, [this] { services_.sound_controls.play_effect("aplauz"); }, kEndTag);
    Grid* done = grid_;
    overlay(kEndAfter, [this, done] {
        done->remove();
        clock_->clean();
        finish(3);
    });
}

void Color::celebrate()
{
    games::closing_bursts(services_, *this, {.lead = 1ms, .tag = kEndTag});
    overlay(kCelebrationBlock, {});
}

// The clock ran out: the grid in play counts. Once the last grid is done the closing wait ends the game.
void Color::time_up()
{
    if (phase_ == ColorPhase::closing) return;
    finish(stars_for(grid_number_));
}

// The end is reported once: a flip that completes the last grid after the clock ran out reports nothing.
void Color::finish(int stars)
{
    // The phase is set before the signal goes out, so a listener that leads back here cannot cause
    // a second report.
    if (phase_ == ColorPhase::ended) return;
    phase_ = ColorPhase::ended;
    ended.emit(GameEndEvent{.name = GameEnd::onGameEnd, .stars = stars});
}

// The first two games ever show a hand pressing on a pony.
void Color::first_play_hint()
{
    // Nothing stored means the first game, which writes "1"; the second finds "1" and writes
    // "false"; later games stop at the check.
    const std::optional<std::string> seen = services_.preference.get(kHintKey).as_text();
    if (seen == "false") return;
    grid_->showSefte();
    services_.preference.set(kHintKey, Value(seen ? "false" : "1"));
}

TimedOverlay& Color::overlay(Ms time, std::function<void()> then)
{
    return wait_ ? wait_(time, std::move(then), false)
                 : services_.overlays.overlayAndWait(time, std::move(then), false, watch());
}

void Color::pause()
{
    if (paused_) return;
    paused_ = true;
    clock_->pause();
    for (const char* tag : {kEndTag, kGridTag, kHandTag}) services_.engine.tweens.pause_tag(tag);
}

void Color::resume()
{
    if (!paused_) return;
    paused_ = false;
    clock_->resume();
    for (const char* tag : {kEndTag, kGridTag, kHandTag}) services_.engine.tweens.resume_tag(tag);
}

void Color::stop()
{
    clock_->clean();
    for (const char* tag : {kEndTag, kGridTag, kHandTag}) services_.engine.tweens.cancel_tag(tag);
}

}  // namespace zr::color
