/*
 * Checks the drawing kit by what its drawings look like once rendered. Most tests make a picture
 * in two ways, once directly and once through the operation being tested, and compare the pixels.
 * For cuts and rigs, each part is rasterized alone and painted back at its area's corner, so a
 * lost or shifted part shows up as a difference. Tolerances differ with the path taken: copied
 * pixels must match exactly, while shapes drawn again in pieces may be off by rounding. The tests
 * share only constants and a helper that builds the figure, so they can run in any order.
 */
#include "pictures.hpp"

#include "kit/cutting.hpp"
#include "kit/framing.hpp"
#include "kit/lettering.hpp"
#include "kit/pony_rig.hpp"
#include "kit/raster.hpp"
#include "kit/scenery.hpp"

#include <cmath>
#include <gtest/gtest.h>

namespace zr::kit::review {
namespace {

// The four rectangles of the first test tile exactly this canvas: 137 + 223 = 360 across and 161 +
// 139 = 300 down. Change them together.
constexpr int kWidth = 360, kHeight = 300;

// A figure with soft edges, gradients and clips, fitted to the canvas as a recipe would.
Drawing hero_on_canvas()
{
    return fit(side_pony(cast::hero, pose::prance), kSidePonyBounds, kWidth, kHeight, 10);
}

// Rebuilds the canvas twice: from parts cut as drawings and rasterized one by one, and from pieces
// cropped out of the finished picture.
TEST(KitCut, RectanglesRejoinIntoTheWhole)
{
    const Drawing canvas = cloud() + hero_on_canvas();
    const std::vector<Cut> cuts{{"head", {137, 0, 223, 161}, {}},
                                {"tail", {0, 0, 137, 161}, {}},
                                {"fore", {137, 161, 223, 139}, {}},
                                {"hind", {0, 161, 137, 139}, {}}};
    const Image whole = render(canvas, kWidth, kHeight);
    Image joined = blank(kWidth, kHeight), cropped = blank(kWidth, kHeight);
    for (const CutPart& part : cut(canvas, cuts)) {
        SCOPED_TRACE(part.name);
        std::string error;
        const Image piece = rasterize(part.svg, part.area.width, part.area.height, &error);
        ASSERT_FALSE(piece.empty()) << error;
        paint_over(joined, piece, part.area.x, part.area.y);
        paint_over(cropped, crop(whole, part.area), part.area.x, part.area.y);
    }
    const Difference drawn = difference(joined, whole);
    EXPECT_TRUE(seamless(drawn)) << drawn.worst << " " << drawn.share_over_one;
    // Cropping only copies pixels, so no difference at all is allowed here, unlike for the redrawn
    // parts above.
    EXPECT_EQ(max_difference(cropped, whole), 0);
    // 300 + 61 = 361 reaches one pixel past the canvas.
    EXPECT_THROW(crop(whole, {300, 0, 61, 10}), std::out_of_range);
}

TEST(KitCut, OutlineTrimsThePartToItsShape)
{
    const Drawing canvas = box(0, 0, 200, 200, colour::ink);
    // The outline is given in canvas coordinates: a disc of radius 40 round (100, 100). The area
    // starts at (50, 50), so in the cut piece the disc is centred on (50, 50) and runs from 10 to
    // 90.
    const CutPart part =
        cut(canvas, Cut{"disc", {50, 50, 100, 100}, "M100,60A40,40 0 1 1 100,140A40,40 0 1 1 100,60Z"});
    const Image piece = rasterize(part.svg, 100, 100);
    ASSERT_FALSE(piece.empty());
    EXPECT_EQ(piece.pixel(50, 50)[3], 255);  // the disc's centre
    EXPECT_EQ(piece.pixel(3, 3)[3], 0);      // a corner of the rectangle, outside the disc
    EXPECT_EQ(piece.pixel(50, 5)[3], 0);     // above the disc
}

// Puts the figure together in two ways, as one drawing from the rig's slots and as separate
// pictures laid over each other in order, and holds both against the pony drawn directly.
TEST(KitRig, SlotsRejoinIntoTheFigureAndCarryTheirPivots)
{
    const At at{.x = 180, .y = 290, .scale = .42};
    const Rig rig = side_pony_rig(cast::blossom, pose::gather, Expression::laughing, at, kWidth, kHeight);
    const Image whole =
        render(place(side_pony(cast::blossom, pose::gather, Expression::laughing), at), kWidth, kHeight);
    EXPECT_LE(max_difference(render(assemble(rig), kWidth, kHeight), whole), 1);

    const std::vector<RigPart> parts = cut_rig(rig);
    ASSERT_EQ(parts.size(), rig.slots.size());  // every slot of the side view draws something
    Image joined = blank(kWidth, kHeight);
    for (const RigPart& part : parts) {
        SCOPED_TRACE(part.slot);
        const Image piece = rasterize(part.svg, part.area.width, part.area.height);
        ASSERT_FALSE(piece.empty());
        paint_over(joined, piece, part.area.x, part.area.y);
    }
    // Layers painted one by one round each pixel once per layer.
    EXPECT_LE(max_difference(joined, whole), 4);

    // Returns a copy of the part for that slot; the name must be one the rig has.
    const auto find = [&](std::string_view slot) {
        return *std::find_if(parts.begin(), parts.end(),
                             [&](const RigPart& part) { return part.slot == slot; });
    };
    // A pivot is where its part is joined on: the neck lies on the head's picture, a hip on its leg's.
    for (const std::string_view slot : {"head", "near fore", "far hind", "tail", "wing"}) {
        SCOPED_TRACE(slot);
        const RigPart part = find(slot);
        // Pivots are measured from the corner of the part's own area, so lying on the picture
        // means between 0 and its width and height, edges included.
        EXPECT_GE(part.pivot.x, 0);
        EXPECT_GE(part.pivot.y, 0);
        EXPECT_LE(part.pivot.x, part.area.width);
        EXPECT_LE(part.pivot.y, part.area.height);
    }
}

// The only bone is "root", while the slot asks to hang on "tail".
TEST(KitRig, SlotOnAMissingBoneIsRefused)
{
    Rig rig{.width = 10, .height = 10, .bones = {{"root", "", {0, 0}}}};
    rig.slots.push_back({"stray", "tail", box(0, 0, 5, 5, colour::ink)});
    EXPECT_THROW(cut_rig(rig), std::invalid_argument);
}

TEST(KitSilhouette, OneColourOverTheSameShape)
{
    constexpr Colour kShadow{0x513590};
    const Drawing figure = hero_on_canvas();
    const Image shape = render(silhouette(figure, kShadow, {0, 0, kWidth, kHeight}), kWidth, kHeight);
    const Image original = render(figure, kWidth, kHeight);
    // The shadow colour's three bytes, to be compared channel by channel.
    const std::array<int, 3> wanted{0x51, 0x35, 0x90};
    int covered = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const std::uint8_t* p = shape.pixel(x, y);
            ASSERT_NEAR(p[3], original.pixel(x, y)[3], 1) << x << "," << y;
            if (p[3] == 0) continue;
            ++covered;
            // Colours in the rendered image are already multiplied by alpha: a red of 81 at alpha
            // 128 is stored as about 40.7. The slack of 1.5 takes up the rounding.
            for (int c = 0; c < 3; ++c) ASSERT_NEAR(p[c], wanted[c] * p[3] / 255.0, 1.5) << x << "," << y;
        }
    }
    // Two empty pictures would pass the loop above, so at least a tenth of the canvas has to be
    // covered.
    EXPECT_GT(covered, kWidth * kHeight / 10);
}

