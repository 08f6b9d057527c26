/*
 * Checks how Resources turns a requested path into a real file without letting it out of the
 * permitted folders, and how ResourceFailures reports trouble. Each Resources test builds an
 * Installation, adds any links or files it needs, and then constructs Resources over the root and
 * the cache. The installed tree is treated as an index, while the cache is looked up at each
 * request and so may change afterwards. Files hold short distinct texts, so reading a result back
 * shows which one was chosen.
 */
#include "platform/data/log.hpp"
#include "platform/data/resources.hpp"

#include "platform/data/scratch_folder.hpp"

#include <gtest/gtest.h>

using namespace zr;
using zr::testing::ScratchFolder;

namespace {

namespace fs = std::filesystem;

// A small installed tree: root/Assets and root/common, build files beside them, a secret file outside.
struct Installation {
    // Must stay the first member: root and cache are initialised from it, and members are
    // initialised in the order they are declared.
    ScratchFolder scratch;
    fs::path root = scratch / "app";
    fs::path cache = scratch / "cache";

    Installation()
    {
        scratch.write("app/Assets/Ziroza/Puzzles/01/Thumb.png", "thumb");
        scratch.write("app/Assets/Ziroza/Puzzles/01/Solution.png", "base");
        scratch.write("app/Assets/Ziroza/Puzzles/01/Solution-hd.png", "hd");
        scratch.write("app/Assets/Ziroza/Puzzles/01/Solution-ipadhd.png", "ipadhd");
        scratch.write("app/Assets/Images/UI/ui.png", "ui");
        scratch.write("app/Assets/Images/UI/ui-ipadhd.png", "ui-ipadhd");
        scratch.write("app/Assets/Images/UI/ui.json", "{}");
        scratch.write("app/Assets/Images/UI/bar.png", "bar");
        scratch.write("app/Assets/Images/UI/bar-hd.png", "bar-hd");
        scratch.write("app/common/sounds/button.mp3", "mp3");
        scratch.write("app/CMakeCache.txt", "beside the shipped folders");
        scratch.write("app/tests/data.plist", "beside the shipped folders");
        scratch.write("secret.txt", "outside");
        // No file is written to the cache here, so its folder has to be made explicitly.
        fs::create_directories(cache);
    }
};

TEST(Resources, PathsMatchWithoutRegardToCase)
{
    Installation app;
    const Resources resources(app.root, app.cache);
    // Nine files under Assets and one under common. CMakeCache.txt and tests/data.plist lie in the
    // root but outside those two folders, so they are not counted; a file added to Installation
    // under either folder changes this number.
    EXPECT_EQ(resources.indexed_files(), 10u);
    // Besides letter case, the last spelling shows that a leading "./" and a doubled slash make no
    // difference.
    const char* spellings[] = {"Assets/Ziroza/Puzzles/01/Thumb.png", "assets/ziroza/puzzles/01/thumb.png",
                               "ASSETS/ZIROZA/PUZZLES/01/THUMB.PNG", "./Assets//Ziroza/Puzzles/01/thumb.png"};
    for (const char* spelling : spellings) {
        SCOPED_TRACE(spelling);
        ASSERT_TRUE(resources.find(spelling).has_value());
        EXPECT_EQ(ScratchFolder::read(*resources.find(spelling)), "thumb");
    }
    EXPECT_TRUE(resources.exists("common/sounds/Button.mp3"));
    EXPECT_FALSE(resources.exists("common/sounds/missing.mp3"));
    EXPECT_FALSE(resources.exists("common/sounds"));  // folders are not resources
}

TEST(Resources, PathsNeverLeaveTheRoot)
{
    Installation app;
    fs::create_directories(app.scratch / "elsewhere");
    app.scratch.write("elsewhere/inside.png", "elsewhere");
    // The links are made before Resources is constructed, so that its index has the chance to
    // include them.
    fs::create_symlink(app.scratch / "secret.txt", app.root / "Assets/secret-link.txt");
    fs::create_symlink(app.scratch / "elsewhere", app.root / "Assets/linked-out");
    fs::create_symlink(app.root / "Assets/Images/UI/ui.png", app.root / "Assets/ui-link.png");
    const Resources resources(app.root, app.cache);

    // Kept in a named string because the list below stores only its c_str() pointer, which would
    // dangle if it came from a temporary.
    const std::string absolute = (app.scratch / "secret.txt").string();
    // Apart from the empty path, these lead to files that exist, so a refusal cannot be put down
    // to a missing file. For instance, "Assets/../../secret.txt" starts in a permitted folder,
    // climbs out of app and would reach the secret file. The last one is an existing picture
    // spelled with backslashes, which do not count as separators.
    const char* refused[] = {"CMakeCache.txt",
                             "tests/data.plist",
                             "../secret.txt",
                             "Assets/../../secret.txt",
                             absolute.c_str(),
                             "Assets/secret-link.txt",
                             "Assets/linked-out/inside.png",
                             "",
                             "Assets\\Images\\UI\\ui.png"};
    for (const char* path : refused) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(resources.find(path).has_value());
    }
    // A link that stays inside the tree is an ordinary file.
    EXPECT_TRUE(resources.exists("assets/UI-LINK.png"));
}

