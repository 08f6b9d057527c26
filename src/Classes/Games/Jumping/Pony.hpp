#pragma once

#include "Classes/services.hpp"
#include "platform/core/signal.hpp"
#include "platform/display/sprite.hpp"

namespace zr::jumping {

inline constexpr const char* kJumpingTag = "jumping";

// Four little hops on the spot, tilting one way and then the other: the dance of both unicorns at the end.
void hop_dance(Services& services, Node& dancer, float rest_y, Ms delay = {});

// The child's unicorn: a sprite that hops one step low or two steps high, and says when it is at the top of
// its jump, where the landing is judged. During a rescue it holds a bunch of balloons.
class Pony : public Group {
public:
    Pony(Services& services, Ms jump_time);

    void jumpShort();
    void jumpLong();
    bool canJump() const { return ready_; }
    void stopJump() { ready_ = false; }
    void happy();
    void addBaloons();
    void releaseBaloons();

    Sprite& sprite() const { return *sprite_; }
    Picture* balloons() const { return balloons_; }

    // Where the group stood at its last landing on a platform.
    float lastX = 0, lastY = 0;

    Signal<> onLanded;

private:
    void jump(const char* sequence, const char* sound, float height, Ms half);

    Services& services_;
    Ms jump_time_;
    Sprite* sprite_ = nullptr;
    Picture* balloons_ = nullptr;
    bool ready_ = true;
};

}  // namespace zr::jumping
