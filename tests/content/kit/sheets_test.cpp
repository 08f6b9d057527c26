/*
 * Runs each layout function in a table, rasterizes its SVG and writes a PNG named after it, so the
 * build folder ends up with one picture per sheet.
 */
#include "model_sheets.hpp"
#include "png_file.hpp"

#include "kit/raster.hpp"

#include <filesystem>
#include <gtest/gtest.h>

namespace zr::kit::review {
namespace {

struct Sheet {
    const char* name;
    std::string (*layout)();
    int width, height;
};

// The sizes should match those each function passes to document().
const Sheet kSheets[] = {
    {"pony-model", pony_sheet, 1800, 1200},
    {"scene-model", scene_sheet, 1600, 900},
    {"cast-model", cast_sheet, 1800, 1400},
};

// Renders every model sheet into the build folder, to be opened beside the model art.
TEST(KitSheets, RenderForReview)
{
    const std::filesystem::path folder = std::filesystem::path(ZIROZA_BUILD_DIR) / "kit-review";
    std::filesystem::create_directories(folder);
    for (const Sheet& sheet : kSheets) {
        const std::string svg = sheet.layout();
        std::string error;
        const Image image = rasterize(svg, sheet.width, sheet.height, &error);
        // Ends the test at the first sheet that does not render, since there is nothing to write.
        ASSERT_FALSE(image.empty()) << sheet.name << ": " << error;
        EXPECT_TRUE(write_png((folder / (std::string(sheet.name) + ".png")).string(), image));
    }
}

}  // namespace
}  // namespace zr::kit::review
