/*
 * Checks how a picture becomes puzzle pieces: the random cut, the measurements of each grid, the
 * baked masks and edge pictures, and the flat picture kept in the cache. The cut gives each side
 * of a cell a number, and those four numbers together with the grid select the piece's mask and
 * edge files. The first tests are pure calculation, the art tests read the build folder directly,
 * and the cache tests need a running app with its own data folder.
 */
#include "Classes/Jigsaw/Cut.hpp"
#include "Classes/Jigsaw/PuzzleImage.hpp"
#include "jigsaw_world.hpp"
#include "platform/gfx/picture_file.hpp"

#include <fstream>

using namespace zr;
using namespace zr::jigsaw;

namespace {

TEST(JigsawCut, BordersAreStraightAndNeighboursInterlock)
{
    // One generator runs through all the rounds, so each cut continues from the last one instead
    // of repeating it.
    Random random(7);
    for (const GridSize& size : possible_sizes) {
        for (int round = 0; round < 20; ++round) {
            const auto cells = cut_grid(size.x, size.y, random);
            ASSERT_EQ(cells.size(), static_cast<std::size_t>(size.x * size.y));
            for (int r = 0; r < size.y; ++r) {
                for (int c = 0; c < size.x; ++c) {
                    // Cells are stored row by row: on the 4x3 grid, row 1 and column 2 give 1 * 4
                    // + 2 = 6.
                    const Edges& e = cells[static_cast<std::size_t>(r * size.x + c)];
                    // Zero stands for a straight side. The comparison works both ways: a border
                    // side must be straight, and an inner side must not be.
                    EXPECT_EQ(e.top == 0, r == 0);
                    EXPECT_EQ(e.left == 0, c == 0);
                    EXPECT_EQ(e.bottom == 0, r == size.y - 1);
                    EXPECT_EQ(e.right == 0, c == size.x - 1);
                    if (c > 0) {
                        // Two neighbours describe the same cut from opposite sides, so 1 on one
                        // cell meets -1 on the other. Looking only left and up still covers each
                        // shared side once.
                        EXPECT_EQ(e.left, -cells[static_cast<std::size_t>(r * size.x + c - 1)].right);
                    }
                    if (r > 0) {
                        EXPECT_EQ(e.top, -cells[static_cast<std::size_t>((r - 1) * size.x + c)].bottom);
                    }
                }
            }
        }
    }
}

TEST(JigsawCut, GeometryOfEveryGrid)
{
    struct Row {
        const char* label;
        float t, cw, ch, pw, ph, tray_height;
    };
    for (const Row& row :
         {Row{"3x3", 39, 173.333f, 130, 212.333f, 169, 59.15f}, Row{"4x3", 39, 130, 130, 169, 169, 76.05f},
          Row{"4x4", 32.5f, 130, 97.5f, 162.5f, 130, 58.5f},
          Row{"5x4", 32.5f, 104, 97.5f, 136.5f, 130, 65}}) {
        // A piece is its cell plus one allowance in each direction: for 3x3 that is 173.333 + 39 =
        // 212.333 wide and 130 + 39 = 169 high.
        const BoardGeometry g = BoardGeometry::of(*grid_size(row.label));
        EXPECT_NEAR(g.allowance, row.t, 1e-3) << row.label;
        EXPECT_NEAR(g.cell_width, row.cw, 1e-3) << row.label;
        EXPECT_NEAR(g.cell_height, row.ch, 1e-3) << row.label;
        EXPECT_NEAR(g.piece_width, row.pw, 1e-3) << row.label;
        EXPECT_NEAR(g.piece_height, row.ph, 1e-3) << row.label;
        // Checks the tray scale through the height it produces: 169 becomes 59.15 on 3x3, a scale
        // of 0.35, and 130 becomes 65 on 5x4, a scale of 0.5.
        EXPECT_NEAR(g.piece_height * g.tray_scale, row.tray_height, 1e-3) << row.label;
    }
}

TEST(JigsawArt, EveryPieceShapeOfEveryGridIsBaked)
{
    // Any cut can happen, so every combination of a grid's cells must have its mask and its edge picture.
    const std::filesystem::path build = ZIROZA_BUILD_DIR;
    // Of the 81 combinations of four sides, 8 * 8 = 64 remain once straight opposite sides are
    // ruled out, so each grid needs 64 masks and 64 edge pictures.
    for (const GridSize& size : possible_sizes) {
        for (int top : {-1, 0, 1})
            for (int right : {-1, 0, 1})
                for (int bottom : {-1, 0, 1})
                    for (int left : {-1, 0, 1}) {
                        // A cell is at most on two borders, never on opposite ones.
                        if ((top == 0 && bottom == 0) || (left == 0 && right == 0)) continue;
                        // The braces follow the order top, right, bottom, left, which is not the
                        // nesting order of the loops.
                        const Edges e{top, right, bottom, left};
                        EXPECT_TRUE(std::filesystem::exists(build / mask_path(size, e)))
                            << mask_path(size, e);
                        EXPECT_TRUE(std::filesystem::exists(build / edge_path(size, e)))
                            << edge_path(size, e);
                    }
    }
    for (const auto& p : themeConf().jigsaw) {
        EXPECT_TRUE(std::filesystem::exists(build / background_path({p.name, p.x, p.y})));
        EXPECT_TRUE(std::filesystem::exists(build / figure_path({p.name, p.x, p.y})));
    }
}

TEST(JigsawArt, TabsOfNeighboursFillEachOthersSockets)
{
    // Laid side by side at their places, a tab and the socket it enters cover the shared strip exactly once.
    const std::filesystem::path build = ZIROZA_BUILD_DIR;
    const GridSize& size = *grid_size("4x3");
    const BoardGeometry g = BoardGeometry::of(size);
    // A cell from the top left corner and its right-hand neighbour: the first has 1 on its right
    // side and the second -1 on its left, so the two fit together.
    const auto left = gfx::load_image(build / mask_path(size, {0, 1, 1, 0}));
    const auto right = gfx::load_image(build / mask_path(size, {0, 1, -1, -1}));
    ASSERT_TRUE(left && right);
    // With a cell of 130 and an allowance of 39, half is 19.5 cut down to 19. The neighbour's
    // image starts one cell further right, so the two images overlap from x = 130 on.
    const int cell = static_cast<int>(g.cell_width), half = static_cast<int>(g.allowance / 2);
    int checked = 0, bad = 0;
    // The margins keep clear of the strip's ends and of the corners, where other sides take part.
    // About 120 rows by 34 columns are left, some 4080 pixels.
    for (int y = half + 5; y < half + static_cast<int>(g.cell_height) - 5; ++y) {
        for (int x = cell + 2; x < cell + 2 * half - 2; ++x) {
            const int rx = x - cell;
            const int a = left->pixel(x, y)[3], b = right->pixel(rx, y)[3];
            ++checked;
            // The two alphas should add up to about 255: 255 + 0 inside either piece, or something
            // like 127 + 128 on the rim. Near 0 there is a gap, and near 510 both pieces cover the
            // pixel.
            bad += a + b < 128 || a + b > 383;  // a hole or a double layer, not an anti-aliased rim
        }
    }
    EXPECT_GT(checked, 2000);
    EXPECT_LE(bad, 6);  // a few corner pixels of the curves; a tab out of line leaves hundreds
}

using CacheTest = JigsawWorld;

TEST_F(CacheTest, WrittenOnceReadAfterAndComposedAnewWhenDamaged)
{
    start();
    const JigsawEntry entry{"05", 249, 20};
    const std::filesystem::path file = services().resources.cache() / "Ziroza_05.png";
    // Makes sure that the file found later was written by this test and not left from an earlier
    // run.
    ASSERT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(flat_picture(services(), entry, false));
    EXPECT_FALSE(std::filesystem::exists(file)) << "an uncached request writes nothing";

    const PictureRef first = flat_picture(services(), entry, true);
    ASSERT_TRUE(first);
    EXPECT_FLOAT_EQ(first->width(), kDesignWidth);
    EXPECT_FLOAT_EQ(first->height(), kDesignHeight);
    ASSERT_TRUE(std::filesystem::exists(file));
    // The name with .saving added must not be left behind once the cache file is in place.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".saving"));
    const auto written = std::filesystem::last_write_time(file);
    const PictureRef again = flat_picture(services(), entry, true);
    EXPECT_FLOAT_EQ(again->width(), kDesignWidth);
    EXPECT_EQ(std::filesystem::last_write_time(file), written) << "a readable cache file is kept";

    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the next request reads the file.
    std::ofstream(file, std::ios::trunc) << "not a picture";
    const PictureRef mended = flat_picture(services(), entry, true);
    ASSERT_TRUE(mended);
    EXPECT_FLOAT_EQ(mended->width(), kDesignWidth);
    // A good picture in memory is not enough: the file must load again too, or each later start
    // would have to compose it anew.
    EXPECT_TRUE(gfx::load_image(file).has_value()) << "the damaged file was replaced";
}

TEST_F(CacheTest, FigureLiesOnItsBackgroundAtTheThemesCorner)
{
    start();
    const JigsawEntry entry{"10", 227, 227};
    const PictureRef flat = flat_picture(services(), entry, false);
    const PictureRef bg = services().pictures.picture(background_path(entry));
    ASSERT_TRUE(flat && bg);
    // Positions are given in design units and pixels are looked up by scale. The flat picture and
    // its background may differ in resolution, so each uses its own factor.
    const float k = flat->twin_scale();
    // Inside the figure's box the picture differs from the bare background; far from it, it does not.
    auto differs = [&](float x, float y) {
        const auto* a = flat->pixels().pixel(static_cast<int>(x * k), static_cast<int>(y * k));
        const auto* b = bg->pixels().pixel(static_cast<int>(x * bg->twin_scale()),
                                           static_cast<int>(y * bg->twin_scale()));
        // The differences of the three colour channels are added up, so a shift of 10 in each
        // still passes as the same colour.
        return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 30;
    };
    // The theme's corner is added to a point well inside the figure, giving (407, 427). The two
    // points below lie near opposite corners of the picture, away from the figure.
    EXPECT_TRUE(differs(227 + 180, 227 + 200));
    EXPECT_FALSE(differs(20, 20));
    EXPECT_FALSE(differs(1000, 740));
}

}  // namespace
