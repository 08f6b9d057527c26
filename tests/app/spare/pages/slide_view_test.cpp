/*
 * Drives a SlideView with simulated drags, taps and direct jumps, then checks which slide is
 * current, where it rests and what its dots, arrows and onSlide signal show. The fixture builds
 * each carousel from blank full-size slides and adds it to the shared root, which owns it. Time
 * moves only through run(), so a test has to run long enough for a slide to settle before it reads
 * positions.
 */
#include "Spare/Pages/slide_view.hpp"
#include "pages_world.hpp"
#include "platform/display/shape.hpp"

namespace zr::testing {
namespace {

struct SlideViewTest : PagesWorld {
    spare::SlideView& carousel(int slides,
                               spare::SlideViewOptions options = {.shownav = true, .showpage = true})
    {
        // The groups are handed over by move, so the view owns its slides and a test reaches them
        // through slide(i), counted from 1.
        std::vector<std::unique_ptr<Group>> groups;
        for (int i = 0; i < slides; ++i) {
            auto slide = std::make_unique<Group>();
            auto& backing = slide->add<RectShape>(layout().W, layout().H);
            backing.set_anchor(0, 0);
            backing.set_alpha(0.01f);
            groups.push_back(std::move(slide));
        }
        return root->add<spare::SlideView>(services(), std::move(groups), options);
    }
};

TEST_F(SlideViewTest, ADragPagesPastFortyUnitsAndNeverBeyondEitherEnd)
{
    struct Case {
        int from;
        float dx;
        int to;
    };
    // A negative dx leads to the next slide and a positive one to the previous. Exactly 40 units
    // stays put and 41 pages: from 1, -40 ends on 1 and -41 on 2. The last two rows pull 90 units
    // outwards at either end and stay there.
    constexpr std::array<Case, 6> kCases{
        {{1, -40, 1}, {1, -41, 2}, {2, 40, 2}, {2, 41, 1}, {1, 90, 1}, {3, -90, 3}}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(::testing::Message() << "from " << c.from << " by " << c.dx);
        auto& view = carousel(3);
        view.jumpToImage(c.from);
        run(50ms);
        // swipes() returns the count since it was last called, so this call discards what the jump
        // may have added and the later check sees the drag alone.
        swipes();
        drag({layout().W / 2, 200}, c.dx);
        run(500ms);
        EXPECT_EQ(view.current(), c.to);
        EXPECT_EQ(swipes(), c.to != c.from ? 1 : 0);
        EXPECT_NEAR(view.slide(c.to).x(), 0, 0.01f);  // the current slide settles in the middle
        // The view goes before the next case adds its own, so a drag never meets two carousels at
        // once.
        view.remove();
        run(20ms);
    }
}

TEST_F(SlideViewTest, EightDotsAndArrowsFollowTheSlideShown)
{
    auto& view = carousel(8);
    for (int i = 1; i <= 8; ++i) EXPECT_FLOAT_EQ(view.dot(i).first->x(), 20 + 16.0f * i);
    EXPECT_FLOAT_EQ(view.next_arrow()->x(), 180);
    EXPECT_FALSE(view.prev_arrow()->visible());
    EXPECT_TRUE(view.next_arrow()->visible());
    EXPECT_FLOAT_EQ(view.dot(1).first->alpha(), 1);

    std::vector<int> reported;
    view.onSlide.connect(view, [&](int i) { reported.push_back(i); });
    tap(*view.next_arrow());
    run(450ms);
    EXPECT_EQ(view.current(), 2);
    EXPECT_TRUE(view.prev_arrow()->visible());
    EXPECT_FLOAT_EQ(view.dot(2).first->alpha(), 1);
    EXPECT_FLOAT_EQ(view.dot(1).first->alpha(), 0);
    view.jumpToImage(8);
    EXPECT_FALSE(view.next_arrow()->visible());
    // The arrow tap and jumpToImage both report through the signal, once each and in order.
    EXPECT_EQ(reported, (std::vector{2, 8}));

    // An arrow press that slides off more than 15 units moves nothing.
    const Vec2 at = view.prev_arrow()->screen_bounds().centre();
    press(at);
    move({at.x + 15, at.y});
    release({at.x + 15, at.y});
    EXPECT_EQ(view.current(), 8);
}

TEST_F(SlideViewTest, AQuickJumpIsRefusedWhileTheLastOneSettles)
{
    auto& view = carousel(4, {});
    std::vector<int> reported;
    view.onSlide.connect(view, [&](int i) { reported.push_back(i); });
    EXPECT_TRUE(view.quickJumpTo(3));
    run(350ms);
    // At 350 ms the first jump still blocks another; 100 ms later the same call succeeds. The
    // refused call leaves current() at 3 and adds nothing to the reported list.
    EXPECT_FALSE(view.quickJumpTo(1));
    EXPECT_EQ(view.current(), 3);
    run(100ms);
    EXPECT_NEAR(view.slide(3).x(), 0, 0.01f);
    EXPECT_TRUE(view.quickJumpTo(1));
    EXPECT_EQ(reported, (std::vector{3, 1}));
}

TEST_F(SlideViewTest, TwoCarouselsKeepTheirOwnPlaces)
{
    auto& first = carousel(3);
    auto& second = carousel(5);
    second.jumpToImage(4);
    EXPECT_EQ(first.current(), 1);
    EXPECT_FLOAT_EQ(first.dot(1).first->alpha(), 1);
    EXPECT_FALSE(first.prev_arrow()->visible());
    EXPECT_TRUE(first.quickJumpTo(2));
    EXPECT_TRUE(second.quickJumpTo(5));  // the other's settle does not lock this one
    EXPECT_EQ(first.current(), 2);
    EXPECT_EQ(second.current(), 5);
}

}  // namespace
}  // namespace zr::testing
