// The jigsaw's piece shapes: for every grid and every combination of straight, tab and socket sides, a mask
// (the piece's shape in white) and an edge picture (its outline and relief). Both come from one outline, and
// a tab of one piece is drawn along exactly the curve of its neighbour's socket, so the pieces interlock.
#include "bake/recipe.hpp"
#include "kit/shapes.hpp"

#include <array>
#include <cmath>
#include <fmt/format.h>
#include <string>
#include <vector>

namespace zr::jigsaw_art {
namespace {

using namespace kit;

constexpr double kPictureWidth = 520, kPictureHeight = 390;  // the board's picture area
constexpr double kTabReach = .47;                            // of the tab allowance: how far a tab stands out
constexpr double kHeadRadius = .29, kNeckHalf = .17;         // of the tab allowance

struct Grid {
    int columns, rows;
    double allowance;  // the room for tabs added to a cell, half on each side
};
// The four grids of the size settings, and the three by two that only the earlier size list offers.
constexpr std::array kGrids{Grid{3, 3, 39}, Grid{4, 3, 39}, Grid{4, 4, 32.5}, Grid{5, 4, 32.5},
                            Grid{3, 2, 45.5}};

struct Sides {
    int top, right, bottom, left;
};

std::string piece_name(const Sides& s)
{
    return fmt::format("puzzle_{}_{}_{}_{}.png", s.top, s.right, s.bottom, s.left);
}

// One side from `from` to `to`, walked clockwise round the piece; `sign` 1 puts a tab outward, -1 a socket.
std::string side(Point from, Point to, int sign, double allowance)
{
    if (sign == 0) return fmt::format("L{:.2f},{:.2f}", to.x, to.y);
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    const Point d{(to.x - from.x) / length, (to.y - from.y) / length};
    const Point out{d.y * sign, -d.x * sign};
    const double reach = kTabReach * allowance, radius = kHeadRadius * allowance,
                 neck = kNeckHalf * allowance;
    const double centre = reach - radius;
    const double join = centre - std::sqrt(radius * radius - neck * neck);
    auto at = [&](double along, double up) {
        return Point{from.x + d.x * along + out.x * up, from.y + d.y * along + out.y * up};
    };
    const double mid = length / 2;
    const Point a = at(mid - neck, 0), b = at(mid - neck, join), c = at(mid + neck, join),
                e = at(mid + neck, 0);
    return fmt::format(
        "L{:.2f},{:.2f}L{:.2f},{:.2f}A{:.2f},{:.2f} 0 1 {} {:.2f},{:.2f}L{:.2f},{:.2f}L{:.2f},{:.2f}", a.x,
        a.y, b.x, b.y, radius, radius, sign > 0 ? 1 : 0, c.x, c.y, e.x, e.y, to.x, to.y);
}

std::string outline(const Grid& g, const Sides& s)
{
    const double cw = kPictureWidth / g.columns, ch = kPictureHeight / g.rows, half = g.allowance / 2;
    const Point tl{half, half}, tr{half + cw, half}, br{half + cw, half + ch}, bl{half, half + ch};
    return fmt::format("M{:.2f},{:.2f}", tl.x, tl.y) + side(tl, tr, s.top, g.allowance) +
           side(tr, br, s.right, g.allowance) + side(br, bl, s.bottom, g.allowance) +
           side(bl, tl, s.left, g.allowance) + "Z";
}

Drawing relief(const std::string& shape)
{
    // A soft light rim inside, a darker line on the cut: the piece reads as a thick card.
    return place(clip(shape, stroke(shape, Colour{0xFFFFFF}, 7)), {.opacity = .45}) +
           place(stroke(shape, Colour{0x5A3A2A}, 1.8), {.opacity = .8});
}

void add_grid(bake::Registry& registry, const Grid& g)
{
    const double cw = kPictureWidth / g.columns, ch = kPictureHeight / g.rows;
    const int width = static_cast<int>(std::ceil(cw + g.allowance));
    const int height = static_cast<int>(std::ceil(ch + g.allowance));
    const std::string folder = fmt::format("{}x{}/", g.columns, g.rows);
    auto signs = [](bool border) { return border ? std::vector<int>{0} : std::vector<int>{-1, 1}; };
    // Every combination a cell of this grid can have: border sides straight, inner sides either way. Rows
    // and columns are first (0), inner (1) or last (2).
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            for (int top : signs(row == 0))
                for (int bottom : signs(row == 2))
                    for (int left : signs(column == 0))
                        for (int right : signs(column == 2)) {
                            const Sides s{top, right, bottom, left};
                            const std::string shape = outline(g, s), name = piece_name(s);
                            registry.add(bake::PictureRecipe{
                                .path = "Assets/jigsaw/pieces/" + folder + name,
                                .width = width,
                                .height = height,
                                .svg = [=] { return document(width, height, fill(shape, Colour{0xFFFFFF})); },
                                // Soft shapes, so their base size is enough: a board loads them four
                                // times faster.
                                .hd_twin = false});
                            registry.add(bake::PictureRecipe{
                                .path = "Assets/jigsaw/effect/" + folder + name,
                                .width = width,
                                .height = height,
                                .svg = [=] { return document(width, height, relief(shape)); },
                                .hd_twin = false});
                        }
}

void add_piece_shapes(bake::Registry& registry)
{
    for (const Grid& g : kGrids) add_grid(registry, g);
}

const bake::Recipes piece_shapes(add_piece_shapes);

}  // namespace
}  // namespace zr::jigsaw_art
