/*
 * Runs the same paging checks on two sliders through a table of function pointers, then covers
 * what is particular to each one: the old slider's peeking neighbours and the more-apps slider's
 * tagged tweens and hidden controls. A test builds a slider into the shared root, waits for it to
 * settle, acts on it and reads the strip position and swipe count. Each loop removes its slider
 * before building the next, so input reaches one slider at a time.
 */
#include "Spare/Pages/more_apps_slider.hpp"
#include "Spare/Pages/old_slider.hpp"
#include "pages_world.hpp"
#include "platform/display/shape.hpp"

namespace zr::testing {
namespace {

std::vector<std::unique_ptr<Group>> pictures(int count)
{
    std::vector<std::unique_ptr<Group>> pages;
    for (int i = 0; i < count; ++i) {
        auto page = std::make_unique<Group>();
        page->add<RectShape>(200.0f, 150.0f).set_anchor(0, 0);
        pages.push_back(std::move(page));
    }
    return pages;
}

// The two spare sliders behind one face: how to build one and where its arrows and dots are.
struct Kind {
    const char* name;
    // The root owns the slider that make returns. The arrow and dot functions cast the Pager down
    // without a check, so they may only be given a slider made by the same entry.
    Pager& (*make)(Group& root, Services& services, int pages, bool peek);
    Node& (*arrow)(Pager& slider, bool next);
    Node& (*dot)(Pager& slider, int page);
};

const std::array<Kind, 2> kKinds{{
    {"old slider",
     [](Group& root, Services& services, int pages, bool peek) -> Pager& {
         return root.add<spare::OldSlider>(
             services, spare::OldSliderOptions{.images = pictures(pages), .showNext = peek});
     },
     [](Pager& s, bool next) -> Node& {
         auto& slider = static_cast<spare::OldSlider&>(s);
         // The cast makes Node& the common type of both branches, so the two arrow accessors need
         // not return the same type.
         return next ? static_cast<Node&>(slider.next_arrow()) : slider.prev_arrow();
     },
     [](Pager& s, int page) -> Node& { return static_cast<spare::OldSlider&>(s).dot_at(page); }},
    {"more-apps slider",
     [](Group& root, Services& services, int pages, bool peek) -> Pager& {
         return root.add<spare::MoreAppsSlider>(
             services, spare::MoreAppsSliderOptions{.images = pictures(pages), .showNext = peek});
     },
     [](Pager& s, bool next) -> Node& {
         auto& slider = static_cast<spare::MoreAppsSlider&>(s);
         return next ? slider.next_arrow() : slider.prev_arrow();
     },
     [](Pager& s, int page) -> Node& { return static_cast<spare::MoreAppsSlider&>(s).dot_at(page); }},
}};

using SpareSliders = PagesWorld;

TEST_F(SpareSliders, ADragPagesOnlyPastItsSensitivityAndSwipesTwiceEvenAtTheEnd)
{
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        Pager& slider = kind.make(*root, services(), 4, false);
        run(600ms);
        // Discards swipes counted while the slider was being built, so the counts below belong to
        // the drags.
        swipes();
        drag({400, 300}, -40);
        run(600ms);
        EXPECT_EQ(slider.current(), 1);
        EXPECT_EQ(swipes(), 0);
        drag({400, 300}, -41);
        run(600ms);
        EXPECT_EQ(slider.current(), 2);
        // One page turn counts as two swipes here, where a drag that falls short counts none.
        EXPECT_EQ(swipes(), 2);
        // A jump of 0 ms puts the strip on page 4 at once, so the drag can start without a wait.
        // The count of 2 below covers the jump and the drag together.
        slider.jumpToSlide(4, 0ms);
        drag({400, 300}, -80);
        run(600ms);
        EXPECT_EQ(slider.current(), 4);
        EXPECT_EQ(swipes(), 2);
        // Page p rests at -(p - 1) page widths, so page 4 of 4 stands at -3 widths. The drag past
        // the end must bring the strip back exactly there.
        EXPECT_FLOAT_EQ(slider.strip().x(), -3 * slider.page_size().x);
        slider.remove();
        run(20ms);
    }
}

TEST_F(SpareSliders, ADotTapTakesHalfASlideTimeAPageUpToOneSlideTime)
{
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        Pager& slider = kind.make(*root, services(), 4, false);
        run(600ms);
        const float w = slider.page_size().x;
        const auto press_dot = [&](int page) {
            const Vec2 at = kind.dot(slider, page).screen_bounds().centre();
            press(at);
            release(at);
        };
        // From page 1 to 2 is one page, which takes half a slide time: the strip has arrived after
        // 250 ms.
        press_dot(2);
        run(250ms);
        EXPECT_FLOAT_EQ(slider.strip().x(), -w);
        slider.jumpToSlide(1, 0ms);
        run(20ms);
        // Three pages at half a slide time each would take one and a half, but the limit is one.
        // The strip is therefore still short of -3 widths after 250 ms and exactly there after 500
        // ms.
        press_dot(4);
        run(250ms);
        EXPECT_GT(slider.strip().x(), -3 * w);
        run(250ms);
        EXPECT_FLOAT_EQ(slider.strip().x(), -3 * w);
        // Nothing has read the counter since the loop body began, so this sum takes in both dot
        // taps and the immediate jump between them.
        EXPECT_EQ(swipes(), 2);
        slider.remove();
        run(20ms);
    }
}

