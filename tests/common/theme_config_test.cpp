/*
 * Checks the built-in theme tables for their order, ids and placements, then the titles read from
 * a plist in a temporary folder, where a language without a title gets the English one.
 */
#include "Assets/theme_config.hpp"

#include <gtest/gtest.h>

#include <fstream>

using namespace zr;
namespace fs = std::filesystem;

namespace {

TEST(ThemeConfig, PuzzleOrderAndAnimationPlacements)
{
    const ThemeConf& t = themeConf();
    ASSERT_EQ(t.puzzles.size(), 30u);
    EXPECT_EQ(t.puzzles.front(), "30");
    EXPECT_EQ(t.puzzles.back(), "01");
    EXPECT_FALSE(t.is_puzzle("1"));  // ids keep their leading zero
    const AnimationPlacement& plain = t.animation("01");
    EXPECT_EQ(plain.s, 1);
    EXPECT_EQ(plain.x, 0);
    EXPECT_EQ(t.animation("05").x, -53);
    ASSERT_EQ(t.shadow_slides.size(), 10u);
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(t.shadow_slides.at("slide" + std::to_string(i)).index, i);
}

TEST(ThemeConfig, ALanguageWithoutATitleShowsTheEnglishOne)
{
    const fs::path root = fs::path(::testing::TempDir()) / "theme_titles";
    fs::remove_all(root);
    fs::create_directories(root / "Assets/Ziroza");
    std::ofstream(root / "Assets/Ziroza/titles.plist")
        << "<plist><dict><key>English</key><string>Ponies</string><key>German</key><string>Ponys</string>"
           "</dict></plist>";
    // The Resources is a temporary that ends with this statement, so later title() calls cannot
    // rely on a reference to it.
    const Titles titles(Resources(root, root / "cache"));
    EXPECT_EQ(titles.title("German"), "Ponys");
    EXPECT_EQ(titles.title("Thai"), "Ponies");
    // With no titles file there is no English to fall back on either, and the title is empty.
    EXPECT_EQ(Titles(Resources(root / "none", root / "cache")).title("German"), "");
}

}  // namespace
