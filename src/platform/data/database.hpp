#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace zr {

// What went wrong in the database, in SQLite's words.
struct DbError {
    int code = 0;
    std::string message;
};

// A database call's outcome: a value or the error that prevented it. Nothing here throws.
template <class T> class DbResult {
public:
    DbResult(T value) : outcome_(std::move(value)) {}
    DbResult(DbError error) : outcome_(std::move(error)) {}

    bool ok() const { return outcome_.index() == 0; }
    explicit operator bool() const { return ok(); }
    T& value() { return std::get<0>(outcome_); }
    const T& value() const { return std::get<0>(outcome_); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T& operator*() { return value(); }
    const T& operator*() const { return value(); }
    // The error; a default one (code 0) when the call succeeded.
    DbError error() const { return ok() ? DbError{} : std::get<1>(outcome_); }

private:
    std::variant<T, DbError> outcome_;
};

struct DbDone {};
using DbStatus = DbResult<DbDone>;

enum class ColumnType { integer, number, text, blob, null };
using Blob = std::vector<std::byte>;

// One prepared SQL statement. Values are always bound, never pasted into the SQL text. Move-only; it must
// not outlive its Database.
class Statement {
public:
    Statement(Statement&&) noexcept = default;
    Statement& operator=(Statement&&) noexcept = default;
    ~Statement();

    // Parameters count from 1, as in SQL.
    DbStatus bind(int index, std::nullptr_t);
    DbStatus bind(int index, std::int64_t number);
    DbStatus bind(int index, double number);
    DbStatus bind(int index, std::string_view text);
    DbStatus bind(int index, std::span<const std::byte> blob);
    DbStatus bind(int index, const char* text) { return bind(index, std::string_view(text)); }
    DbStatus bind(int index, const std::string& text) { return bind(index, std::string_view(text)); }
    template <class Integer>
    requires std::is_integral_v<Integer> DbStatus bind(int index, Integer number)
    {
        return bind(index, static_cast<std::int64_t>(number));
    }
    // Binds each argument to the next parameter, from the first.
    template <class... Args> DbStatus bind_all(const Args&... args)
    {
        int index = 0;
        DbStatus status = DbDone{};
        ((status = status ? bind(++index, args) : status), ...);
        return status;
    }

    // Runs to the next row: true when a row is ready, false when the statement has finished.
    DbResult<bool> step();
    // Runs a statement that returns no rows to its end.
    DbStatus run();
    // Makes the statement ready to run again; bindings stay unless cleared.
    void reset();
    void clear_bindings();

    int column_count() const;
    std::string column_name(int column) const;
    // Columns count from 0. Nothing for NULL or a column out of range; numbers and texts convert as SQLite
    // does.
    ColumnType column_type(int column) const;
    std::optional<std::int64_t> column_integer(int column) const;
    std::optional<double> column_number(int column) const;
    std::optional<std::string> column_text(int column) const;
    std::optional<Blob> column_blob(int column) const;

private:
    friend class Database;
    struct Finalize {
        void operator()(sqlite3_stmt* statement) const;
    };
    explicit Statement(sqlite3_stmt* statement) : statement_(statement) {}
    bool has_column(int column) const;
    DbStatus check(int code) const;

    std::unique_ptr<sqlite3_stmt, Finalize> statement_;
};

enum class OpenMode { read_write_create, read_write, read_only };

// A move-only SQLite connection.
class Database {
public:
    // Opens a file; with read_write_create the file is made when absent.
    static DbResult<Database> open(const std::filesystem::path& file,
                                   OpenMode mode = OpenMode::read_write_create);

    Database(Database&&) noexcept = default;
    Database& operator=(Database&&) noexcept = default;
    ~Database();

    // One statement; SQL text after it is refused rather than silently ignored.
    DbResult<Statement> prepare(std::string_view sql);
    // Prepares, binds the arguments and runs a statement that returns no rows.
    template <class... Args> DbStatus run(std::string_view sql, const Args&... args)
    {
        DbResult<Statement> statement = prepare(sql);
        if (!statement) return statement.error();
        if (DbStatus bound = statement->bind_all(args...); !bound) return bound;
        return statement->run();
    }
    // Runs SQL text of one or more statements that take no values, such as the schema.
    DbStatus execute(std::string_view sql);

    std::int64_t last_insert_id() const;
    int changes() const;

private:
    struct Close {
        void operator()(sqlite3* db) const;
    };
    explicit Database(sqlite3* db) : db_(db) {}
    DbError error(int code) const;

    std::unique_ptr<sqlite3, Close> db_;
};

}  // namespace zr
