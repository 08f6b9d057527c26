#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace zr {

// Where the player's own files live: preferences in `data`, and pictures the app renders for itself (the
// temporary folder) in `cache`.
struct UserFolders {
    std::filesystem::path data;
    std::filesystem::path cache;
};

// The parts of the environment that choose the folders, so that tests can give their own.
struct FolderEnvironment {
    std::optional<std::string> data_home;   // XDG_DATA_HOME
    std::optional<std::string> cache_home;  // XDG_CACHE_HOME
    std::optional<std::string> home;        // HOME

    static FolderEnvironment current();
};

// The folders named by the environment: $XDG_DATA_HOME/ziroza and $XDG_CACHE_HOME/ziroza, else
// ~/.local/share/ziroza and ~/.cache/ziroza. Relative or empty settings are ignored, as the convention asks.
UserFolders user_folders(const FolderEnvironment& environment = FolderEnvironment::current());
// All the player's files inside one folder, as the driver's --data option asks: the cache is a folder in it.
UserFolders user_folders_in(const std::filesystem::path& data);

// Creates both folders when they are missing; a failure is logged and reported as false.
bool create_user_folders(const UserFolders& folders);

}  // namespace zr
