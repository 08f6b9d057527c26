#pragma once

#include <array>

namespace zr::color {

// A grid's shape.
struct GridShape {
    int rows, columns;
};

// The eleven steps of difficulty, each with two shapes, one of which is drawn for every grid.
struct Step {
    GridShape first, second;
};
inline constexpr std::array<Step, 11> kSteps{{
    {{1, 2}, {2, 1}},
    {{1, 3}, {3, 1}},
    {{1, 3}, {2, 2}},
    {{2, 3}, {1, 5}},
    {{2, 3}, {3, 2}},
    {{2, 4}, {2, 4}},
    {{3, 3}, {3, 3}},
    {{2, 5}, {3, 4}},
    {{3, 4}, {2, 4}},
    {{3, 4}, {2, 4}},
    {{3, 5}, {3, 6}},
}};
inline constexpr int kLastStep = static_cast<int>(kSteps.size());
inline constexpr int kOnePonyUpTo = 5;  // steps 1 to 5 always show the first pony
inline constexpr int kRestartFrom = 9;  // past the last step, the step starts again from 9 to 11

inline constexpr int kGridGoal = 20;
inline constexpr int kClockSeconds = 70;

}  // namespace zr::color
