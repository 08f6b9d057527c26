/*
 * Keeps a key/value map in memory and mirrors it to a JSON file. Construction loads the file, or
 * moves it aside when it cannot be used; after that, reads touch only the map, while each set
 * changes the map first and then writes all of it out through replace_file.
 */
#include "platform/data/preferences.hpp"

#include "platform/data/files.hpp"
#include "platform/data/log.hpp"

#include <string>
#include <system_error>

namespace zr {
namespace {

constexpr std::string_view kTag = "preferences";

// A value of nothing erases the key, so a removed key and one never stored look the same to get.
void apply(Value::Map& values, std::string_view key, Value value)
{
    if (value.is_nothing()) {
        if (const auto entry = values.find(key); entry != values.end()) values.erase(entry);
        return;
    }
    values.insert_or_assign(std::string(key), std::move(value));
}

}  // namespace

Preferences::Preferences(std::filesystem::path folder)
    : folder_(std::move(folder)), file_(folder_ / std::string(kFileName))
{
    load();
}

void Preferences::load()
{
    std::error_code error;
    // A save that was cut short never replaced the file; its leftover is incomplete by definition.
    std::filesystem::remove(saving_file_for(file_), error);
    // No file is the normal state before the first save, so it is not logged. Checking the link
    // itself makes a dangling link count as present, so it goes on to the read and is put aside.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file_, error))) return;

    FileBytes read = read_file(file_);
    if (!read.bytes) return put_aside(read.fault ? read.fault->message() : "unreadable");
    std::optional<Value> stored = parse_json(*read.bytes);
    if (!stored) return put_aside("not valid JSON");
    const Value::Map* map = stored->map_view();
    if (!map) return put_aside("not a table of keys");
    // Reached only when reading, parsing and the table check have all succeeded, so a bad file
    // leaves the map empty.
    values_ = *map;
}

void Preferences::put_aside(std::string_view why)
{
    std::error_code error;
    for (int n = 1; n < 10000; ++n) {
        std::filesystem::path aside = file_;
        aside += ".unreadable-" + std::to_string(n);
        // Takes the first free number, so earlier copies are kept: with "prefs.json.unreadable-1"
        // present, the file becomes "prefs.json.unreadable-2".
        if (std::filesystem::exists(std::filesystem::symlink_status(aside, error))) continue;
        std::filesystem::rename(file_, aside, error);
        if (error) break;
        set_aside_ = aside;
        log(kTag, std::string(why) + "; starting from defaults, the old file is kept as " + aside.string());
        return;
    }
    log(kTag, std::string(why) + "; starting from defaults, and the old file could not be kept aside (" +
                  error.message() + ")");
}

Value Preferences::get(std::string_view key) const
{
    const auto entry = values_.find(key);
    return entry == values_.end() ? Value{} : entry->second;
}

bool Preferences::set(std::string_view key, Value value)
{
    apply(values_, key, std::move(value));
    return save();
}

bool Preferences::set(const Value::Map& values)
{
    // The whole batch is applied before the single save, so the file never holds only part of it.
    for (const auto& [key, value] : values) apply(values_, key, value);
    return save();
}

bool Preferences::save()
{
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error) {
        log(kTag,
            "could not save: cannot make the folder " + folder_.string() + " (" + error.message() + ")");
        return false;
    }
    if (std::optional<FileFault> fault = replace_file(file_, to_json(Value(values_)))) {
        log(kTag, "could not save: " + fault->message());
        return false;
    }
    return true;
}

}  // namespace zr
