/*
 * Checks the area-averaging shrink in its two forms: shrink(), which returns a whole picture, and
 * RowShrinker, which takes source rows one at a time and hands out finished rows through a
 * callback. Small hand-made pictures pin down the averages, a flat colour shows up any rounding
 * drift, and sizes that shrink nothing must give the source back. The last test uses shrink() as
 * the reference for RowShrinker, so it relies on the tests before it.
 */
#include "gfx_fixture.hpp"

#include "platform/gfx/shrink.hpp"

namespace zr::gfx::tests {
namespace {

struct Size {
    int w, h;
};

TEST(GfxShrink, EachPixelIsTheAverageOfTheAreaItCovers)
{
    // Halving: black and white columns become grey.
    const Image stripes = picture(
        4, 2,
        {0x000000ff, 0xffffffff, 0x000000ff, 0xffffffff, 0x000000ff, 0xffffffff, 0x000000ff, 0xffffffff});
    const Image half = shrink(stripes, 2, 1);
    ASSERT_EQ(half.width, 2);
    ASSERT_EQ(half.height, 1);
    // Each new pixel averages a 2x2 block, (0 + 255 + 0 + 255) / 4 = 127.5, so a tolerance of 1
    // admits either rounding.
    EXPECT_TRUE(near(at(half, 0, 0), {128, 128, 128, 255}, 1));
    EXPECT_TRUE(near(at(half, 1, 0), {128, 128, 128, 255}, 1));

    // Three to two: each new pixel covers one old pixel and half of the middle one.
    const Image three = picture(3, 1, {0x000000ff, 0xffffffff, 0x00000000});
    const Image two = shrink(three, 2, 1);
    // The area is 1.5 old pixels, of which half a pixel is white: 255 * 0.5 / 1.5 = 85.
    EXPECT_TRUE(near(at(two, 0, 0), {85, 85, 85, 255}, 1));
    EXPECT_TRUE(near(at(two, 1, 0), {85, 85, 85, 85}, 1));  // premultiplied: the clear half thins it
}

TEST(GfxShrink, AFlatColourStaysExactlyThatColourAtAnyRatio)
{
    Image flat{.width = 37, .height = 23};
    for (int i = 0; i < flat.width * flat.height; ++i) flat.rgba.insert(flat.rgba.end(), {10, 200, 30, 240});
    // Uneven ratios give fractional weights; their sum must still come out as exactly one, since
    // no tolerance is allowed below.
    for (const auto [w, h] : {Size{27, 17}, Size{36, 5}, Size{1, 1}}) {
        const Image small = shrink(flat, w, h);
        ASSERT_EQ(small.rgba.size(), static_cast<std::size_t>(w * h * 4));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                ASSERT_EQ(at(small, x, y), (Pixel{10, 200, 30, 240})) << w << "x" << h;
    }
}

TEST(GfxShrink, ASizeThatIsNotSmallerGivesThePictureBack)
{
    const Image two = picture(2, 1, {0x11223344, 0x55667788});
    // One side that does not fit is enough: 1x2 is narrower but taller, and 0x1 has no width at
    // all.
    for (const auto [w, h] : {Size{2, 1}, Size{3, 1}, Size{1, 2}, Size{0, 1}}) {
        const Image same = shrink(two, w, h);
        EXPECT_EQ(same.width, 2);
        EXPECT_EQ(same.rgba, two.rgba);
    }
}

// Rows handed out as they are finished, in order, are the rows of the shrunk picture, at any ratio.
TEST(GfxShrink, RowsHandedOutAreThoseOfTheShrunkPicture)
{
    // Colours stay below the alpha of 200, which keeps the pixels validly premultiplied.
    Image bands{.width = 7, .height = 23};
    for (int y = 0; y < bands.height; ++y)
        for (int x = 0; x < bands.width; ++x)
            for (int c = 0; c < 4; ++c)
                bands.rgba.push_back(
                    static_cast<std::uint8_t>(c == 3 ? 200 : (x * 31 + y * 7 + c * 50) % 200));
    // 7x22 shrinks the height alone and 6x23 the width alone.
    for (const auto [w, h] : {Size{3, 10}, Size{7, 22}, Size{1, 1}, Size{6, 23}}) {
        const Image whole = shrink(bands, w, h);
        std::vector<std::uint8_t> handed;
        int next = 0;
        bool in_order = true;
        RowShrinker shrinker(bands.width, bands.height, w, h, [&](int y, const std::uint8_t* row) {
            // Once a row is out of turn the && stops counting and in_order stays false.
            in_order = in_order && y == next++;
            handed.insert(handed.end(), row, row + static_cast<std::size_t>(w) * 4);
        });
        for (int y = 0; y < bands.height; ++y) {
            // Asked before every row, the last included, so completion must come with the final
            // source row and not earlier.
            EXPECT_FALSE(shrinker.complete());
            shrinker.add_row(bands.pixel(0, y));
        }
        EXPECT_TRUE(shrinker.complete());
        EXPECT_TRUE(in_order);
        EXPECT_EQ(handed, whole.rgba) << w << "x" << h;
        EXPECT_TRUE(shrinker.finish().empty()) << "the rows went out, the picture is not kept";
    }
}

}  // namespace
}  // namespace zr::gfx::tests
