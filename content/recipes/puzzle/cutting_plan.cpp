/*
 * Turns a puzzle number into overlapping rectangles, their dented outlines and the places where
 * the pieces wait. Puzzle 1 goes straight from its table to outlined(); for the others bands()
 * proposes cells and fits() checks them, with gentler settings on each new try, before outlined()
 * fills the plan. Cells are in picture units with the origin at the picture's corner, while the
 * plan's positions are in design units, so outlined() adds that corner. place_waiting() comes last
 * because it reads the sizes and targets that outlined() writes.
 */
#include "cutting_plan.hpp"

#include "pictures.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <numbers>

namespace zr::puzzle {
namespace {

struct Box {
    int x0, y0, x1, y1;
    bool contains(double x, double y) const { return x > x0 && x < x1 && y > y0 && y < y1; }
};

int overlap(const Box& a, const Box& b)
{
    const int w = std::min(a.x1, b.x1) - std::max(a.x0, b.x0);
    const int h = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
    // Both sides are tested before multiplying, since two negative sides would give a positive
    // area. Boxes that only touch give 0.
    return w > 0 && h > 0 ? w * h : 0;
}

// Puzzle 1's table: target corner, size and waiting corner of each piece.
struct GivenPiece {
    int x, y, w, h, sx, sy;
};
constexpr std::array<GivenPiece, 7> kFirst{{{929, 294, 430, 467, 29, 856},
                                            {978, 658, 381, 319, 712, 89},
                                            {577, 693, 301, 358, 1652, 1074},
                                            {761, 762, 306, 315, 1538, 229},
                                            {478, 1019, 451, 228, 1551, 685},
                                            {895, 962, 339, 281, 342, 272},
                                            {1149, 891, 425, 348, 65, 468}}};

constexpr int kSteps = 40;           // points along each curved edge
constexpr double kFirstDent = 20;    // puzzle 1's pieces overlap little
constexpr double kLargestDent = 46;  // how deep a curve may dent a piece
constexpr int kMaxPieceWidth = 627, kMaxPieceHeight = 583;
constexpr int kBackButtonCorner = 300;  // design units kept clear at the bottom left
constexpr int kHiddenBelow = 100;       // the board sits this much lower than the screen's top
constexpr int kFarFromTarget = 420;

// The outline of a rectangle whose edges over other rectangles are dented inward by `dent`.
std::string dented(const Box& r, const std::vector<Box>& others, double dent)
{
    struct Edge {
        double ax, ay, bx, by, nx, ny;  // from a to b, inward normal n
    };
    const std::array<Edge, 4> edges{{{double(r.x0), double(r.y0), double(r.x1), double(r.y0), 0, 1},
                                     {double(r.x1), double(r.y0), double(r.x1), double(r.y1), -1, 0},
                                     {double(r.x1), double(r.y1), double(r.x0), double(r.y1), 0, -1},
                                     {double(r.x0), double(r.y1), double(r.x0), double(r.y0), 1, 0}}};
    std::string path;
    for (const Edge& e : edges) {
        const double length = std::hypot(e.bx - e.ax, e.by - e.ay);
        // An edge is dented only if, at all three sample points, both the edge and the spot `dent`
        // inside it lie over some other cell. Different cells may serve different points, so an
        // edge along two neighbours still counts. Border points are not contained, so an edge
        // flush with the cells beside it stays straight.
        bool inner = true;
        for (double t : {.25, .5, .75}) {
            const double px = e.ax + (e.bx - e.ax) * t + e.nx * dent,
                         py = e.ay + (e.by - e.ay) * t + e.ny * dent;
            inner = inner && std::any_of(others.begin(), others.end(), [&](const Box& o) {
                        return o.contains(px, py) && o.contains(px - e.nx * dent, py - e.ny * dent);
                    });
        }
        const int waves = length > 440 ? 2 : 1;
        // The end point is left to the next edge, and Z closes the last one, so no corner is
        // written twice.
        for (int i = 0; i < kSteps; ++i) {
            const double t = double(i) / kSteps;
            // The depth is 0 at both corners, so edges meet without a step. With dent 46 and one
            // wave it is 23 at t = .25 and 46 at t = .5; two waves peak at .25 and .75 and touch
            // the edge halfway.
            const double d = inner ? dent * (.5 - .5 * std::cos(2 * std::numbers::pi * waves * t)) : 0;
            path += fmt::format("{}{:.2f},{:.2f}", path.empty() ? "M" : "L",
                                e.ax + (e.bx - e.ax) * t + e.nx * d, e.ay + (e.by - e.ay) * t + e.ny * d);
        }
    }
    return path + "Z";
}

// Even coordinates give even sizes, which the recipes halve to get whole pixels. bands() rounds
// outward, near sides down and far sides up, so rounding never eats into an overlap.
int even_down(double v)
{
    return static_cast<int>(std::floor(v / 2)) * 2;
}
int even_up(double v)
{
    return static_cast<int>(std::ceil(v / 2)) * 2;
}

// Two bands along the longer side, split into cells; cells overlap by twice the dent so that a dent of one
// piece always lies over its neighbour.
std::vector<Box> bands(int number, int w, int h, int count, double dent, double evenness)
{
    const bool tall = h > w;
    const int along = tall ? h : w, across = tall ? w : h;
    // An odd piece goes to the first band: 7 pieces make 4 and 3.
    const int first = count / 2 + count % 2, second = count / 2;
    const double half = dent + 6;
    // A little unevenness per puzzle, so that no two are cut alike.
    const double lean = ((number * 37) % 11 - 5) / 100.0 * evenness;
    const double split = across * (.5 + lean);
    std::vector<Box> cells;
    for (int band = 0; band < 2; ++band) {
        const int n = band == 0 ? first : second;
        const double a0 = band == 0 ? 0 : split - half, a1 = band == 0 ? split + half : across;
        // Asked only for inner boundaries, 1 to n - 1. Successive ones shift opposite ways, and
        // the second band mirrors the first. For puzzle 2, 1072 long with 4 cells, boundary 1 is
        // 268 - 8.04 = 259.96; adding half of 52 ends the first cell at 311.96, rounded up to 312.
        const auto boundary = [&](int i) {
            return along * double(i) / n + (i % 2 ? -1 : 1) * (band ? -1 : 1) * lean * along / n;
        };
        for (int i = 0; i < n; ++i) {
            const double c0 = i == 0 ? 0 : boundary(i) - half;
            const double c1 = i == n - 1 ? along : boundary(i + 1) + half;
            const int lo_a = std::max(0, even_down(a0)), hi_a = std::min(across, even_up(a1));
            const int lo_c = std::max(0, even_down(c0)), hi_c = std::min(along, even_up(c1));
            cells.push_back(tall ? Box{lo_a, lo_c, hi_a, hi_c} : Box{lo_c, lo_a, hi_c, hi_a});
        }
    }
    return cells;
}

bool fits(const std::vector<Box>& cells)
{
    return std::all_of(cells.begin(), cells.end(), [](const Box& b) {
        return b.x1 - b.x0 <= kMaxPieceWidth && b.y1 - b.y0 <= kMaxPieceHeight;
    });
}

// The plan must already hold a piece for each cell, in the same order. Names and waiting places
// pass through untouched.
CuttingPlan outlined(CuttingPlan plan, const std::vector<Box>& cells, double dent)
{
    for (std::size_t i = 0; i < cells.size(); ++i) {
        std::vector<Box> others;
        for (std::size_t j = 0; j < cells.size(); ++j)
            if (j != i) others.push_back(cells[j]);
        PlannedPiece& piece = plan.pieces[i];
        piece.outline = dented(cells[i], others, dent);
        piece.x = plan.x + cells[i].x0;
        piece.y = plan.y + cells[i].y0;
        piece.w = cells[i].x1 - cells[i].x0;
        piece.h = cells[i].y1 - cells[i].y0;
    }
    return plan;
}

}  // namespace

void place_waiting(CuttingPlan& plan)
{
    const Box solution{plan.x, plan.y, plan.x + plan.w, plan.y + plan.h};
    const Box button{0, kDesignHeight - kBackButtonCorner, kBackButtonCorner, kDesignHeight};
    std::vector<std::size_t> order(plan.pieces.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Big pieces choose first, while there is most room, because a placed piece is not moved
    // again. Equal areas keep their list order.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return plan.pieces[a].w * plan.pieces[a].h > plan.pieces[b].w * plan.pieces[b].h;
    });
    std::vector<Box> placed;
    for (std::size_t index : order) {
        PlannedPiece& p = plan.pieces[index];
        long best = std::numeric_limits<long>::max();
        for (int y = 0; y + p.h <= kDesignHeight - kHiddenBelow; y += 8) {
            for (int x = 0; x + p.w <= kDesignWidth; x += 8) {
                // Being far along one axis is enough; a spot is skipped only when it is near on
                // both.
                if (std::abs(x - p.x) <= kFarFromTarget && std::abs(y - p.y) <= kFarFromTarget) continue;
                const Box here{x, y, x + p.w, y + p.h};
                // Weights per square unit: covering the picture costs 1, crowding within 12 units
                // of a placed piece 20, and covering the button 1000. So a piece would sooner lie
                // over the picture than on another piece.
                long cost = overlap(here, solution) + 1000L * overlap(here, button);
                for (const Box& other : placed)
                    cost +=
                        20L * overlap(here, Box{other.x0 - 12, other.y0 - 12, other.x1 + 12, other.y1 + 12});
                // Strictly less, so among equal costs the topmost and then leftmost spot wins.
                if (cost < best) best = cost, p.sx = x, p.sy = y;
            }
        }
        placed.push_back({p.sx, p.sy, p.sx + p.w, p.sy + p.h});
    }
}

