/*
 * Turns a puzzle's JSON file into a table of entries and keeps the puzzle lists that live in the
 * preferences. piece_table() builds the path, reads the file, has parse_piece_table() check each
 * record, and caches the result for later calls. The preference functions hold no state of their
 * own and read the stored values afresh on each call.
 */
#include "Classes/Puzzle/piece_table.hpp"

#include "Assets/theme_config.hpp"
#include "platform/data/log.hpp"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

namespace zr {
namespace {

// Accepts a number or a string that begins with one, so "12.5" gives 12.5. A missing key, another
// JSON type, or text that std::stof rejects by throwing gives nothing.
std::optional<float> number(const nlohmann::json& record, const char* key)
{
    const auto it = record.find(key);
    if (it == record.end()) return std::nullopt;
    try {
        if (it->is_string()) return std::stof(it->get<std::string>());
        if (it->is_number()) return it->get<float>();
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

}  // namespace

// With duplicate names the first entry wins. The pointer refers into `entries` and is good only
// while that vector is unchanged.
const PieceEntry* PieceTable::find(const std::string& name) const
{
    for (const PieceEntry& e : entries)
        if (e.name == name) return &e;
    return nullptr;
}

std::size_t PieceTable::piece_count() const
{
    std::size_t n = 0;
    for (const PieceEntry& e : entries) n += e.is_piece() ? 1 : 0;
    return n;
}

std::string puzzle_folder(const std::string& id)
{
    return "Assets/Ziroza/Puzzles/" + id;
}

std::string entry_picture(const std::string& id, const std::string& name)
{
    return puzzle_folder(id) + "/" + name + ".png";
}

std::optional<PieceTable> parse_piece_table(const std::string& text)
{
    // With exceptions turned off, malformed text yields a discarded value, which is not an array
    // and so ends in the return below. An empty array is valid and gives an empty table.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_array()) return std::nullopt;
    PieceTable table;
    for (const auto& record : doc) {
        if (!record.is_object() || !record.contains("name") || !record["name"].is_string()) continue;
        const auto x = number(record, "x"), y = number(record, "y"), w = number(record, "w"),
                   h = number(record, "h");
        if (!x || !y || !w || !h || *w <= 0 || *h <= 0) continue;
        PieceEntry entry{.name = record["name"].get<std::string>(), .x = *x, .y = *y, .w = *w, .h = *h};
        const auto sx = number(record, "sx"), sy = number(record, "sy");
        // The waiting corner counts only as a pair: a record with "sx" but no "sy" starts at x, y.
        if (sx && sy) entry.sx = sx, entry.sy = sy;
        table.entries.push_back(std::move(entry));
    }
    return table;
}

const PieceTable* piece_table(const Resources& resources, const std::string& id)
{
    // Failures are cached too, as an empty optional, so a missing table is logged once and not
    // looked for again. Map elements do not move on insertion, which keeps the returned pointers
    // valid as more puzzles load.
    static std::map<std::string, std::optional<PieceTable>> loaded;
    // The root is part of the key, so the same id under two resource roots gets two tables.
    const std::string key = resources.root().string() + "|" + id;
    auto it = loaded.find(key);
    if (it == loaded.end()) {
        std::optional<PieceTable> table;
        if (const auto file = resources.find(puzzle_folder(id) + "/" + id + ".json")) {
            std::ifstream in(*file);
            std::stringstream text;
            text << in.rdbuf();
            table = parse_piece_table(text.str());
        }
        if (!table) log("Puzzle", "no piece table for " + id);
        it = loaded.emplace(key, std::move(table)).first;
    }
    return it->second ? &*it->second : nullptr;
}

std::vector<std::string> puzzle_list(const Preferences& prefs)
{
    const ThemeConf& theme = themeConf();
    std::vector<std::string> list = theme.puzzles;
    if (const auto won = prefs.get("spin_puzzles").as_list()) {
        for (const Value& v : *won) {
            const auto id = v.as_text();
            // Ids are not compared with those already listed, so a repeated one appears again.
            if (id && theme.is_puzzle(*id)) list.push_back(*id);
        }
    }
    return list;
}

bool is_solved(const Preferences& prefs, const std::string& id)
{
    // Presence decides, not the value: whatever is stored under the id counts as solved.
    return !prefs.get("SolvedPuzzles").at(id).is_nothing();
}

void mark_solved(Preferences& prefs, const std::string& id)
{
    // The whole map is read, extended and written back; with nothing stored it starts empty.
    // Marking the same id twice leaves one entry.
    Value::Map solved = prefs.get("SolvedPuzzles").as_map().value_or(Value::Map{});
    solved[id] = 1;
    prefs.set("SolvedPuzzles", Value(std::move(solved)));
}

}  // namespace zr
