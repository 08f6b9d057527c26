#pragma once

#include "platform/core/time.hpp"

#include <array>

namespace zr::dragon {

// One row slot: where a row of pillars stands and how far away it looks.
struct Slot {
    float y, scale, alpha;
};

inline constexpr Ms kJumpAnimationTime = 300ms;  // one row advance

struct BackgroundStar {
    float x, y, scale, rotation;
};

// The game's tuning, worked out for one screen of W x H.
struct Config {
    Config(float W, float H);

    float W, H;
    Ms jumpAnimationTime = kJumpAnimationTime;
    std::array<BackgroundStar, 8> stars;
    std::array<Slot, 6> pillars;  // nearest first
    Slot backPosition;            // where the nearest row goes as it leaves
    float ponyRestY;              // the pony's feet on the nearest row
    float dangerY;                // a fireball below this burns the pony in its column
    float targetY;                // a fireball that reaches this has missed
    float fireStartY;             // fireballs start at the farthest row
    Ms lastHopGap = 1000ms;
};

inline constexpr int kCourseLength = 60;  // rows; the hop that reaches the last one wins
inline constexpr int kApproachFrom = 55;  // from this hop on no rows come and the dragon draws near
inline constexpr int kHearts = 3;

}  // namespace zr::dragon
