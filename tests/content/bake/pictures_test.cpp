#include "bake_fixture.hpp"

#include "bake/pixels.hpp"
#include "kit/raster.hpp"

namespace zr::bake::testing {
namespace {

using Pixel = std::array<int, 4>;

Pixel at(const StraightImage& image, int x, int y)
{
    const std::uint8_t* p = image.pixel(x, y);
    return {p[0], p[1], p[2], p[3]};
}

TEST_F(BakeTest, PictureAndItsTwinAreDrawnAtTheirOwnSizes)
{
    registry_.add(PictureRecipe{.path = "Assets/Images/card.png", .width = 30, .height = 20, .svg = [] {
                                    return rect_svg(30, 20, 0, 0, 15, 20);
                                }});
    registry_.add(PictureRecipe{.path = "common/solo.png",
                                .width = 7,
                                .height = 9,
                                .svg = [] { return rect_svg(7, 9, 0, 0, 7, 9); },
                                .hd_twin = false});
    bake_cleanly();

    const StraightImage base = picture("Assets/Images/card.png");
    const StraightImage twin = picture("Assets/Images/card-hd.png");
    EXPECT_EQ(base.width, 30);
    EXPECT_EQ(base.height, 20);
    EXPECT_EQ(twin.width, 60);
    EXPECT_EQ(twin.height, 40);
    // Drawn anew, the twin's edge stays one pixel sharp instead of being a doubled, blurred copy.
    EXPECT_EQ(at(twin, 29, 10)[3], 255);
    EXPECT_EQ(at(twin, 30, 10)[3], 0);
    EXPECT_TRUE(std::filesystem::exists(out_ / "common/solo.png"));
    EXPECT_FALSE(std::filesystem::exists(out_ / "common/solo-hd.png"));
}

// A picture kept whole keeps these colours; a palette picture has one clear colour, which the app, drawing
// premultiplied, shows the same.
TEST(Pixels, TransparentPixelsTakeTheColourOfTheirNearestVisibleNeighbour)
{
    // Red on the left, blue on the right, a transparent gap between and around them.
    const StraightImage image =
        straighten(kit::rasterize("<svg xmlns='http://www.w3.org/2000/svg' width='12' "
                                  "height='6' viewBox='0 0 12 6'><rect x='1' y='1' "
                                  "width='3' height='4' fill='#ff0000'/><rect x='8' "
                                  "y='1' width='3' height='4' fill='#0000ff'/></svg>",
                                  12, 6, nullptr));
    ASSERT_EQ(image.width, 12);

    const struct {
        int x, y;
        Pixel expected;
    } cases[] = {
        {0, 2, {255, 0, 0, 0}},    // beside red
        {4, 0, {255, 0, 0, 0}},    // diagonally off red's corner
        {7, 3, {0, 0, 255, 0}},    // beside blue
        {11, 5, {0, 0, 255, 0}},   // the far corner, nearest to blue
        {2, 2, {255, 0, 0, 255}},  // inside stays as drawn
    };
    for (const auto& c : cases) EXPECT_EQ(at(image, c.x, c.y), c.expected) << c.x << "," << c.y;
}

TEST(Pixels, HalfCoveredPixelsKeepTheirColourWithoutPremultiplication)
{
    // A premultiplied half-transparent white must come out white at half alpha, not grey.
    const Image half{.width = 1, .height = 1, .rgba = {128, 128, 128, 128}};
    const StraightImage straight = straighten(half);
    EXPECT_EQ(straight.rgba, (std::vector<std::uint8_t>{255, 255, 255, 128}));
}

TEST_F(BakeTest, JpegIsLaidOntoTheRecipesBackground)
{
    registry_.add(PictureRecipe{.path = "Assets/sky.jpg",
                                .width = 32,
                                .height = 16,
                                .svg = [] { return rect_svg(32, 16, 0, 0, 16, 16, "#ffffff"); },
                                .jpeg = true,
                                .background = 0x2060a0});
    bake_cleanly();
    EXPECT_EQ(read_bytes(out_ / "Assets/sky.jpg").substr(0, 2), "\xff\xd8");
    const StraightImage sky = picture("Assets/sky.jpg");
    const StraightImage twin = picture("Assets/sky-hd.jpg");
    EXPECT_EQ(twin.width, 64);
    const Pixel left = at(sky, 4, 8), right = at(sky, 28, 8);
    const Pixel expected_right{0x20, 0x60, 0xa0, 255};
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(left[std::size_t(c)], 255, 6);
        EXPECT_NEAR(right[std::size_t(c)], expected_right[std::size_t(c)], 6);
    }
}

}  // namespace
}  // namespace zr::bake::testing
