/*
 * Checks the layout sizes, shape class and used pixels that are worked out from a window's size,
 * including shapes that get bars.
 */
#include "app/screen_metrics.hpp"

#include <gtest/gtest.h>

using zr::ScreenMetrics;

namespace {

// The ratio is the used width over the used height, cut to one decimal and not rounded: 1280 / 720
// = 1.78 gives 1.7.
struct Case {
    int width, height;
    double ratio, long_side, short_side;
    const char* aspect;
    int used_width, used_height;
};

TEST(ScreenMetrics, WorkedShapesAndBarsWhereTheFormulasFail)
{
    // In the rows with bars one side is trimmed to whole pixels: 720 * 2.3 = 1656 in width, 1470 /
    // 1.5 = 980 and 1000 / 1.3 = 769 in height.
    const Case cases[] = {
        {1024, 768, 1.3, 710.4, 547, "sq", 1024, 768},    // 4:3
        {1280, 800, 1.6, 779, 486.4, "wi", 1280, 800},    // 16:10
        {1280, 720, 1.7, 827, 486.4, "wi", 1280, 720},    // 16:9
        {1440, 720, 2.0, 973, 486.4, "wi", 1440, 720},    // 2:1
        {1600, 720, 2.2, 1071, 486.4, "wi", 1600, 720},   // 20:9
        {1800, 720, 2.3, 1119, 486.4, "wi", 1656, 720},   // wider than 2.3: bars at the sides
        {1000, 1000, 1.3, 710.4, 547, "sq", 1000, 769},   // square: bars above and below
        {1440, 1000, 1.3, 710.4, 547, "sq", 1399, 1000},  // 1.44: trimmed to just under 1.4
        {1470, 1000, 1.5, 730, 244, "sq", 1470, 980},     // 1.47: trimmed to 1.5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const ScreenMetrics m = ScreenMetrics::for_pixels(c.width, c.height);
        EXPECT_DOUBLE_EQ(m.aspect_ratio, c.ratio);
        EXPECT_NEAR(m.content_long, c.long_side, 1e-9);
        EXPECT_NEAR(m.content_short, c.short_side, 1e-9);
        EXPECT_EQ(m.aspect, c.aspect);
        EXPECT_EQ(m.viewport_width, c.used_width);
        EXPECT_EQ(m.viewport_height, c.used_height);
        // The content area always fits in what layouts see.
        EXPECT_GE(m.content_width + 1e-3, m.content_long);
        // The small allowance keeps an exact fit from failing on float rounding.
        EXPECT_GE(m.content_height + 1e-3, m.content_short);
    }
}

TEST(ScreenMetrics, PortraitPixelsGiveTheSameLandscapeContent)
{
    // The longer side counts as the width whichever way round the pixels are given.
    const ScreenMetrics a = ScreenMetrics::for_pixels(720, 1280), b = ScreenMetrics::for_pixels(1280, 720);
    EXPECT_EQ(a.content_width, b.content_width);
    EXPECT_EQ(a.content_height, b.content_height);
}

}  // namespace