CuttingPlan cutting_plan(int number)
{
    if (number == 1) {
        CuttingPlan plan{478, 294, 1091, 947, {}};
        std::vector<Box> cells;
        for (std::size_t i = 0; i < kFirst.size(); ++i) {
            const GivenPiece& g = kFirst[i];
            plan.pieces.push_back({std::to_string(i + 1), g.sx, g.sy, g.x, g.y, g.w, g.h, {}});
            cells.push_back({g.x - plan.x, g.y - plan.y, g.x - plan.x + g.w, g.y - plan.y + g.h});
        }
        // Returns before place_waiting(), which would overwrite the table's waiting corners.
        return outlined(plan, cells, kFirstDent);
    }
    const PuzzleShape& shape = kShapes[number - 1];
    // The limits are even too, so clamping keeps the size even. A thumbnail 125 wide gives
    // 1206.25, rounded up to 1208 and then held at 1206.
    const int w = std::clamp(even_up(shape.thumb_w * 9.65), 586, 1206);
    const int h = std::clamp(even_up(shape.thumb_h * 9.6), 722, 1058);
    CuttingPlan plan{(kDesignWidth - w) / 2, (kDesignHeight - h) / 2, w, h, {}};
    for (int i = 0; i < shape.pieces; ++i)
        plan.pieces.push_back({std::to_string(i + 1), 0, 0, 0, 0, 0, 0, {}});
    // Shallower curves, then evener bands, until every piece is within the largest size.
    double dent = kLargestDent, evenness = 1;
    std::vector<Box> cells = bands(number, w, h, shape.pieces, dent, evenness);
    // The dent falls from 46 by fours to 6; then the evenness drops a quarter and the dent starts
    // again at 46. Evenness 0 with dent 6 is the last try, so the loop ends.
    while (!fits(cells) && (dent > 8 || evenness > 0)) {
        if (dent > 8)
            dent -= 4;
        else
            evenness = std::max(0.0, evenness - .25), dent = kLargestDent;
        cells = bands(number, w, h, shape.pieces, dent, evenness);
    }
    plan = outlined(plan, cells, dent);
    place_waiting(plan);
    return plan;
}

}  // namespace zr::puzzle
