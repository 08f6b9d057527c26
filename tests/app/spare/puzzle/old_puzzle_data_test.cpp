/*
 * Checks the old puzzle's storage and parsing without starting an app. PuzzleDb is tried on real
 * files: copying a shipped database, creating its table, logging and failing writes. read_level
 * turns XML in three formats into elements with common coordinates, layout_of turns those into
 * centre points, and layout_json with parse_layout carries them to text and back. Bad input is
 * expected to come back as an empty result with an error message.
 */
#include "Spare/Puzzle/puzzle_db.hpp"
#include "Spare/Puzzle/puzzle_level.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace zr {
namespace {

namespace fs = std::filesystem;
using namespace old_puzzle;

// Deletes whatever an earlier run left under this name, so each test needs a name of its own.
fs::path fresh_folder(const std::string& name)
{
    const char* tmp = std::getenv("TMPDIR");
    const fs::path dir = fs::path(tmp ? tmp : "/tmp") / ("old-puzzle-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Binary mode keeps the bytes unaltered, so two results can be compared to tell whether a file
// changed.
std::string bytes_of(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

TEST(OldPuzzleDb, WorksOnACopyAndLeavesTheShippedFileAlone)
{
    const fs::path dir = fresh_folder("copy");
    {
        // nullopt means there is no shipped file to copy from. The inner scope destroys this
        // PuzzleDb before the file is read as bytes and used as a source.
        PuzzleDb shipped(std::nullopt, dir / "shipped.db");
        ASSERT_TRUE(shipped.insert("05", "shipped layout"));
    }
    const std::string before = bytes_of(dir / "shipped.db");
    // The "user" folder does not exist yet; opening the database has to create it as well as the
    // copy.
    PuzzleDb db(dir / "shipped.db", dir / "user" / "data.db");
    EXPECT_EQ(db.get_value("05"), "shipped layout");
    ASSERT_TRUE(db.insert("05", "first"));
    ASSERT_TRUE(db.insert("05", "second"));
    EXPECT_EQ(db.get_value("05"), "second");
    // The calls above open the database as needed and leave it closed again.
    EXPECT_FALSE(db.is_open());
    EXPECT_EQ(bytes_of(dir / "shipped.db"), before);

    auto check = Database::open(dir / "user" / "data.db");
    ASSERT_TRUE(check);
    auto rows = check->prepare("SELECT COUNT(*) FROM puzzles WHERE id = '05'");
    ASSERT_TRUE(rows && *rows->step());
    EXPECT_EQ(rows->column_integer(0), 1);
}

TEST(OldPuzzleDb, MakesTheTableAndKeepsAwkwardTextWhole)
{
    const fs::path dir = fresh_folder("table");
    {
        auto empty = Database::open(dir / "shipped.db");  // a file without the table
        ASSERT_TRUE(empty && empty->execute("CREATE TABLE other (x)"));
    }
    PuzzleDb db(dir / "shipped.db", dir / "data.db");
    // The copied file has no puzzles table, so the lookup must answer "not there" and not fail on
    // the missing table.
    EXPECT_FALSE(db.has_key("01"));
    EXPECT_EQ(db.get_value("01"), std::nullopt);
    // The same text is used as id and as value. Quotes, a newline and SQL inside it must all be
    // stored as data, or the insert breaks or the text comes back changed.
    const std::string odd = "it's \"quoted\"\nand'); DROP TABLE puzzles; --";
    ASSERT_TRUE(db.insert(odd, odd));
    EXPECT_EQ(db.get_value(odd), odd);
    db.open();
    db.open();
    // Opening is not counted: one close undoes two opens. The has_key call that follows opens the
    // database again by itself.
    db.close();
    EXPECT_FALSE(db.is_open());
    EXPECT_TRUE(db.has_key(odd));
}

TEST(OldPuzzleDb, ANewRowIsLoggedWithItsIdAndValueAndAnUpdateIsNot)
{
    const fs::path dir = fresh_folder("log");
    PuzzleDb db(std::nullopt, dir / "data.db");
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(db.insert("07", R"({"pieces":[1,2]})"));
    EXPECT_TRUE(db.insert("07", "second"));
    const std::string said = ::testing::internal::GetCapturedStderr();
    // The whole captured output is compared, so the second insert, which updates the row, must
    // have written nothing at all.
    EXPECT_EQ(said, "puzzle_db - added 07: {\"pieces\":[1,2]}\n");
}

TEST(OldPuzzleDb, ReportsAWriteThatFails)
{
    const fs::path dir = fresh_folder("fail");
    fs::create_directories(dir / "data.db");  // a folder where the file should be
    PuzzleDb db(std::nullopt, dir / "data.db");
    EXPECT_FALSE(db.insert("05", "layout"));
    EXPECT_FALSE(db.create());
    // Reading from the unusable path gives the same nullopt as a missing row; the failure shows in
    // the results of insert and create.
    EXPECT_EQ(db.get_value("05"), std::nullopt);
}

// In this format x and y are a piece's start, tx and ty its target, all at twice the final scale.
// The shadow has a single place.
constexpr const char* kThird = R"(<level v3="1">
  <element name="Background" x="0" y="0"/>
  <element name="Solution" solution="1" x="100" y="200"/>
  <element name="Shadow" shadow="1" x="100" y="200"/>
  <element name="1" x="40" y="60" tx="120" ty="220"/>
</level>)";

TEST(OldPuzzleLevel, ReadsEachFormatsPoints)
{
    struct Case {
        const char* name;
        const char* xml;
        int format;
        Point target, start;
        std::optional<std::string> tx_text;
        bool faint = false;  // the piece is the document's second element under a v2 mark
    };
    // With an offset of 10 and a height of 300, the third format halves and subtracts the offset:
    // ty 220 gives 110 - 10 = 100. The second keeps its numbers and adds the offset: 20 gives 30.
    // The first flips y: 300 - 20 - 10 = 270. It also keeps the target's x as written, "12.5". A
    // v3 mark wins over v2 for the coordinates, though the piece is still faint. Point pairs may
    // be split by a comma, a comma and a space, or a space.
    const Case cases[] = {
        {"third: doubled corners, shifted up", kThird, 3, {60, 110 - 10}, {20, 30 - 10}, {}},
        {"both marks read as third",
         R"(<l v2="1" v3="1"><e name="S" shadow="1" x="0" y="0"/><e name="1" x="2" y="4" tx="6" ty="8"/></l>)",
         3,
         {3, 4 - 10},
         {1, 2 - 10},
         {},
         true},
        {"second: corners, shifted down",
         R"(<l v2="1"><e source="s.png" position="5,6"/><e source="p.png" interactive="true" position="10, 20" sposition="30 40"/></l>)",
         2,
         {10, 30},
         {30, 50},
         {},
         true},
        {"first: centres counted from the bottom",
         R"(<l><e name="solution" source="a.png" position="1,1"/><e source="s.png" position="0,0"/><e source="p.png" interactive="true" position="12.5,20" sposition="30,40"/></l>)",
         1,
         {12.5f, 300 - 20 - 10},
         {30, 300 - 40 - 10},
         "12.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const auto level = read_level(c.xml, "Ziroza", "05", 10, 300, &error);
        ASSERT_TRUE(level) << error;
        EXPECT_EQ(level->format, c.format);
        // The loop examines the last element, so each document in the table has to end with its
        // piece.
        const LevelElement& piece = level->elements.back();
        ASSERT_TRUE(piece.piece);
        EXPECT_FLOAT_EQ(piece.at.x, c.target.x);
        EXPECT_FLOAT_EQ(piece.at.y, c.target.y);
        EXPECT_FLOAT_EQ(piece.start.x, c.start.x);
        EXPECT_FLOAT_EQ(piece.start.y, c.start.y);
        // An empty text stands for "not kept", which the table writes as an absent value.
        EXPECT_EQ(piece.target_x_text.empty() ? std::nullopt : std::optional(piece.target_x_text), c.tx_text);
        EXPECT_TRUE(piece.source.starts_with("Assets/Ziroza/images/05/"));
        EXPECT_EQ(piece.faint, c.faint);
        EXPECT_FALSE(level->elements.front().faint);
    }
}

TEST(OldPuzzleLevel, RefusesBrokenOrEscapingDocuments)
{
    // The fifth document has a start point whose x is not a number. A single bad value rejects the
    // whole level, not just its element.
    const char* bad[] = {
        "<level v3='1'><element name='1' x='1'",                                                // cut short
        "<level v3='1'><element name='../../x' shadow='1' x='0' y='0'/></level>",               // climbs out
        "<level v2='1'><e source='/etc/passwd' position='0,0'/></level>",                       // absolute
        "<level v3='1'><e name='S' shadow='1' x='0' y='0'/><e name='1' x='1' y='1'/></level>",  // no target
        "<level v2='1'><e source='p.png' interactive='true' position='1,1' sposition='x,1'/></level>",
        "<level/>",  // no shadow
    };
    for (const char* xml : bad) {
        std::string error;
        EXPECT_FALSE(read_level(xml, "Ziroza", "05", 0, 300, &error)) << xml;
        EXPECT_FALSE(error.empty()) << xml;
    }
    // The same document is accepted under "05", so the refusal comes from the folder name: it is
    // checked as well as the sources inside the XML.
    EXPECT_FALSE(read_level(kThird, "Ziroza", "../05", 0, 300));
}

TEST(OldPuzzleLevel, LayoutKeepsCentresAndRoundTrips)
{
    const auto level = read_level(kThird, "Ziroza", "05", 10, 300);
    ASSERT_TRUE(level);
    ASSERT_EQ(level->elements.size(), 3u);  // the background is left out
    const auto size = [](const std::string&) { return Size{20, 10}; };
    // Each picture is taken as 20 by 10, and the last function supplies the piece's current
    // corner, which replaces the document's start point.
    const PuzzleLayout layout = layout_of(*level, size, [](std::size_t) { return Point{70, 80}; });
    EXPECT_EQ(layout.shadow_source, "Assets/Ziroza/images/05/Shadow.png");
    // The shadow's x is 100 / 2 = 50 plus half the width, 60. Its y is 200 / 2 - 10 = 90 plus half
    // the height, 95.
    EXPECT_FLOAT_EQ(layout.shadow.x, 60);
    EXPECT_FLOAT_EQ(layout.shadow.y, 95);
    ASSERT_EQ(layout.pieces.size(), 1u);
    // The supplied corner 70 plus 10 gives 80. The target's y is 220 / 2 - 10 = 100 plus 5, so
    // 105.
    EXPECT_FLOAT_EQ(layout.pieces[0].start.x, 80);
    EXPECT_FLOAT_EQ(layout.pieces[0].target.y, 105);

    // Centres must come back unchanged: adding half the size again while reading would move the
    // target's x from 70 to 80.
    const auto back = parse_layout(layout_json(layout));
    ASSERT_TRUE(back);
    EXPECT_FLOAT_EQ(back->pieces[0].target.x, 70);
    EXPECT_FLOAT_EQ(back->pieces[0].start.y, 85);
}

TEST(OldPuzzleLevel, StoredLayoutsAreCheckedBeforeUse)
{
    // A coordinate may be a JSON number or a number held in a string, and both kinds can be mixed
    // within one point.
    const auto text = parse_layout(
        R"({"shadow":{"source":"Assets/a.png","x":"1.5","y":2},"pieces":[{"source":"Assets/p.png","x":1,"y":2,"tx":"3.25","ty":4}]})");
    ASSERT_TRUE(text);
    EXPECT_FLOAT_EQ(text->shadow.x, 1.5f);
    EXPECT_FLOAT_EQ(text->pieces[0].target.x, 3.25f);
    // In order: cut-off JSON, a list at the top, no shadow, no pieces, a path that climbs out of
    // Assets, a target that is not a number and a source outside Assets.
    const char* bad[] = {
        "{",
        "[]",
        R"({"pieces":[]})",
        R"({"shadow":{"source":"Assets/a.png","x":1,"y":2}})",
        R"({"shadow":{"source":"Assets/../../etc/a.png","x":1,"y":2},"pieces":[]})",
        R"({"shadow":{"source":"Assets/a.png","x":1,"y":2},"pieces":[{"source":"Assets/p.png","x":1,"y":2,"tx":"three","ty":4}]})",
        R"({"shadow":{"source":"other/a.png","x":1,"y":2},"pieces":[]})",
    };
    for (const char* json : bad) {
        std::string error;
        EXPECT_FALSE(parse_layout(json, &error)) << json;
        EXPECT_FALSE(error.empty()) << json;
    }
}

}  // namespace
}  // namespace zr
