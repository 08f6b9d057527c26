#pragma once

#include "Classes/services.hpp"
#include "platform/display/picture.hpp"

namespace zr::runup {

inline constexpr const char* kRunTag = "playerRun";
inline constexpr float kLaneSpacing = 175;

enum class Lane { left = -1, centre = 0, right = 1 };

// The pony seen from behind, with its tail, speed streak, shield and shadow; it changes lanes, jumps,
// runs and hops for joy.
class Player : public Group {
public:
    explicit Player(Services& services);

    void stand();
    void front();
    void run();
    void moveLeft();
    void moveRight();
    void jump();
    void turbo();
    void hit();
    void celebrate();
    void running();
    void clean();

    Lane lane() const { return lane_; }
    bool jumping() const { return jumping_; }
    bool moving() const { return moving_; }
    Picture* body() const { return body_; }
    Picture* tail() const { return tail_; }
    Picture* speed() const { return speed_; }
    Picture* shield() const { return shield_; }
    Picture* shadow() const { return shadow_; }
    int hops() const { return hops_; }

private:
    void pose(const char* frame, bool tail);
    void addShadow();
    void move_to(Lane lane);
    void hop();

    Services& services_;
    Lane lane_ = Lane::centre;
    bool jumping_ = false, moving_ = false;
    int hops_ = 3;
    int run_epoch_ = 0;  // a running loop of an earlier pose stops at its next beat
    Picture* body_ = nullptr;
    Picture* second_ = nullptr;
    Picture* tail_ = nullptr;
    Picture* speed_ = nullptr;
    Picture* shield_ = nullptr;
    Picture* shadow_ = nullptr;
};

}  // namespace zr::runup
