/*
 * Checks the full-screen list of promoted apps: opening a store page from a banner, and going
 * back. The screen is reached by tapping its button on the blank test scene, which makes that
 * scene the one to return to. Presses are moved and released at set distances to tell a tap from a
 * drag. Opened addresses and recorded analytics events show what the screen did.
 */
#include "Assets/product.hpp"
#include "Spare/Pages/scene_more_apps.hpp"
#include "pages_world.hpp"
#include "platform/input/keys.hpp"

namespace zr::testing {
namespace {

struct MoreAppsScreen : PagesWorld {
    spare::MoreAppsScene& screen()
    {
        return static_cast<spare::MoreAppsScene&>(*app->engine.scenes.current_scene());
    }
    // Opens the screen as the home screen would, through its more-apps button.
    void open()
    {
        // Built on the blank scene's root as its newest child, so back() finds it.
        spare::construct_more_apps_button(services(), *root, spare::kMoreAppsScene);
        tap(root->children().back()->screen_bounds().centre());
        run(600ms);
        ASSERT_EQ(app->engine.scenes.current(), spare::kMoreAppsScene);
    }
    // Searches all events recorded since the app started, so it tells that an event happened but
    // not when or how often.
    bool logged(const std::string& item)
    {
        const auto& seen = app->analytics.seen();
        return std::any_of(seen.begin(), seen.end(), [&](const AnalyticsEvent& e) {
            return e.content_type == "scene_enter" && e.item_id == item;
        });
    }
};

TEST_F(MoreAppsScreen, ABannerPressOpensItsStorePageOnlyWhenItStaysWithinTenUnits)
{
    open();
    EXPECT_TRUE(logged("More Apps Show"));
    const PromotedApp& first = kPromotedApps.front();
    // The drift of 10 is tried first and must open nothing; the 9 that follows accounts for the
    // single address expected below.
    for (const float dx : {10.0f, 9.0f}) {
        const Vec2 at = screen().banners().front()->screen_bounds().centre();
        press(at);
        run(30ms);
        move({at.x + dx, at.y});
        release({at.x + dx, at.y});
        run(500ms);
    }
    EXPECT_EQ(opened(), (std::vector{kProduct.details_of(first.package)}));
    EXPECT_TRUE(logged("App Link Open " + std::string(first.package)));
    EXPECT_EQ(screen().carousel().current(), 1);  // neither press paged
}

TEST_F(MoreAppsScreen, TheBackButtonGoesBackOnceOnANearRelease)
{
    open();
    Picture& back = screen().back_button();
    const Vec2 at = back.screen_bounds().centre();
    press(at);
    move({at.x + 30, at.y});
    EXPECT_FLOAT_EQ(back.tint().r, 1);  // off the button it shows untinted
    // Coming back towards the button is not enough: 15 units from the centre point is still too
    // far to count.
    release({at.x + 15, at.y});
    run(600ms);
    EXPECT_EQ(app->engine.scenes.current(), spare::kMoreAppsScene);

    // A release, then the back key at once: one change back to where the screen was opened from.
    tap(back);
    // Sent while the change begun by the tap is still running. Were it taken as well, the app
    // would go back a second time.
    app->engine.keys.press(Key::back);
    app->engine.keys.release(Key::back);
    run(600ms);
    EXPECT_EQ(app->engine.scenes.current(), "test.blank");
    EXPECT_EQ(app->director.previousScene, spare::kMoreAppsScene);
}

}  // namespace
}  // namespace zr::testing
