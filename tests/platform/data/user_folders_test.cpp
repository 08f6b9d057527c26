/*
 * Checks where the data and cache folders are placed and how they are created. The environment is
 * passed in as a FolderEnvironment, so the cases need not touch the variables of the running
 * process. Choosing the folders only computes paths; create_user_folders is the separate step that
 * touches the disk.
 */
#include "platform/data/user_folders.hpp"

#include "platform/data/scratch_folder.hpp"

#include <gtest/gtest.h>

using namespace zr;
using zr::testing::ScratchFolder;

namespace {

TEST(UserFolders, TheEnvironmentChoosesTheFolders)
{
    struct Case {
        const char* what = "";
        FolderEnvironment environment;
        const char* data = "";
        const char* cache = "";
    };
    // The two settings are judged separately: with only the cache set to /var/c, the cache becomes
    // /var/c/ziroza while data falls back to .local/share under the home folder. An empty or
    // relative setting counts as not set.
    const Case cases[] = {
        {"both set",
         {.data_home = "/x/data", .cache_home = "/x/cache", .home = "/home/kid"},
         "/x/data/ziroza",
         "/x/cache/ziroza"},
        {"neither set", {.home = "/home/kid"}, "/home/kid/.local/share/ziroza", "/home/kid/.cache/ziroza"},
        {"empty settings",
         {.data_home = "", .cache_home = "", .home = "/home/kid"},
         "/home/kid/.local/share/ziroza",
         "/home/kid/.cache/ziroza"},
        {"relative settings are ignored",
         {.data_home = "data", .cache_home = "./cache", .home = "/home/kid"},
         "/home/kid/.local/share/ziroza",
         "/home/kid/.cache/ziroza"},
        {"only the cache set",
         {.cache_home = "/var/c", .home = "/home/kid"},
         "/home/kid/.local/share/ziroza",
         "/var/c/ziroza"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const UserFolders folders = user_folders(c.environment);
        EXPECT_EQ(folders.data, c.data);
        EXPECT_EQ(folders.cache, c.cache);
    }
    // With no usable HOME the account's own home is used: still an absolute path.
    EXPECT_TRUE(user_folders({.home = "relative"}).data.is_absolute());
}

TEST(UserFolders, AnExplicitDataFolderHoldsTheCacheAndIsMadeOnDemand)
{
    ScratchFolder scratch;
    // Neither run nor run/one exists yet, so creation has to make several levels at once.
    const UserFolders folders = user_folders_in(scratch / "run/one");
    EXPECT_EQ(folders.data, scratch / "run/one");
    EXPECT_EQ(folders.cache, scratch / "run/one/cache");
    // Shows that choosing the folders has left the disk untouched.
    EXPECT_FALSE(std::filesystem::exists(folders.data));
    EXPECT_TRUE(create_user_folders(folders));
    // The cache lies inside the data folder, so its existence proves that both were made.
    EXPECT_TRUE(std::filesystem::is_directory(folders.cache));
    EXPECT_TRUE(create_user_folders(folders));  // existing folders are fine

    scratch.write("blocked", "a file where a folder should be");
    ::testing::internal::CaptureStderr();
    // The data path is taken by an ordinary file, so no folder can be made there or below it; the
    // failure comes back as false along with a log line.
    EXPECT_FALSE(create_user_folders(user_folders_in(scratch / "blocked")));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("folders - "), std::string::npos);
}

}  // namespace
