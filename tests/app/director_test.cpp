/*
 * Checks which scene names the director keeps through a change, when immersive mode is asked for,
 * and how the pass-through scene treats its parameters and the back key. The fixture starts a real
 * app on a data folder of its own, with a recorder scene registered beside the app's scenes. Tests
 * let a change finish with settle() before they look, except where the moment before the onward
 * change is what matters.
 */
#include "app/app.hpp"
#include "app/app_world.hpp"

#include <gtest/gtest.h>

using namespace zr;

namespace {

constexpr const char* kHome = "Scenes.landing";
constexpr const char* kPass = "Scenes.transition-helper";
constexpr const char* kParents = "Scenes.scene-parents";
constexpr const char* kLanguages = "Scenes.scene-languages";
constexpr const char* kRecorder = "test.recorder";

// A scene that notes each creation and the level it was created with.
struct Recorder : Scene {
    // Static, because the scene manager makes the instances and a test holds none of them. The
    // values outlive a scene and a test, so a test that counts must reset first.
    static inline int created = 0;
    static inline std::optional<int> level;
    void create(const std::any& params) override
    {
        ++created;
        const SceneParams* p = scene_params(params);
        // Empty without parameters, so a level noted by an earlier creation cannot pass for this
        // one's.
        level = p ? p->level : std::nullopt;
    }
};

struct DirectorTest : ::testing::Test {
    std::filesystem::path data = zr::testing::fresh_data_dir("director_");
    std::unique_ptr<App> app;

    void SetUp() override
    {
        // start_app returns an app already started; building it here lets the recorder be
        // registered before start().
        app = std::make_unique<App>(
            AppOptions{.data_dir = data, .resources = ZIROZA_BUILD_DIR, .sound_device = false});
        app->engine.scenes.add(kRecorder, [] { return std::make_unique<Recorder>(); });
        app->start();
        app->engine.run_for(600ms);
    }
    void settle() { app->engine.run_for(1200ms); }
};

TEST_F(DirectorTest, EveryChangeButAJumpRemembersTheSceneLeftAndAllSetImmersiveMode)
{
    Director& d = app->director;
    ASSERT_EQ(app->engine.scenes.current(), kHome);
    int immersive = app->bars.immersive_requests;
    d.animateBottomTo(kParents);
    settle();
    EXPECT_EQ(d.previousScene, kHome);
    EXPECT_EQ(d.currentScene, kParents);
    EXPECT_GT(app->bars.immersive_requests, immersive);

    immersive = app->bars.immersive_requests;
    d.jumpToScene(kLanguages);
    settle();
    EXPECT_EQ(app->engine.scenes.current(), kLanguages);
    EXPECT_EQ(d.previousScene, kHome);  // a jump leaves it
    EXPECT_EQ(d.currentScene, kLanguages);
    EXPECT_GT(app->bars.immersive_requests, immersive);

    d.animateTopTo(d.previousScene);  // passing the remembered name itself is safe
    settle();
    EXPECT_EQ(app->engine.scenes.current(), kHome);
    // The scene left is the one the jump reached: a jump keeps previousScene but still moves
    // currentScene on.
    EXPECT_EQ(d.previousScene, kLanguages);
}

TEST_F(DirectorTest, VolumeKeysAndSystemEventsSetImmersiveModeAgain)
{
    int before = app->bars.immersive_requests;
    EXPECT_FALSE(app->engine.keys.press(Key::volume_up));  // the system still acts on the volume
    app->engine.keys.release(Key::volume_down);
    // One request for the press and one for the release, though the keys differ.
    EXPECT_EQ(app->bars.immersive_requests, before + 2);
    app->engine.keys.system(SystemEvent::suspend);
    app->engine.keys.system(SystemEvent::resume);
    EXPECT_EQ(app->bars.immersive_requests, before + 4);
}

TEST_F(DirectorTest, PassThroughSceneRecreatesTheNextSceneWithTheWholeRecordOrGoesHome)
{
    Recorder::created = 0;
    app->director.animateFadeTo(kRecorder, SceneParams{.level = 2});
    settle();
    ASSERT_EQ(Recorder::created, 1);
    // A replay: through the pass-through scene back to the scene just left, created anew.
    app->director.animateFadeTo(kPass, SceneParams{.next_scene = std::string(kRecorder), .level = 3});
    settle();
    EXPECT_EQ(app->engine.scenes.current(), kRecorder);
    EXPECT_EQ(Recorder::created, 2);
    // The 3 given to the pass-through scene, not the 2 of the first visit, so the record was
    // handed on.
    EXPECT_EQ(Recorder::level, 3);
    EXPECT_EQ(app->director.previousScene, kPass);
    EXPECT_EQ(app->director.currentScene, kRecorder);

    app->director.animateFadeTo(kPass);
    settle();
    EXPECT_EQ(app->engine.scenes.current(), kHome);
}

TEST_F(DirectorTest, BackKeyOnThePassThroughSceneIsSwallowedAndItsEntryStaysOnTop)
{
    // What the scene before it pushed stays beneath.
    bool earlier = false;
    app->backbutton.push([&earlier] { earlier = true; });
    app->director.jumpToScene(kPass, SceneParams{.next_scene = std::string(kHome)});
    // The pass-through scene has entered and pushed its entry; its onward change has not yet run.
    ASSERT_EQ(app->backbutton.size(), 2u);
    // Both halves of a press are sent, so an entry that acted on either one would show.
    KeyEvent down{Key::back, KeyPhase::down}, up{Key::back, KeyPhase::up};
    EXPECT_TRUE(app->backbutton.on_key(down));
    EXPECT_TRUE(app->backbutton.on_key(up));
    EXPECT_FALSE(app->quit_requested());
    EXPECT_FALSE(earlier);
    EXPECT_EQ(app->backbutton.size(), 2u);
}

}  // namespace
