/*
 * Checks how cheer names are read from a language's property list and how numbered sounds are
 * picked. The fixture writes small lists under an app root and a cache root, and `Settings`
 * decides which language and which root `get_random_cheer` reads.
 */
#include "common/cheers.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

using namespace zr;
namespace fs = std::filesystem;

namespace {

struct CheersTest : ::testing::Test {
    fs::path folder =
        fs::path(::testing::TempDir()) /
        ("cheers_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::path root = folder / "app", cache = folder / "cache";
    void SetUp() override
    {
        fs::remove_all(folder);
        fs::create_directories(root / "Assets");
        fs::create_directories(cache);
    }
    static void write(const fs::path& file, const std::string& text)
    {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    // The names are the keys; the values x and y must not appear in the result.
    static std::string cheer_list(const std::string& a, const std::string& b)
    {
        return "<?xml version=\"1.0\"?><plist><dict><key>" + a + "</key><string>x</string><key>" + b +
               "</key><string>y</string></dict></plist>";
    }
};

TEST_F(CheersTest, NamesInFileOrderFromTheFolderLangDirNames)
{
    const std::string list = "Assets/Ziroza/sounds/Speech/German/cheer/data.plist";
    // Both roots hold a list at the same relative path with different names, so the result shows
    // which one was read.
    write(root / list, cheer_list("super", "toll"));
    write(cache / list, cheer_list("klasse", "prima"));
    Settings s;
    s.language = "German";
    s.lang_path = "Assets/Ziroza/sounds/Speech/Elsewhere/";  // a stored path gives way to the language's own
    {
        const Resources resources(root, cache);
        EXPECT_EQ(get_random_cheer(s, resources), (std::vector<std::string>{"super", "toll"}));
        // The call writes the corrected path back into the settings.
        EXPECT_EQ(s.lang_path, "Assets/Ziroza/sounds/Speech/German/");
        s.lang_dir = LangDir::temporary;
        EXPECT_EQ(get_random_cheer(s, resources), (std::vector<std::string>{"klasse", "prima"}));
    }
    // No list, or a broken one, gives nothing: the celebration plays the applause alone.
    s.language = "Thai";
    EXPECT_FALSE(get_random_cheer(s, Resources(root, cache)));
    write(root / "Assets/Ziroza/sounds/Speech/Thai/cheer/data.plist", "<plist><dict><key>");
    // The broken list lies under the app root, so the setting must leave the cache. Otherwise the
    // call would find no file and never try to parse this one.
    s.lang_dir = LangDir::resources;
    EXPECT_FALSE(get_random_cheer(s, Resources(root, cache)));
}

TEST(ObjectSound, EveryNumberFromOneToEighteenAndNothingElse)
{
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(get_dino_sound(random));
    // Eighteen different whole numbers with 1 as the lowest and 18 as the highest leave no gap.
    EXPECT_EQ(seen.size(), 18u);
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 18);
    const std::string path = dino_sound_path(random);
    // Searching backwards from position 0 can only match at the start, so this tests the prefix.
    EXPECT_EQ(path.rfind("Assets/Ziroza/sounds/Sounds/", 0), 0u);
    EXPECT_EQ(path.substr(path.size() - 4), ".mp3");
    static_assert(!can_do_spin());
}

}  // namespace
