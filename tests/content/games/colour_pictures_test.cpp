// The colour game's sheet, read back as the game reads it: a pony's second picture is laid over its first
// in the same box, so the two must share one outline and differ clearly, in lightness too.
#include "bake/picture_codec.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace zr::colour {
namespace {

const std::filesystem::path kBuild{ZIROZA_BUILD_DIR};

// A linear search that hands back a copy of the frame. When the name is missing, the failure is
// recorded and a null value is returned.
nlohmann::json frame_named(const nlohmann::json& table, const std::string& name)
{
    for (const nlohmann::json& frame : table["frames"])
        if (frame["name"] == name) return frame;
    // The fatal gtest macros return without a value, so they cannot stand in a function that
    // returns something; this one only records the failure.
    ADD_FAILURE() << "no frame " << name;
    return {};
}

// Holds sums while the pixels are walked, and means once they are divided by the number of opaque
// pixels.
struct Look {
    double lightness = 0;  // mean luma of the pony's own pixels, 0 to 255
    double red = 0, green = 0, blue = 0;
};

TEST(ColourSheet, EachPonysSecondColourCoversItsFirstAndDiffersInLightness)
{
    for (const char* sheet_name : {"Color", "Color-hd"}) {
        std::ifstream in(kBuild / "Assets/Images/Games/Color" / (std::string(sheet_name) + ".json"));
        std::stringstream text;
        text << in.rdbuf();
        const nlohmann::json table = nlohmann::json::parse(text.str());
        const bake::StraightImage sheet =
            bake::read_picture(kBuild / "Assets/Images/Games/Color" / (std::string(sheet_name) + ".png"));
        for (const char* pony : {"pony1", "pony2", "pony3"}) {
            SCOPED_TRACE(std::string(sheet_name) + " " + pony);
            const nlohmann::json first = frame_named(table, std::string(pony) + "-c1");
            const nlohmann::json second = frame_named(table, std::string(pony) + "-c2");
            // Fatal, because the first picture's size is used below to read both. With equal trim
            // offsets too, the same x and y mean the same spot of the pony in each.
            for (const char* field : {"w", "h", "sourceX", "sourceY", "sourceW", "sourceH"})
                ASSERT_EQ(first[field], second[field]) << field;
            const int w = first["w"], h = first["h"];
            int uncovered = 0, opaque = 0;
            Look looks[2];
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const auto a = sheet.pixel(first["x"].get<int>() + x, first["y"].get<int>() + y);
                    const auto b = sheet.pixel(second["x"].get<int>() + x, second["y"].get<int>() + y);
                    // Three steps of alpha are forgiven: where the first has 200, a second of 197
                    // passes and 196 counts as uncovered.
                    if (b[3] + 3 < a[3]) ++uncovered;  // the first would show round the second's edge
                    // Soft edge pixels are left out, so both means are taken over the same solid
                    // pixels and one count serves for both.
                    if (a[3] < 255 || b[3] < 255) continue;
                    ++opaque;
                    for (int k = 0; k < 2; ++k) {
                        const auto& p = k ? b : a;
                        looks[k].lightness += 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
                        looks[k].red += p[0], looks[k].green += p[1], looks[k].blue += p[2];
                    }
                }
            EXPECT_EQ(uncovered, 0);
            // Also guards the division below: with no opaque pixels the test ends here.
            ASSERT_GT(opaque, w * h / 3);
            for (Look& look : looks) {
                look.lightness /= opaque, look.red /= opaque, look.green /= opaque, look.blue /= opaque;
            }
            EXPECT_GT(std::abs(looks[0].lightness - looks[1].lightness), 25) << "too alike in lightness";
            const double hue_gap = std::hypot(looks[0].red - looks[1].red, looks[0].green - looks[1].green,
                                              looks[0].blue - looks[1].blue);
            // Straight-line distance between the mean colours: gaps of 40, 40 and 20 make exactly
            // 60, which is not enough.
            EXPECT_GT(hue_gap, 60) << "too alike in colour";
        }
    }
}

}  // namespace
}  // namespace zr::colour
