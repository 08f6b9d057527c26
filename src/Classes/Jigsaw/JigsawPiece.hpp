#pragma once

#include "Classes/Jigsaw/Cut.hpp"
#include "platform/display/picture.hpp"
#include "platform/display/snapshot.hpp"

namespace zr::jigsaw {

// One piece: its part of the picture cut to its shape, with its outline drawn on, as one snapshot of the
// piece's size anchored at its top-left corner. It knows its place and the tray slot it came from.
class JigsawPiece : public Snapshot {
public:
    JigsawPiece(const BoardGeometry& g, PictureRef flat, PictureRef mask, PictureRef edge, int column,
                int row);

    float end_x = 0, end_y = 0;  // its top-left corner when solved, in the piece layer
    Picture* proxy = nullptr;    // its outline on its place, in the outline layer
    Picture* hint = nullptr;     // its shape on its place, blinking when help is on
    float markX = 0, markY = 0;  // where it was when the drag began
    bool hasBegan = false;       // a drag on it is under way
    int index = 0;               // its tray slot, from 1
    float oldx = 0, oldy = 0;    // the slot's position in the tray
    Picture* shadow = nullptr;   // its shadow in the tray
    bool placed = false;
    int column, row;  // its cell, from 0
};

}  // namespace zr::jigsaw
