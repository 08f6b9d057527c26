/*
 * Drives the home screen of a running app with synthetic touches and engine time, and reads the
 * outcome from the stage tree, settings, stored preferences and the analytics log. The fixture
 * holds no app until a test calls start(), so that call comes first. A further start() builds a
 * new app on the same data directory, which is how a stored preference is seen to outlive a run.
 * Nodes are looked up by name or by type, and must be looked up again once the scene or the app
 * has been rebuilt.
 */
#include "Classes/Footer.hpp"
#include "Classes/Slider.hpp"
#include "Classes/Text.hpp"
#include "Scenes/landing.hpp"
#include "app/app.hpp"
#include "app/app_world.hpp"

#include <gtest/gtest.h>

using namespace zr;

namespace {

// Depth first, the node itself before its children, so the first match in tree order wins when a
// name occurs twice. The result is null when the name is nowhere below root.
const Node* find(const Node& root, const std::string& name)
{
    if (root.name == name) return &root;
    for (const auto& c : root.children()) {
        if (const Node* n = find(*c, name)) return n;
    }
    return nullptr;
}

// The same walk by dynamic type, so a class derived from T matches too. The tree owns the node
// found; the pointer is good only while that scene stands.
template <class T> T* find_type(Node& root)
{
    if (auto* t = dynamic_cast<T*>(&root)) return t;
    for (const auto& c : root.children()) {
        if (T* t = find_type<T>(*c)) return t;
    }
    return nullptr;
}

struct LandingTest : ::testing::Test {
    std::filesystem::path data = zr::testing::fresh_data_dir("landing_");
    std::unique_ptr<App> app;

    void start(int width = 1280, int height = 720)
    {
        // The old app goes before the new one is made, so that two never work on one data
        // directory at the same time.
        app.reset();
        app = zr::testing::start_app(data, width, height);
        app->engine.run_for(100ms);
    }
    Vec2 centre_of(const std::string& name)
    {
        const Node* n = find(app->engine.stage, name);
        // A missing name fails the test without ending it; the zero point returned below keeps the
        // caller from following a null pointer.
        EXPECT_NE(n, nullptr) << name;
        return n ? n->screen_bounds().centre() : Vec2{};
    }
    // The home screen built anew, as after coming back from elsewhere, in another language.
    void reopen_home_in(const std::string& language)
    {
        // Tests call this once per language on one app, so the empty scene is registered only the
        // first time.
        if (!app->engine.scenes.knows("test.elsewhere"))
            app->engine.scenes.add("test.elsewhere", [] { return std::make_unique<Scene>(); });
        // The language is set before the home screen is left. Going elsewhere hides the old home
        // scene, discarding drops it, and only then does the last go_to have to build a new one
        // that reads the new language.
        app->settings.language = language;
        app->engine.scenes.go_to("test.elsewhere");
        app->engine.scenes.discard_hidden();
        app->engine.scenes.go_to(kHomeScene);
    }
    // A card counts as opened when the log holds a menu selection event with its scene as the
    // item, whatever the screen shows by then.
    bool opened(const std::string& scene)
    {
        for (const auto& e : app->analytics.seen()) {
            if (e.content_type == "main_menu_selection" && e.item_id == scene) return true;
        }
        return false;
    }
};

TEST_F(LandingTest, ACardOpensWithLessThanThirtyUnitsOfSidewaysTravel)
{
    start();
    const std::string puzzle = kHomeCards[0].scene;
    const Vec2 c = centre_of(puzzle);
    // The order matters: 30 units must open nothing and so leaves the home screen in place for the
    // second try, while 29 opens the card and leaves the screen.
    for (float travel : {30.0f, 29.0f}) {
        app->engine.touch.press(c);
        app->engine.touch.move({c.x + travel, c.y});
        app->engine.touch.release({c.x + travel, c.y});
        app->engine.run_for(600ms);
        EXPECT_EQ(opened(puzzle), travel < 30) << travel;
    }
    EXPECT_EQ(app->settings._G_LAST_SCENE, std::optional<std::string>(puzzle));
    EXPECT_EQ(app->director.currentScene, puzzle);
}

TEST_F(LandingTest, CardsStandFartherApartOnWideScreens)
{
    struct Case {
        int width, height;
        float apart;
    };
    for (const Case& c : {Case{1280, 720, 175}, Case{1024, 768, 156.25f}}) {
        // The window size is given at start, so each case needs an app of its own.
        start(c.width, c.height);
        const float first = centre_of(kHomeCards[0].scene).x, second = centre_of(kHomeCards[1].scene).x;
        EXPECT_NEAR(second - first, c.apart, 0.01f) << c.width << "x" << c.height;
    }
}

// A drag that the system cancels counts where the finger last was: past the sensitivity it turns the page.
TEST_F(LandingTest, ACancelledSwipeOverTheCardsEndsWhereTheFingerWas)
{
    struct Case {
        float travel;
        int page;
    };
    // The slider starts on page 1. A travel of -100 turns to page 2 and puts the strip at -(2 - 1)
    // * W; -40 is too short and the strip returns to 0; 100 pulls towards a page before the first,
    // which does not exist, so page 1 stays.
    for (const Case& c : {Case{-100, 2}, Case{-40, 1}, Case{100, 1}}) {
        start();
        const Vec2 from = centre_of(kHomeCards[1].scene);
        app->engine.touch.press(from);
        app->engine.touch.move({from.x + c.travel / 2, from.y});
        app->engine.touch.move({from.x + c.travel, from.y});
        // The cancel carries no position of its own, so the last move decides how far the finger
        // went.
        app->engine.touch.cancel();
        app->engine.run_for(600ms);
        auto* slider = find_type<Slider>(app->engine.stage);
        ASSERT_NE(slider, nullptr);
        EXPECT_EQ(slider->current(), c.page) << c.travel;
        EXPECT_FLOAT_EQ(slider->strip().x(), -static_cast<float>(c.page - 1) * app->services.layout.W)
            << c.travel;
        // The finger went down on a card, and the drag must not count as a tap on it, not even the
        // short one of 40 units.
        EXPECT_FALSE(opened(kHomeCards[1].scene)) << c.travel;
    }
}

TEST_F(LandingTest, ReopensAtOnceOnThePageOfTheLastCard)
{
    start();
    app->settings._G_LAST_SCENE = kHomeCards[9].scene;  // page 3
    app->engine.scenes.discard_hidden();
    app->engine.scenes.add("test.elsewhere", [] { return std::make_unique<Scene>(); });
    app->engine.scenes.go_to("test.elsewhere");
    // The home scene became hidden only by the go_to above, so this call is the one that drops it.
    // The next go_to then builds it anew and takes the page from the last scene.
    app->engine.scenes.discard_hidden();
    app->engine.scenes.go_to(kHomeScene);
    auto* slider = find_type<Slider>(app->engine.stage);
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->current(), 3);
    // A single step is all the slider gets: a strip that scrolled to page 3 by animation would not
    // yet stand at -(3 - 1) * W.
    app->engine.step();
    EXPECT_FLOAT_EQ(slider->strip().x(), -2 * app->services.layout.W);
}

