/*
 * Packs drawn frames into one sheet picture and records where each frame went. assemble_sheet
 * trims the frames, adds the padding to get cells, has pack_cells place them and turns the places
 * into a frame table; lay_out then copies pixels by that table alone, so picture and table agree.
 * The twin reuses the same table with its numbers doubled instead of being packed again. An empty
 * list of places is how the packing steps report cells that do not fit.
 */
#include "bake/sheet_packer.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace zr::bake {
namespace {

// The top edge of the cells placed so far, as runs of equal height from left to right.
struct Skyline {
    struct Run {
        int x, y, w;
    };
    // The runs touch one another and together span the whole sheet width.
    std::vector<Run> runs;

    explicit Skyline(int width) : runs{{0, 0, width}} {}

    // The lowest top at which a cell of width w fits with its left edge at run i, or -1.
    int fit(std::size_t i, int w, int width) const
    {
        // Past this check the runs from i onwards are wide enough for the cell.
        if (runs[i].x + w > width) return -1;
        int top = 0, left = w;
        for (std::size_t j = i; left > 0 && j < runs.size(); ++j) {
            // The cell rests on the highest run beneath it; lower room under it is lost once place
            // has covered it.
            top = std::max(top, runs[j].y);
            left -= runs[j].w;
        }
        return top;
    }

    // Here y is the new top edge, that is the cell's place plus its height. On a fresh sheet 10
    // wide, place(0, 4, 6) leaves the runs {0, 4, 6} and {6, 0, 4}.
    void place(int x, int y, int w)
    {
        std::vector<Run> next;
        for (const Run& run : runs) {
            if (run.x < x) next.push_back({run.x, run.y, std::min(run.x + run.w, x) - run.x});
        }
        next.push_back({x, y, w});
        // A run that reaches past the cell's right edge keeps the part beyond it, so a run wider
        // than the cell on both sides leaves one piece in each loop.
        for (const Run& run : runs) {
            const int start = std::max(run.x, x + w), end = run.x + run.w;
            if (end > start) next.push_back({start, run.y, end - start});
        }
        // Neighbours of equal height become one run, so that a later cell is tried from the left
        // end of the whole ledge.
        runs.clear();
        for (const Run& run : next) {
            if (!runs.empty() && runs.back().y == run.y) {
                runs.back().w += run.w;
            } else {
                runs.push_back(run);
            }
        }
    }
};

// Greedy: each cell goes to the lowest spot and, on a tie, the leftmost, since only a strictly
// lower y replaces the best. Height is not limited here; pack_cells checks it when one is stated.
// Places are stored under the cell's own index, not its turn in the order.
Packing pack_at_width(std::span<const CellSize> cells, std::span<const std::size_t> order, int width)
{
    Packing packing{.width = 0, .height = 0, .places = std::vector<CellPlace>(cells.size())};
    Skyline skyline{width};
    for (const std::size_t c : order) {
        const CellSize cell = cells[c];
        int best_y = -1, best_x = 0;
        for (std::size_t i = 0; i < skyline.runs.size(); ++i) {
            const int y = skyline.fit(i, cell.w, width);
            if (y >= 0 && (best_y < 0 || y < best_y)) {
                best_y = y;
                best_x = skyline.runs[i].x;
            }
        }
        if (best_y < 0) return {};  // wider than the sheet
        skyline.place(best_x, best_y + cell.h, cell.w);
        packing.places[c] = {.x = best_x, .y = best_y};
        // This is the width used, which can be less than the width asked for.
        packing.width = std::max(packing.width, best_x + cell.w);
        packing.height = std::max(packing.height, best_y + cell.h);
    }
    return packing;
}

// The rectangle of a frame to keep: its visible pixels, grown so that twice it holds every visible pixel
// of the twin as well (the two drawings round their edges differently).
PixelRect kept_rect(const DrawnFrame& frame)
{
    if (!frame.trim) return {.x = 0, .y = 0, .w = frame.base.width, .h = frame.base.height};
    PixelRect rect = content_bounds(frame.base);
    if (!frame.hd.empty()) {
        const PixelRect hd = content_bounds(frame.hd);
        if (!hd.empty()) {
            // Halving rounds outwards: twin pixels 5 to 10 (x 5, w 6) give left 2 and right 6,
            // which doubled cover pixels 4 to 11.
            const int left = hd.x / 2, top = hd.y / 2;
            const int right = (hd.x + hd.w + 1) / 2, bottom = (hd.y + hd.h + 1) / 2;
            if (rect.empty()) {
                rect = {.x = left, .y = top, .w = right - left, .h = bottom - top};
            } else {
                const int x0 = std::min(rect.x, left), y0 = std::min(rect.y, top);
                const int x1 = std::max(rect.x + rect.w, right), y1 = std::max(rect.y + rect.h, bottom);
                rect = {.x = x0, .y = y0, .w = x1 - x0, .h = y1 - y0};
            }
        }
    }
    if (rect.empty()) rect = {.x = 0, .y = 0, .w = 1, .h = 1};  // a blank frame still needs a pixel
    return rect;
}

// Draws one of the two sheets from its table. Pixels that no frame covers stay zero, and the
// extruded border doubles for the twin, as the table's coordinates do.
StraightImage lay_out(std::span<const DrawnFrame> frames, const FrameTable& table, bool hd, int extrude)
{
    StraightImage sheet{.width = table.width,
                        .height = table.height,
                        .rgba = std::vector<std::uint8_t>(std::size_t(table.width) * table.height * 4)};
    const int scale = hd ? 2 : 1;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const PackedFrame& row = table.frames[i];
        const StraightImage drawn = straighten(hd ? frames[i].hd : frames[i].base);
        const PixelRect from{.x = row.source_x, .y = row.source_y, .w = row.rect.w, .h = row.rect.h};
        blit_extruded(drawn, from, sheet, row.rect.x, row.rect.y, extrude * scale);
    }
    return sheet;
}

}  // namespace

