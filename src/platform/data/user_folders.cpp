/*
 * Decides which folders hold the player's files and creates them. FolderEnvironment::current takes
 * one copy of the environment, and user_folders turns that copy into two paths, falling back on
 * the home folder for a setting that cannot be used. user_folders_in skips the environment
 * altogether. None of these make a folder; create_user_folders does that, so it has to run before
 * anything is written there.
 */
#include "platform/data/user_folders.hpp"

#include "platform/data/log.hpp"

#include <cstdlib>
#include <pwd.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace zr {
namespace {

constexpr const char* kAppFolder = "ziroza";

std::optional<std::string> environment_variable(const char* name)
{
    // Copied at once, because a later change to the environment may invalidate the pointer. A
    // variable set to "" comes back as an empty string, not as nothing; absolute_setting drops it
    // later.
    if (const char* value = std::getenv(name)) return std::string(value);
    return std::nullopt;
}

// A base folder from the environment counts only when it is an absolute path.
std::optional<std::filesystem::path> absolute_setting(const std::optional<std::string>& setting)
{
    if (!setting || setting->empty()) return std::nullopt;
    std::filesystem::path path(*setting);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

std::filesystem::path home_folder(const FolderEnvironment& environment)
{
    if (auto home = absolute_setting(environment.home)) return *home;
    // No usable HOME: ask the account database, and as a last resort use the system's temporary folder.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // A zero result with `found` still null means the user has no account entry, so both are
    // checked. pw_dir points into `buffer`, so the path is built from it before the buffer goes.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir && found->pw_dir[0] == '/')
        return found->pw_dir;
    std::error_code error;
    return std::filesystem::temp_directory_path(error);
}

}  // namespace

FolderEnvironment FolderEnvironment::current()
{
    return {.data_home = environment_variable("XDG_DATA_HOME"),
            .cache_home = environment_variable("XDG_CACHE_HOME"),
            .home = environment_variable("HOME")};
}

UserFolders user_folders(const FolderEnvironment& environment)
{
    const auto data_home = absolute_setting(environment.data_home);
    const auto cache_home = absolute_setting(environment.cache_home);
    // With both settings usable, the home folder is not looked up, and the paths built on the
    // empty `home` below are thrown away by value_or.
    const bool needs_home = !data_home || !cache_home;
    const std::filesystem::path home = needs_home ? home_folder(environment) : std::filesystem::path{};
    return {.data = data_home.value_or(home / ".local" / "share") / kAppFolder,
            .cache = cache_home.value_or(home / ".cache") / kAppFolder};
}

UserFolders user_folders_in(const std::filesystem::path& data)
{
    std::error_code error;
    // A relative path is fixed against the working directory of this moment: "save" run from /tmp
    // gives /tmp/save.
    std::filesystem::path folder = std::filesystem::absolute(data, error);
    if (error) folder = data;
    return {.data = folder, .cache = folder / "cache"};
}

bool create_user_folders(const UserFolders& folders)
{
    bool made = true;
    // A failure on the first folder does not stop the second from being tried.
    for (const std::filesystem::path& folder : {folders.data, folders.cache}) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error || !std::filesystem::is_directory(folder, error)) {
            log("folders", "cannot make " + folder.string() + ": " + error.message());
            made = false;
        }
    }
    return made;
}

}  // namespace zr
