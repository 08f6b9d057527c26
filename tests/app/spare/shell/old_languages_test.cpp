/*
 * Opens the language list in a running app and checks where its rows stand, what choosing one
 * stores, and where the scene goes afterwards. open() passes optional parameters that name the
 * scene to return to; without them the main menu is the target. Taps are sent as real touches at a
 * node's centre, so a row that lies off the screen could not be chosen. Leaving takes time, so the
 * tests run the engine for 600 ms before they look at the new scene.
 */
#include "Spare/Shell/common/scene_languages.hpp"
#include "app/app.hpp"
#include "app/app_world.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace zr::testing {
namespace {

bool inside(const Rect& outer, const Rect& r)
{
    // Two opposite corners are enough, since the rectangles are not turned.
    return outer.contains({r.x, r.y}) && outer.contains({r.x + r.w, r.y + r.h});
}
bool overlap(const Rect& a, const Rect& b)
{
    // The comparisons are strict, so rectangles that only share an edge do not overlap: one from 0
    // to 10 and one starting at 10 are apart.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

struct OldLanguages : ::testing::Test {
    std::filesystem::path data = fresh_data_dir("oldlang_");
    std::unique_ptr<App> app;

    void SetUp() override
    {
        app = start_app(data, 1024, 768);
        app->engine.run_for(1500ms);
    }
    spare::OldLanguagesScene& open(std::any params = {})
    {
        app->engine.scenes.go_to(spare::kOldLanguagesScene, {.params = std::move(params)});
        app->engine.run_for(100ms);
        // Throws if the scene did not become current, so a test never goes on with the wrong one.
        return dynamic_cast<spare::OldLanguagesScene&>(*app->engine.scenes.current_scene());
    }
    void release_on(const Node& node)
    {
        const Vec2 p = node.screen_bounds().centre();
        app->engine.touch.press(p);
        app->engine.run_for(30ms);
        app->engine.touch.release(p);
        app->engine.run_for(20ms);
    }
    int changes = 0;
};

TEST_F(OldLanguages, FiveRowsFillTheFirstColumnAndTheSixthStartsTheSecond)
{
    using S = spare::OldLanguagesScene;
    // k counts rows from zero. Rows are 45 apart and columns 225, five to a column, so k = 7 is in
    // column 7 / 5 = 1 and row 7 % 5 = 2, which gives 225 across and 90 down.
    struct Case {
        std::size_t k;
        Vec2 at;
    };
    for (const Case& c :
         {Case{0, {0, 0}}, Case{4, {0, 180}}, Case{5, {225, 0}}, Case{7, {225, 90}}, Case{9, {225, 180}}})
        EXPECT_EQ(S::row_position(c.k, S::grid(10, 710, 547)), c.at) << c.k;
}

// The shipped list is far longer than two columns of five; every row must stand on the screen, where a
// finger can reach it, and the close button must show whole.
TEST_F(OldLanguages, EveryLanguageAndTheCloseButtonAreOnScreen)
{
    for (const auto& [w, h] : {std::pair{1024, 768}, std::pair{1280, 720}, std::pair{2400, 1080}}) {
        app.reset();
        app = start_app(data, w, h);
        app->engine.run_for(1500ms);
        auto& scene = open();
        // With ten rows or fewer the list would fit two columns of five, and the checks below
        // would not try the harder layout.
        ASSERT_GT(scene.rows().size(), 10u);
        const Layout& l = app->services.layout;
        const Rect screen{0, 0, l.W, l.H};
        const Rect close = scene.close_button()->screen_bounds();
        EXPECT_TRUE(inside(screen, close)) << w << "x" << h;
        for (const Text* row : scene.rows()) {
            const Rect box = row->screen_bounds();
            EXPECT_TRUE(inside(screen, box)) << row->name << " at " << w << "x" << h;
            EXPECT_FALSE(overlap(box, close)) << row->name;
        }
        const Rect check = scene.check()->screen_bounds();
        EXPECT_TRUE(inside(screen, check));
        // A row near the end of the list answers a tap.
        Text& last = *scene.rows().back();
        release_on(last);
        // The row's name is a prefix followed by the stored language, so "language-English" would
        // have to store "English".
        EXPECT_EQ(app->services.settings.language, last.name.substr(std::string("language-").size()));
        app->engine.run_for(600ms);
    }
}

TEST_F(OldLanguages, ChoosingSavesReloadsAndReturnsOnceToTheOpener)
{
    auto& scene = open(spare::OldLanguagesParams{.coming_from = "Scenes.scene-parents"});
    EXPECT_EQ(scene.return_scene(), "Scenes.scene-parents");
    // Guards the index 5 below, which is the sixth row.
    ASSERT_GT(scene.rows().size(), 5u);
    EXPECT_TRUE(scene.check()->visible());
    Text& row = *scene.rows()[5];
    // Copied out at once, because the row belongs to the scene and the scene is about to be left.
    const std::string english = row.name.substr(std::string("language-").size());
    release_on(row);
    release_on(row);  // a second release while leaving changes nothing
    EXPECT_EQ(app->services.settings.language, english);
    EXPECT_EQ(app->services.preference.get("language").as_text().value_or(""), english);
    // The row can still be read here: the two releases moved the engine by only about 100 ms.
    // After the 600 ms run below, the scene and its rows may be gone.
    EXPECT_EQ(app->services.preference.get("language_name").as_text().value_or(""), row.text());
    EXPECT_EQ(app->services.localization.loaded(), english);
    app->engine.run_for(600ms);
    EXPECT_EQ(app->engine.scenes.current(), "Scenes.scene-parents");
}

TEST_F(OldLanguages, CloseAndBackGoToTheMainMenuWithoutAnOpener)
{
    // Each round opens the scene afresh, since the round before has left it by the other way out.
    for (const bool by_back : {false, true}) {
        auto& scene = open();
        EXPECT_EQ(scene.return_scene(), spare::kMainMenu);
        if (by_back) {
            app->back();
        } else {
            release_on(*scene.close_button());
        }
        app->engine.run_for(600ms);
        EXPECT_EQ(app->engine.scenes.current(), app->services.director.home);
    }
}

}  // namespace
}  // namespace zr::testing
