/*
 * Bakes small sprite sheets and checks the table and picture that come out, then runs the packer
 * by itself on random cells. Recipes go into a registry first, the bake writes a PNG with a JSON
 * table beside it, and the tests read both back from the output folder. The table is parsed into
 * rows, and one overlap check serves both the baked frames and the bare packer cells. Tests that
 * need a special sheet alter a copy of the shared three-frame recipe before registering it.
 */
#include "bake_fixture.hpp"

#include "bake/sheet_packer.hpp"

#include <nlohmann/json.hpp>

namespace zr::bake::testing {
namespace {

// x, y, w and h place the trimmed frame in the sheet; the source fields say where that trimmed
// piece sat in its untrimmed box and how big the box was. A 14x14 frame drawn only from (2,1) over
// 10x12 has w 10, h 12, source 2,1 and box 14,14.
struct Row {
    std::string name;
    int x, y, w, h, source_x, source_y, source_w, source_h;
};

struct Table {
    int width = 0, height = 0;
    std::vector<Row> rows;
};

Table read_table(const std::filesystem::path& file)
{
    const nlohmann::json json = nlohmann::json::parse(read_bytes(file));
    Table table{.width = json["size"][0], .height = json["size"][1], .rows = {}};
    for (const auto& f : json["frames"]) {
        // The values are matched to Row's fields by position, so this list and the struct must
        // keep the same order.
        table.rows.push_back({f["name"], f["x"], f["y"], f["w"], f["h"], f["sourceX"], f["sourceY"],
                              f["sourceW"], f["sourceH"]});
    }
    return table;
}

// True when the boxes come closer than gap on both axes at once. With gap 2, a box at x 1 that is
// 10 wide clears a neighbour at x 13 but not one at x 12; with gap 0, boxes that merely touch are
// fine.
bool overlap(const Row& a, const Row& b, int gap)
{
    return a.x < b.x + b.w + gap && b.x < a.x + a.w + gap && a.y < b.y + b.h + gap && b.y < a.y + a.h + gap;
}

// Stated order is not size order, so a packer that lists frames as it places them shows up here.
SheetRecipe three_frames()
{
    return SheetRecipe{.path = "Assets/Sheets/pony.png",
                       .frames = {{.name = "star",
                                   .width = 14,
                                   .height = 14,
                                   .svg = [] { return rect_svg(14, 14, 2, 1, 10, 12); }},
                                  {.name = "full",
                                   .width = 8,
                                   .height = 8,
                                   .svg = [] { return rect_svg(8, 8, 0, 0, 8, 8, "#00ff00"); }},
                                  {.name = "big",
                                   .width = 30,
                                   .height = 20,
                                   .svg = [] { return rect_svg(30, 20, 5, 5, 20, 10); }}},
                       .padding = 2};
}

TEST_F(BakeTest, SheetTableListsTrimmedFramesInTheStatedOrder)
{
    registry_.add(three_frames());
    bake_cleanly();
    const Table table = read_table(out_ / "Assets/Sheets/pony.json");
    const StraightImage sheet = picture("Assets/Sheets/pony.png");
    EXPECT_EQ(sheet.width, table.width);
    EXPECT_EQ(sheet.height, table.height);

    ASSERT_EQ(table.rows.size(), 3u);
    const struct {
        std::string name;
        int w, h, source_x, source_y, source_w, source_h;
    } expected[] = {
        {"star", 10, 12, 2, 1, 14, 14}, {"full", 8, 8, 0, 0, 8, 8}, {"big", 20, 10, 5, 5, 30, 20}};
    for (std::size_t i = 0; i < 3; ++i) {
        const Row& row = table.rows[i];
        EXPECT_EQ(row.name, expected[i].name);
        EXPECT_EQ(std::tie(row.w, row.h, row.source_x, row.source_y, row.source_w, row.source_h),
                  std::tie(expected[i].w, expected[i].h, expected[i].source_x, expected[i].source_y,
                           expected[i].source_w, expected[i].source_h))
            << row.name;
        // Padding of 2 leaves one pixel on each side of a frame, so even a frame at the sheet's
        // border has room for its extruded edge.
        EXPECT_GE(row.x, 1);
        EXPECT_GE(row.y, 1);
        EXPECT_LE(row.x + row.w + 1, table.width);
        EXPECT_LE(row.y + row.h + 1, table.height);
        // A gap of 2 keeps the extruded pixels of two neighbours from sharing a place.
        for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(overlap(row, table.rows[j], 2)) << row.name;
    }
    // The frame's own pixels are where the table says, and its edge is extruded into the padding.
    const Row& full = table.rows[1];
    // The first two points are opposite corners of the 8x8 frame; the last two lie one pixel
    // outside it, off a corner and off the right side.
    for (const auto& [x, y] : {std::pair{full.x, full.y},
                               {full.x + 7, full.y + 7},
                               {full.x - 1, full.y - 1},
                               {full.x + 8, full.y + 3}}) {
        const std::uint8_t* p = sheet.pixel(x, y);
        EXPECT_EQ((std::array<int, 4>{p[0], p[1], p[2], p[3]}), (std::array<int, 4>{0, 255, 0, 255}))
            << x << "," << y;
    }
}

TEST_F(BakeTest, SheetTwinHasEveryCoordinateDoubled)
{
    registry_.add(three_frames());
    bake_cleanly();
    const Table base = read_table(out_ / "Assets/Sheets/pony.json");
    const Table twin = read_table(out_ / "Assets/Sheets/pony-hd.json");
    EXPECT_EQ(twin.width, base.width * 2);
    EXPECT_EQ(twin.height, base.height * 2);
    ASSERT_EQ(twin.rows.size(), base.rows.size());
    for (std::size_t i = 0; i < base.rows.size(); ++i) {
        const Row& b = base.rows[i];
        const Row& t = twin.rows[i];
        EXPECT_EQ(t.name, b.name);
        // Doubling must hold exactly, source boxes included, so one layout serves both sizes; a
        // twin trimmed or packed on its own could differ by a pixel.
        EXPECT_EQ(std::vector({t.x, t.y, t.w, t.h, t.source_x, t.source_y, t.source_w, t.source_h}),
                  std::vector({b.x * 2, b.y * 2, b.w * 2, b.h * 2, b.source_x * 2, b.source_y * 2,
                               b.source_w * 2, b.source_h * 2}));
    }
    const StraightImage hd = picture("Assets/Sheets/pony-hd.png");
    EXPECT_EQ(hd.width, twin.width);
    EXPECT_EQ(hd.height, twin.height);
    const Row& star = twin.rows[0];
    // The star's rectangle fills its whole trimmed box, so the box's first pixel must be opaque in
    // the twin too.
    EXPECT_EQ(hd.pixel(star.x, star.y)[3], 255);
}

TEST_F(BakeTest, StatedSheetSizeAndUntrimmedBoxesHold)
{
    SheetRecipe sheet = three_frames();
    sheet.width = 80;
    sheet.height = 40;
    // Untrimmed, the star keeps its full 14x14 box with a source offset of 0,0, where trimming
    // would give 10x12 at 2,1.
    sheet.frames[0].trim = false;
    registry_.add(sheet);
    SheetRecipe cramped = three_frames();
    // A path of its own lets the failure be told apart from the good sheet, which must still be
    // baked in the same run.
    cramped.path = "Assets/Sheets/cramped.png";
    cramped.width = 21;  // the widest frame, trimmed, and its padding need 22
    cramped.height = 100;
    registry_.add(cramped);

    const BakeReport report = bake_all();
    ASSERT_EQ(report.failures.size(), 1u);
    EXPECT_EQ(report.failures[0].path, "Assets/Sheets/cramped.png");
    EXPECT_NE(report.failures[0].reason.find("21x100"), std::string::npos) << report.failures[0].reason;

    const Table table = read_table(out_ / "Assets/Sheets/pony.json");
    EXPECT_EQ(std::vector({table.width, table.height}), std::vector({80, 40}));
    // The stated size is that of the base sheet; the twin doubles it.
    EXPECT_EQ(picture("Assets/Sheets/pony-hd.png").width, 160);
    const Row& star = table.rows[0];
    EXPECT_EQ(std::vector({star.w, star.h, star.source_x, star.source_y, star.source_w, star.source_h}),
              std::vector({14, 14, 0, 0, 14, 14}));
}

TEST(SheetPacker, CellsNeverOverlapAndFillMostOfTheSheet)
{
    // The standard fixes this generator's sequence for a given seed, so the cells are the same on
    // each run. Widths run from 3 to 92 and heights from 3 to 62.
    std::mt19937 random{7};
    std::vector<CellSize> cells;
    long area = 0;
    for (int i = 0; i < 120; ++i) {
        cells.push_back({.w = int(random() % 90) + 3, .h = int(random() % 60) + 3});
        area += long(cells.back().w) * cells.back().h;
    }
    const Packing packing = pack_cells(cells);
    ASSERT_EQ(packing.places.size(), cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Only the box matters to overlap, so the name and source fields are left blank.
        const Row a{"", packing.places[i].x, packing.places[i].y, cells[i].w, cells[i].h, 0, 0, 0, 0};
        EXPECT_GE(a.x, 0);
        EXPECT_GE(a.y, 0);
        EXPECT_LE(a.x + a.w, packing.width);
        EXPECT_LE(a.y + a.h, packing.height);
        for (std::size_t j = 0; j < i; ++j) {
            const Row b{"", packing.places[j].x, packing.places[j].y, cells[j].w, cells[j].h, 0, 0, 0, 0};
            ASSERT_FALSE(overlap(a, b, 0)) << i << " and " << j;
        }
    }
    // The sheet must be more than two thirds full, and its long side less than three times its
    // short one, which rules out a packer that lays everything in one strip.
    EXPECT_LT(double(packing.width) * packing.height, 1.5 * double(area));
    EXPECT_LT(std::max(packing.width, packing.height), 3 * std::min(packing.width, packing.height));
}

TEST_F(BakeTest, BlankFrameIsRefusedUnlessMeant)
{
    SheetRecipe sheet = three_frames();
    // A rectangle of no size draws nothing, so trimming finds no visible pixel to keep.
    sheet.frames.push_back(
        {.name = "pause", .width = 8, .height = 8, .svg = [] { return rect_svg(8, 8, 0, 0, 0, 0); }});
    registry_.add(sheet);
    const BakeReport refused = bake_all();
    ASSERT_EQ(refused.failures.size(), 1u);
    EXPECT_EQ(refused.failures[0].path, "Assets/Sheets/pony.png");
    EXPECT_NE(refused.failures[0].reason.find("\"pause\""), std::string::npos) << refused.failures[0].reason;

    // A fresh registry is needed because registry_ still holds the refused recipe under the same
    // path.
    Registry meant;
    sheet.frames.back().blank_is_meant = true;
    meant.add(sheet);
    EXPECT_TRUE(bake(meant, {.out = out_, .jobs = 1}).ok());
    // The pause was added last and the table keeps the stated order, so it is the last row. Its
    // untrimmed box must survive although nothing in it is visible.
    const Row pause = read_table(out_ / "Assets/Sheets/pony.json").rows.back();
    EXPECT_EQ(std::vector({pause.source_w, pause.source_h}), std::vector({8, 8}));
}

}  // namespace
}  // namespace zr::bake::testing
