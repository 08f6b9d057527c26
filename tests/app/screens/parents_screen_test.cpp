/*
 * Drives the parents' screen and the privacy page that opens above it: panel sizes by window
 * shape, tabs, links and the ways out. A wrapper around the app harness finds panels, tabs and tap
 * areas by node name, so renaming a node in the scene breaks these lookups. The screen has to be
 * opened before anything is looked up. The privacy page is an overlay of the engine's scenes, so
 * the parents' screen stays the current scene beneath it, and both take part in handling the back
 * key.
 */
#include "Scenes/scene_parents.hpp"
#include "Scenes/scene_privacy.hpp"
#include "screens_harness.hpp"

#include <fstream>
#include <iterator>

namespace zr::testing {
namespace {

constexpr const char* kParents = "Scenes.scene-parents";

// A plain struct and not a test fixture, so that a test can build one for each window size or
// case.
struct ParentsScreen {
    explicit ParentsScreen(int width = 1280, int height = 720) : screen(width, height) {}

    void open()
    {
        screen.app->director.animateBottomTo(kParents);
        screen.run(500);
        // Empties the sound log, so that tests hear only what comes after the opening.
        screen.heard();
    }
    ParentsScene& scene() const
    {
        // Casting to a reference throws when another scene is current, which ends the test at once
        // instead of going on with a wrong object.
        return dynamic_cast<ParentsScene&>(*screen.app->engine.scenes.current_scene());
    }
    // Panels are numbered from 1, as in their node names.
    Group& panel(int i) const { return dynamic_cast<Group&>(*screen.named("panel-" + std::to_string(i))); }
    // The panel's second child holds what it shows, so a child added in front of it would break
    // this; at() throws if there is no second child.
    Node& content(int i) const { return *panel(i).children().at(1); }
    Vec2 tab(const std::string& name) const { return centre_of(screen.named("tab-" + name)); }
    // The centre of a panel's tap area, on screen.
    Vec2 area(int panel_index, std::size_t n = 0) const
    {
        // Areas are counted from 0 in child order, so area(4, 1) is the second button of the
        // fourth panel. An index too high throws.
        std::vector<Node*> areas;
        for (const auto& child : content(panel_index).children()) {
            if (child->name == "tap-area") areas.push_back(child.get());
        }
        return centre_of(areas.at(n));
    }
    std::vector<std::string> opened() const { return screen.app->links.opened(); }

