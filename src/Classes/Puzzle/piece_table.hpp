#pragma once

#include "platform/data/preferences.hpp"
#include "platform/data/resources.hpp"

#include <optional>
#include <string>
#include <vector>

namespace zr {

// One entry of a puzzle's piece table, in the board's 2048 x 1536 design space: the finished picture
// ("Solution"), its silhouette ("Shadow") or a piece ("1".."N") with the corner where it waits.
struct PieceEntry {
    std::string name;
    float x = 0, y = 0, w = 0, h = 0;
    std::optional<float> sx, sy;

    float start_x() const { return sx.value_or(x); }
    float start_y() const { return sy.value_or(y); }
    bool is_piece() const { return name != "Solution" && name != "Shadow"; }
};

// A puzzle's entries in stored order, which is also the order the board builds and stacks them in.
struct PieceTable {
    std::vector<PieceEntry> entries;

    const PieceEntry* find(const std::string& name) const;
    std::size_t piece_count() const;
};

inline constexpr float kDesignWidth = 2048, kDesignHeight = 1536;

// "Assets/Ziroza/Puzzles/05": where a puzzle's table, pictures and animation lie.
std::string puzzle_folder(const std::string& id);
// The path of an entry's picture.
std::string entry_picture(const std::string& id, const std::string& name);

// Reads a table from its JSON text: a list of records whose numbers are stored as decimal strings. Nothing
// for text that is not such a list; entries without a name or a size are left out.
std::optional<PieceTable> parse_piece_table(const std::string& text);

// The table of a puzzle, read once and then shared for the run; nothing when it is missing or unreadable.
const PieceTable* piece_table(const Resources& resources, const std::string& id);

// The puzzles as the menu and the "next" button number them: the theme's order, then the won puzzles of
// `spin_puzzles` that are puzzles of the theme (anything else there is skipped).
std::vector<std::string> puzzle_list(const Preferences& prefs);

// The solved set of `SolvedPuzzles`, and marking one: the other entries are kept.
bool is_solved(const Preferences& prefs, const std::string& id);
void mark_solved(Preferences& prefs, const std::string& id);

}  // namespace zr
