#pragma once

#include "platform/core/time.hpp"

// The run-up game's tuning: paces of the road and the falling things, by the screen's shape.
namespace zr::runup {

inline constexpr const char* kSheet = "Assets/Images/Games/RunUp/pony-run.png";
inline constexpr const char* kSmokeSheet = "Assets/Images/Games/RunUp/smoke-explosion/smoke-explosion.png";
inline constexpr const char* kMeadow = "Assets/Images/Games/RunUp/meadow.jpg";

struct Config {
    struct Road {
        Ms travelTime, travelTime2, travelTime3, travelStarTime, travelStarTime2;
    } road;
    struct EnemyManager {
        float startPositions, startScale;
        Ms enemySpeed, enemyStarSpeed;
    } enemyManager;
    struct Enemy {
        float maxMoveSide, addMoveSide;
        Ms moveSideTime;
    } enemy;
    int totalSegments;

    // `tablet` below 1.5, `between` up to 2, `mobile` above.
    static const Config& of(double aspect_ratio);
    static const char* profile(double aspect_ratio);
};

}  // namespace zr::runup
