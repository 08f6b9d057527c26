// The six foods of the feeding sheet are drawn whole: a leaf or a stem that ran past its frame would show
// cut off straight on every plate.
#include "bake/picture_codec.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

namespace zr::feeding {
namespace {

const std::filesystem::path kSheet{std::string(ZIROZA_BUILD_DIR) +
                                   "/Assets/Ziroza/Games/Feeding/Feeding.png"};
constexpr int kSeen = 8;  // an alpha above this shows

TEST(FeedingFoods, EachFoodKeepsClearOfItsFrameTopAndSides)
{
    std::ifstream in(std::filesystem::path(kSheet).replace_extension(".json"));
    const auto table = nlohmann::json::parse(in);
    const bake::StraightImage sheet = bake::read_picture(kSheet);
    int checked = 0;
    for (const auto& frame : table["frames"]) {
        const std::string name = frame["name"];
        if (name.size() != 2 || name[0] != 'f') continue;
        ++checked;
        const int x0 = frame["x"], y0 = frame["y"], w = frame["w"], h = frame["h"];
        int cut = 0;  // the food stands on the bottom edge; the other three stay clear
        for (int x = x0; x < x0 + w; ++x) cut += sheet.pixel(x, y0)[3] > kSeen;
        for (int y = y0; y < y0 + h; ++y)
            cut += (sheet.pixel(x0, y)[3] > kSeen) + (sheet.pixel(x0 + w - 1, y)[3] > kSeen);
        EXPECT_EQ(cut, 0) << name;
    }
    EXPECT_EQ(checked, 6);
}

}  // namespace
}  // namespace zr::feeding