// A size counts as stated when both numbers are positive; otherwise several widths are tried. With
// no cells the given size comes back without places, which is then no failure.
Packing pack_cells(std::span<const CellSize> cells, int width, int height)
{
    if (cells.empty()) return {.width = width, .height = height, .places = {}};
    std::vector<std::size_t> order(cells.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Tall cells go first, then wide ones, so that small cells come last and can use the ledges
    // left over. The stable sort keeps equal cells in the order given, which makes the result
    // repeatable.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return cells[a].h != cells[b].h ? cells[a].h > cells[b].h : cells[a].w > cells[b].w;
    });
    if (width > 0 && height > 0) {
        Packing packing = pack_at_width(cells, order, width);
        if (packing.places.empty() || packing.height > height) return {};
        return {.width = width, .height = height, .places = std::move(packing.places)};
    }
    long area = 0;
    int widest = 0;
    for (const CellSize& cell : cells) {
        area += long(cell.w) * cell.h;
        widest = std::max(widest, cell.w);
    }
    // A few widths from the square root of the area upwards: the smallest sheet wins, among those no more
    // than twice as long as wide if there are any (a long strip reaches the largest texture early).
    const int narrowest = std::max(widest, int(std::ceil(std::sqrt(double(area)))));
    // Pairs compare by their first member and false sorts before true, so a sheet within the 2:1
    // limit beats a longer one whatever their areas.
    const auto cost = [](const Packing& packing) {
        const int longer = std::max(packing.width, packing.height),
                  shorter = std::min(packing.width, packing.height);
        return std::pair{longer > 2 * shorter, long(packing.width) * packing.height};
    };
    Packing best;
    // Tries 13 widths from 1 to 2.5 times the narrowest: 100 gives 100, 112, 125 and so on up to
    // 250. None is below the widest cell, so each try yields places, and on equal cost the
    // earlier, narrower one stays.
    for (int step = 0; step <= 12; ++step) {
        const int candidate = narrowest + narrowest * step / 8;
        Packing packing = pack_at_width(cells, order, candidate);
        if (best.places.empty() || cost(packing) < cost(best)) best = std::move(packing);
    }
    return best;
}

