#pragma once

#include "kit/shapes.hpp"

#include <array>
#include <vector>

// The puzzle pictures and the facts every table of them follows.
namespace zr::puzzle {

inline constexpr int kPuzzleCount = 30;
// The board's design space.
inline constexpr int kDesignWidth = 2048, kDesignHeight = 1536;

// One puzzle: its thumbnail's size and how many pieces it is cut into.
struct PuzzleShape {
    int thumb_w, thumb_h;
    int pieces;
};

// In id order, "01" first.
inline constexpr std::array<PuzzleShape, kPuzzleCount> kShapes{{
    {113, 99, 7},  {111, 88, 7}, {100, 105, 7}, {113, 87, 6},  {104, 105, 6}, {107, 96, 6},
    {78, 110, 6},  {116, 78, 7}, {77, 108, 6},  {103, 105, 6}, {114, 97, 6},  {87, 106, 7},
    {99, 105, 6},  {109, 91, 7}, {113, 100, 6}, {101, 104, 6}, {102, 105, 7}, {84, 103, 7},
    {96, 92, 7},   {94, 104, 7}, {95, 106, 6},  {109, 109, 7}, {105, 102, 6}, {91, 106, 6},
    {106, 105, 7}, {125, 76, 5}, {115, 97, 6},  {63, 109, 6},  {111, 80, 7},  {110, 93, 6},
}};

// The whole picture of puzzle `number` (1 to 30) on a width x height canvas of design units.
kit::Drawing picture(int number, double width, double height);
// The same picture on a backdrop that fills its frame to soft corners, for the thumbnails.
kit::Drawing thumbnail(int number, double width, double height);
// The same picture in the parts its animation moves: the backdrop first, then what stands on it (the sun
// and the pony apart for puzzle 19).
std::vector<kit::Drawing> moving_parts(int number, double width, double height);

}  // namespace zr::puzzle