TEST_F(LandingTest, MusicSwitchIsStoredAndHonouredAtTheNextStart)
{
    start();
    auto* footer = find_type<Footer>(app->engine.stage);
    ASSERT_NE(footer, nullptr);
    const Vec2 on = footer->music_on().screen_bounds().centre();
    app->engine.touch.press(on);
    app->engine.touch.release(on);
    EXPECT_EQ(app->prefs.get("music").as_text(), std::optional<std::string>("off"));
    // Paused music may still report that it is playing, so only music that plays unpaused is an
    // error here. After the restart below none may play at all.
    EXPECT_FALSE(app->audio.music_playing() && !app->audio.music_paused());
    start();
    // The earlier pointer belonged to the app that start() destroyed.
    footer = find_type<Footer>(app->engine.stage);
    EXPECT_TRUE(footer->music_off().visible());
    EXPECT_FALSE(footer->music_on().visible());
    EXPECT_FALSE(app->audio.music_playing());
}

// The label keeps its size where it fits and never runs over the pill's rim, in any language of the list.
TEST_F(LandingTest, LanguageLabelStaysOnThePillInEveryLanguage)
{
    start(1024, 768);
    bool some_shrunk = false;
    for (const LanguageEntry& entry : app->localization.the_lang_list()) {
        reopen_home_in(entry.name);
        auto* footer = find_type<Footer>(app->engine.stage);
        ASSERT_NE(footer, nullptr);
        // The label must stay within the middle 80 % of the pill. For a pill at x 100 and 200 wide
        // that is from 120 to 280, with 0.01 allowed for rounding.
        const Rect pill = footer->language_button().screen_bounds();
        const Rect label = footer->language_label().screen_bounds();
        EXPECT_GE(label.x, pill.x + 0.1f * pill.w - 0.01f) << entry.name;
        EXPECT_LE(label.x + label.w, pill.x + 0.9f * pill.w + 0.01f) << entry.name;
        EXPECT_NEAR(label.x + label.w / 2, pill.x + pill.w / 2, 0.5f) << entry.name;
        const float scale = footer->language_label().x_scale();
        if (entry.name == "German") {
            EXPECT_EQ(scale, 1) << "a name that fits keeps its size";
        }
        some_shrunk = some_shrunk || scale < 1;
    }
    // Without one shrunken name the loop would pass even if the shrinking never ran.
    EXPECT_TRUE(some_shrunk) << "the list's longest names need shrinking";
}

// A title too wide for the screen shrinks to 80 % of it; either way it stands on the content centre with its
// origin, its bottom, at its height plus 30.
TEST_F(LandingTest, TitleShrinksToFourFifthsOfTheScreenAndStandsByItsOrigin)
{
    start(1024, 768);
    const Layout& layout = app->services.layout;
    bool some_shrunk = false;
    for (const LanguageEntry& entry : app->localization.the_lang_list()) {
        reopen_home_in(entry.name);
        auto* title = find_type<StyledText>(app->engine.stage);
        ASSERT_NE(title, nullptr);
        // width() is the size before scaling. With W at 1000, a title of 900 must come out 800
        // wide, a scale of about 0.89, while one of 700 keeps its 700.
        const bool shrunk = title->width() > 0.8f * layout.W;
        some_shrunk = some_shrunk || shrunk;
        EXPECT_NEAR(title->width() * title->x_scale(), shrunk ? 0.8f * layout.W : title->width(), 0.01f)
            << entry.name;
        EXPECT_FLOAT_EQ(title->x_scale(), title->y_scale()) << entry.name;
        EXPECT_FLOAT_EQ(title->x(), layout.nominal_width / 2) << entry.name;
        EXPECT_FLOAT_EQ(title->y(), title->height() + 30) << entry.name;
    }
    EXPECT_TRUE(some_shrunk) << "some titles are wider than 80 % of a 4:3 screen";
}

TEST_F(LandingTest, BackKeyOnTheHomeScreenQuits)
{
    start();
    app->back();
    // Quitting is a request that the app records, so it can be read at once, without running the
    // engine.
    EXPECT_TRUE(app->quit_requested());
}

}  // namespace
