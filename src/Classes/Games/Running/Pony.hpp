#pragma once

#include "Classes/Games/Running/TrackElement.hpp"
#include "Classes/services.hpp"
#include "platform/display/sprite.hpp"

namespace zr::running {

// The racing unicorn: one sprite that gallops by itself, hops from lane to lane, jumps obstacles during a
// turbo, gets dizzy when it runs into one and slows to a stop after the finish line. It owns the race's
// speed, in units per frame, blended anew each frame, and leaves a trail of little stars.
class Pony : public Sprite {
public:
    explicit Pony(Services& services);

    // Once per frame, before the stage moves the pony on by the speed.
    void updateSpeed();
    float getSpeed() const { return speed_; }
    float getX() const { return x(); }
    bool canJump() const { return !isPositioning; }
    // The contact rules for the one track element of the current segment.
    void checkHitCollision(TrackElement& element);
    // A lane move to y (a hop); refused during a dizzy spell and after the finish.
    void positionY(float y);
    void setEndPositionY(float y) { end_y_ = y; }
    // Stands the pony in a lane without a hop, as the race begins.
    void set_lane_y(float y)
    {
        rest_y_ = y;
        set_y(y);
    }

    void run();
    void stand();
    void jump();
    void animatedJump();
    void animateDisy();
    void startTurbo();

    void emitSmallStars();
    void startEmit();
    void endEmit();
    void pausePony();
    void resumePony();
    void clean() { endEmit(); }

    float top_speed() const { return top_; }
    // The y the pony is on its way to or resting at: its lane.
    float lane_y() const { return rest_y_; }

    bool canMove = true;
    bool isJumping = false;
    bool autoJump = false;
    bool hasEnded = false;
    int starIndex = 0;
    bool isPositioning = false;

    Signal<> onHit;
    Signal<> onFinished;

private:
    void on_sprite(const SpriteEvent& event);
    void show(const char* sequence, bool reset_scale);
    void sound(const char* name) { services_.sound_controls.play_effect_single(name); }

    Services& services_;
    SheetRef effects_;
    float speed_ = 1, top_ = 5, last_ = 1;
    float end_y_ = 0, rest_y_ = 0;
    std::uint64_t trail_ = 0;
};

// Tags of the pony's transitions: its trail (held by the game's pause) and its turbo.
inline constexpr const char* kRunningTag = "running";
inline constexpr const char* kTurboTag = "ponyTurbo";

}  // namespace zr::running
