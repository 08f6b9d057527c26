#include "bake_fixture.hpp"

#include "bake/contact_sheet.hpp"

namespace zr::bake::testing {
namespace {

constexpr int kGap = 8;  // around every cell
constexpr int kLabel = 18;

std::array<int, 3> rgb(const StraightImage& image, int x, int y)
{
    const std::uint8_t* p = image.pixel(x, y);
    return {p[0], p[1], p[2]};
}

TEST_F(BakeTest, ContactSheetOfAFolderShowsEachPictureOnceWithoutTwins)
{
    registry_.add(PictureRecipe{.path = "Assets/Toys/ball.png", .width = 20, .height = 10, .svg = [] {
                                    return rect_svg(20, 10, 0, 0, 20, 10, "#0000ff");
                                }});
    registry_.add(PictureRecipe{.path = "Assets/Toys/kite.png", .width = 20, .height = 10, .svg = [] {
                                    return rect_svg(20, 10, 0, 0, 20, 10, "#00ff00");
                                }});
    bake_cleanly();
    write_contact_sheet(out_ / "Assets/Toys", out_ / "review.png");
    const StraightImage review = read_picture(out_ / "review.png");

    // Two cells side by side in one row (four, in two rows, if the twins were shown); cells are 64 wide at
    // least.
    EXPECT_EQ(review.width, kGap + 2 * (64 + kGap));
    EXPECT_EQ(review.height, kGap + 16 + kLabel + kGap);
    EXPECT_EQ(rgb(review, kGap + 5, kGap + 5), (std::array{0, 0, 255}));
    EXPECT_EQ(rgb(review, kGap + 64 + kGap + 5, kGap + 5), (std::array{0, 255, 0}));
}

TEST_F(BakeTest, ContactSheetPutsEachFrameBackInItsUntrimmedBox)
{
    registry_.add(SheetRecipe{
        .path = "Assets/Sheets/pony.png",
        .frames = {
            {.name = "star", .width = 14, .height = 14, .svg = [] { return rect_svg(14, 14, 6, 4, 8, 10); }},
            {.name = "moon", .width = 14, .height = 14, .svg = [] {
                 return rect_svg(14, 14, 0, 0, 3, 3);
             }}}});
    bake_cleanly();
    write_contact_sheet(out_ / "Assets/Sheets/pony.png", out_ / "review.png");
    const StraightImage review = read_picture(out_ / "review.png");

    EXPECT_EQ(review.width, kGap + 2 * (64 + kGap));
    const std::array red{255, 0, 0};
    EXPECT_EQ(rgb(review, kGap + 6, kGap + 4), red);       // where the star's box puts it
    EXPECT_NE(rgb(review, kGap + 5, kGap + 3), red);       // the checkerboard just outside it
    EXPECT_EQ(rgb(review, kGap + 72 + 1, kGap + 1), red);  // the moon, in the second cell
    EXPECT_THROW(write_contact_sheet(out_ / "Assets/Nothing", out_ / "none.png"), std::exception);
}

}  // namespace
}  // namespace zr::bake::testing
