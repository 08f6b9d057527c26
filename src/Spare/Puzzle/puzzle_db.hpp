#pragma once

#include "platform/data/database.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zr {

// A small key/value store in an SQLite file: the table `puzzles` maps a puzzle id to a text value (a board
// layout as JSON). The app's shipped file is never written: the first use copies it into the user's data
// folder, and every later call works on that copy. Each call opens the connection and closes it again.
class PuzzleDb {
public:
    // `shipped` is the file that comes with the app (nothing when it has none); `working` is the copy.
    PuzzleDb(std::optional<std::filesystem::path> shipped, std::filesystem::path working);

    // Opens the working copy, copying the shipped file first when there is no copy yet and making the
    // table when it is absent. Nothing happens while a connection is open. False when it cannot open.
    bool open();
    void close();
    bool is_open() const { return db_.has_value(); }

    // Makes the table unless it exists; false when that fails.
    bool create();
    // The value stored under `id`; nothing when there is none or the file cannot be read.
    std::optional<std::string> get_value(std::string_view id);
    bool has_key(std::string_view id) { return get_value(id).has_value(); }
    // Stores `value` under `id`, replacing the row that holds it. True only when the value was written.
    bool insert(std::string_view id, std::string_view value);

    const std::filesystem::path& working() const { return working_; }

private:
    bool ensure_table();

    std::optional<std::filesystem::path> shipped_;
    std::filesystem::path working_;
    std::optional<Database> db_;
};

}  // namespace zr