TEST(KitFit, CentresAndScalesIntoTheBox)
{
    struct Case {
        Rect bounds;
        int width, height, margin;
        Area expected;
    };
    // The scale is the smaller of the two that fit inside the margins, and the rest is shared
    // evenly. In the second case 160 / 400 = .4 gives 160 x 40, set at y = (200 - 40) / 2 = 80. In
    // the third, 40 / 10 = 4 gives 40 x 40 at x = 40.
    const Case cases[] = {
        {{-50, -100, 100, 200}, 200, 200, 0, {50, 0, 100, 200}},  // tall: fills the height
        {{10, 10, 400, 100}, 200, 200, 20, {20, 80, 160, 40}},    // wide: fills the width inside the margin
        {{-5, -5, 10, 10}, 120, 60, 10, {40, 10, 40, 40}},        // small: scaled up
    };
    for (const Case& c : cases) {
        const Rect& b = c.bounds;
        const Image image =
            render(fit(box(b.x, b.y, b.width, b.height, colour::ink), b, c.width, c.height, c.margin),
                   c.width, c.height);
        EXPECT_EQ(opaque_bounds(image), c.expected) << b.x << "," << b.y;
    }
    // With nothing to measure, the drawing is left as it is.
    EXPECT_EQ(fit("<g/>", {0, 0, 0, 10}, 100, 100), "<g/>");
}