// The first frame decides whether there is a twin, so the frames must all have one or all lack
// one.
Sheet assemble_sheet(std::span<const DrawnFrame> frames, SheetLayout layout)
{
    const bool twin = !frames.empty() && !frames.front().hd.empty();
    // With padding 3 the margin is 1: a frame has 1 pixel of its cell before it and 2 after it, so
    // a border as wide as the margin stays inside the frame's own cell.
    const int padding = layout.padding, margin = padding / 2;
    std::vector<PixelRect> kept;
    std::vector<CellSize> cells;
    for (const DrawnFrame& frame : frames) {
        kept.push_back(kept_rect(frame));
        cells.push_back({.w = kept.back().w + padding, .h = kept.back().h + padding});
    }
    const Packing packing = pack_cells(cells, layout.width, layout.height);
    // With no frames both counts are zero, and the sheet takes the layout's size.
    if (packing.places.size() != frames.size()) {
        throw std::runtime_error(
            fmt::format("the frames do not fit in the stated {}x{} sheet with padding {}", layout.width,
                        layout.height, padding));
    }
    // Checked before lay_out allocates any pixels.
    if (packing.width > kLargestSheet || packing.height > kLargestSheet) {
        throw std::runtime_error(fmt::format("the sheet would be {}x{}, larger than {}x{}; split it",
                                             packing.width, packing.height, kLargestSheet, kLargestSheet));
    }
    Sheet sheet;
    sheet.table = {.width = packing.width, .height = packing.height, .frames = {}};
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const PixelRect in_sheet{.x = packing.places[i].x + margin,
                                 .y = packing.places[i].y + margin,
                                 .w = kept[i].w,
                                 .h = kept[i].h};
        sheet.table.frames.push_back({.name = frames[i].name,
                                      .rect = in_sheet,
                                      .source_x = kept[i].x,
                                      .source_y = kept[i].y,
                                      .source_w = frames[i].base.width,
                                      .source_h = frames[i].base.height});
    }
    sheet.picture = lay_out(frames, sheet.table, false, margin);
    if (twin) {
        sheet.hd_table = sheet.table;
        sheet.hd_table.width *= 2;
        sheet.hd_table.height *= 2;
        // A frame at x 3 with width 5 becomes x 6 with width 10. The source sizes double too,
        // which relies on the twin being drawn at exactly twice the base size.
        for (PackedFrame& row : sheet.hd_table.frames) {
            row.rect = {.x = row.rect.x * 2, .y = row.rect.y * 2, .w = row.rect.w * 2, .h = row.rect.h * 2};
            row.source_x *= 2;
            row.source_y *= 2;
            row.source_w *= 2;
            row.source_h *= 2;
        }
        sheet.hd_picture = lay_out(frames, sheet.hd_table, true, margin);
    }
    return sheet;
}

std::string frame_table_json(const FrameTable& table)
{
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const PackedFrame& row : table.frames) {
        // The library reads a list of pairs that each start with a string as an object; the two
        // plain numbers of the size below become an array. Keys keep the order they are added in.
        rows.push_back({{"name", row.name},
                        {"x", row.rect.x},
                        {"y", row.rect.y},
                        {"w", row.rect.w},
                        {"h", row.rect.h},
                        {"sourceX", row.source_x},
                        {"sourceY", row.source_y},
                        {"sourceW", row.source_w},
                        {"sourceH", row.source_h}});
    }
    nlohmann::ordered_json document;
    document["size"] = {table.width, table.height};
    document["frames"] = std::move(rows);
    return document.dump() + "\n";
}

}  // namespace zr::bake