TEST_F(SpareSliders, ArrowsAnswerOnlyATouchThatBeganOnThemAndOnePageKeepsTheNextArrow)
{
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        Pager& slider = kind.make(*root, services(), 1, false);
        run(600ms);
        // With a single page there is nowhere to go, yet the next arrow stays visible and answers,
        // while the previous arrow is hidden.
        Node& next = kind.arrow(slider, true);
        EXPECT_FALSE(kind.arrow(slider, false).visible());
        ASSERT_TRUE(next.visible());
        swipes();
        tap(next);
        EXPECT_EQ(slider.current(), 1);
        EXPECT_EQ(swipes(), 1);  // page 1 again, with its sound

        // A finger that comes down beside the arrow and lifts over it pages nothing.
        const Rect b = next.screen_bounds();
        // The press lands 30 units left of the arrow's edge at half its height, and the release is
        // on its centre. Only the starting point differs from a valid tap.
        press({b.x - 30, b.y + b.h / 2});
        release(b.centre());
        run(600ms);
        EXPECT_EQ(swipes(), 0);
        slider.remove();
        run(20ms);
    }
}

TEST_F(SpareSliders, TheOldSliderPeeksAQuarterPageAndLiftsTheCurrentPageOnlyWhenAsked)
{
    const float W = layout().W;
    for (const bool peek : {false, true}) {
        SCOPED_TRACE(peek ? "peeking" : "not peeking");
        Pager& slider = kKinds[0].make(*root, services(), 3, peek);
        run(600ms);
        // Taken while page 1 is current, before page 3 becomes a neighbour. It serves as the
        // resting place for page 1's content as well, since each content is positioned within its
        // own page.
        const Vec2 home = slider.content(3).position();
        slider.jumpToSlide(2);
        run(600ms);
        Group& next = slider.content(3);
        Group& previous = slider.content(1);
        if (!peek) {
            EXPECT_FLOAT_EQ(next.x_scale(), 1);
            EXPECT_EQ(next.position(), home);
            EXPECT_FLOAT_EQ(previous.x_scale(), 1);
        } else {
            // With page 2 current, the next page shrinks to 0.8, moves a quarter of W back towards
            // it and drops by a quarter of its height. The previous page moves the other way, by
            // 0.45 of W.
            EXPECT_FLOAT_EQ(next.x_scale(), 0.8f);
            EXPECT_FLOAT_EQ(next.x(), home.x - W / 4);
            EXPECT_FLOAT_EQ(next.y(), home.y + next.height() / 4);
            EXPECT_FLOAT_EQ(previous.x(), home.x + 0.45f * W);
            // The current page's parent has become the strip's last child, so the order of the
            // strip's children changes with the page and must not be used as a page index.
            EXPECT_EQ(slider.strip().children().back().get(), slider.content(2).parent());
        }
        slider.remove();
        run(20ms);
    }
}

TEST_F(SpareSliders, TheMoreAppsSliderTagsItsTweensAndCanHideItsControls)
{
    auto& slider = static_cast<spare::MoreAppsSlider&>(kKinds[1].make(*root, services(), 3, true));
    run(600ms);
    slider.jumpToSlide(3);
    run(50ms);
    const float midway = slider.strip().x();
    // One tag covers both the strip's slide and the scaling of the neighbours. Cancelling it 50 ms
    // into the jump freezes both where they are, without completing them.
    app->engine.tweens.cancel_tag(spare::kSliderTag);
    run(300ms);
    EXPECT_FLOAT_EQ(slider.strip().x(), midway);
    EXPECT_NE(slider.content(2).x_scale(), 1);  // the peek stopped where it stood too

    slider.hideControls();
    // The dots are hidden through their visible flag but the arrows through alpha, so visible()
    // does not tell whether an arrow has been hidden this way.
    EXPECT_FALSE(slider.dot_row().visible());
    EXPECT_FLOAT_EQ(slider.next_arrow().alpha(), 0);
    EXPECT_FLOAT_EQ(slider.prev_arrow().alpha(), 0);
}

}  // namespace
}  // namespace zr::testing
