/*
 * Writes small word lists to a temporary folder and checks that a language without one loads
 * English in its place.
 */
#include "common/comp_localization.hpp"

#include <gtest/gtest.h>

#include <fstream>

using namespace zr;
namespace fs = std::filesystem;

namespace {

TEST(Localization, ALanguageWithoutAWordListFallsBackToEnglish)
{
    const fs::path root = fs::path(::testing::TempDir()) / "localization_fallback";
    // The temporary folder can outlast a run, so lists from an earlier one are cleared.
    fs::remove_all(root);
    // Writes a one-word list where the lookup expects it; the folders are made first, as ofstream
    // creates none.
    const auto words = [&](const std::string& language, const std::string& word) {
        const fs::path file = root / "Assets/Ziroza/sounds/Speech" / language / "data.plist";
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "<plist><dict><key>pony</key><string>" << word << "</string></dict></plist>";
    };
    words("English", "pony");
    words("German", "Pony");
    const Resources resources(root, root / "cache");
    Localization l(resources, "Ziroza");
    l.construct("German");
    EXPECT_EQ(l.get("pony"), "Pony");
    EXPECT_EQ(l.get("unicorn"), "***** WORD NOT FOUND *****");
    l.construct("Thai");  // no word file: English, and no German left over
    EXPECT_EQ(l.loaded(), "English");
    EXPECT_EQ(l.get("pony"), "pony");
}

}  // namespace
