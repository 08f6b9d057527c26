#pragma once

#include "bake/pixels.hpp"

#include <span>
#include <string>
#include <vector>

namespace zr::bake {

// One row of a frame table: where the trimmed frame lies in the sheet, and where that rectangle lies in
// the frame's untrimmed box.
struct PackedFrame {
    std::string name;
    PixelRect rect;
    int source_x = 0;
    int source_y = 0;
    int source_w = 0;
    int source_h = 0;
};

struct FrameTable {
    int width = 0;
    int height = 0;
    std::vector<PackedFrame> frames;  // in the stated frame order
};

// A frame drawn at its size and, for a sheet with a twin, at twice its size.
struct DrawnFrame {
    std::string name;
    Image base;
    Image hd;  // empty when the sheet has no twin
    bool trim = true;
};

struct SheetLayout {
    int padding = 2;  // between frames; half of it at the sheet's edge
    int width = 0;    // a stated size, or 0 x 0 to fit the frames
    int height = 0;
};

struct Sheet {
    StraightImage picture;
    FrameTable table;
    StraightImage hd_picture;  // empty when the sheet has no twin
    FrameTable hd_table;
};

struct CellSize {
    int w = 0;
    int h = 0;
};

struct CellPlace {
    int x = 0;
    int y = 0;
};

struct Packing {
    int width = 0;
    int height = 0;
    std::vector<CellPlace> places;  // one for each cell, in the cells' order
};

constexpr int kLargestSheet = 4096;  // the twin is twice as large, and textures stop at 8192

// Places the cells without overlap in a small, near-square area, or within a stated width and height
// (then the packing has that size, or is empty if the cells do not fit). The same cells always give the
// same places.
Packing pack_cells(std::span<const CellSize> cells, int width = 0, int height = 0);

// Trims each frame to its visible pixels (unless it keeps its box), packs them `padding` apart with their
// edges extruded into the gap, and lays out the twin at exactly twice every coordinate. Throws
// std::runtime_error if the frames do not fit the stated size or the sheet would be too large.
Sheet assemble_sheet(std::span<const DrawnFrame> frames, SheetLayout layout);

// The frame table as the app reads it: {"size":[W,H],"frames":[{"name":...,"x":...}, ...]}.
std::string frame_table_json(const FrameTable& table);

}  // namespace zr::bake
