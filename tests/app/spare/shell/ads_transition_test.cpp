/*
 * Drives the transition overlay inside a running app and checks when it hands over to the next
 * scene. SetUp lets the app run for 1500 ms, notes the time and shows the overlay with the feeding
 * game as its next scene; the tests then send touches, back presses and system events. Once the
 * overlay is up, time has to move through step() or run(), because a direct engine run would leave
 * scene changes out of the record in shown.
 */
#include "Spare/Shell/Scenes/transition_helper_ads.hpp"
#include "app/app.hpp"
#include "app/app_world.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace zr::testing {
namespace {

constexpr const char* kGame = "Scenes.Games.scene-feeding";

// The road opened as the game dialogs would open it: an overlay over a game, going on to the game again.
struct AdsTransition : ::testing::Test {
    std::filesystem::path data = fresh_data_dir("ads_");
    std::unique_ptr<App> app;
    std::vector<std::string> shown;
    Ms opened{};

    void SetUp() override
    {
        app = start_app(data, 1280, 720);
        app->engine.run_for(1500ms);
        opened = app->engine.now();
        app->services.director.showOverlay(spare::kAdsTransitionScene, SceneParams{.next_scene = kGame});
        step();
    }
    void step()
    {
        app->engine.step();
        const std::string now = app->engine.scenes.current();
        // A name is added only when it differs from the last one, so shown lists visits to scenes,
        // not steps. A scene left and entered again would appear twice, which is what the count of
        // one in the last test rules out.
        if (shown.empty() || shown.back() != now) shown.push_back(now);
    }
    void run(Ms time)
    {
        // Runs whole steps, so a time that is no multiple of kStep is rounded up and the clock may
        // pass it by less than one step.
        for (Ms t = 0ms; t < time; t += kStep) step();
    }
};

TEST_F(AdsTransition, WithNoAdvertItGoesOnAfterTheWipeAndTheTurnAndSwallowsEverythingMeanwhile)
{
    ASSERT_EQ(app->engine.scenes.overlay(), spare::kAdsTransitionScene);
    const std::size_t stack = app->services.backbutton.size();
    // Four rounds of 30 ms and 400 ms make about 1.72 s, still short of the 2500 ms after which
    // the overlay is expected to go.
    for (int i = 0; i < 4; ++i) {
        app->engine.touch.press({20, 20});
        run(30ms);
        app->engine.touch.release({20, 20});
        app->back();
        run(400ms);
        EXPECT_EQ(app->engine.scenes.overlay(), spare::kAdsTransitionScene) << i;
    }
    EXPECT_EQ(app->services.backbutton.size(), stack);
    // Two steps before the wipe and the turn are over, by the clock (each round above took whole steps).
    run(opened + 2500ms - app->engine.now() - 2 * kStep);
    EXPECT_EQ(app->engine.scenes.overlay(), spare::kAdsTransitionScene);
    run(4 * kStep);
    EXPECT_TRUE(app->engine.scenes.overlay().empty());
    run(1500ms);
    EXPECT_EQ(app->engine.scenes.current(), kGame);
}

TEST_F(AdsTransition, TheFirstSystemEventAfterTheWipeGoesOnAtOnceAndOnlyOnce)
{
    run(300ms);
    app->engine.keys.system(SystemEvent::suspend);  // before the wipe ends: nothing
    run(50ms);
    EXPECT_EQ(app->engine.scenes.overlay(), spare::kAdsTransitionScene);
    run(300ms);
    app->engine.keys.system(SystemEvent::suspend);
    // A second event straight after the first, and a third one 3 s later, must not start the move
    // to the game again.
    app->engine.keys.system(SystemEvent::resume);
    run(2 * kStep);
    EXPECT_TRUE(app->engine.scenes.overlay().empty());
    run(3000ms);
    app->engine.keys.system(SystemEvent::resume);
    run(500ms);
    EXPECT_EQ(app->engine.scenes.current(), kGame);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), std::string(kGame)), 1);
}

}  // namespace
}  // namespace zr::testing
