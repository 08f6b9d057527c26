/*
 * Measures and draws short texts, then checks the metrics and the pixels. measure() gives the
 * layout alone; render() gives the same metrics with a picture, plus the image_x, image_y and
 * pixel_scale that place the picture against the layout box. A layout position x lies at pixel (x
 * - image_x) * pixel_scale, and the tests that look up single pixels draw at scale 1 so that the
 * subtraction is enough. Many tests draw a text twice with one thing changed and compare the two,
 * so they do not depend on exact glyph shapes.
 */
#include "text_fixture.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace zr::text {
namespace {

using tests::TextTest;

constexpr std::string_view kSentence = "The little pony jumps over the rainbow and lands on a fluffy cloud";

TEST_F(TextTest, PictureCoversTheLayoutBoxAtThePixelScale)
{
    const TextStyle style{.font = "Roboto-Bold.ttf", .size = 30};
    const TextMetrics measured = measure(fonts(), "Ponies", style);
    const Rendered one = render(fonts(), "Ponies", style, 1);
    const Rendered two = render(fonts(), "Ponies", style, 2);

    EXPECT_GT(measured.width, 60);
    EXPECT_NEAR(measured.height, 30 * 1.17, 3);  // the body face's own line height
    EXPECT_GT(measured.baseline, measured.height / 2);
    EXPECT_LT(measured.baseline, measured.height);
    EXPECT_EQ(measured.lines, 1);
    for (const Rendered* r : {&one, &two}) {
        EXPECT_FLOAT_EQ(r->metrics.width, measured.width);
        EXPECT_FLOAT_EQ(r->metrics.height, measured.height);
        // The picture may start left of and above the layout box, never inside it, so that ink
        // reaching over the edge has room.
        EXPECT_LE(r->image_x, 0);
        EXPECT_LE(r->image_y, 0);
        // The right edge in layout units: pixels divided by the scale, then shifted by the
        // picture's start. It must reach the end of the box.
        EXPECT_GE(r->image.width / r->pixel_scale + r->image_x, measured.width);
        EXPECT_GE(r->image.height / r->pixel_scale + r->image_y, measured.height);
        EXPECT_EQ(r->image.rgba.size(), static_cast<std::size_t>(r->image.width) * r->image.height * 4);
    }
    // Whole pixels and margins round differently at each scale, hence the slack of 3.
    EXPECT_NEAR(two.image.width, 2 * one.image.width, 3);
    EXPECT_NEAR(two.image.height, 2 * one.image.height, 3);
    // Twice the scale covers 2 * 2 = 4 times the pixels, here held to within 5 percent.
    EXPECT_NEAR(static_cast<double>(tests::total_alpha(two.image)), 4.0 * tests::total_alpha(one.image),
                0.05 * 4 * tests::total_alpha(one.image));
}

TEST_F(TextTest, PixelsArePremultipliedInTheStyleColour)
{
    const Rendered r = render(fonts(), "Ponies", {.size = 40, .color = {1, 0.5f, 0, 1}}, 1);
    int solid = 0;
    for (std::size_t i = 0; i < r.image.rgba.size(); i += 4) {
        const std::uint8_t* p = &r.image.rgba[i];
        // With premultiplied pixels no colour can exceed alpha. For this colour red follows alpha,
        // green is half of it and blue is nothing, so alpha 200 goes with a green of about 100.
        ASSERT_LE(p[0], p[3]);
        EXPECT_EQ(p[2], 0);
        EXPECT_NEAR(p[1], p[3] / 2, 1);
        if (p[3] == 255) {
            ++solid;
            EXPECT_EQ(p[0], 255);
        }
    }
    // Makes sure the check on solid pixels above has really run.
    EXPECT_GT(solid, 50);
}

TEST_F(TextTest, SameCallGivesTheSameBytes)
{
    // Fallback scripts, a blurred shadow and a fractional scale together take in much of the
    // drawing work that has to be repeatable.
    const TextStyle style{
        .font = "DoctorSoosBold.ttf", .size = 33, .shadow = Shadow{.dx = 2, .dy = 2, .blur = 3}};
    const Rendered first = render(fonts(), "Πόνι ποπ 中国的", style, 1.5f);
    const Rendered second = render(fonts(), "Πόνι ποπ 中国的", style, 1.5f);
    // Two empty pictures would be equal as well, so there must be ink.
    EXPECT_GT(tests::total_alpha(first.image), 0u);
    EXPECT_EQ(first.image.width, second.image.width);
    EXPECT_EQ(first.image.height, second.image.height);
    // Compared inside EXPECT_TRUE so that a failure does not print every byte.
    EXPECT_TRUE(first.image.rgba == second.image.rgba);
}

TEST_F(TextTest, WrappingAtAWidthGivesMoreLines)
{
    const TextStyle one_line{.size = 20};
    const TextStyle wrapped{.size = 20, .wrap_width = 200};
    const TextMetrics single = measure(fonts(), kSentence, one_line);
    const TextMetrics lines = measure(fonts(), kSentence, wrapped);

    EXPECT_EQ(single.lines, 1);
    EXPECT_GT(single.width, 400);
    // More than 400 units of text cannot fit in two lines of 200.
    EXPECT_GE(lines.lines, 3);
    // With a wrap width the layout box is that wide, even if every line is shorter.
    EXPECT_FLOAT_EQ(lines.width, 200);
    EXPECT_NEAR(lines.height, lines.lines * single.height, 1);
    EXPECT_LE(lines.ink.x + lines.ink.width, 201);

    EXPECT_EQ(measure(fonts(), "Pony\nUnicorn", one_line).lines, 2);
    // Spacing is a factor of the fonts' own line height.
    const TextMetrics spaced =
        measure(fonts(), kSentence, {.size = 20, .wrap_width = 200, .line_spacing = 2});
    EXPECT_EQ(spaced.lines, lines.lines);
    EXPECT_GT(spaced.height, 1.6 * lines.height);
}

TEST_F(TextTest, AlignmentPlacesLinesInTheWrapWidth)
{
    // Returns the whole rendering; the callers take the ink box from its metrics.
    const auto centre_of_ink = [&](TextStyle::Align align) {
        return render(fonts(), "Pony", {.size = 20, .align = align, .wrap_width = 300}, 1);
    };
    const Rendered left = centre_of_ink(TextStyle::Align::left);
    const Rendered centre = centre_of_ink(TextStyle::Align::center);
    const Rendered right = centre_of_ink(TextStyle::Align::right);
    const float middle = 150;
    EXPECT_LT(left.metrics.ink.x + left.metrics.ink.width, middle);
    EXPECT_NEAR(centre.metrics.ink.x + centre.metrics.ink.width / 2, middle, 2);
    EXPECT_GT(right.metrics.ink.x, middle);
    EXPECT_NEAR(right.metrics.ink.x + right.metrics.ink.width, 300, 3);

    // Without a wrap width, lines are centred on the widest one.
    const Rendered lines =
        render(fonts(), "Pony\nUnicorns and more", {.size = 30, .align = TextStyle::Align::center}, 1);
    // Both start outside the picture on opposite sides, so the first pixel with ink sets them
    // both.
    int first = lines.image.width, last = -1;
    // Only the upper half is searched, which holds the short first line. Its middle must agree
    // with the middle of the picture, whose width comes from the longer line.
    for (int y = 0; y < lines.image.height / 2; ++y) {
        for (int x = 0; x < lines.image.width; ++x) {
            if (lines.image.pixel(x, y)[3] > 0) first = std::min(first, x), last = std::max(last, x);
        }
    }
    EXPECT_NEAR((first + last) / 2.0, lines.image.width / 2.0, 3);
}

// Where the tall alef stands across the picture: the centre of the ink in the top part of the ink, above
// the reach of the beh letters.
double alef_x(const Image& image)
{
    // Finds the first row with any non-zero byte; a picture without ink ends the search at its
    // height.
    int top = 0;
    while (top < image.height && std::none_of(image.pixel(0, top), image.pixel(0, top) + image.width * 4,
                                              [](std::uint8_t value) { return value > 0; })) {
        ++top;
    }
    // At most 8 rows from there, fewer if the picture ends sooner: ink starting at row 5 gives
    // rows 5 to 12.
    Image upper{.width = image.width, .height = std::min(8, image.height - top), .rgba = {}};
    // Rows lie one after another, so a single range copies them all. The full width is kept, so
    // the result is still a place across the whole picture.
    upper.rgba.assign(image.pixel(0, top), image.pixel(0, top) + upper.width * upper.height * 4);
    return tests::ink_centre_x(upper);
}

TEST_F(TextTest, ArabicRunsRightToLeft)
{
    // A long word and a short one: read from the right, the first of them stands at the right.
    const std::string text = "بببببببب ا";
    const Rendered long_first = render(fonts(), text, {.size = 40}, 1);
    const Rendered short_first = render(fonts(), "ا بببببببب", {.size = 40}, 1);
    EXPECT_EQ(long_first.metrics.missing_glyphs, 0);
    // The alef is the second word here, so reading from the right puts it at the left; with the
    // words swapped it stands at the right.
    EXPECT_LT(alef_x(long_first.image), 0.3);
    EXPECT_GT(alef_x(short_first.image), 0.7);

    // The paragraph takes its direction from its text, so its start is the right edge of the wrap width.
    const Rendered wrapped = render(fonts(), text, {.size = 40, .wrap_width = 600}, 1);
    EXPECT_GT(wrapped.metrics.ink.x, 300);
    EXPECT_NEAR(wrapped.metrics.ink.x + wrapped.metrics.ink.width, 600, 4);

    // Latin text before it keeps a left-to-right paragraph.
    const Rendered mixed = render(fonts(), "Pony " + text, {.size = 40, .wrap_width = 600}, 1);
    EXPECT_LT(mixed.metrics.ink.x, 5);
}

TEST_F(TextTest, ShadowAndGradientAreDrawnInOnePicture)
{
    const TextStyle plain{.size = 40, .color = {1, 1, 1, 1}};
    TextStyle styled = plain;
    styled.shadow = Shadow{.dx = 4, .dy = 4, .color = {0, 0, 0, 1}};
    styled.gradient = VerticalGradient{.top = {1, 0, 0, 1}, .bottom = {0, 0, 1, 1}};
    const Rendered without = render(fonts(), "HH", plain, 1);
    const Rendered with = render(fonts(), "HH", styled, 1);

    // The shadow is the same shape moved by 4 to the right and down, so the ink grows by 4 on each
    // axis and not by 8.
    EXPECT_NEAR(with.metrics.ink.width, without.metrics.ink.width + 4, 0.01);
    EXPECT_NEAR(with.metrics.ink.height, without.metrics.ink.height + 4, 0.01);
    EXPECT_GE(with.image.width + with.image_x, with.metrics.ink.x + with.metrics.ink.width);
    EXPECT_GE(with.image.height + with.image_y, with.metrics.ink.y + with.metrics.ink.height);

    // Down the left stem of the first H: red at its top, blue at its bottom; the shadow below is black.
    const int x = static_cast<int>(std::lround(without.metrics.ink.x - with.image_x)) + 2;
    const int top = static_cast<int>(std::lround(without.metrics.ink.y - with.image_y)) + 2;
    const int bottom =
        static_cast<int>(std::lround(without.metrics.ink.y + without.metrics.ink.height - with.image_y)) - 2;
    const std::uint8_t* high = with.image.pixel(x, top);
    const std::uint8_t* low = with.image.pixel(x, bottom);
    // Moved by the shadow's own offset, the point lies 2 pixels below the foot of the letter (-2 +
    // 4), where only the shadow can be.
    const std::uint8_t* shade = with.image.pixel(x + 4, bottom + 4);
    EXPECT_EQ(high[3], 255);
    // The points sit a little inside the gradient's ends, where the colours are already slightly
    // mixed, so a ratio is checked and not pure red or blue.
    EXPECT_GT(high[0], 2 * high[2]);
    EXPECT_GT(low[2], 2 * low[0]);
    EXPECT_EQ(shade[3], 255);
    EXPECT_LT(shade[0] + shade[1] + shade[2], 30);
}

TEST_F(TextTest, BlurredShadowSpreadsSoftly)
{
    // No sideways offset, so any change in the ink's width comes from the blur alone: 6 on each
    // side makes 12.
    const Shadow hard{.dx = 0, .dy = 6, .color = {0, 0, 0, 1}};
    Shadow soft = hard;
    soft.blur = 6;
    const Rendered sharp = render(fonts(), "I", {.size = 60, .shadow = hard}, 1);
    const Rendered blurred = render(fonts(), "I", {.size = 60, .shadow = soft}, 1);
    EXPECT_NEAR(blurred.metrics.ink.width, sharp.metrics.ink.width + 12, 0.01);
    const auto partial = [](const Image& image) {
        int count = 0;
        // Starts at 3 and steps by 4 to read alpha alone, counting pixels that are neither clear
        // nor solid.
        for (std::size_t i = 3; i < image.rgba.size(); i += 4)
            count += image.rgba[i] > 0 && image.rgba[i] < 255;
        return count;
    };
    EXPECT_GT(partial(blurred.image), 3 * partial(sharp.image));
}

TEST_F(TextTest, OutlineRimsTheGlyphsInItsColourUnderTheFill)
{
    const TextStyle plain{.size = 60, .color = {1, 1, 1, 1}};
    TextStyle rimmed = plain;
    rimmed.outline = Outline{.width = 4, .color = {0, 0, 1, 1}};
    const Rendered without = render(fonts(), "I", plain, 1);
    const Rendered with = render(fonts(), "I", rimmed, 1);
    // A rim of 4 on both sides adds 8 to each dimension.
    EXPECT_NEAR(with.metrics.ink.width, without.metrics.ink.width + 8, 0.01);
    EXPECT_NEAR(with.metrics.ink.height, without.metrics.ink.height + 8, 0.01);
    EXPECT_FLOAT_EQ(with.metrics.width, without.metrics.width);  // the layout box, and so anchors, stay

    // Across the stem's middle: blue just outside its left edge, white inside it.
    const int y =
        static_cast<int>(std::lround(without.metrics.ink.y + without.metrics.ink.height / 2 - with.image_y));
    const int edge = static_cast<int>(std::lround(without.metrics.ink.x - with.image_x));
    // Two pixels out is the middle of the 4 wide rim; three pixels in is past the stem's soft
    // edge.
    const std::uint8_t* rim = with.image.pixel(edge - 2, y);
    const std::uint8_t* fill = with.image.pixel(edge + 3, y);
    EXPECT_EQ(rim[3], 255);
    EXPECT_GT(rim[2], 200);
    EXPECT_LT(rim[0], 40);
    EXPECT_EQ(fill[0], 255);
    EXPECT_EQ(fill[2], 255);

    rimmed.outline->width = -1;
    EXPECT_TRUE(render(fonts(), "I", rimmed, 1).image.empty());  // refused, like a bad shadow
}

TEST_F(TextTest, BoldFallbackFacesAreThickened)
{
    for (std::string_view text : {"中国的", "हिन्दी"}) {
        const auto regular = tests::total_alpha(render(fonts(), text, {.size = 40}, 1).image);
        const auto bold = tests::total_alpha(render(fonts(), text, {.size = 40, .bold = true}, 1).image);
        // Thicker strokes cover more pixels, so the sum of alpha stands in for weight; 15 percent
        // is more than edge smoothing would explain.
        EXPECT_GT(bold, regular * 1.15) << text;
    }
}

TEST_F(TextTest, LineHeightGrowsWithTheFallbackFont)
{
    const TextStyle style{.font = "Roboto-Regular.ttf", .size = 30};
    const float latin = measure(fonts(), "Pony", style).height;
    // A line must make room for each font used in it, not just for the one the style names.
    EXPECT_GT(measure(fonts(), "Pony हिन्दी", style).height, latin * 1.1);
}

TEST_F(TextTest, BadInputIsDrawnSafelyOrNotAtAll)
{
    // Broken UTF-8 and NULs show as replacement marks, the rest of the text intact.
    const std::string broken("Po\xff\xfeny\0!", 8);
    // The string was built with its length of 8, as it would otherwise end at the NUL and lose the
    // exclamation mark.
    const Rendered r = render(fonts(), broken, {.size = 20}, 1);
    // The marks for the three bad bytes take up room, so the text is wider than its good letters
    // alone.
    EXPECT_GT(r.metrics.width, measure(fonts(), "Pony!", {.size = 20}).width);
    EXPECT_GT(tests::total_alpha(r.image), 0u);

    EXPECT_TRUE(render(fonts(), "", {.size = 20}, 1).image.empty());
    EXPECT_TRUE(render(fonts(), "   ", {.size = 20}, 1).image.empty());
    // Spaces leave nothing to draw but still advance, so the layout has a width without a picture.
    EXPECT_GT(render(fonts(), "   ", {.size = 20}, 1).metrics.width, 0);
    const float nan = std::nanf("");
    // A refused style gives zero metrics as well as no picture, unlike a picture that is merely
    // too large.
    for (const TextStyle& style : {TextStyle{.size = 0}, TextStyle{.size = nan}, TextStyle{.size = -5},
                                   TextStyle{.size = 20, .wrap_width = -1}, TextStyle{.size = 1e9f}}) {
        const Rendered bad = render(fonts(), "Pony", style, 1);
        EXPECT_TRUE(bad.image.empty());
        EXPECT_EQ(bad.metrics.width, 0);
    }
    // Each part is held to 0..1 and NaN becomes 0, so {nan, 2, -1, 7} turns into {0, 1, 0, 1}.
    // Premultiplied, green then equals alpha in every pixel.
    const Rendered odd_colour = render(fonts(), "Pony", {.size = 20, .color = {nan, 2, -1, 7}}, 1);
    for (std::size_t i = 0; i < odd_colour.image.rgba.size(); i += 4) {
        const std::uint8_t* p = &odd_colour.image.rgba[i];
        ASSERT_TRUE(p[0] == 0 && p[2] == 0 && p[1] == p[3]) << "held to opaque green";
    }
    EXPECT_TRUE(render(fonts(), "Pony", {.size = 20}, 0).image.empty());
    EXPECT_TRUE(render(fonts(), "Pony", {.size = 20}, nan).image.empty());

    // Very long text is cut, at a character boundary.
    ::testing::internal::CaptureStderr();
    std::string flood;
    while (flood.size() < 70000) flood += "ñ";
    // The letter takes two bytes in UTF-8, so a cut counted in bytes alone could split one and
    // leave a broken half behind.
    const TextMetrics cut = measure(fonts(), flood, {.size = 1});
    EXPECT_THAT(::testing::internal::GetCapturedStderr(), ::testing::HasSubstr("cut"));
    EXPECT_EQ(cut.missing_glyphs, 0);

    // Too large a picture is refused, not attempted; its size is still known.
    ::testing::internal::CaptureStderr();
    const Rendered huge = render(fonts(), std::string(400, 'W'), {.size = 200}, 2);
    EXPECT_THAT(::testing::internal::GetCapturedStderr(), ::testing::HasSubstr("too large"));
    EXPECT_TRUE(huge.image.empty());
    // At scale 2 this would be a picture more than 20000 pixels wide.
    EXPECT_GT(huge.metrics.width, 10000);
    // The scale is finite, so a NaN or zero check does not catch it; the pixel size would be far
    // beyond an int.
    EXPECT_TRUE(render(fonts(), "Pony", {.size = 20}, 1e30f).image.empty());
}

TEST_F(TextTest, ShortLabelRendersQuickly)
{
    const TextStyle style{.font = "Roboto-Bold.ttf", .size = 25, .shadow = Shadow{}};
    render(fonts(), "Twenty characters ok", style, 2);  // warms the glyph caches
    constexpr int kRounds = 200;
    const auto start = std::chrono::steady_clock::now();
    // The two labels take turns, both 20 characters long, so the average is not that of one text
    // drawn over and over.
    for (int i = 0; i < kRounds; ++i)
        render(fonts(), i % 2 ? "Twenty characters ok" : "Ponies and unicorns!", style, 2);
    const std::chrono::duration<double, std::milli> each =
        (std::chrono::steady_clock::now() - start) / kRounds;
    // Recorded before the limit is checked and in sanitizer builds too, where the limit is left
    // out because the instrumentation slows the code.
    RecordProperty("ms_per_label", std::to_string(each.count()));
#ifndef ZIROZA_SANITIZE
    EXPECT_LT(each.count(), 1.0);
#endif
}

}  // namespace
}  // namespace zr::text
