/*
 * Drives scene changes and checks the order of the scenes' hooks, and what a change does to
 * touches, tweens and the physics world. Logged scenes write each hook to one shared journal,
 * which the fixture clears before registering the factories for "a" and "b". A change without an
 * effect is finished when go_to() returns, while one with an effect needs the engine to run before
 * the new scene is entered.
 */
#include "platform/display/shape.hpp"
#include "platform/engine.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zr;

namespace {

// Global, so that scenes made inside the engine's factories can write to it without being handed a
// reference.
std::vector<std::string> journal;

class Logged : public Scene {
public:
    explicit Logged(std::string tag, std::function<void(Logged&)> on_enter = {})
        : tag_(std::move(tag)), on_enter_(std::move(on_enter))
    {
    }
    void create(const std::any&) override { journal.push_back(tag_ + ".create"); }
    void enter(const std::any&) override
    {
        journal.push_back(tag_ + ".enter");
        // Runs after the entry is written, so whatever the callback sets off appears in the
        // journal behind this scene's own ".enter".
        if (on_enter_) on_enter_(*this);
    }
    void exit() override { journal.push_back(tag_ + ".exit"); }
    void destroy() override { journal.push_back(tag_ + ".destroy"); }

private:
    std::string tag_;
    std::function<void(Logged&)> on_enter_;
};

struct SceneTest : ::testing::Test {
    Engine engine;
    void SetUp() override
    {
        journal.clear();
        engine.scenes.add("a", [] { return std::make_unique<Logged>("a"); });
        engine.scenes.add("b", [] { return std::make_unique<Logged>("b"); });
    }
};

TEST_F(SceneTest, ChangeRunsExitCreateEffectEnterAndIgnoresRequestsMeanwhile)
{
    engine.scenes.go_to("a");
    // Drops the entries of entering "a", leaving just those of the change under test.
    journal.clear();
    EXPECT_TRUE(engine.scenes.go_to("b", {.effect = Effect::slide_down, .time = 400ms}));
    // Exit and create happen inside the call itself; "b.enter" must wait for the effect's 400 ms.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.exit", "b.create"}));
    // Refused rather than queued: once the first change is over, "b" is still the current scene.
    EXPECT_FALSE(engine.scenes.go_to("a", {.effect = Effect::cross_fade, .time = 400ms}));
    engine.touch.press({10, 10});
    EXPECT_FALSE(engine.touch.finger_down());  // touches are ignored during the change
    engine.run_for(420ms);
    EXPECT_EQ(journal.back(), "b.enter");
    EXPECT_EQ(engine.scenes.current(), "b");
}

TEST_F(SceneTest, UnknownNameChangesNothing)
{
    std::string logged;
    engine.scenes.on_log = [&](const std::string& m) { logged = m; };
    engine.scenes.go_to("a");
    EXPECT_FALSE(engine.scenes.go_to("nowhere"));
    EXPECT_EQ(engine.scenes.current(), "a");
    EXPECT_NE(logged.find("nowhere"), std::string::npos);
}

TEST_F(SceneTest, ChangeAskedFromEnterAndDiscardingTheOldScene)
{
    engine.scenes.add("pass", [this] {
        // A change asked for from enter() is accepted, so the change that led there must count as
        // finished by then. Two effects of 400 ms follow one another, which the 1000 ms run
        // covers.
        return std::make_unique<Logged>("pass", [this](Logged&) {
            engine.scenes.discard_hidden();
            engine.scenes.go_to("a", {.effect = Effect::cross_fade, .time = 400ms});
        });
    });
    engine.scenes.go_to("a");
    engine.scenes.go_to("pass", {.effect = Effect::cross_fade, .time = 400ms});
    engine.run_for(1000ms);
    EXPECT_EQ(engine.scenes.current(), "a");
    // The first "a" was discarded on the way, so the second is made anew.
    const std::vector<std::string> want{"a.create",  "a.enter",   "a.exit",   "pass.create", "pass.enter",
                                        "a.destroy", "pass.exit", "a.create", "a.enter"};
    EXPECT_EQ(journal, want);
}

TEST_F(SceneTest, TweensOwnedByADiscardedSceneEndWithIt)
{
    engine.scenes.go_to("a");
    // The group hangs in the view of "a", so discarding that scene takes it away together with its
    // tween.
    Group& thing = engine.scenes.current_scene()->view().add<Group>();
    bool completed = false;
    engine.tweens.to(thing, {.x = 5.0f}, {.time = 2000ms, .on_complete = [&] { completed = true; }});
    // Without an effect "a" is hidden at once, which makes it eligible for discard_hidden() on the
    // next line.
    engine.scenes.go_to("b");
    engine.scenes.discard_hidden();
    engine.run_for(3000ms);
    EXPECT_FALSE(completed);
    EXPECT_EQ(engine.tweens.live(), 0u);
}

TEST_F(SceneTest, ChangeEndsTheFocusAndShowsTheOldViewUntilItsEffectEnds)
{
    engine.scenes.go_to("a");
    Group& old_view = engine.scenes.current_scene()->view();
    Group& held = old_view.add<Group>();
    engine.touch.set_focus(held);
    engine.scenes.go_to("b", {.effect = Effect::slide_left, .time = 300ms});
    // The focus ends as soon as the change starts, not when the effect is over.
    EXPECT_EQ(engine.touch.focus(), nullptr);
    engine.run_for(150ms);
    EXPECT_TRUE(old_view.visible());
    // Brings the total to 350 ms, past the 300 ms effect. The scene is hidden but not discarded,
    // so the reference to its view still holds.
    engine.run_for(200ms);
    EXPECT_FALSE(old_view.visible());
    EXPECT_EQ(old_view.x(), 0.0f);  // ready to come back
}

TEST_F(SceneTest, AHiddenViewTakesNoTouchesEvenWhereItsNodesAreHitTestable)
{
    engine.scenes.go_to("a");
    auto& swipe_area = engine.scenes.current_scene()->view().add<RectShape>(2000.0f, 2000.0f);
    swipe_area.set_visible(false);
    // Being hit-testable lets the invisible shape take touches; after the change only the hidden
    // view above it can keep them away.
    swipe_area.set_hit_testable(true);
    int heard = 0;
    // The comma counts the event and then returns true to claim the touch.
    swipe_area.on_touch([&](const TouchEvent&) { return ++heard, true; });
    engine.touch.press({10, 10});
    engine.touch.release({10, 10});
    ASSERT_EQ(heard, 2);  // it takes touches while its scene is shown

    engine.scenes.go_to("b");  // b has nothing to take the touch; a's view is held, hidden
    heard = 0;
    engine.touch.press({10, 10});
    engine.touch.move({60, 10});
    engine.touch.release({60, 10});
    EXPECT_EQ(heard, 0);
}

// Whatever one scene did with the physics world, the next one is built on the world of a fresh run; an
// overlay leaves the world of the scene beneath it alone.
TEST_F(SceneTest, EachSceneIsBuiltOnAFreshWorld)
{
    struct Seen {
        bool running;
        Vec2 gravity;
        std::size_t bodies;
    };
    std::vector<Seen> seen;
    engine.scenes.add("physics", [this, &seen] {
        return std::make_unique<Logged>("physics", [this, &seen](Logged& scene) {
            Physics& world = engine.physics;
            // Reads the world before changing it, so the entry shows what the scene was given.
            seen.push_back({world.running(), world.gravity(), world.bodies()});
            world.start();
            // Running, gravity and the number of bodies are all altered, so that anything left
            // over would differ on the next visit.
            world.set_gravity(0, 0);
            world.add_body(scene.view().add<RectShape>(20.0f, 20.0f));
        });
    });
    engine.scenes.add("overlay", [] { return std::make_unique<Logged>("overlay"); });
    engine.scenes.go_to("physics");
    // A copy, because the second visit appends to the vector and may move its elements.
    const Seen fresh = seen.back();
    EXPECT_FALSE(fresh.running);
    EXPECT_EQ(fresh.bodies, 0u);

    engine.scenes.show_overlay("overlay");
    EXPECT_TRUE(engine.physics.running());
    EXPECT_EQ(engine.physics.bodies(), 1u);
    engine.scenes.hide_overlay();

    // Leaves for "a" and comes back, each time running 150 ms so that the 100 ms effect ends and
    // enter() is called.
    for (const char* next : {"a", "physics"}) {
        engine.scenes.go_to(next, {.effect = Effect::cross_fade, .time = 100ms});
        engine.run_for(150ms);
    }
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FALSE(seen.back().running);
    EXPECT_EQ(seen.back().gravity, fresh.gravity);
    EXPECT_EQ(seen.back().bodies, 0u);
}

}  // namespace
