#pragma once

#include "common/settings.hpp"
#include "platform/core/random.hpp"

#include <string>
#include <vector>

namespace zr::jigsaw {

// The four sides of one cell: 0 straight (the picture's border), 1 and -1 the two ways a side is cut. Two
// neighbours always carry opposite signs on the side they share.
struct Edges {
    int top = 0, right = 0, bottom = 0, left = 0;
    bool operator==(const Edges&) const = default;
};

// Cuts a grid, row by row from the top and each row from the left.
std::vector<Edges> cut_grid(int columns, int rows, Random& random);

// "puzzle_<top>_<right>_<bottom>_<left>.png", the name shared by a piece's mask and edge pictures.
std::string piece_name(const Edges& e);
std::string mask_path(const GridSize& size, const Edges& e);
std::string edge_path(const GridSize& size, const Edges& e);

// The board's measures for one grid size, in content units.
struct BoardGeometry {
    static constexpr float kScale = 1.3f;
    static constexpr float kPictureWidth = 400 * kScale, kPictureHeight = 300 * kScale;  // 520 x 390
    static constexpr float kMargin = 7.5f;
    static constexpr float kPanelWidth = kPictureWidth + 2 * kMargin;    // 535
    static constexpr float kPanelHeight = kPictureHeight + 2 * kMargin;  // 405

    int columns, rows;
    float cell_width, cell_height;
    float allowance;  // room for tabs, half of it beyond each side of a cell
    float piece_width, piece_height;
    float tray_scale;

    static BoardGeometry of(const GridSize& size);
};

}  // namespace zr::jigsaw
