/*
 * Exercises the information scene: its tabs, arrows, scrolling list of apps, link areas and ways
 * out. The scene is opened through the director, and its widgets are then tapped or dragged at
 * their on-screen positions. An accepted page change blocks further ones for a while, so the tests
 * wait between those that must count. Opened addresses, page numbers and live frame callbacks are
 * the evidence, and one test restarts the app on several screen sizes.
 */
#include "Assets/product.hpp"
#include "Spare/Pages/scene_info.hpp"
#include "pages_world.hpp"
#include "platform/input/keys.hpp"

namespace zr::testing {
namespace {

struct InfoSceneTest : PagesWorld {
    // The cast is unchecked, so call this while the information scene is current; open() checks
    // that it is.
    spare::InfoScene& scene() { return static_cast<spare::InfoScene&>(*app->engine.scenes.current_scene()); }
    void open()
    {
        app->director.animateBottomTo(spare::kInfoScene);
        run(600ms);
        ASSERT_EQ(app->engine.scenes.current(), spare::kInfoScene);
    }
};

TEST_F(InfoSceneTest, ATabOrArrowPressSoonAfterAnAcceptedOneChangesNothing)
{
    open();
    spare::InfoScene& info = scene();
    tap(info.tab(2));
    EXPECT_EQ(info.current(), 2);
    EXPECT_EQ(info.tab_on(), 2);
    // A tap takes 50 ms, so the two refused presses come about 250 and 300 ms after the first
    // began, and the accepted one at about 750 ms.
    run(200ms);
    tap(info.tab(3));
    tap(info.next_arrow());
    EXPECT_EQ(info.current(), 2);
    EXPECT_EQ(info.tab_on(), 2);
    run(400ms);
    tap(info.next_arrow());
    EXPECT_EQ(info.current(), 3);
    EXPECT_EQ(info.tab_on(), 3);
}

TEST_F(InfoSceneTest, TheArrowsHideAtEitherEndHoweverThePageWasReached)
{
    open();
    spare::InfoScene& info = scene();
    // A lambda, so the visibility is read anew at each check rather than once at the start.
    const auto arrows = [&] { return std::pair{info.prev_arrow().visible(), info.next_arrow().visible()}; };
    EXPECT_EQ(arrows(), std::pair(false, true));
    tap(info.tab(4));
    EXPECT_EQ(arrows(), std::pair(true, false));
    run(450ms);
    tap(info.prev_arrow());
    EXPECT_EQ(arrows(), std::pair(true, true));
    run(450ms);
    // The arrow has left the carousel on page 3, so two swipes to the right reach 2 and then 1,
    // where the left arrow must hide again.
    for (int page : {2, 1}) {
        drag({layout().W * 0.8f, layout().H * 0.3f}, 120);  // a swipe right, on the carousel's surface
        run(450ms);
        EXPECT_EQ(info.current(), page);
        EXPECT_EQ(info.tab_on(), page);
    }
    EXPECT_EQ(arrows(), std::pair(false, true));
}

TEST_F(InfoSceneTest, ABannerOpensItsPageOnARelease_AFingerThatTravelsScrollsInstead)
{
    open();
    spare::InfoScene& info = scene();
    // Kept as a point, not a node: the later touches go to the same place, which holds the first
    // banner again once the list is scrolled back to 0.
    const Vec2 at = info.app_list().content().children().front()->screen_bounds().centre();
    press(at);
    // Five moves of 12 units make 60 in all, enough for the list to take the touch over from the
    // banner.
    for (int i = 1; i <= 5; ++i) {
        run(20ms);
        move({at.x, at.y - 12.0f * static_cast<float>(i)});
    }
    release({at.x, at.y - 60});
    run(300ms);
    EXPECT_LT(info.app_list().offset(), -20);
    EXPECT_TRUE(opened().empty());
    EXPECT_GT(info.scroll_mark().y(), 75);  // the mark follows the list

    // Past 10 units sideways the list has the touch too, though it does not scroll that way.
    info.app_list().scroll_to(0);
    press(at);
    run(20ms);
    move({at.x + 11, at.y});
    run(20ms);
    release({at.x + 11, at.y});
    run(300ms);
    EXPECT_TRUE(opened().empty());

    tap(at);
    // One entry in the whole list also proves that neither of the two earlier releases opened
    // anything late.
    EXPECT_EQ(opened(), (std::vector{kProduct.details_of(kPromotedApps.front().package)}));
}

TEST_F(InfoSceneTest, EachLinkAreaStaysOnItsPictureOnEveryScreen)
{
    struct Screen {
        int width, height;
        const char* aspect;
    };
    for (const Screen& s : {Screen{1024, 768, "sq"}, Screen{1280, 720, "wi"}, Screen{2400, 1080, "wi"}}) {
        SCOPED_TRACE(s.width);
        // Replaces the app made in SetUp, so nothing taken from the earlier app may be used
        // afterwards.
        start(s.width, s.height);
        ASSERT_EQ(layout().aspect, s.aspect);
        open();
        const auto areas = scene().link_areas();
        const Rect review = areas[0]->parent()->children()[1]->screen_bounds();
        EXPECT_TRUE(areas[0]->screen_bounds().contains(review.centre()));
        // Area 0 is left out because it only has to hold its picture's centre. The others must
        // keep within their picture's left, right and top edges, with one unit of slack.
        for (std::size_t i = 1; i < areas.size(); ++i) {
            const Rect area = areas[i]->screen_bounds();
            // Each area's picture is the first thing on its page.
            const Rect picture = areas[i]->parent()->children()[1]->screen_bounds();
            EXPECT_GE(area.x, picture.x - 1) << i;
            EXPECT_LE(area.x + area.w, picture.x + picture.w + 1) << i;
            EXPECT_GE(area.y, picture.y - 1) << i;
        }
        // The mail area covers the left half of the contact picture, the social area the right half.
        const Rect contact = areas[2]->parent()->children()[1]->screen_bounds();
        EXPECT_LT(areas[2]->screen_bounds().centre().x, contact.centre().x);
        EXPECT_GT(areas[3]->screen_bounds().centre().x, contact.centre().x);
    }
}

TEST_F(InfoSceneTest, TheHomeButtonAndTheBackKeyLeaveOnceAndTakeTheMarksFollowerAlong)
{
    // Counted before the scene opens, so the same count at the end shows that the callback moving
    // the scroll mark went with the scene.
    const std::size_t frames_before = app->engine.frames.live();
    open();
    tap(scene().home_button());
    // The key comes while the home button's change is still under way; a second change must not
    // follow.
    app->engine.keys.press(Key::back);
    app->engine.keys.release(Key::back);
    run(600ms);
    EXPECT_EQ(app->engine.scenes.current(), app->director.home);
    EXPECT_EQ(app->engine.frames.live(), frames_before);
}

}  // namespace
}  // namespace zr::testing
