/*
 * Keeps text values by id in one SQLite table. create, get_value and insert each begin with a
 * Session, which opens the working file, seeds it from the shipped one if need be, and closes the
 * connection on return. The optional connection is the state they share, and it is empty again
 * after each of them. Failures the database reports come back as false or as an empty optional.
 */
#include "Spare/Puzzle/puzzle_db.hpp"

#include "platform/data/log.hpp"

#include <system_error>

namespace zr {
namespace {

constexpr std::string_view kTag = "puzzle_db";

// Closes the connection when a call leaves, whichever way it leaves.
struct Session {
    PuzzleDb& db;
    bool opened;
    // open() returns true at once when a connection is already there, and the destructor closes
    // that one too. After a store call is_open() is therefore false, even if the caller had called
    // open() before.
    explicit Session(PuzzleDb& d) : db(d), opened(d.open()) {}
    ~Session() { db.close(); }
};

}  // namespace

PuzzleDb::PuzzleDb(std::optional<std::filesystem::path> shipped, std::filesystem::path working)
    : shipped_(std::move(shipped)), working_(std::move(working))
{
}

bool PuzzleDb::open()
{
    if (db_) return true;
    std::error_code ec;
    // Only a missing working file triggers the copy, so values stored there survive later runs.
    // With no shipped file, the open below creates an empty database instead.
    if (!std::filesystem::exists(working_, ec)) {
        std::filesystem::create_directories(working_.parent_path(), ec);
        if (shipped_ && std::filesystem::exists(*shipped_, ec)) {
            std::filesystem::copy_file(*shipped_, working_, ec);
            if (ec) log(kTag, "cannot copy " + shipped_->string() + ": " + ec.message());
        }
    }
    DbResult<Database> opened = Database::open(working_, OpenMode::read_write_create);
    if (!opened) {
        log(kTag, "cannot open " + working_.string() + ": " + opened.error().message);
        return false;
    }
    db_.emplace(std::move(*opened));
    return ensure_table();
}

void PuzzleDb::close()
{
    db_.reset();
}

bool PuzzleDb::ensure_table()
{
    // The columns carry no uniqueness rule, which is why insert looks for the id before it chooses
    // between UPDATE and INSERT.
    const DbStatus made = db_->execute("CREATE TABLE IF NOT EXISTS puzzles (id, value)");
    if (!made) log(kTag, "cannot make the table: " + made.error().message);
    return made.ok();
}

bool PuzzleDb::create()
{
    const Session s(*this);
    return s.opened;
}

std::optional<std::string> PuzzleDb::get_value(std::string_view id)
{
    const Session s(*this);
    if (!s.opened) return std::nullopt;
    // Declared after the Session, so the statement is destroyed before the connection it belongs
    // to closes.
    DbResult<Statement> query = db_->prepare("SELECT value FROM puzzles WHERE id = ? LIMIT 1");
    if (!query || !query->bind(1, id)) return std::nullopt;
    const DbResult<bool> row = query->step();
    // Two different outcomes: a failed step is logged, while a step without a row just means the
    // id is unknown.
    if (!row) {
        log(kTag, "cannot read " + std::string(id) + ": " + row.error().message);
        return std::nullopt;
    }
    if (!*row) return std::nullopt;
    return query->column_text(0);
}

bool PuzzleDb::insert(std::string_view id, std::string_view value)
{
    const Session s(*this);
    if (!s.opened) return false;
    DbResult<Statement> query = db_->prepare("SELECT 1 FROM puzzles WHERE id = ? LIMIT 1");
    if (!query || !query->bind(1, id)) return false;
    const DbResult<bool> found = query->step();
    if (!found) {
        log(kTag, "cannot read " + std::string(id) + ": " + found.error().message);
        return false;
    }
    const bool exists = *found;
    const DbStatus written = exists ? db_->run("UPDATE puzzles SET value = ? WHERE id = ?", value, id)
                                    : db_->run("INSERT INTO puzzles (id, value) VALUES (?, ?)", id, value);
    if (!written) {
        log(kTag, "cannot store " + std::string(id) + ": " + written.error().message);
        return false;
    }
    if (!exists) log(kTag, "added " + std::string(id) + ": " + std::string(value));
    return true;
}

}  // namespace zr
