/*
 * Decides how the sides of every piece are cut and names the pictures that match. cut_grid yields
 * the signs, piece_name turns one cell's signs into a file name, and BoardGeometry::of works out
 * the measures for the same grid.
 */
#include "Classes/Jigsaw/Cut.hpp"

namespace zr::jigsaw {

std::vector<Edges> cut_grid(int columns, int rows, Random& random)
{
    std::vector<Edges> cells;
    cells.reserve(static_cast<std::size_t>(columns * rows));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // Four draws per cell, even for sides overwritten below, so each cell takes the same
            // share of the sequence.
            Edges e;
            // Drawn in this order so that a given seed always cuts the same board.
            e.top = random.sign();
            e.left = random.sign();
            e.bottom = random.sign();
            e.right = random.sign();
            if (c > 0) e.left = -cells.back().right;
            // With 4 columns, row 1 and column 2 negate the bottom of index 2, directly above.
            if (r > 0) e.top = -cells[static_cast<std::size_t>((r - 1) * columns + c)].bottom;
            if (c == 0) e.left = 0;
            if (r == 0) e.top = 0;
            if (c == columns - 1) e.right = 0;
            if (r == rows - 1) e.bottom = 0;
            cells.push_back(e);
        }
    }
    return cells;
}

std::string piece_name(const Edges& e)
{
    // Top 0, right 1, bottom -1 and left 0 give puzzle_0_1_-1_0.png.
    return "puzzle_" + std::to_string(e.top) + "_" + std::to_string(e.right) + "_" +
           std::to_string(e.bottom) + "_" + std::to_string(e.left) + ".png";
}

namespace {
std::string grid_folder(const GridSize& size)
{
    return std::to_string(size.x) + "x" + std::to_string(size.y) + "/";
}
}  // namespace

std::string mask_path(const GridSize& size, const Edges& e)
{
    return "Assets/jigsaw/pieces/" + grid_folder(size) + piece_name(e);
}

std::string edge_path(const GridSize& size, const Edges& e)
{
    return "Assets/jigsaw/effect/" + grid_folder(size) + piece_name(e);
}

BoardGeometry BoardGeometry::of(const GridSize& size)
{
    const float cw = kPictureWidth / static_cast<float>(size.x),
                ch = kPictureHeight / static_cast<float>(size.y);
    // For a 4 x 3 grid with a node of 20: cells of 130 x 130, allowance 26, pieces of 156 x 156.
    const float t = size.node * kScale;
    return {.columns = size.x,
            .rows = size.y,
            .cell_width = cw,
            .cell_height = ch,
            .allowance = t,
            .piece_width = cw + t,
            .piece_height = ch + t,
            .tray_scale = size.lscalex};
}

}  // namespace zr::jigsaw
