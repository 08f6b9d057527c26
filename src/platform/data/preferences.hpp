#pragma once

#include "platform/data/value.hpp"

#include <filesystem>
#include <string_view>

namespace zr {

// The player's settings and progress: a key/value store kept in one JSON file in the user's data folder.
// Every change is saved at once and atomically, so a crash or a kill loses nothing that was saved before.
// A file that cannot be read is kept aside under another name and the store starts from defaults; a save
// that fails is logged and the values stay in memory, to be written by the next save that succeeds.
class Preferences {
public:
    static constexpr std::string_view kFileName = "prefs.json";

    // Opens the store in `folder`, which is created at the first save if it does not exist.
    explicit Preferences(std::filesystem::path folder);
    // One store per file: a copy would save over the other's changes.
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;
    Preferences(Preferences&&) = default;
    Preferences& operator=(Preferences&&) = default;

    // The stored value, or nothing when the key was never stored.
    Value get(std::string_view key) const;
    // Stores one value (nothing removes the key) and saves; says whether the save succeeded.
    bool set(std::string_view key, Value value);
    // Stores several values and saves them together.
    bool set(const Value::Map& values);

    const Value::Map& all() const { return values_; }
    const std::filesystem::path& file() const { return file_; }
    // Where the last unreadable file was put aside, when opening found one.
    const std::filesystem::path& set_aside() const { return set_aside_; }

private:
    void load();
    void put_aside(std::string_view why);
    bool save();

    std::filesystem::path folder_;
    std::filesystem::path file_;
    std::filesystem::path set_aside_;
    Value::Map values_;
};

}  // namespace zr
