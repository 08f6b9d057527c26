/*
 * Checks the drawing kit shared by the games: sheet frames, buttons, labels, the portrait backdrop
 * and pie charts. A test has the kit build a widget under a group on the stage, then reads the
 * sizes, colours and visibility of the nodes it is made of. Some button tests also send touches
 * through the engine and look at which of the button's pictures is showing. Button sizes follow
 * from the frame sizes in the first test, such as the arrow's 72 by 45.
 */
#include "Classes/Graphics/Background.hpp"
#include "Classes/Graphics/Button.hpp"
#include "Classes/Graphics/Text.hpp"
#include "Classes/Graphics/pie_chart.hpp"
#include "Classes/Graphics/pie_mask.hpp"
#include "classes/fx/fx_services.hpp"

#include <gtest/gtest.h>

#include <set>

using namespace zr;
using zr::testing::FxServices;

namespace {

// The group called screen is a plain parent for the widgets. It belongs to the stage inside s, so
// s has to be declared first.
struct KitTest : ::testing::Test {
    FxServices s;
    Group& screen = s.engine.stage.add<Group>();
};

TEST_F(KitTest, TheGamesSheetsCarryEveryNamedFrameAtItsSize)
{
    // A frame may be stored with its empty border cut off: offset is how much was cut at the left
    // and top, source the size before cutting. For "star-empty" 2 went from each side, so 81 + 4 =
    // 85 and 75 + 4 = 79.
    struct Case {
        const char* sheet;
        const char* frame;
        float w, h;
        Vec2 offset;
        Vec2 source;
    };
    const std::vector<Case> cases{
        {graphics::kGamesUiSheet, "bar-frame", 14, 281, {0, 0}, {14, 281}},
        {graphics::kGamesUiSheet, "btn-arr-left", 72, 45, {0, 0}, {72, 45}},
        // Wider than the 58 once given, so that a count such as "01:10" clears the clock.
        {graphics::kGamesUiSheet, "timer", 86, 35, {0, 0}, {86, 35}},
        {"Assets/Interface/GameDialogs.png", "completedBg", 295, 267, {0, 0}, {295, 267}},
        {"Assets/Interface/GameDialogs.png", "star-empty", 81, 75, {2, 2}, {85, 79}},
        {"Assets/Interface/GameDialogs.png", "star-full", 81, 75, {0, 0}, {81, 75}},
    };
    for (const Case& c : cases) {
        const SheetRef sheet = s.pictures.sheet(c.sheet);
        ASSERT_TRUE(sheet) << c.sheet;
        // Frames are found in two steps, from name to number and from number to frame. An unknown
        // name gives the number 0, as checked below.
        const Frame* f = sheet->frame(sheet->number(c.frame));
        ASSERT_NE(f, nullptr) << c.frame;
        EXPECT_EQ(Vec2(f->rect.w, f->rect.h), Vec2(c.w, c.h)) << c.frame;
        EXPECT_EQ(f->offset, c.offset) << c.frame;
        EXPECT_EQ(f->source, c.source) << c.frame;
    }
    const SheetRef ui = s.pictures.sheet(graphics::kGamesUiSheet);
    // These totals and the number of "btn-arr-down" describe the sheets as they are packed now, so
    // adding or reordering frames means changing them here too.
    EXPECT_EQ(ui->frames.size(), 31u);
    EXPECT_EQ(ui->number("btn-arr-down"), 8);
    EXPECT_EQ(ui->number("no-such-frame"), 0);
    EXPECT_EQ(s.pictures.sheet("Assets/Interface/GameDialogs.png")->frames.size(), 9u);
    EXPECT_EQ(s.failures.count(), 0u);
}

TEST_F(KitTest, AJumpRightButtonShowsTheSamePixelsAsTheRightArrow)
{
    const SheetRef ui = s.pictures.sheet(graphics::kGamesUiSheet);
    const Frame& a = *ui->frame(ui->number("btn-arr-right"));
    const Frame& b = *ui->frame(ui->number("btn-jump-right"));
    const Image& sheet = ui->picture->pixels();
    // Frame rectangles are in content units and the picture in pixels, with k pixels to a unit. At
    // a k of 2, a frame 72 units wide would be compared over 144 pixels.
    const float k = ui->picture->twin_scale();
    for (int y = 0; y < static_cast<int>(a.rect.h * k); ++y)
        for (int x = 0; x < static_cast<int>(a.rect.w * k); ++x)
            ASSERT_EQ(*reinterpret_cast<const std::uint32_t*>(sheet.pixel(
                          static_cast<int>(a.rect.x * k) + x, static_cast<int>(a.rect.y * k) + y)),
                      *reinterpret_cast<const std::uint32_t*>(sheet.pixel(
                          static_cast<int>(b.rect.x * k) + x, static_cast<int>(b.rect.y * k) + y)))
                << x << "," << y;
}

TEST_F(KitTest, AButtonOfTheWidgetsScaleMeasuresItsFrameTimesOneAndAQuarter)
{
    graphics::SheetButton& big = graphics::constructFromSheet(
        s.services, {.on = "btn-arr-left", .off = "btn-arr-left", .parent = &screen, .sc = 1});
    // The frame is 72 by 45, and 1.25 times that is 90 by 56.25. A larger sc makes the button
    // smaller: 1.25 cancels the enlargement and gives the plain 72 below.
    EXPECT_FLOAT_EQ(big.width(), 90);
    EXPECT_FLOAT_EQ(big.height(), 56.25f);
    graphics::SheetButton& plain = graphics::constructFromSheet(
        s.services, {.on = "btn-arr-left", .off = "btn-arr-left", .parent = &screen, .sc = 1.25f});
    EXPECT_FLOAT_EQ(plain.width(), 72);
    EXPECT_EQ(big.parent(), &screen);
}

TEST_F(KitTest, PressAndReleaseAreSilentAndTheOwnerHearsEveryPhase)
{
    graphics::SheetButton& button =
        graphics::constructFromSheet(s.services, {.on = "big-play", .off = "big-home", .parent = &screen});
    button.set_position(100, 100);
    std::vector<Phase> phases;
    // The comma lets one expression record the phase and then return true to claim the touch.
    button.set_touch([&](const TouchEvent& e) { return phases.push_back(e.phase), true; });
    const Vec2 at = button.screen_bounds().centre();
    // Read and thrown away, so that the empty list expected below speaks for the press and release
    // alone.
    s.audio.heard();
    s.engine.touch.press(at);
    EXPECT_TRUE(button.on->visible());
    EXPECT_FALSE(button.off->visible());
    s.engine.touch.move(at + Vec2{2, 0});
    s.engine.touch.release(at);
    EXPECT_FALSE(button.on->visible());
    EXPECT_TRUE(button.off->visible());
    EXPECT_EQ(phases, (std::vector{Phase::began, Phase::moved, Phase::ended}));
    EXPECT_TRUE(s.audio.heard().empty());

    // A cancelled touch must bring back the released look just as a release does. The press and
    // the cancel also add two phases to the three above, which makes the five counted after
    // clean().
    s.engine.touch.press(at);
    s.engine.touch.cancel();
    EXPECT_TRUE(button.off->visible());

    button.clean();
    s.engine.touch.press(at);
    EXPECT_EQ(phases.size(), 5u);  // the owner's handler is gone, the press handling stays
    EXPECT_TRUE(button.on->visible());
}

TEST_F(KitTest, LatchingButtonsStayPressedAfterAReleaseThatFollowsAPress)
{
    graphics::SheetButton& button = graphics::constructFromSheet(
        s.services, {.on = "big-play", .off = "big-home", .parent = &screen, .onClickedOver = true});
    const Vec2 at = button.screen_bounds().centre();
    s.engine.touch.press({800, 400});
    s.engine.touch.release(at);  // no press on it first: nothing
    EXPECT_TRUE(button.off->visible());
    s.engine.touch.press(at);
    // With onClickedOver the look does not change on the press but on the release, and then stays.
    // A plain button does the reverse: it shows its pressed picture while held and drops it on
    // release.
    EXPECT_TRUE(button.off->visible());
    s.engine.touch.release(at);
    EXPECT_TRUE(button.on->visible());
    EXPECT_FALSE(button.off->visible());
}

TEST_F(KitTest, EnableAndDisableNeedADisabledFrame)
{
    graphics::SheetButton& plain =
        graphics::constructFromSheet(s.services, {.on = "btn-pause", .off = "btn-pause", .parent = &screen});
    // Without a disabled frame there is nothing to show, so disable() returns false and leaves the
    // button enabled. Callers can tell from the result whether the state changed.
    EXPECT_FALSE(plain.disable());
    EXPECT_TRUE(plain.isEnabled());
    graphics::SheetButton& button = graphics::constructFromSheet(
        s.services,
        {.on = "btn-pause", .off = "btn-pause", .disabled = "btn-info", .parent = &screen, .sc = 1});
    EXPECT_FALSE(button.disabled->visible());
    EXPECT_FLOAT_EQ(button.disabled->x_scale(), 1);  // never scaled
    EXPECT_TRUE(button.disable());
    EXPECT_FALSE(button.isEnabled());
    EXPECT_TRUE(button.disabled->visible());
    // The disabled picture takes the place of the released one, so the two must not show together;
    // enable() swaps them back.
    EXPECT_FALSE(button.off->visible());
    EXPECT_TRUE(button.enable());
    EXPECT_TRUE(button.isEnabled());
    EXPECT_TRUE(button.off->visible());
}

TEST_F(KitTest, PictureButtonsCarryTheirPictureAndACentredLabel)
{
    Group& button = graphics::construct(
        s.services,
        {.picture = "common/Images/star.png", .w = 120, .h = 40, .parent = screen, .label = "Go"});
    ASSERT_EQ(button.children().size(), 2u);
    const Node& picture = *button.children()[0];
    EXPECT_FLOAT_EQ(picture.width(), 120);
    // Adding the bounds to the position gives the left edge whatever the picture's anchor is.
    EXPECT_FLOAT_EQ(picture.local_bounds().x + picture.x(), 0);
    // A cast to a reference throws when the node is of another type, so a wrong order of children
    // fails the test here.
    const auto& label = dynamic_cast<const graphics::StyledText&>(*button.children()[1]);
    EXPECT_EQ(label.text(), "Go");
    EXPECT_FLOAT_EQ(label.x(), 60);
    // The label's y lies half its own height below the middle of the button: a text 20 high on
    // this button of 40 would be at 30.
    EXPECT_FLOAT_EQ(label.y(), (40 + label.height()) / 2);
    Picture& image = graphics::getImage(s.services, screen, "heart-full");
    EXPECT_FLOAT_EQ(image.width(), 33);
}

TEST_F(KitTest, LabelsHaveAFirmShadowThatKeepsItsColour)
{
    graphics::TextOptions style{.color = "ff8000"};
    graphics::StyledText& label = graphics::renderWithStyle(s.services, screen, "Hello", 24, style);
    ASSERT_NE(label.shadow(), nullptr);
    EXPECT_FLOAT_EQ(label.shadow()->alpha(), 0.8f);
    EXPECT_EQ(label.shadow()->position(), Vec2(1, 1));
    EXPECT_EQ(label.children().size(), 2u);  // no sheen without the option
    // Eight digits carry opacity in the last two: 80 in hexadecimal is 128 of 255, about 0.5. The
    // shadow stays black through this, yet it must follow setText(), or the old word would show
    // behind the new one.
    label.setTextColor("00ff0080");
    EXPECT_FLOAT_EQ(label.main()->style().color.g, 1);
    EXPECT_NEAR(label.main()->style().color.a, 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(label.shadow()->style().color.g, 0);
    label.setText("Bye");
    EXPECT_EQ(label.shadow()->text(), "Bye");

    // The record is only read: a second label from it is styled the same.
    graphics::StyledText& twin = graphics::renderWithStyle(s.services, screen, "Again", 24, style);
    EXPECT_FLOAT_EQ(twin.main()->style().color.r, 1);
    EXPECT_NEAR(twin.main()->style().color.g, 0x80 / 255.0f, 1e-3);

    graphics::StyledText& bare = graphics::renderWithStyle(
        s.services, screen, "Box", 18, {.shadow = false, .align = graphics::TextAlign::center, .width = 140});
    EXPECT_EQ(bare.shadow(), nullptr);
    // setText() has to manage without a shadow to update.
    bare.setText("Other");
    EXPECT_EQ(bare.text(), "Other");
    EXPECT_FLOAT_EQ(bare.main()->style().wrap_width, 140);
    EXPECT_EQ(bare.main()->style().align, graphics::TextAlign::center);
}

TEST_F(KitTest, LabelsWithoutAColourTakeOneOfTheTextColours)
{
    std::set<std::string> allowed;
    for (const char* hex : colors) {
        // Channels are rounded to whole numbers from 0 to 255 on both sides, so that tiny
        // differences between floats do not make a listed colour look foreign.
        const text::Rgba c = graphics::hex_colour(hex);
        allowed.insert(std::to_string(std::lround(c.r * 255)) + std::to_string(std::lround(c.g * 255)) +
                       std::to_string(std::lround(c.b * 255)));
    }
    std::set<std::string> seen;
    for (int i = 0; i < 20; ++i) {
        const text::Rgba c = graphics::renderWithStyle(s.services, screen, "x", 12).main()->style().color;
        const std::string key = std::to_string(std::lround(c.r * 255)) +
                                std::to_string(std::lround(c.g * 255)) +
                                std::to_string(std::lround(c.b * 255));
        EXPECT_TRUE(allowed.count(key)) << key;
        seen.insert(key);
    }
    // Twenty labels showing more than two colours means that the choice is made anew for each
    // label.
    EXPECT_GT(seen.size(), 2u);
}

TEST(PortraitBackground, FitsTheScreensHeightAndCentresAcross)
{
    FxServices s(900, 500);
    graphics::PortraitBackground& bg =
        graphics::constructBackground(s.services, s.engine.stage, "common/Images/star.png");
    const Rect r = bg.picture().screen_bounds();
    // The backdrop is three quarters as wide as it is high: 500 * 3 / 4 = 375. Centred on a screen
    // of 900 it runs from 262.5 to 637.5, with its middle at 450.
    EXPECT_FLOAT_EQ(r.w, 375);
    EXPECT_FLOAT_EQ(r.h, 500);
    EXPECT_FLOAT_EQ(r.y, 0);
    EXPECT_FLOAT_EQ(r.x + r.w / 2, 450);
}

struct PieTest : KitTest {
    // Kept in the fixture because createPieChart() changes the list it is given, and the tests
    // look at it afterwards.
    graphics::PieChartOptions options{.radius = 50};
    graphics::PieSlice slice(float percentage)
    {
        return {.percentage = percentage, .color = {0.1f, 0.9f, 0.1f, 1}, .stroke_color = {0, 0, 0, 0.1f}};
    }
};

TEST_F(PieTest, EmptyAndNegativeSlicesAreDroppedFromTheCallersList)
{
    options.values = {slice(0), slice(-5), slice(30)};
    graphics::PieChart& chart = graphics::createPieChart(s.services, screen, options);
    ASSERT_EQ(options.values.size(), 1u);
    EXPECT_EQ(chart.slices().size(), 1u);
    options.values.clear();
    // An empty list is allowed: the chart comes back with its mask and without slices, so callers
    // need not treat it as a special case.
    graphics::PieChart& empty = graphics::createPieChart(s.services, screen, options);
    EXPECT_TRUE(empty.children().empty());
    EXPECT_TRUE(empty.mask());
}

TEST_F(PieTest, SlicesRunClockwiseFromStraightUpInListOrder)
{
    struct Case {
        std::vector<float> percentages;
        std::vector<graphics::PieSweep> sweeps;
    };
    const std::vector<Case> cases{
        {{100}, {{-90, 269.64f}}},
        {{25, 25}, {{-90, 0}, {0, 90}}},
        {{80, 40}, {{-90, 198}, {198, 342}}},  // more than 100 is not scaled down
    };
    for (const Case& c : cases) {
        options.values.clear();
        for (const float p : c.percentages) options.values.push_back(slice(p));
        graphics::PieChart& chart = graphics::createPieChart(s.services, screen, options);
        ASSERT_EQ(chart.sweeps().size(), c.sweeps.size());
        for (std::size_t i = 0; i < c.sweeps.size(); ++i) {
            EXPECT_NEAR(chart.sweeps()[i].start, c.sweeps[i].start, 1e-3);
            EXPECT_NEAR(chart.sweeps()[i].end, c.sweeps[i].end, 1e-3);
        }
    }
    // The list still holds the last case, and 80 is unchanged. The cut from 100 to 99.9, by
    // contrast, is written back to the caller, as the next lines show.
    EXPECT_FLOAT_EQ(options.values.front().percentage, 80);
    options.values = {slice(100)};
    graphics::createPieChart(s.services, screen, options);
    EXPECT_FLOAT_EQ(options.values.front().percentage, 99.9f);
}

TEST_F(PieTest, HalfAPieCoversTheRightHalfUnderTheRoundMask)
{
    // Half a turn needs rim points at -90, 0 and 90. Anything beyond 180 degrees gets more of
    // them, as the next line shows with a tenth of a percent extra.
    EXPECT_EQ(graphics::rim_angles({-90, 90}).size(), 3u);      // four vertices with the centre
    EXPECT_EQ(graphics::rim_angles({-90, 90.36f}).size(), 6u);  // seven
    options.values = {slice(50)};
    graphics::PieChart& chart = graphics::createPieChart(s.services, screen, options);
    // The chart stands at (0, 0), so these are its own coordinates. The slice is made of straight
    // edges: between rim points 90 degrees apart and 100 out, an edge comes as near as 70.7 to the
    // centre. That is still outside the radius of 50, so the round mask can cut a true arc from
    // it. The stroke is not part of the bounds.
    const Rect r = chart.slices().front()->screen_bounds();
    EXPECT_NEAR(r.x, 0, 0.01);
    EXPECT_NEAR(r.w, 100, 0.01);  // the rim at twice the radius
    EXPECT_NEAR(r.y, -100, 0.01);
    EXPECT_NEAR(r.h, 200, 0.01);
    ASSERT_TRUE(chart.mask());
    EXPECT_TRUE(chart.mask()->picture);
    EXPECT_FLOAT_EQ(chart.mask()->x_scale, 0.45f);
    EXPECT_EQ(Vec2(chart.mask()->x, chart.mask()->y), Vec2(0, 0));
    EXPECT_FLOAT_EQ(chart.slices().front()->stroke().width, 7);
    EXPECT_TRUE(chart.slices().front()->stroke().picture);
    // The pictures used for the mask and the stroke were both found, or they would have been
    // counted here.
    EXPECT_EQ(s.failures.count(), 0u);
}

}  // namespace
