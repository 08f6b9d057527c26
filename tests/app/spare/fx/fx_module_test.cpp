/*
 * Runs the spare effects module on a live app and judges it by counting: nodes named steam, star
 * or balloon, and the engine's live timers, tweens and bodies. The fixture starts the app, then
 * builds the module from its services and adds a cup for the steam to rise from. Expected counts
 * follow from the tick intervals and the engine time a test runs. The teardown tests note the live
 * counts before they start an effect and expect the same numbers back after the group, the target
 * or the module has gone.
 */
#include "Spare/Fx/fx_module.hpp"
#include "Spare/Fx/smiley.hpp"
#include "fx_world.hpp"
#include "platform/physics/physics.hpp"

namespace zr::testing {
namespace {

struct FxModuleWorld : FxWorld {
    // Optional, so that a test can destroy the module early with reset while the app lives on.
    std::optional<spare::FxModule> fx;
    Picture* pot = nullptr;

    void SetUp() override
    {
        // The base comes first: services() and screen exist only once it has started the app.
        FxWorld::SetUp();
        fx.emplace(services());
        pot = &screen->add<Picture>(services().pictures.picture("Assets/Images/Fx/cocoa-cup.png"), 150, 130);
        pot->set_position(500, 300);
    }
    std::size_t puffs() const { return count(*screen, "steam"); }
};

TEST_F(FxModuleWorld, OneSteamSeriesAtATimeAtItsOwnPace)
{
    fx->generateSteam(*screen, *pot);
    // A second call while a series runs must add nothing; two series would give 20 puffs below.
    fx->generateSteam(*screen, *pot);
    run(1000ms + kStep);
    EXPECT_EQ(puffs(), 10u);  // one series, a puff every 100 ms
    fx->stopSteam();
    run(1000ms + kStep);
    EXPECT_EQ(puffs(), 10u);  // the puffs out go on rising
    fx->steam_spray_count = 200ms;
    fx->generateSteam(*screen, *pot);
    run(1000ms + kStep);
    // The field is the pause between puffs: 1000 / 200 = 5 more, on top of the first 10, which are
    // still there.
    EXPECT_EQ(puffs(), 15u);
    for (const auto& child : screen->children()) {
        if (child->name != "steam") continue;
        EXPECT_NEAR(child->x(), 500, 75);
        EXPECT_LT(child->y(), 320);  // started within 20 of the pot and rising
    }
}

TEST_F(FxModuleWorld, SteamEndsWithItsGroupOrItsTarget)
{
    const std::size_t timers = app->engine.timers.live();
    Group& cloud = screen->add<Group>();
    fx->generateSteam(cloud, *pot);
    run(300ms);
    cloud.remove();
    run(100ms);
    EXPECT_EQ(app->engine.timers.live(), timers);
    EXPECT_FALSE(fx->steaming());

    fx->generateSteam(*screen, *pot);
    run(300ms);
    pot->remove();
    run(300ms);
    EXPECT_FALSE(fx->steaming());
    EXPECT_EQ(app->engine.timers.live(), timers);
}

TEST_F(FxModuleWorld, StarsComeThreeATickForTenTicks)
{
    fx->play_stars(*screen, 300, 200);
    run(kStep);  // the first tick is due after 10 ms
    EXPECT_EQ(count(*screen, "star"), 3u);
    run(100ms);
    EXPECT_EQ(count(*screen, "star"), 30u);
}

TEST_F(FxModuleWorld, TheSmileyPadGuardsTheCornerUntilClean)
{
    int beneath = 0;
    // Added at index 0, the shape lies beneath the view's other children and counts the touches
    // that get through to it.
    auto& below = app->engine.scenes.current_scene()->view().add_at<RectShape>(0, layout().W, layout().H);
    below.set_anchor(0, 0);
    below.on_touch([&](const TouchEvent&) { return ++beneath, true; });
    Group& inner = screen->add<Group>();
    fx->show_smily(inner);
    ASSERT_NE(fx->pad(), nullptr);
    EXPECT_EQ(fx->pad()->parent(), &app->engine.scenes.current_scene()->view());
    run(spare::kSmileyShow - 100ms);
    EXPECT_EQ(count(inner, "balloon"), 0u);
    run(400ms);
    EXPECT_GT(count(inner, "balloon"), 0u);  // the balloons follow the show
    const Vec2 corner{20, layout().H - 20};
    tap(corner);
    EXPECT_EQ(beneath, 0);
    fx->clean();
    fx->clean();
    EXPECT_EQ(fx->smiley(), nullptr);
    tap(corner);
    // One tap sends a press and a release, and the handler counts both.
    EXPECT_EQ(beneath, 2);
}

TEST_F(FxModuleWorld, RemovingTheGroupMidShowEndsEverything)
{
    const std::size_t timers = app->engine.timers.live(), tweens = app->engine.tweens.live();
    Group& group = screen->add<Group>().add<Group>();
    fx->generateSteam(group, *pot);
    fx->play_stars(group, 100, 100);
    fx->play_confetti(group, 100, 100);
    fx->play_baloons(group);
    fx->show_smily(group);
    run(500ms);
    // The effects sit in the inner group, so this checks that they also end when an ancestor is
    // removed.
    group.parent()->remove();
    fx.reset();  // its destructor takes the pad away
    run(100ms);
    EXPECT_EQ(app->engine.timers.live(), timers);
    EXPECT_EQ(app->engine.tweens.live(), tweens);
    EXPECT_EQ(app->engine.physics.bodies(), 0u);
}

TEST_F(FxModuleWorld, AReplacedShowOutlivingTheModuleReleasesNoBalloons)
{
    Group& first = screen->add<Group>();
    fx->show_smily(first);
    fx->show_smily(screen->add<Group>());
    fx.reset();  // cleans only the last show; the first one runs on
    // Runs past the moment at which the first show would have let its balloons go.
    run(spare::kSmileyShow + 500ms);
    EXPECT_EQ(count(first, "smiley-show"), 1u);
    EXPECT_EQ(count(first, "balloon"), 0u);
}

TEST_F(FxModuleWorld, TheVeilCoversTheScreenInTheGivenGroup)
{
    RectShape& veil = fx->get_blurred_image(*screen);
    EXPECT_EQ(veil.parent(), screen);
    EXPECT_FLOAT_EQ(veil.width(), layout().W);
    EXPECT_FLOAT_EQ(veil.height(), layout().H);
    EXPECT_FALSE(services().device.hasEffects);
}

}  // namespace
}  // namespace zr::testing