    ScreensApp screen;
};

TEST(ParentsLayout, PanelsFitTheirMarginsAndSitByTheScreensShape)
{
    // A margin is the whole width left free and not the share of one side; the four values belong
    // to panels 1 to 4 in order.
    const struct {
        int width, height;
        std::array<float, 4> margin;
        bool square;
    } screens[] = {
        {1280, 720, {120, 350, 140, 180}, false},   // 16:9
        {1280, 800, {120, 350, 140, 180}, false},   // 16:10
        {1600, 720, {270, 450, 310, 300}, false},   // 20:9: past 1.8, the narrower panels
        {2400, 1080, {270, 450, 310, 300}, false},  // 20:9 too, wider than 2:1
        {1024, 768, {120, 350, 140, 180}, true},    // 4:3
    };
    // On wide screens the top of a panel has a fixed place that depends only on its number.
    constexpr std::array<float, 4> kWideY{100, 140, 120, 120};
    for (const auto& s : screens) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        ParentsScreen parents(s.width, s.height);
        parents.open();
        const Layout& layout = parents.screen.layout();
        for (int i = 1; i <= 4; ++i) {
            SCOPED_TRACE(i);
            const Node& content = parents.content(i);
            // On the square screen the second panel alone may be a quarter wider than its margin
            // would allow.
            const float extra = s.square && i == 2 ? 1.25f : 1.0f;
            // A panel fills its margin, unless that would take it down under the tab bar: then it stops
            // 10 units above the bar.
            const float width = content.width() * content.x_scale(),
                        fit = (layout.W - s.margin[i - 1]) * extra;
            // A panel is placed by its top in y but by its centre in x, so only its height is
            // added here, while x is compared with half the layout's width.
            const float bottom = content.y() + content.height() * content.y_scale(), lowest = layout.H - 75;
            EXPECT_LE(width, fit + 0.01f);
            EXPECT_LE(bottom, lowest + 0.01f);
            // One of the two limits has to be reached. The checks before it would also pass for a
            // panel that was far too small.
            EXPECT_TRUE(std::abs(width - fit) < 0.01f || std::abs(bottom - lowest) < 0.01f)
                << width << " " << bottom;
            EXPECT_FLOAT_EQ(content.x(), layout.W / 2);
            // The square screen centres the panel by its scaled height and then lowers it by 20:
            // in a layout 500 high, a panel of 300 starts at 100 + 20 = 120.
            const float y =
                s.square ? (layout.H - content.height() * content.y_scale()) / 2 + 20 : kWideY[i - 1];
            EXPECT_NEAR(content.y(), y, 0.01);
            EXPECT_EQ(parents.panel(i).visible(), i == 1);
        }
    }
}

TEST(ParentsTabs, ATabShowsItsPanelAndTheCurrentTabOnlyPlaysTheSwipe)
{
    ParentsScreen parents;
    parents.open();
    ScreensApp& screen = parents.screen;
    screen.tap(parents.tab("plus"));
    // The tabs info, heart, plus and more stand for panels 1 to 4 in that order.
    EXPECT_EQ(parents.scene().current_panel(), 3);
    EXPECT_TRUE(parents.panel(3).visible());
    EXPECT_FALSE(parents.panel(1).visible());
    EXPECT_EQ(screen.heard(), std::vector<std::string>{kSwipeSound});

    // A tap on the current tab changes nothing, yet the sound is played again.
    screen.tap(parents.tab("plus"));
    EXPECT_EQ(parents.scene().current_panel(), 3);
    EXPECT_EQ(screen.heard(), std::vector<std::string>{kSwipeSound});

    // A release 15 units or more to the side is a swipe, not a choice.
    const Vec2 heart = parents.tab("heart");
    screen.drag(heart, heart + Vec2{15, 0});
    EXPECT_EQ(parents.scene().current_panel(), 3);
    EXPECT_TRUE(screen.heard().empty());
}

TEST(ParentsTabs, APressedTabIsTintedOnlyWhileTheFingerIsOverIt)
{
    ParentsScreen parents;
    parents.open();
    TouchInput& touch = parents.screen.app->engine.touch;
    const Node& tab = *parents.screen.named("tab-heart");
    // The tint is read from the tab's first child, not from the tab itself: 0.5 while pressed, 1
    // otherwise.
    const Node& off = *tab.children().at(0);
    const Vec2 at = parents.tab("heart");
    touch.press(at);
    EXPECT_FLOAT_EQ(off.tint().r, 0.5f);
    // Sliding off clears the tint but does not end the press, so coming back without a new press
    // tints the tab again.
    touch.move(at + Vec2{0, 40});
    EXPECT_FLOAT_EQ(off.tint().r, 1.0f);
    touch.move(at);
    EXPECT_FLOAT_EQ(off.tint().r, 0.5f);
    touch.release(at);
    EXPECT_FLOAT_EQ(off.tint().r, 1.0f);
}

TEST(ParentsLinks, EachDrawnButtonLogsThenOpensItsLink)
{
    const std::string mail = "mailto:" + std::string(kProduct.contact_mail) + "?subject=Hi%21";
    // The area is the button's index within its panel. The mail link appears twice because two
    // panels offer it.
    const struct {
        const char* tab;
        int panel;
        std::size_t area;
        const char* item;
        std::string link;
    } cases[] = {
        {"info", 1, 0, "Parents Mail Open", mail},
        {"heart", 2, 0, "Parents Rate Open", kProduct.store_page()},
        {"plus", 3, 0, "Parents Store Page Open", std::string(kProduct.more_apps_url)},
        {"more", 4, 0, "Parents Mail Open", mail},
        // The social app's own link is refused on this system, so its web page opens.
        {"more", 4, 1, "Parents Facebook Page Open", std::string(kProduct.social_web_url)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        // A new app for each case, because the whole list of opened links is compared and must
        // hold that one link only.
        ParentsScreen parents;
        parents.open();
        parents.screen.tap(parents.tab(c.tab));
        parents.screen.tap(parents.area(c.panel, c.area));
        EXPECT_EQ(parents.screen.items().back(), std::string("scene_enter: ") + c.item);
        EXPECT_EQ(parents.opened(), std::vector<std::string>{c.link});
    }
}

TEST(ParentsLinks, TheSocialWebPageOpensOnlyWhenTheAppLinkCannot)
{
    for (const bool app_opens : {true, false}) {
        SCOPED_TRACE(app_opens);
        // A copy of the product with one link changed to one that can be opened. It is static, so
        // it outlives the scenes built from it, and the factory below can name it without
        // capturing it.
        static constexpr Product kOpenable = [] {
            Product p = kProduct;
            p.social_app_url = "https://app.example.org/page/ziroza";
            return p;
        }();
        ParentsScreen parents;
        App& app = *parents.screen.app;
        // Registers the parents' scene again under its own name. This has to come before open(),
        // so that the scene that opens is built with the changed product.
        app.engine.scenes.add(kParents,
                              [&app] { return std::make_unique<ParentsScene>(app.services, kOpenable); });
        // Stands in for the system's answer: with app_opens false only the app's link is refused
        // and the web page still opens.
        parents.screen.can_open = [app_opens](const std::string& url) {
            return app_opens || url != kOpenable.social_app_url;
        };
        parents.open();
        parents.screen.tap(parents.tab("more"));
        parents.screen.tap(parents.area(4, 1));
        // The app's link is on record in both cases, since it is tried first; the web page follows
        // only after a refusal.
        std::vector<std::string> expected{std::string(kOpenable.social_app_url)};
        if (!app_opens) expected.emplace_back(kOpenable.social_web_url);
        EXPECT_EQ(parents.opened(), expected);
    }
}

TEST(ParentsLinks, AHiddenPanelsButtonsTakeNoTaps)
{
    ParentsScreen parents;
    parents.open();
    parents.screen.tap(parents.tab("plus"));
    // The place has to be taken while panel 3 is on show. The tap then lands there with panel 1 in
    // front, so the spot must also be clear of that panel's own button, as any opened link fails
    // the test.
    const Vec2 store = parents.area(3);
    parents.screen.tap(parents.tab("info"));
    parents.screen.tap(store);
    EXPECT_TRUE(parents.opened().empty());
}

TEST(ParentsBack, TheBackButtonAndKeyGoHomeAndASwipeOnlyClicks)
{
    ParentsScreen parents;
    ScreensApp& screen = parents.screen;
    parents.open();
    EXPECT_EQ(screen.items().back(), "scene_enter: Parents Show");
    const Vec2 back = centre_of(screen.named("back"));
    screen.drag(back, back + Vec2{15, 0});
    // The click is heard although the drag does not count as a tap, and the tint is back to normal
    // afterwards.
    EXPECT_EQ(screen.heard(), std::vector<std::string>{kButtonSound});
    EXPECT_FLOAT_EQ(screen.named("back")->tint().r, 1.0f);
    // Long enough for a slide home to have finished, so still being here shows that none was
    // started.
    screen.run(500);
    EXPECT_EQ(screen.scene(), kParents);

    screen.tap(back);
    EXPECT_EQ(screen.heard(), std::vector<std::string>{kButtonSound});
    // The back key's handler is gone before the slide has ended, so a key pressed on the way out
    // finds nothing to run.
    EXPECT_EQ(screen.app->backbutton.size(), 0u);
    screen.run(200);
    EXPECT_LT(screen.app->engine.scenes.current_scene()->view().y(), 0);  // slides down
    screen.run(400);
    EXPECT_EQ(screen.scene(), kHomeScene);

    parents.open();
    screen.app->back();
    screen.run(600);
    EXPECT_EQ(screen.scene(), kHomeScene);
}

// The reference points into the member declared above it, so parents has to stay first. Set-up
// opens the parents' screen and then the privacy page, so each test here begins with the page on
// show.
struct PrivacyOverlay : ::testing::Test {
    ParentsScreen parents;
    ScreensApp& screen = parents.screen;

    void SetUp() override
    {
        parents.open();
        screen.tap(centre_of(screen.text("Privacy policy")));
    }
    // The page is looked for among the overlays, because the current scene is still the parents'
    // screen.
    bool shown() const { return screen.app->engine.scenes.overlay() == kPrivacyScene; }
    // Gives null once the page is closed; a view already marked as removed does not count, even if
    // the walk still meets it.
    web::WebView* page() const
    {
        for (Node* n : screen.nodes()) {
            if (auto* view = dynamic_cast<web::WebView*>(n); view && !view->removed()) return view;
        }
        return nullptr;
    }
};

TEST_F(PrivacyOverlay, OpensOverTheParentsScreenWithoutTheDirector)
{
    ASSERT_TRUE(shown());
    EXPECT_EQ(screen.scene(), kParents);
    // The director's current and previous scenes stay as they were before the page opened, so a
    // later way out starts from the parents' screen.
    EXPECT_EQ(screen.app->director.currentScene, kParents);
    EXPECT_EQ(screen.app->director.previousScene, testing::kBefore);
    // The page adds its own back handler to that of the parents' screen, and the newest one
    // answers first.
    EXPECT_EQ(screen.app->backbutton.size(), 2u);
    ASSERT_NE(page(), nullptr);
    EXPECT_TRUE(page()->loaded());
    EXPECT_GT(page()->page_height(), page()->height());  // long enough to scroll
}

TEST_F(PrivacyOverlay, TheVeilKeepsTouchesFromTheScreenBeneath)
{
    screen.tap(Vec2{32, 32});  // where the parents' back button lies
    // A touch that got through to the back button would have led home within this time.
    screen.run(600);
    EXPECT_TRUE(shown());
    EXPECT_EQ(screen.scene(), kParents);
}

TEST_F(PrivacyOverlay, CloseActsAtTheTouchsStartAndTheBackKeyThenGoesHome)
{
    const Vec2 at = centre_of(screen.named("close"));
    screen.app->engine.touch.press(at);
    // Checked before the release, because the page closes on the press alone.
    EXPECT_FALSE(shown());
    EXPECT_EQ(page(), nullptr);
    EXPECT_EQ(screen.app->backbutton.size(), 1u);
    // The finger now lifts over the uncovered parents' screen, which must not take that as a tap
    // of its own.
    screen.app->engine.touch.release(at);
    screen.run(100);
    EXPECT_EQ(screen.app->backbutton.size(), 1u);
    EXPECT_EQ(screen.scene(), kParents);

    screen.app->back();
    screen.run(600);
    EXPECT_EQ(screen.scene(), kHomeScene);
}

TEST_F(PrivacyOverlay, TheBackKeyClosesOnlyThePage)
{
    screen.app->back();
    screen.run(100);
    EXPECT_FALSE(shown());
    EXPECT_EQ(screen.scene(), kParents);
    // Only the page's handler was taken away; the one left belongs to the parents' screen and
    // leads home on the next press.
    EXPECT_EQ(screen.app->backbutton.size(), 1u);
    screen.run(600);  // past the back key's pause
    screen.app->back();
    screen.run(600);
    EXPECT_EQ(screen.scene(), kHomeScene);
}

// A press on the link is remembered until the page opens: a later touch that only ends on the link opens
// it, and once it has opened, such a touch needs a fresh press first.
TEST(PrivacyLink, APressOnTheLinkHoldsUntilThePageOpens)
{
    // Uses its own screen and not the fixture, which would already have opened the page and used
    // up the press.
    ParentsScreen parents;
    parents.open();
    ScreensApp& screen = parents.screen;
    const Vec2 link = centre_of(screen.text("Privacy policy"));
    const Vec2 below = link + Vec2{0, 80};
    const auto shown = [&] { return screen.app->engine.scenes.overlay() == kPrivacyScene; };
    // The drags share one remembered press. This one ends on the link with none remembered; the
    // next begins on the link and so leaves one behind; the third is the same movement as the
    // first, but now opens the page.
    screen.drag(below, link);
    EXPECT_FALSE(shown()) << "no press on the link yet";
    screen.drag(link, below);
    EXPECT_FALSE(shown()) << "the press ended elsewhere";
    screen.drag(below, link);
    EXPECT_TRUE(shown());

    screen.run(300);
    screen.app->back();
    screen.run(300);
    ASSERT_FALSE(shown());
    // Once more the same movement, now after the page has opened and closed, to show that opening
    // cleared the memory.
    screen.drag(below, link);
    EXPECT_FALSE(shown()) << "the press was used up when the page opened";
}

TEST(PrivacyPage, SaysPlainlyWhatTheAppDoesAndNamesTheContactAddress)
{
    ScreensApp screen;
    const auto file = screen.app->resources.find(kPrivacyPage);
    ASSERT_TRUE(file);
    std::ifstream in(*file);
    // The extra brackets round the first iterator keep the line from being read as the declaration
    // of a function.
    const std::string html((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The words must appear in the page exactly as given, so rewording it means changing them
    // here. The mail link is built from the product's data, so a new contact address has to be put
    // into the page as well.
    for (const std::string& words :
         {std::string("collects"), std::string("sends"), std::string("no adverts"),
          std::string("stays on this device"), "mailto:" + std::string(kProduct.contact_mail)}) {
        EXPECT_NE(html.find(words), std::string::npos) << words;
    }
}

}  // namespace
}  // namespace zr::testing
