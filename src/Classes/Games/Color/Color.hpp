#pragma once

#include "Classes/Common/MiniGame.hpp"
#include "Classes/services.hpp"

namespace zr::common {
class Stars;
class Timer;
}  // namespace zr::common

namespace zr::color {

class Grid;

enum class ColorPhase {
    playing,  // a grid is in play
    between,  // a grid is done and the next one comes in half a second
    closing,  // the last grid is done and the celebration runs
    ended,    // the end has been reported
};

// Twenty grids of ponies against a 70-second clock: a touch flips a pony to its other colour, and a grid is
// done when all its ponies match. The grids grow along eleven steps. All twenty in time earn three stars;
// otherwise the share reached when the clock runs out gives one to three.
class Color : public MiniGame {
public:
    // The waits between grids and at the end are timed overlays: from `wait` when given, else the app's own.
    explicit Color(Services& services, OverlayWait wait = {});

    // Holds the clock and the game's own animations; the ponies still answer touches.
    void pause() override;
    void resume() override;
    bool isPaused() const override { return paused_; }
    // Stops the clock and the game's animations for good.
    void stop();
    // The scene's exit stops the game.
    void clean() override { stop(); }

    static int stars_for(int grid_in_play);

    ColorPhase phase() const { return phase_; }
    int grid_number() const { return grid_number_; }
    int step() const { return step_; }
    Grid& grid() const { return *grid_; }
    common::Timer& clock() const { return *clock_; }
    common::Stars& strip() const { return *strip_; }

private:
    void next_grid();
    void grid_completed();
    void close();
    void celebrate();
    void time_up();
    void finish(int stars);
    void first_play_hint();
    TimedOverlay& overlay(Ms time, std::function<void()> then);

    Services& services_;
    OverlayWait wait_;
    ColorPhase phase_ = ColorPhase::playing;
    bool paused_ = false;
    int grid_number_ = 1;
    int step_ = 1;
    Grid* grid_ = nullptr;
    common::Timer* clock_ = nullptr;
    common::Stars* strip_ = nullptr;
};

}  // namespace zr::color
