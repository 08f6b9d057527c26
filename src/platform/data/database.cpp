/*
 * Wraps SQLite connections and prepared statements in owning handles and turns SQLite's result
 * codes into DbResult values. A connection comes from open; prepare makes a Statement from it,
 * whose parameters are bound before step or run drives it, and whose columns are readable while a
 * row is ready. The connection keeps only its latest error text, so failures copy it before making
 * another call.
 */
#include "platform/data/database.hpp"

#include <cctype>
#include <climits>
#include <sqlite3.h>

namespace zr {
namespace {

// How long a connection waits for another one to let go of the file before it reports the database busy.
constexpr int kBusyWaitMs = 2000;

// Semicolons count as blank, so "SELECT 1; ;" still passes as one statement, while a trailing SQL
// comment does not.
bool only_blank(std::string_view text)
{
    for (const char c : text)
        if (!std::isspace(static_cast<unsigned char>(c)) && c != ';') return false;
    return true;
}

// The connection's message describes its latest call, so this must run before another call on the
// same connection. Without a handle, only the general text for the code is available.
DbError error_of(sqlite3* db, int code)
{
    return DbError{.code = code, .message = db ? sqlite3_errmsg(db) : sqlite3_errstr(code)};
}

}  // namespace

void Statement::Finalize::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

Statement::~Statement() = default;

DbStatus Statement::check(int code) const
{
    if (code == SQLITE_OK) return DbDone{};
    return error_of(sqlite3_db_handle(statement_.get()), code);
}

DbStatus Statement::bind(int index, std::nullptr_t)
{
    return check(sqlite3_bind_null(statement_.get(), index));
}

DbStatus Statement::bind(int index, std::int64_t number)
{
    return check(sqlite3_bind_int64(statement_.get(), index, number));
}

DbStatus Statement::bind(int index, double number)
{
    return check(sqlite3_bind_double(statement_.get(), index, number));
}

DbStatus Statement::bind(int index, std::string_view text)
{
    // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the caller's text may go
    // away before the statement runs.
    return check(sqlite3_bind_text64(statement_.get(), index, text.data(), text.size(), SQLITE_TRANSIENT,
                                     SQLITE_UTF8));
}

DbStatus Statement::bind(int index, std::span<const std::byte> blob)
{
    // A null pointer would bind NULL, so an empty blob points at a byte of its own.
    static constexpr std::byte kEmpty{};
    const void* data = blob.empty() ? &kEmpty : blob.data();
    return check(sqlite3_bind_blob64(statement_.get(), index, data, blob.size(), SQLITE_TRANSIENT));
}

DbResult<bool> Statement::step()
{
    const int code = sqlite3_step(statement_.get());
    if (code == SQLITE_ROW) return true;
    if (code == SQLITE_DONE) return false;
    // The error is built before the reset, which is itself a call on the connection. After the
    // reset the statement can be stepped again with the same bindings.
    DbError error = error_of(sqlite3_db_handle(statement_.get()), code);
    sqlite3_reset(statement_.get());
    return error;
}

// Rows that turn up are stepped over and dropped. On failure, step has already reset the
// statement, so both ways out leave it ready for another run.
DbStatus Statement::run()
{
    for (;;) {
        DbResult<bool> row = step();
        if (!row) return row.error();
        if (!*row) break;
    }
    sqlite3_reset(statement_.get());
    return DbDone{};
}

void Statement::reset()
{
    sqlite3_reset(statement_.get());
}

void Statement::clear_bindings()
{
    sqlite3_clear_bindings(statement_.get());
}

int Statement::column_count() const
{
    return sqlite3_column_count(statement_.get());
}

bool Statement::has_column(int column) const
{
    // The data count is 0 when no row is ready, so reads before the first step or after the last
    // row count as out of range.
    return column >= 0 && column < sqlite3_data_count(statement_.get());
}

std::string Statement::column_name(int column) const
{
    const char* name =
        column >= 0 && column < column_count() ? sqlite3_column_name(statement_.get(), column) : nullptr;
    return name ? name : "";
}

ColumnType Statement::column_type(int column) const
{
    if (!has_column(column)) return ColumnType::null;
    switch (sqlite3_column_type(statement_.get(), column)) {
    case SQLITE_INTEGER:
        return ColumnType::integer;
    case SQLITE_FLOAT:
        return ColumnType::number;
    case SQLITE_TEXT:
        return ColumnType::text;
    case SQLITE_BLOB:
        return ColumnType::blob;
    default:
        return ColumnType::null;
    }
}

std::optional<std::int64_t> Statement::column_integer(int column) const
{
    if (column_type(column) == ColumnType::null) return std::nullopt;
    return sqlite3_column_int64(statement_.get(), column);
}

std::optional<double> Statement::column_number(int column) const
{
    if (column_type(column) == ColumnType::null) return std::nullopt;
    return sqlite3_column_double(statement_.get(), column);
}

std::optional<std::string> Statement::column_text(int column) const
{
    if (column_type(column) == ColumnType::null) return std::nullopt;
    // The text is fetched before its size, because fetching may convert the value and change its
    // length. Using the size also keeps zero bytes inside the text.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
    const int size = sqlite3_column_bytes(statement_.get(), column);
    return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

std::optional<Blob> Statement::column_blob(int column) const
{
    if (column_type(column) == ColumnType::null) return std::nullopt;
    const auto* data = static_cast<const std::byte*>(sqlite3_column_blob(statement_.get(), column));
    const int size = sqlite3_column_bytes(statement_.get(), column);
    // SQLite gives a null pointer for a blob of zero length; that becomes an empty Blob, distinct
    // from the nothing that stands for NULL.
    return data ? Blob(data, data + size) : Blob();
}

void Database::Close::operator()(sqlite3* db) const
{
    // The deferred close waits for statements that are still alive instead of failing.
    sqlite3_close_v2(db);
}

Database::~Database() = default;

DbResult<Database> Database::open(const std::filesystem::path& file, OpenMode mode)
{
    int flags = SQLITE_OPEN_NOFOLLOW;
    switch (mode) {
    case OpenMode::read_write_create:
        flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        break;
    case OpenMode::read_write:
        flags |= SQLITE_OPEN_READWRITE;
        break;
    case OpenMode::read_only:
        flags |= SQLITE_OPEN_READONLY;
        break;
    }
    sqlite3* handle = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &handle, flags, nullptr);
    // SQLite can hand back a handle even when opening fails. Owning it before the code is checked
    // closes it on the error path, after its message has been read.
    Database db(handle);
    if (code != SQLITE_OK) return error_of(handle, code);
    // From here on codes carry the detailed cause: a broken UNIQUE constraint arrives as 2067, not
    // 19. The low 8 bits still hold the general code (2067 - 8 * 256 = 19).
    sqlite3_extended_result_codes(handle, 1);
    sqlite3_busy_timeout(handle, kBusyWaitMs);
    return db;
}

DbError Database::error(int code) const
{
    return error_of(db_.get(), code);
}

DbResult<Statement> Database::prepare(std::string_view sql)
{
    if (!db_) return DbError{.code = SQLITE_MISUSE, .message = "the database is closed"};
    if (sql.size() > static_cast<std::size_t>(INT_MAX))
        return DbError{.code = SQLITE_TOOBIG, .message = "SQL text too long"};
    sqlite3_stmt* raw = nullptr;
    const char* rest = nullptr;
    const int code = sqlite3_prepare_v2(db_.get(), sql.data(), static_cast<int>(sql.size()), &raw, &rest);
    Statement statement(raw);
    if (code != SQLITE_OK) return error(code);
    // Empty text, or text with only comments, compiles without error but gives no statement.
    if (!raw) return DbError{.code = SQLITE_MISUSE, .message = "no statement in the SQL text"};
    // SQLite leaves rest just past the first statement: for "SELECT 1; SELECT 2" used is 9, and
    // the remaining " SELECT 2" is refused.
    const std::size_t used = static_cast<std::size_t>(rest - sql.data());
    if (!only_blank(sql.substr(used)))
        return DbError{.code = SQLITE_MISUSE, .message = "more than one statement in the SQL text"};
    return statement;
}

// Statements run in order up to the first failure; those before it keep their effect unless a
// surrounding transaction is rolled back.
DbStatus Database::execute(std::string_view sql)
{
    if (!db_) return DbError{.code = SQLITE_MISUSE, .message = "the database is closed"};
    // sqlite3_exec needs a terminated string.
    const std::string text(sql);
    char* message = nullptr;
    const int code = sqlite3_exec(db_.get(), text.c_str(), nullptr, nullptr, &message);
    if (code == SQLITE_OK) return DbDone{};
    DbError failure{.code = code, .message = message ? message : sqlite3_errstr(code)};
    sqlite3_free(message);
    return failure;
}

std::int64_t Database::last_insert_id() const
{
    return sqlite3_last_insert_rowid(db_.get());
}

int Database::changes() const
{
    // Only INSERT, UPDATE and DELETE set this number; other statements leave it as it was.
    return sqlite3_changes(db_.get());
}

}  // namespace zr
