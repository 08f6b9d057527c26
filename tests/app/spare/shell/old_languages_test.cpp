#include "Spare/Shell/common/scene_languages.hpp"
#include "app/app.hpp"
#include "app/app_world.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace zr::testing {
namespace {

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
    EXPECT_EQ(spare::OldLanguagesScene::row_position(0).x, 0);
    EXPECT_EQ(spare::OldLanguagesScene::row_position(4).y, 180);
    EXPECT_EQ(spare::OldLanguagesScene::row_position(5).x, 225);
    EXPECT_EQ(spare::OldLanguagesScene::row_position(5).y, 0);
    EXPECT_EQ(spare::OldLanguagesScene::row_position(7).y, 90);
}

TEST_F(OldLanguages, ChoosingSavesReloadsAndReturnsOnceToTheOpener)
{
    auto& scene = open(spare::OldLanguagesParams{.coming_from = "Scenes.scene-parents"});
    EXPECT_EQ(scene.return_scene(), "Scenes.scene-parents");
    ASSERT_GT(scene.rows().size(), 5u);
    EXPECT_TRUE(scene.check()->visible());
    Text& row = *scene.rows()[5];
    const std::string english = row.name.substr(std::string("language-").size());
    release_on(row);
    release_on(row);  // a second release while leaving changes nothing
    EXPECT_EQ(app->services.settings.language, english);
    EXPECT_EQ(app->services.preference.get("language").as_text().value_or(""), english);
    EXPECT_EQ(app->services.preference.get("language_name").as_text().value_or(""), row.text());
    EXPECT_EQ(app->services.localization.loaded(), english);
    app->engine.run_for(600ms);
    EXPECT_EQ(app->engine.scenes.current(), "Scenes.scene-parents");
}

TEST_F(OldLanguages, CloseAndBackGoToTheMainMenuWithoutAnOpener)
{
    for (const bool by_back : {false, true}) {
        auto& scene = open();
        EXPECT_EQ(scene.return_scene(), spare::kMainMenu);
        if (by_back) {
            app->back();
        } else {
            // Only a strip of the close button shows above the bottom edge; it answers there.
            const Rect box = scene.close_button()->screen_bounds();
            const Vec2 p{box.x + box.w / 2, app->services.layout.H - 5};
            app->engine.touch.press(p);
            app->engine.touch.release(p);
        }
        app->engine.run_for(600ms);
        EXPECT_EQ(app->engine.scenes.current(), app->services.director.home);
    }
}

}  // namespace
}  // namespace zr::testing
