#pragma once

#include "Scenes/activity_scene.hpp"

#include <memory>
#include <string>

namespace zr {

class Puzzle;
namespace fx {
class BalloonShower;
}
class SheetButton;

enum class PlayPhase { playing, celebrating, finished };

// The play scene: one puzzle on the easy or hard board, the celebration when it is solved, and the way to
// the next puzzle. Back returns to the menu on the page of this puzzle.
class PuzzlePlay : public ActivityScene {
public:
    explicit PuzzlePlay(Services& services);
    ~PuzzlePlay() override;
    void create(const std::any& params) override;

    static constexpr Ms kRewardDelay = 2000ms;
    static constexpr Ms kCheer = 400ms, kBalloons = 1400ms, kName = 6000ms, kFinish = 8000ms;

    Puzzle* board() const { return board_; }
    PlayPhase phase() const { return phase_; }
    SheetButton* next_button() const { return next_; }
    const std::string& puzzle() const { return puzzle_; }
    int position() const { return position_; }

protected:
    void go_back() override;
    void leaving() override;

private:
    void completed();
    void reward();
    void celebrate();
    void cheer();
    void balloons();
    void finish();
    void show_next();
    void show_hint();
    void go_next();

    Puzzle* board_ = nullptr;
    Watch board_alive_;
    std::unique_ptr<fx::BalloonShower> shower_;
    Group* balloons_ = nullptr;  // above everything, so that balloons pop while the rest is held
    Watch balloons_alive_;
    SheetButton* next_ = nullptr;
    std::string puzzle_;
    int position_ = 1;
    PlayPhase phase_ = PlayPhase::playing;
};

}  // namespace zr
