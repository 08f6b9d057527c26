#pragma once

#include <string>
#include <vector>

// How a puzzle picture is cut. Each piece owns a rectangle of the picture; its outline is that rectangle
// with every edge that lies over a neighbour dented by a smooth curve, and where outlines overlap the piece
// listed first keeps the picture. So neighbours share one curved line exactly, and together the pieces
// cover the whole figure.
namespace zr::puzzle {

struct PlannedPiece {
    std::string name;     // "1" to "N"
    int sx, sy;           // where it waits, in design units
    int x, y, w, h;       // where it belongs, in design units
    std::string outline;  // its outline in picture units (origin at the picture's corner)
};

struct CuttingPlan {
    int x, y, w, h;  // the finished picture in design units
    std::vector<PlannedPiece> pieces;
};

// The plan of puzzle `number` (1 to 30). Puzzle 1 keeps its given table; the others are cut in two bands
// along their longer side, with the waiting places laid out round the picture.
CuttingPlan cutting_plan(int number);

// Waiting places for pieces of these sizes: inside the design space, clear of the back button's corner,
// far from their targets and clear of each other where the space allows.
void place_waiting(CuttingPlan& plan);

}  // namespace zr::puzzle
