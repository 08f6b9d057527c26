#pragma once

#include "platform/core/time.hpp"

#include <array>

namespace zr::bubbles {

// One level's pace: how fast balls and pieces move, how often the cannon fires, how many pieces come and
// how long the waits between them are.
struct Level {
    Ms ballSpeed;     // a ball's base flight time
    Ms enemySpeed;    // one downward step of every piece
    Ms betweenBalls;  // between two shots
    int numEnemies;   // monsters and bonus bubbles together
    Ms enemyTimeMin, enemyTimeMax;
};

inline constexpr int kLevelCount = 5;
inline constexpr std::array<Level, kLevelCount> kLevels{{
    {1000ms, 700ms, 500ms, 20, 500ms, 2000ms},
    {900ms, 600ms, 500ms, 30, 500ms, 2000ms},
    {800ms, 500ms, 500ms, 40, 500ms, 2000ms},
    {800ms, 500ms, 500ms, 50, 500ms, 2000ms},
    {800ms, 500ms, 500ms, 60, 500ms, 2000ms},
}};

// Which spawns are bonus bubbles (1) rather than monsters (0); a pattern is read round and round.
inline constexpr int kPatternLength = 21;
using SpawnPattern = std::array<int, kPatternLength>;
inline constexpr std::array<SpawnPattern, 3> kEnemiesOrder{{
    {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0},
    {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0},
}};

inline constexpr const char* kLevelKey = "bubblesLevel";
// How often the board looks for lost lives, a finished level and what the storm reaches.
inline constexpr Ms kCheckEvery = 500ms;

}  // namespace zr::bubbles
