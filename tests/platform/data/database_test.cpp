/*
 * Exercises Database and Statement against real files in a ScratchFolder, covering what is stored,
 * what is refused and how failures are reported. The tests start from open_puzzles, which gives
 * them a database with one puzzles table, though the read-only test also opens files directly.
 * From there a test either calls run or execute for one-off work, or prepares a Statement and
 * drives it by bind, step and column reads. Failures are expected to arrive as results carrying a
 * code and a message, so the tests inspect return values and expect no exceptions.
 */
#include "platform/data/database.hpp"

#include "platform/data/scratch_folder.hpp"

#include <gtest/gtest.h>

#include <limits>

using namespace zr;
using zr::testing::ScratchFolder;

namespace {

// These checks fail the build rather than a test run; open_puzzles depends on the move when it
// hands its Database to the caller.
static_assert(!std::is_copy_constructible_v<Database> && std::is_nothrow_move_constructible_v<Database>);
static_assert(!std::is_copy_constructible_v<Statement> && std::is_nothrow_move_constructible_v<Statement>);

// Uses EXPECT because gtest's ASSERT macros return without a value and so cannot be used in a
// function that returns one. The value column has no declared type, so SQLite keeps each value's
// own type instead of converting it, which the round-trip test relies on.
Database open_puzzles(const std::filesystem::path& file)
{
    DbResult<Database> db = Database::open(file);
    EXPECT_TRUE(db.ok()) << db.error().message;
    EXPECT_TRUE(db->execute("CREATE TABLE IF NOT EXISTS puzzles (id TEXT PRIMARY KEY, value)").ok());
    // The explicit move is needed because *db is an lvalue and Database cannot be copied.
    return std::move(*db);
}

TEST(Database, BoundValuesComeBackExactly)
{
    ScratchFolder folder;
    Database db = open_puzzles(folder / "puzzles.db");
    const Blob bytes{std::byte{0}, std::byte{0xff}, std::byte{7}};
    ASSERT_TRUE(db.run("INSERT INTO puzzles VALUES (?, ?)", "big", std::numeric_limits<std::int64_t>::max()));
    ASSERT_TRUE(db.run("INSERT INTO puzzles VALUES (?, ?)", "tenth", 0.1));
    // Text that looks like SQL is stored as it is, never run.
    ASSERT_TRUE(db.run("INSERT INTO puzzles VALUES (?, ?)", "sly", "x'); DROP TABLE puzzles; --"));
    // The length is given because building a string from the bare literal would stop at the NUL
    // and store only "a".
    ASSERT_TRUE(db.run("INSERT INTO puzzles VALUES (?, ?)", "nul", std::string("a\0b", 3)));
    ASSERT_TRUE(db.run("INSERT INTO puzzles VALUES (?, ?)", "blob", std::span<const std::byte>(bytes)));
    // A default span has a null data pointer as well as zero size, and it must still be stored as
    // a blob rather than as NULL.
    ASSERT_TRUE(db.run("INSERT INTO puzzles VALUES (?, ?)", "noblob", std::span<const std::byte>()));
    ASSERT_TRUE(db.run("INSERT INTO puzzles VALUES (?, ?)", "null", nullptr));
    // Counts only the latest INSERT, although seven rows have gone in by now.
    EXPECT_EQ(db.changes(), 1);
    // Row ids start at 1 in a new table, so the seventh insert has id 7. Adding or removing an
    // insert above changes this number.
    EXPECT_EQ(db.last_insert_id(), 7);

    DbResult<Statement> query = db.prepare("SELECT value FROM puzzles WHERE id = ?");
    ASSERT_TRUE(query.ok()) << query.error().message;
    // Leaves query standing on the row it found, so the column reads after each call belong to
    // that id. Parameters are numbered from 1 but columns from 0.
    auto value_of = [&](const char* id) {
        // The statement is used again for each id, and SQLite refuses new bindings on a statement
        // that has been stepped and not reset.
        query->reset();
        EXPECT_TRUE(query->bind(1, id));
        const DbResult<bool> row = query->step();
        EXPECT_TRUE(row.ok() && *row) << id;
        return query->column_type(0);
    };
    EXPECT_EQ(value_of("big"), ColumnType::integer);
    EXPECT_EQ(query->column_integer(0), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(value_of("tenth"), ColumnType::number);
    EXPECT_EQ(query->column_number(0), 0.1);
    EXPECT_EQ(value_of("sly"), ColumnType::text);
    EXPECT_EQ(query->column_text(0), "x'); DROP TABLE puzzles; --");
    EXPECT_EQ(value_of("nul"), ColumnType::text);
    EXPECT_EQ(query->column_text(0), std::string("a\0b", 3));
    EXPECT_EQ(value_of("blob"), ColumnType::blob);
    EXPECT_EQ(query->column_blob(0), bytes);
    EXPECT_EQ(value_of("noblob"), ColumnType::blob);  // an empty blob is not NULL
    EXPECT_EQ(query->column_blob(0), Blob{});
    EXPECT_EQ(value_of("null"), ColumnType::null);
    EXPECT_FALSE(query->column_text(0).has_value());
    EXPECT_FALSE(query->column_text(5).has_value());  // a column out of range reads as nothing
    EXPECT_EQ(query->column_name(0), "value");

    query->reset();
    ASSERT_TRUE(query->bind(1, "absent"));
    // Finding no row is not an error: step succeeds and holds false, which is why the result is
    // dereferenced here.
    EXPECT_FALSE(*query->step());
}

TEST(Database, ErrorsAreResultsNotCrashes)
{
    ScratchFolder folder;
    Database db = open_puzzles(folder / "puzzles.db");
    // This row gives the duplicate key case something to collide with, and the count at the end
    // shows that it survived.
    ASSERT_TRUE(db.run("INSERT INTO puzzles VALUES (?, ?)", "01", "{}"));

    struct Case {
        const char* what = "";
        DbError error;
    };
    // Has a single parameter, so binding index 2 below is out of range.
    DbResult<Statement> two_bound = db.prepare("SELECT ?");
    // The calls run in order while the array is built, all against the same database. Several
    // would do damage if they were carried out: the DELETE behind "SELECT 1;", the DELETE given
    // one value too many, which would match row "01", and the DROP that follows the syntax error.
    const Case cases[] = {
        {"bad SQL", db.prepare("SELEKT * FROM puzzles").error()},
        {"unknown table", db.prepare("SELECT * FROM pieces").error()},
        {"two statements", db.prepare("SELECT 1; DELETE FROM puzzles").error()},
        {"no statement", db.prepare("  ").error()},
        {"duplicate key", db.run("INSERT INTO puzzles VALUES (?, ?)", "01", "{}").error()},
        {"parameter out of range", two_bound->bind(2, 1).error()},
        {"too many values", db.run("DELETE FROM puzzles WHERE id = ?", "01", "extra").error()},
        {"bad script", db.execute("CREATE TABLE x (; DROP TABLE puzzles").error()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NE(c.error.code, 0);
        EXPECT_FALSE(c.error.message.empty());
    }
    // Nothing above changed the table.
    DbResult<Statement> count = db.prepare("SELECT count(*) FROM puzzles;  ");
    // The query ends in a semicolon and spaces, which is accepted; only a second real statement
    // after the semicolon is refused.
    ASSERT_TRUE(count.ok() && *count->step());
    EXPECT_EQ(count->column_integer(0), 1);
}

TEST(Database, ReadOnlyOpeningNeitherCreatesNorWrites)
{
    ScratchFolder folder;
    EXPECT_FALSE(Database::open(folder / "absent.db", OpenMode::read_only).ok());
    // Plain read_write does not create a file either; creating one is left to the default mode, as
    // used by open_puzzles.
    EXPECT_FALSE(Database::open(folder / "absent.db", OpenMode::read_write).ok());
    EXPECT_FALSE(std::filesystem::exists(folder / "absent.db"));
    // Even the default mode creates only the file, not the folders leading to it.
    EXPECT_FALSE(Database::open(folder / "no/such/folder.db").ok());

    {
        // The Database is a temporary that ends with this statement, so the writer is gone before
        // the reader opens the file.
        open_puzzles(folder / "puzzles.db").run("INSERT INTO puzzles VALUES (?, ?)", "01", 1);
    }
    DbResult<Database> reader = Database::open(folder / "puzzles.db", OpenMode::read_only);
    ASSERT_TRUE(reader.ok());
    EXPECT_FALSE(reader->run("DELETE FROM puzzles").ok());
    DbResult<Statement> all = reader->prepare("SELECT id FROM puzzles");
    ASSERT_TRUE(all.ok() && *all->step());
    // The row is still there, so the refused DELETE had no effect.
    EXPECT_EQ(all->column_text(0), "01");

    folder.write("junk.db", "this is not a database file, only text that is long enough to look like one");
    DbResult<Database> junk = Database::open(folder / "junk.db");
    ASSERT_TRUE(junk.ok());  // the file is only read at the first statement
    EXPECT_FALSE(junk->prepare("SELECT * FROM puzzles").ok());
}

TEST(Database, AMovedFromDatabaseRefusesWork)
{
    ScratchFolder folder;
    Database db = open_puzzles(folder / "puzzles.db");
    Database moved = std::move(db);
    // The connection now belongs to moved, so the old object must answer with an error result
    // while the new one keeps working.
    EXPECT_FALSE(db.prepare("SELECT 1").ok());  // NOLINT(bugprone-use-after-move)
    EXPECT_FALSE(db.execute("SELECT 1").ok());  // NOLINT(bugprone-use-after-move)
    EXPECT_TRUE(moved.prepare("SELECT 1").ok());
}

}  // namespace
