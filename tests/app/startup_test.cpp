/*
 * Starts whole apps without a sound device and checks what a start plays, stores and logs, and
 * which sounds stay in memory when scenes change. Where a second launch matters, a test ends one
 * app and builds another on the same data folder, so only stored preferences pass between them.
 */
#include "app/app.hpp"
#include "app/app_world.hpp"

#include <gtest/gtest.h>

using namespace zr;

namespace {

// A fresh app on the build's own content, with a data folder of the test's own.
struct StartupTest : ::testing::Test {
    std::filesystem::path data = zr::testing::fresh_data_dir("startup_");
    // Builds the app but does not start it; the caller does that and owns the result.
    std::unique_ptr<App> app()
    {
        return std::make_unique<App>(
            AppOptions{.data_dir = data, .resources = ZIROZA_BUILD_DIR, .sound_device = false});
    }
};

TEST_F(StartupTest, PlaysTheThemeUnlessTheMusicWasSwitchedOff)
{
    {
        auto a = app();
        a->start();
        const auto heard = a->audio.heard();
        ASSERT_FALSE(heard.empty());
        EXPECT_NE(heard.front().file.find("music.mp3"), std::string::npos);
        EXPECT_EQ(a->failures.count(), 0u);
        // Set after the start, so it can only affect the next app. The block then ends and
        // destroys this one before the second opens the same folder.
        a->prefs.set("music", Value("off"));
    }
    auto again = app();
    again->start();
    EXPECT_TRUE(again->audio.heard().empty());
}

TEST_F(StartupTest, StoresTheDayOfInstallOnceAndLogsTheStart)
{
    // Declared outside the block so that the value outlives the first app.
    std::optional<double> first;
    {
        auto a = app();
        a->start();
        first = a->prefs.get("day_of_install").as_number();
        ASSERT_TRUE(first);
        ASSERT_FALSE(a->analytics.seen().empty());
        EXPECT_EQ(a->analytics.seen().front().content_type, "app_level");
        EXPECT_EQ(a->analytics.seen().front().item_id, "start");
    }
    auto again = app();
    again->start();
    EXPECT_EQ(again->prefs.get("day_of_install").as_number(), first);
}

TEST_F(StartupTest, ASceneChangeLetsGoOfTheSoundsOnlyTheOldSceneHeld)
{
    auto a = app();
    a->start();
    for (int i = 0; i < 120; ++i) a->step();
    const auto file = a->resources.find("Assets/Ziroza/sounds/Sounds/1.mp3");
    ASSERT_TRUE(file);
    // The shared pointer that load() returns is dropped at the end of this statement. That the
    // sound has not expired below shows that something inside the app still holds it.
    const std::weak_ptr<const audio::Sound> loose = a->audio.load(*file);
    // This strong pointer keeps the sound alive by itself, so the later checks compare pointers:
    // an equal one means that the effect was not dropped and decoded anew.
    const std::shared_ptr<const audio::Sound> click = a->sound_controls.sound_of("click");
    ASSERT_FALSE(loose.expired());
    ASSERT_TRUE(click);

    ASSERT_TRUE(a->open("Scenes.scene-parents"));
    for (int i = 0; i < 180; ++i) a->step();
    EXPECT_TRUE(loose.expired()) << "nothing played or registered it";
    EXPECT_EQ(a->sound_controls.sound_of("click"), click) << "a registered effect stays ready";

    // The samples of what a game registered go when its scene does.
    ASSERT_TRUE(a->open("Scenes.Games.scene-feeding"));
    for (int i = 0; i < 180; ++i) a->step();
    // Held weakly, because a strong pointer here would keep the samples alive and the expiry check
    // could never pass.
    const std::weak_ptr<const audio::Sound> bite = a->sound_controls.sound_of("bite1");
    ASSERT_FALSE(bite.expired());
    ASSERT_TRUE(a->open(kHomeScene));
    for (int i = 0; i < 180; ++i) a->step();
    // The scene must really be gone first, or a sound still alive below would prove nothing.
    ASSERT_FALSE(a->engine.scenes.holds("Scenes.Games.scene-feeding"));
    EXPECT_TRUE(bite.expired());
    EXPECT_EQ(a->sound_controls.sound_of("click"), click);
    // Its names stay registered: asked for again, they are decoded again.
    EXPECT_TRUE(a->sound_controls.sound_of("bite1"));
}

}  // namespace
