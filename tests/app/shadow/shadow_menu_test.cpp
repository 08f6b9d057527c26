/*
 * Checks the slide menu of the shadow game: its pages and solved marks, how it tells a swipe from
 * a tap, its music and its back key. The fixture adds menu helpers to the shared world; a test
 * calls start(), sets any stored progress or settings, and then open_menu(). Touches go through
 * the engine's real input, and the chosen page is remembered outside the scene.
 */
#include "shadow_world.hpp"

#include "Classes/Slider.hpp"
#include "Scenes/Shadow/main_menu.hpp"

namespace zr::shadow_test {
namespace {

struct ShadowMenuTest : ShadowWorld {
    void SetUp() override
    {
        ShadowWorld::SetUp();
        // The remembered page is reached through the class, not through an app, so a new app alone
        // would not clear it and the order of tests could change the opening page.
        ShadowMenu::last_page().reset();
    }
    ShadowMenu& menu() const { return *static_cast<ShadowMenu*>(app->engine.scenes.current_scene()); }
    void open_menu()
    {
        app->open("Scenes.Shadow.main-menu");
        app->engine.run_for(700ms);
        // A fatal assertion in a helper returns from the helper alone; the calling test carries
        // on.
        ASSERT_EQ(app->engine.scenes.current(), "Scenes.Shadow.main-menu");
    }
    const ShadowMenu::Thumbnail& thumbnail(int index) const
    {
        const auto& all = menu().thumbnails();
        // The index must be one the menu shows, 1 to 10, since the result of the search is
        // dereferenced directly.
        return *std::find_if(all.begin(), all.end(), [index](const auto& t) { return t.index == index; });
    }
    void swipe_on(int index, float travel)
    {
        const Vec2 c = thumbnail(index).group->screen_bounds().centre();
        app->engine.touch.press(c);
        app->engine.step();
        app->engine.touch.move({c.x + travel, c.y});
        app->engine.step();
        app->engine.touch.release({c.x + travel, c.y});
        app->engine.run_for(1200ms);
    }
};

TEST_F(ShadowMenuTest, TenSlidesOnThreePagesWithTheSolvedOnesChecked)
{
    start();
    app->prefs.set(ShadowScene::kSolvedKey, Value(Value::Map{{"Slide_2", 1}, {"Slide_10", 1}}));
    open_menu();
    EXPECT_EQ(menu().thumbnails().size(), 10u);
    EXPECT_EQ(menu().slider()->pages(), 3);
    for (const auto& t : menu().thumbnails()) {
        EXPECT_EQ(t.check->visible(), t.index == 2 || t.index == 10) << t.index;
        EXPECT_EQ(t.index, t.orderIndex);
    }
    // The last page holds two thumbnails in its top row.
    EXPECT_EQ(thumbnail(9).group->y(), thumbnail(10).group->y());
    // Sharing a height with thumbnail 1 is what proves that the row is the top one.
    EXPECT_EQ(thumbnail(9).group->y(), thumbnail(1).group->y());
    EXPECT_EQ(app->failures.count(), 0u);
}

TEST_F(ShadowMenuTest, ASwipeOpensNothingAndATapOpensTheSlideAndIsRemembered)
{
    start();
    open_menu();
    // A travel of 20 is already a swipe, while the 19 used below is still a tap, so the limit lies
    // between them.
    swipe_on(2, 20);
    EXPECT_EQ(app->engine.scenes.current(), "Scenes.Shadow.main-menu");
    // Thumbnail 9 is on the third page, which has to be in view before it can be touched.
    menu().slider()->jumpToSlide(3, 0ms);
    app->engine.run_for(100ms);
    swipe_on(9, 19);
    EXPECT_EQ(app->engine.scenes.current(), "Scenes.Shadow.shadow");
    EXPECT_EQ(game().slide_index(), 9);
    bool logged = false;
    for (const auto& e : app->analytics.seen())
        logged = logged || (e.content_type == "scene_enter" && e.item_id == "Shadow Slide Selected 9");
    EXPECT_TRUE(logged);

    // The game's back key returns to the menu, which opens on the chosen page at once.
    app->back();
    app->engine.run_for(700ms);
    ASSERT_EQ(app->engine.scenes.current(), "Scenes.Shadow.main-menu");
    EXPECT_EQ(menu().slider()->current(), 3);
}

TEST_F(ShadowMenuTest, MusicFollowsTheSwitch)
{
    for (const bool off : {false, true}) {
        std::filesystem::remove_all(data);
        start();
        app->settings.music = off ? std::optional<std::string>("off") : std::nullopt;
        open_menu();
        // Music that is loaded but paused counts as silent, and an unset setting means that music
        // plays.
        EXPECT_EQ(app->audio.music_playing() && !app->audio.music_paused(), !off) << off;
    }
}

TEST_F(ShadowMenuTest, TheBackKeyGoesHome)
{
    start();
    open_menu();
    app->back();
    app->engine.run_for(700ms);
    EXPECT_EQ(app->engine.scenes.current(), app->director.home);
}

}  // namespace
}  // namespace zr::shadow_test