TEST(Resources, TopLevelFoldersMayBeLinksToASharedTree)
{
    Installation app;
    const fs::path second = app.scratch / "second";
    fs::create_directories(second);
    // Assets itself lies outside the second root, yet it is accepted because the link is a
    // top-level folder. Links further down are still held to the tree it points at, so sneaky.txt
    // is refused.
    fs::create_symlink(app.root / "Assets", second / "Assets");
    fs::create_symlink(app.scratch / "secret.txt", app.root / "Assets/Images/sneaky.txt");
    const Resources resources(second, app.cache);
    EXPECT_TRUE(resources.exists("Assets/Images/UI/ui.json"));
    EXPECT_FALSE(resources.exists("Assets/Images/sneaky.txt"));
    // The second root has no common folder, which is not an error: its resources are simply
    // absent.
    EXPECT_FALSE(resources.exists("common/sounds/button.mp3"));
}

TEST(Resources, TheDensestTwinThatExistsIsChosen)
{
    Installation app;
    const Resources resources(app.root, app.cache);
    struct Case {
        const char* path;
        double scale;
        const char* contents;
        std::string_view suffix;
        double twin_scale;
    };
    // The scale picks the densest twin to try: -ipadhd from 1.7, -hd from 1.3, otherwise the base
    // file. The search then only moves down. At 2.0, bar.png lacks -ipadhd and settles for -hd
    // with twin scale 2; at 1.5, ui.png lacks -hd and falls to the base, although a denser -ipadhd
    // exists.
    const Case cases[] = {
        {"Assets/Ziroza/Puzzles/01/Solution.png", 1.0, "base", "", 1},
        {"Assets/Ziroza/Puzzles/01/Solution.png", 1.29, "base", "", 1},
        {"Assets/Ziroza/Puzzles/01/Solution.png", 1.3, "hd", "-hd", 2},
        {"Assets/Ziroza/Puzzles/01/solution.PNG", 1.69, "hd", "-hd", 2},
        {"Assets/Ziroza/Puzzles/01/Solution.png", 1.7, "ipadhd", "-ipadhd", 4},
        {"Assets/Images/UI/ui.png", 1.5, "ui", "", 1},                // no -hd twin: down to the base
        {"Assets/Images/UI/ui.png", 2.0, "ui-ipadhd", "-ipadhd", 4},  // a gap in the middle is fine
        {"Assets/Images/UI/bar.png", 2.0, "bar-hd", "-hd", 2},        // the densest is missing: one down
        {"Assets/Ziroza/Puzzles/01/Thumb.png", 3.0, "thumb", "", 1},  // no twin at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " at " + std::to_string(c.scale));
        const std::optional<PictureChoice> choice = resources.find_picture(c.path, c.scale);
        ASSERT_TRUE(choice.has_value());
        EXPECT_EQ(ScratchFolder::read(choice->file), c.contents);
        EXPECT_EQ(choice->suffix, c.suffix);
        EXPECT_EQ(choice->twin_scale, c.twin_scale);
    }
    EXPECT_FALSE(resources.find_picture("Assets/Images/UI/missing.png", 2.0).has_value());
    // Picture lookups obey the same limits on paths as find does.
    EXPECT_FALSE(resources.find_picture("../secret.txt", 1.0).has_value());
}

TEST(Resources, TheCacheIsLookedUpLiveAndStaysInsideItsFolder)
{
    Installation app;
    const Resources resources(app.root, app.cache);
    EXPECT_FALSE(resources.exists("Ziroza_07.png", Root::cache));

    // Names the place where a cached file belongs, and gives an answer before the file or its
    // jigsaw folder exists.
    const std::optional<fs::path> file = resources.cache_file("jigsaw/Ziroza_07.png");
    ASSERT_TRUE(file.has_value());
    // Written after Resources was constructed and still found below, which an index made at
    // construction could not do.
    app.scratch.write("cache/jigsaw/Ziroza_07.png", "cached");
    EXPECT_EQ(resources.find("JIGSAW/ziroza_07.png", Root::cache), file);
    EXPECT_FALSE(resources.exists("jigsaw/Ziroza_07.png"));  // the two roots are apart

    fs::create_symlink(app.scratch / "secret.txt", app.cache / "leak.png");
    // Points back at the scratch folder, so "up/secret.txt" names a real file outside the cache.
    fs::create_symlink(app.scratch.path(), app.cache / "up");
    EXPECT_FALSE(resources.exists("leak.png", Root::cache));
    EXPECT_FALSE(resources.exists("up/secret.txt", Root::cache));
    EXPECT_FALSE(resources.cache_file("../escape.png").has_value());
    // The target does not exist yet, so the refusal has to come from where its folder really
    // leads.
    EXPECT_FALSE(resources.cache_file("up/escape.png").has_value());
    // Writing through this link would overwrite the secret file, so the name is refused as a place
    // to write too.
    EXPECT_FALSE(resources.cache_file("leak.png").has_value());
}

TEST(ResourceFailures, EachPathIsLoggedOnceAndEveryReportCounts)
{
    ResourceFailures failures;
    ::testing::internal::CaptureStderr();
    failures.report_missing("Assets/Images/UI/ui.png");
    failures.report_missing("Assets/Images/UI/ui.png");
    failures.report_damaged("common/sounds/button.mp3", "not an MP3");
    const std::string logged = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(logged, "resources - missing resource: Assets/Images/UI/ui.png\n"
                      "resources - damaged resource (not an MP3): common/sounds/button.mp3\n");
    // Three reports were made for two different paths: the repeated one is counted but neither
    // logged nor listed again.
    EXPECT_EQ(failures.count(), 3u);
    EXPECT_EQ(failures.resources().size(), 2u);
}

}  // namespace
