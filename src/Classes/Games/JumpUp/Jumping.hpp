#pragma once

#include "Classes/Common/MiniGame.hpp"
#include "Classes/Games/JumpUp/Clouds.hpp"
#include "Classes/services.hpp"

#include <vector>

namespace zr::common {
class ProgressIndicatorVertical;
}
namespace zr::graphics {
class SheetButton;
}

namespace zr::jumpup {

class Animal;
class Lives;

enum class JumpPhase {
    idle,     // waiting for a press
    jumping,  // on the way to the next cloud
    falling,  // a wrong press: off the cloud, down and back up
    won,      // the celebration runs
    lost,     // the last heart is gone; the end comes a second later
    ended,    // the end has been reported
};

enum class Arrow { left, right };

// The unicorn climbs a tower of coloured clouds, one cloud a press: the left or the right arrow, on the
// side of the next cloud. A wrong press drops her off the screen for a heart and puts her back on the
// cloud she missed. Thirty-four presses reach the top: three stars with no wrong press, two with one or
// two; the third lost heart ends the game with one.
class Jumping : public MiniGame {
public:
    static constexpr int kPresses = 34;

    explicit Jumping(Services& services, OverlayWait wait = {});

    JumpPhase phase() const { return phase_; }
    bool isAnimating() const { return phase_ != JumpPhase::idle; }
    int counter() const { return counter_; }
    int wrong_presses() const { return wrong_; }
    const NextCloud& next_cloud() const { return next_; }
    Vec2 reset_point() const { return reset_; }

    Animal& animal() const { return *animal_; }
    Clouds& tower() const { return *tower_; }
    Lives& lives() const { return *lives_; }
    common::ProgressIndicatorVertical& bar() const { return *bar_; }
    graphics::SheetButton& arrow(Arrow which) const { return which == Arrow::left ? *left_ : *right_; }
    // The arrow that leads to the next cloud.
    Arrow right_arrow() const;

private:
    graphics::SheetButton& make_arrow(const char* frame, Arrow which);
    void press(Arrow which);
    void landed(const std::string& colour);
    void missed(Arrow which, Vec2 landing);
    void after_fall();
    void put_back();
    void face_centre();
    bool at_top() const;
    void win();
    void celebrate();
    void finish(int stars);
    void play_jump();
    TimedOverlay& overlay(Ms time, std::function<void()> then);

    Services& services_;
    OverlayWait wait_;
    // The little puffs, held for the game: a spray throws twenty or more and all are gone before the next,
    // which would otherwise read the seven pictures afresh at every jump.
    std::vector<PictureRef> puffs_;
    JumpPhase phase_ = JumpPhase::idle;
    int counter_ = 1;
    int wrong_ = 0;
    NextCloud next_;
    Vec2 reset_{};
    Animal* animal_ = nullptr;
    Clouds* tower_ = nullptr;
    Lives* lives_ = nullptr;
    common::ProgressIndicatorVertical* bar_ = nullptr;
    graphics::SheetButton* left_ = nullptr;
    graphics::SheetButton* right_ = nullptr;
};

}  // namespace zr::jumpup
