/*
 * Checks the parser of piece tables on short texts, then the tables baked into the build folder,
 * which must exist before the last two tests run. Puzzle 01 is compared number by number. The
 * theme's listed puzzles are then held to ranges for piece count, size, target and waiting place,
 * so new content that strays outside them fails here.
 */
#include "Assets/theme_config.hpp"
#include "Classes/Puzzle/piece_table.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using namespace zr;

namespace {

// A file that cannot be opened leaves the text empty, which the parser refuses, so an absent table
// and a broken one both end in the exception.
PieceTable baked(const std::string& id)
{
    std::ifstream in(std::filesystem::path(ZIROZA_BUILD_DIR) / puzzle_folder(id) / (id + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    const auto table = parse_piece_table(text.str());
    if (!table) throw std::runtime_error("no table for " + id);
    return *table;
}

TEST(PieceTables, ReadNumbersFromTextAndStartPiecesWithoutAStartAtTheirTarget)
{
    // Entry "3" has no size and is dropped, which leaves three entries, and "Solution" does not
    // count as a piece, which leaves two. Piece 2 has no sx or sy, so its start falls back to its
    // target, 978 and 658.
    const auto table = parse_piece_table(R"([{"name":"Solution","x":"478","y":"294","w":"1091","h":"947"},
        {"name":"1","sx":"-39","sy":"856","x":"929","y":"294","w":"430","h":"467"},
        {"name":"2","x":"978","y":"658","w":"381","h":"319"}, {"name":"3","x":"1"}])");
    ASSERT_TRUE(table);
    ASSERT_EQ(table->entries.size(), 3u) << "an entry without a size is left out";
    EXPECT_EQ(table->piece_count(), 2u);
    EXPECT_EQ(table->entries[1].start_x(), -39);
    EXPECT_EQ(table->entries[2].start_x(), 978);
    EXPECT_EQ(table->entries[2].start_y(), 658);
    // A text that is not a complete JSON array is refused as a whole: nothing, an object, an array
    // cut short and a bare string.
    for (const char* bad : {"", "{}", "[1, 2", "\"text\""}) EXPECT_FALSE(parse_piece_table(bad)) << bad;
}

TEST(PieceTables, PuzzleOneKeepsItsTable)
{
    const PieceTable t = baked("01");
    // The columns are target x and y, width, height, then waiting x and y, for pieces 1 to 7.
    const float expected[][6] = {{929, 294, 430, 467, 29, 856},    {978, 658, 381, 319, 712, 89},
                                 {577, 693, 301, 358, 1652, 1074}, {761, 762, 306, 315, 1538, 229},
                                 {478, 1019, 451, 228, 1551, 685}, {895, 962, 339, 281, 342, 272},
                                 {1149, 891, 425, 348, 65, 468}};
    // Seven pieces follow the two whole-picture entries, which is why the loop reads from i + 2.
    ASSERT_EQ(t.entries.size(), 9u);
    EXPECT_EQ(t.entries[0].name, "Solution");
    EXPECT_EQ(t.entries[1].name, "Shadow");
    for (std::size_t i = 0; i < 7; ++i) {
        const PieceEntry& e = t.entries[i + 2];
        EXPECT_EQ(e.name, std::to_string(i + 1));
        // Exact comparison is fine because these are whole numbers that a float holds without
        // rounding.
        EXPECT_EQ((std::array{e.x, e.y, e.w, e.h, e.start_x(), e.start_y()}),
                  (std::array{expected[i][0], expected[i][1], expected[i][2], expected[i][3], expected[i][4],
                              expected[i][5]}));
    }
}

TEST(PieceTables, EveryPuzzleIsCutWithinTheRangesAndItsPiecesWaitApart)
{
    // Lists only the exceptions; a puzzle whose id is not here must have seven pieces.
    const std::map<std::string, std::size_t> five_or_six{
        {"26", 5}, {"04", 6}, {"05", 6}, {"06", 6}, {"07", 6}, {"09", 6}, {"10", 6}, {"11", 6}, {"13", 6},
        {"15", 6}, {"16", 6}, {"21", 6}, {"23", 6}, {"24", 6}, {"27", 6}, {"28", 6}, {"30", 6}};
    for (const std::string& id : themeConf().puzzles) {
        const PieceTable t = baked(id);
        const auto it = five_or_six.find(id);
        EXPECT_EQ(t.piece_count(), it == five_or_six.end() ? 7u : it->second) << id;
        const PieceEntry& s = *t.find("Solution");
        const PieceEntry& shadow = *t.find("Shadow");
        // The shadow must cover the very same rectangle as the solution.
        EXPECT_EQ((std::array{s.x, s.y, s.w, s.h}), (std::array{shadow.x, shadow.y, shadow.w, shadow.h}))
            << id;
        EXPECT_TRUE(s.x >= 420 && s.x <= 731 && s.y >= 239 && s.y <= 407) << id;
        EXPECT_TRUE(s.w >= 586 && s.w <= 1207 && s.h >= 721 && s.h <= 1058) << id;
        std::vector<const PieceEntry*> pieces;
        for (const PieceEntry& e : t.entries)
            if (e.is_piece()) pieces.push_back(&e);
        for (const PieceEntry* p : pieces) {
            EXPECT_TRUE(p->w >= 214 && p->w <= 627 && p->h >= 202 && p->h <= 583) << id << " " << p->name;
            // One axis is enough. Piece 2 of puzzle 01 waits only 978 - 712 = 266 away in x, but
            // 658 - 89 = 569 in y, so it passes.
            EXPECT_TRUE(std::abs(p->start_x() - p->x) > 400 || std::abs(p->start_y() - p->y) > 400)
                << id << " " << p->name;
            // Inside the part of the design space that every screen shows, the board's drop included.
            EXPECT_TRUE(p->start_x() >= -40 && p->start_x() + p->w <= kDesignWidth && p->start_y() >= 0 &&
                        p->start_y() + p->h <= kDesignHeight - 90)
                << id << " " << p->name;
        }
        if (id == "01") continue;  // its given waiting places overlap a little
        // Starting b after a takes each pair once and never compares a piece with itself.
        for (std::size_t a = 0; a < pieces.size(); ++a)
            for (std::size_t b = a + 1; b < pieces.size(); ++b) {
                // The shared width is the smaller right edge less the larger left edge: spans 0 to
                // 300 and 250 to 500 share 50. It is zero or less when they do not overlap, and
                // two pieces collide only if width and height are both positive, so touching edges
                // are allowed.
                const float w =
                    std::min(pieces[a]->start_x() + pieces[a]->w, pieces[b]->start_x() + pieces[b]->w) -
                    std::max(pieces[a]->start_x(), pieces[b]->start_x());
                const float h =
                    std::min(pieces[a]->start_y() + pieces[a]->h, pieces[b]->start_y() + pieces[b]->h) -
                    std::max(pieces[a]->start_y(), pieces[b]->start_y());
                EXPECT_FALSE(w > 0 && h > 0)
                    << id << ": pieces " << pieces[a]->name << " and " << pieces[b]->name;
            }
    }
}

}  // namespace
