// The washing sheet as the game reads it: its frames in the order that sprite sequences count by, the
// same table in both folders that read it, and a pony whose picture lies under every place where the game
// puts dirt.
#include "bake/picture_codec.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace zr::washing {
namespace {

const std::filesystem::path kBuild{ZIROZA_BUILD_DIR};
const std::filesystem::path kSheet = kBuild / "Assets/Ziroza/Games/Cleaning/Cleaning.png";

nlohmann::json read_json(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
}

// Every point where a leaf or a stain may land, in the pony's units about the middle of its picture.
constexpr std::array<std::array<int, 2>, 40> kDirtPoints{
    {{-40, 113}, {-58, 99}, {-53, 77}, {-51, 59}, {-36, 65}, {-24, 63},  {-25, 92},  {24, 109},
     {53, 108},  {59, 87},  {32, 90},  {28, 76},  {37, 59},  {66, 57},   {33, 41},   {54, 24},
     {108, 74},  {77, 36},  {110, 22}, {85, -14}, {-2, 115}, {21, 114},  {55, 115},  {82, 113},
     {106, 115}, {-51, 19}, {-18, -6}, {-27, 27}, {-31, 68}, {-33, 113}, {-67, 105}, {-53, 56},
     {23, 21},   {51, 52},  {57, 100}, {32, 69},  {21, 106}, {62, -9},   {90, 30},   {108, 72}}};

TEST(WashingSheet, FramesKeepTheirOrderInBothFolders)
{
    const auto table = read_json(kBuild / "Assets/Ziroza/Games/Cleaning/Cleaning.json");
    const auto heads_up = read_json(kBuild / "Assets/Images/Games/Cleaning/Cleaning.json");
    ASSERT_EQ(table["frames"].size(), 50u);
    EXPECT_EQ(table, heads_up);
    const std::array<std::pair<std::size_t, const char*>, 6> kPlaces{
        {{0, "Unicorn"}, {12, "blow"}, {14, "foam1"}, {23, "leaf-001"}, {45, "sun-halo"}, {49, "uacc3"}}};
    for (const auto& [place, name] : kPlaces) EXPECT_EQ(table["frames"][place]["name"], name) << place;
}

TEST(WashingSheet, ThePonyLiesUnderEveryPlaceForDirt)
{
    const auto table = read_json(kSheet.parent_path() / "Cleaning.json");
    const auto& pony = table["frames"][0];
    ASSERT_EQ(pony["name"], "Unicorn");
    const bake::StraightImage sheet = bake::read_picture(kSheet);
    const int middle_x = pony["x"].get<int>() + pony["w"].get<int>() / 2;
    const int middle_y = pony["y"].get<int>() + pony["h"].get<int>() / 2;
    for (const auto& [x, y] : kDirtPoints)
        EXPECT_EQ(sheet.pixel(middle_x + x, middle_y + y)[3], 255) << "(" << x << ", " << y << ")";
}

}  // namespace
}  // namespace zr::washing