TEST(KitTile, EdgesMeetWhenRepeated)
{
    constexpr int kTile = 200, kBand = 100;
    // Clouds hang over both edges of the band.
    const Drawing band =
        place(cloud(), 10, 50, .4) + place(cloud(), 190, 60, .5) + box(0, 80, kTile, 20, tone::leaf.fill);
    const Drawing tile = seamless_tile(band, kTile, kBand);
    // Two tiles side by side put the join in the middle of the picture, at x = 200.
    const Image repeated = render(tile + place(tile, kTile, 0), 2 * kTile, kBand);
    Drawing endless;
    // The copies at -1 and 2 lie outside the view, but their clouds hang into it over its left and
    // right ends.
    for (const int shift : {-1, 0, 1, 2}) endless += place(band, shift * kTile, 0);
    const Difference seam = difference(repeated, render(endless, 2 * kTile, kBand));
    EXPECT_TRUE(seamless(seam)) << seam.worst << " " << seam.share_over_one;
}

TEST(KitCaption, EscapesWordsAndPaintsTheOutlineUnderneath)
{
    constexpr Colour kLine{0x7350B4};
    const Drawing words =
        caption(150, 70, "Tom & Jerry <3",
                {.size = 40, .colour = colour::white, .outline = kLine, .outline_width = 5});
    EXPECT_NE(words.find("Tom &amp; Jerry &lt;3"), std::string::npos);
    const Image image = render(words, 300, 100);
    const std::optional<Area> drawn = opaque_bounds(image);
    ASSERT_TRUE(drawn.has_value());
    EXPECT_GT(drawn->width, 150);
    bool white = false, line = false;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = image.pixel(x, y);
            // Only solid pixels of the exact colour count, not blended edges. Finding pure white
            // shows that the outline did not cover the letters.
            white |= p[3] == 255 && p[0] == 255 && p[1] == 255 && p[2] == 255;
            line |= p[3] == 255 && p[0] == 0x73 && p[1] == 0x50 && p[2] == 0xB4;
        }
    }
    EXPECT_TRUE(white);
    EXPECT_TRUE(line);
    // The display face is installed under a name of its own; had it fallen back, the words would look plain.
    const Image plain =
        render(caption(150, 70, "Tom & Jerry <3", {.face = "'Noto Sans'", .size = 40}), 300, 100);
    const Image display = render(caption(150, 70, "Tom & Jerry <3", {.size = 40}), 300, 100);
    EXPECT_GT(max_difference(plain, display), 100);
}

TEST(KitCurves, SplineWalksInEvenStrides)
{
    const Line walk = spline("0,0 40,-70 130,-30 170,30 230,0", 28);
    // 28 strides have 29 ends.
    ASSERT_EQ(walk.size(), 29u);
    EXPECT_EQ(walk.front(), (Point{0, 0}));
    EXPECT_NEAR(walk.back().x, 230, 1e-9);
    const auto stride = [&](std::size_t i) {
        return std::hypot(walk[i + 1].x - walk[i].x, walk[i + 1].y - walk[i].y);
    };
    for (std::size_t i = 0; i + 1 < walk.size(); ++i) EXPECT_NEAR(stride(i), stride(0), stride(0) * .02) << i;
    // A spine typed wrong in a table is refused rather than drawn from half-read numbers.
    for (const std::string_view spine : {"", "10,20 30", "10,20 3o,4", "10;20"}) {
        SCOPED_TRACE(spine);
        EXPECT_THROW(lock(spine, 40, tone::rose), std::invalid_argument);
    }
}

}  // namespace
}  // namespace zr::kit::review
