/*
 * Drives the information page through its links, tabs, swipes and close button on an otherwise
 * empty screen. The page is added to the fixture's root and given time to settle before it is
 * touched. Presses that drift sideways tell a link tap from a swipe, and the list of opened
 * addresses shows which one the page took it for. Page turns are read from both the slider and the
 * tab row, which must agree.
 */
#include "Assets/product.hpp"
#include "Spare/Pages/info_page.hpp"
#include "pages_world.hpp"
#include "platform/display/shape.hpp"

namespace zr::testing {
namespace {

struct InfoPageTest : PagesWorld {
    spare::InfoPage* page = nullptr;
    int closes = 0;
    void open()
    {
        page = &root->add<spare::InfoPage>(services());
        // Closing is just counted here; the page stays on screen after the signal, so a test can
        // press the button again.
        page->onClose.connect(*page, [this] { ++closes; });
        run(1300ms);
    }
    // Presses the node's centre, slides dx sideways and lifts there, then waits so that any page
    // movement is over before the next case.
    void press_off_by(const Node& node, float dx)
    {
        const Vec2 at = node.screen_bounds().centre();
        press(at);
        run(30ms);
        move({at.x + dx, at.y});
        release({at.x + dx, at.y});
        run(600ms);
    }
};

TEST_F(InfoPageTest, ALinkOpensOnlyWhenThePressEndsWithinTenUnitsAcross)
{
    open();
    struct Case {
        int page, link;
        float dx;
        std::string opens;  // empty: nothing
    };
    // The limit is strict and the same in both directions: a drift of 10 opens nothing, while 9
    // and -9 still open the link.
    const std::array<Case, 4> kCases{{
        {2, 0, 10, ""},
        {2, 0, 9, kProduct.window_of(kProduct.appID)},
        {3, 1, 0, "mailto:hello@example.org?subject=Hi%21"},
        {3, 2, -9, std::string(kProduct.social_web_url)},  // the app's deep link is refused, so the web page
    }};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.link);
        page->slider().jumpToSlide(c.page, 0ms);
        run(20ms);
        // The list of opened addresses grows over the cases, so each is measured against its own
        // starting count.
        const std::size_t before = opened().size();
        press_off_by(*page->links()[static_cast<std::size_t>(c.link)], c.dx);
        if (c.opens.empty()) {
            EXPECT_EQ(opened().size(), before);
        } else {
            ASSERT_EQ(opened().size(), before + 1);
            EXPECT_EQ(opened().back(), c.opens);
        }
        // The drift must not turn the page either, whether or not the link opened.
        EXPECT_EQ(page->slider().current(), c.page);
    }
}

TEST_F(InfoPageTest, TabsAndSwipesTurnThePagesAndTheTabRowFollows)
{
    open();
    std::vector<int> jumps;
    page->slider().onSlideJump.connect(page->slider(), [&](int i) { jumps.push_back(i); });
    const Vec2 at = page->tab(3).screen_bounds().centre();
    press(at);
    move({at.x + 2, at.y});
    move({at.x + 4, at.y});
    release({at.x + 4, at.y});
    // One press, two moves and one release make four requests for slide 3.
    EXPECT_EQ(jumps, (std::vector{3, 3, 3, 3}));  // every phase asks again
    EXPECT_EQ(page->tab_on(), 3);

    const Rect window = page->slider().parent()->screen_bounds();
    const Vec2 middle = window.centre();
    // A drag of 40 leaves the page where it is, and 41 to the right turns back one page.
    drag(middle, 40);
    run(600ms);
    EXPECT_EQ(page->slider().current(), 3);
    drag(middle, 41);
    run(600ms);
    EXPECT_EQ(page->slider().current(), 2);
    EXPECT_EQ(page->tab_on(), 2);
}

TEST_F(InfoPageTest, TouchesOutsideThePanelReachNothingAndTheCloseButtonReportsOnce)
{
    int beneath = 0;
    // Added before the page, so it lies beneath it. It covers the whole layout and counts any
    // touch that gets through.
    auto& under = root->add<RectShape>(layout().W, layout().H);
    under.set_anchor(0, 0);
    under.set_hit_testable(true);
    under.on_touch([&](const TouchEvent&) { return ++beneath, true; });
    open();
    // Black at 0.6 under an opacity of 0.6: the screen is darkened to 0.36.
    const auto* dim = dynamic_cast<const RectShape*>(page->children().front().get());
    ASSERT_NE(dim, nullptr);
    EXPECT_NEAR(dim->alpha() * dim->fill().colour.a, 0.36f, 1e-4);
    tap({5, layout().H - 5});
    EXPECT_EQ(beneath, 0);
    tap(page->close_button());
    tap(page->close_button());
    EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace zr::testing
