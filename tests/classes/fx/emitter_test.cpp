/*
 * Checks the particle emitters by the nodes they leave in a group: where these start, how they
 * look and move, and that they go away. emit() adds a node to the group at once; stepping the
 * engine then runs its tweens, and for balloons its physics body, until the particle's duration
 * ends and the node is removed. Tests therefore read starting values before the first step and end
 * values about one step before the duration is up. Counts over many random particles are compared
 * with a tolerance.
 */
#include "Classes/Fx/balloon_shower.hpp"
#include "Classes/Fx/emitter.hpp"
#include "classes/fx/fx_services.hpp"
#include "platform/display/shape.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace zr;
using zr::testing::descendants;
using zr::testing::FxServices;

namespace {

constexpr const char* kStar = "common/Images/star.png";
// 47 steps: an outQuad tween of 800 ms is then within a twentieth of a unit of its end.
constexpr int kNearlyDone = 47;

// Passing std::nullopt asks for particles without a picture. The thickness and initAlpha then show
// in StarBurst's squares, as side and opacity; its picture stars end at 0.8 whatever endAlpha
// says, while EdgeStarBurst does end at endAlpha.
fx::EmitterOptions burst_options(std::optional<std::string> picture = std::string(kStar))
{
    return {.radiusRange = 60,
            .thickness = 3,
            .particleDuration = 800ms,
            .initAlpha = 0.6f,
            .endAlpha = 0.3f,
            .particleImage = std::move(picture),
            .particleImageWidth = 8,
            .particleImageHeight = 8};
}

// No picture is named, since the shower picks one from its theme. The size of 8 by 8 does not
// reach the balloons either, which measure 85 by 112.5.
fx::EmitterOptions shower_options()
{
    return {.radiusRange = 100,
            .particleDuration = 5000ms,
            .endAlpha = 1,
            .particleImageWidth = 8,
            .particleImageHeight = 8};
}

void steps(FxServices& s, int n)
{
    for (int i = 0; i < n; ++i) s.engine.step();
}

TEST(VecFromAngleFixed, ZeroPointsDownAndNinetyLeft)
{
    struct Case {
        float angle;
        std::optional<float> length;
        Vec2 expected;
    };
    // With y growing downward the angle turns clockwise on screen: 0 is down, 90 left, 180 up, 270
    // right. That is x = -sin and y = cos times the length, so 270 with length 10 gives (10, 0). A
    // missing length counts as 1.
    for (const Case& c : {Case{0, std::nullopt, {0, 1}}, Case{90, std::nullopt, {-1, 0}},
                          Case{180, 2.0f, {0, -2}}, Case{270, 10.0f, {10, 0}}}) {
        const Vec2 v = fx::VecFromAngleFixed(c.angle, c.length);
        EXPECT_NEAR(v.x, c.expected.x, 1e-4) << c.angle;
        EXPECT_NEAR(v.y, c.expected.y, 1e-4) << c.angle;
    }
}

TEST(StarBurst, StarsComeToRestFortyTwoToSeventyEightUnitsOutAtFourFifthsOpacity)
{
    FxServices s;
    Group& group = s.engine.stage.add<Group>();
    fx::StarBurst burst(s.services, burst_options());
    burst.setColor(-1);
    for (int i = 0; i < 150; ++i) burst.emit(group, 400.0f, 200.0f);
    ASSERT_EQ(group.children().size(), 150u);
    // Scales are gathered in rounded tenths, so 0.5 to 1.5 becomes 5 to 15. A set drops repeats,
    // and more than five entries show that the scale varies from star to star.
    std::set<float> scales;
    for (const auto& star : group.children()) {
        EXPECT_EQ(star->blend(), Blend::add);
        EXPECT_FLOAT_EQ(star->width(), 8);
        scales.insert(std::round(star->x_scale() * 10));
    }
    EXPECT_GE(*scales.begin(), 5);
    EXPECT_LE(*scales.rbegin(), 15);
    EXPECT_GT(scales.size(), 5u);

    // 47 steps of a sixtieth of a second are 783 ms. The stars have all but stopped and still
    // exist; at 800 ms they would be gone and the loop would check nothing.
    steps(s, kNearlyDone);
    for (const auto& star : group.children()) {
        const float d = std::hypot(star->x() - 400, star->y() - 200);
        // With a radiusRange of 60 the stars go 0.7 to 1.3 times as far, 42 to 78; the extra 0.1
        // allows for the last bit of the tween.
        EXPECT_GE(d, 41.9f);
        EXPECT_LE(d, 78.1f);
        EXPECT_NEAR(star->alpha(), 0.8f, 0.01f);
    }
    s.step(100ms);
    EXPECT_TRUE(group.children().empty());
    EXPECT_EQ(s.engine.tweens.live(), 0u);
}

TEST(StarBurst, TintFollowsSetColor)
{
    FxServices s;
    Group& group = s.engine.stage.add<Group>();
    fx::StarBurst untinted(s.services, burst_options());
    untinted.emit(group, 10.0f, 10.0f);
    const Colour plain = group.children().back()->tint();
    // Three channels of 1 each: without a call to setColor() the picture keeps its own colours.
    EXPECT_EQ(plain.r + plain.g + plain.b, 3.0f);

    fx::StarBurst fixed(s.services, burst_options());
    fixed.setColor(1, 0.5f, 0);
    fixed.emit(group, 10.0f, 10.0f);
    EXPECT_FLOAT_EQ(group.children().back()->tint().g, 0.5f);

    fx::StarBurst random(s.services, burst_options());
    random.setColor();  // no arguments: random, as setColor(-1)
    std::set<float> reds;
    for (int i = 0; i < 20; ++i) {
        random.emit(group, 10.0f, 10.0f);
        reds.insert(group.children().back()->tint().r);
    }
    EXPECT_GT(reds.size(), 10u);
}

TEST(StarBurst, WithoutPictureDrawsSquaresAtTheirStartingOpacity)
{
    FxServices s;
    Group& group = s.engine.stage.add<Group>();
    fx::StarBurst burst(s.services, burst_options(std::nullopt));
    burst.emit(group, 50.0f, 50.0f);
    auto* square = dynamic_cast<RectShape*>(group.children().front().get());
    // The cast gives null for a node of another type, and ASSERT then ends the test before the
    // pointer is used.
    ASSERT_NE(square, nullptr);
    EXPECT_FLOAT_EQ(square->width(), 3);
    EXPECT_FLOAT_EQ(square->alpha(), 0.6f);
    EXPECT_EQ(square->blend(), Blend::normal);
    EXPECT_FLOAT_EQ(square->x_scale(), 1);
}

TEST(StarBurst, SwitchesAndMissingPointDrawNothing)
{
    FxServices s;
    Group& group = s.engine.stage.add<Group>();
    fx::StarBurst burst(s.services, burst_options());
    // One missing coordinate is enough for nothing to be drawn. Of the four calls to emit() here,
    // the one after Activate() is the one that leaves a star, hence the count of 1 at the end;
    // Activate() also undoes Destroy().
    burst.emit(group, std::nullopt, 10);
    burst.Destroy();
    burst.emit(group, 10.0f, 10.0f);
    EXPECT_TRUE(group.children().empty());
    burst.Activate();
    burst.emit(group, 10.0f, 10.0f);
    burst.Deactivate();
    burst.emit(group, 10.0f, 10.0f);
    EXPECT_EQ(group.children().size(), 1u);
}

TEST(EdgeStarBurst, StarsStartOnTheInsetOutlineOfEachSideAndAlwaysTakeRandomColours)
{
    FxServices s;
    Group& group = s.engine.stage.add<Group>();
    fx::EdgeStarBurst burst(s.services, burst_options());
    burst.setColor(1, 0, 0);  // stored, never applied
    const float w = 106.17f, h = 84.5f;
    std::array<int, 4> sides{};  // left, right, top, bottom
    std::set<float> greens;
    for (int i = 0; i < 400; ++i) {
        burst.emit(group, 300.0f, 200.0f, w, h);
        const Node& star = *group.children().back();
        const float dx = star.x() - 300, dy = star.y() - 200;
        // w and h reach from the centre to a side, and stars start at nine tenths of that: 0.9 *
        // 106.17 = 95.55 to the left or right, 0.9 * 84.5 = 76.05 up or down. No step has run yet,
        // so this is the starting place.
        const bool upright = std::abs(std::abs(dx) - 0.9f * w) < 0.01f;
        const bool level = std::abs(std::abs(dy) - 0.9f * h) < 0.01f;
        ASSERT_TRUE(upright || level) << dx << ", " << dy;
        ++sides[upright ? (dx < 0 ? 0 : 1) : (dy < 0 ? 2 : 3)];
        greens.insert(star.tint().g);
    }
    // 400 stars over four equal sides make 100 each, with a standard deviation near 8.7, so 35
    // leaves about four of them.
    for (const int n : sides) EXPECT_NEAR(n, 100, 35);
    // The stored colour has a green of 0, so if it were applied this set would hold a single
    // value.
    EXPECT_GT(greens.size(), 50u);
    steps(s, kNearlyDone);
    EXPECT_NEAR(group.children().front()->alpha(), 0.3f, 0.01f);
}

TEST(EdgeStarBurst, ARectangleOfNoSizeStartsEveryStarAtThePoint)
{
    FxServices s;
    Group& group = s.engine.stage.add<Group>();
    fx::EdgeStarBurst burst(s.services, burst_options());
    for (int i = 0; i < 20; ++i) burst.emit(group, 120.0f, 80.0f, 0, 0);
    for (const auto& star : group.children()) {
        EXPECT_FLOAT_EQ(star->x(), 120);
        EXPECT_FLOAT_EQ(star->y(), 80);
    }
    fx::EdgeStarBurst pictureless(s.services, burst_options(std::nullopt));
    pictureless.emit(group, 120.0f, 80.0f, 10, 10);
    // Still the 20 from before: unlike StarBurst, the edge burst draws nothing when it has no
    // picture.
    EXPECT_EQ(group.children().size(), 20u);
}

struct ShowerTest : ::testing::Test {
    FxServices s;
    Group& layer = s.engine.stage.add<Group>();
    fx::BalloonShower shower{s.services, shower_options(), s.engine.physics};

    void SetUp() override
    {
        s.engine.physics.set_gravity(0, 0);
        s.engine.physics.start();
    }
    // at() throws when there is no such balloon, which fails the test instead of reading past the
    // list.
    Node& balloon(std::size_t i) const { return *layer.children().at(i); }
};

TEST_F(ShowerTest, BalloonsDropFromAboveTheTopAtTheThemesSizeWhereverTheEmitPointIs)
{
    shower.setColor(-1);
    for (int i = 0; i < 60; ++i) shower.emit(layer, 0.0f, 486);
    shower.emit(layer, std::nullopt, 486);
    ASSERT_EQ(layer.children().size(), 60u);
    for (const auto& b : layer.children()) {
        EXPECT_GE(b->x(), 150);
        EXPECT_LE(b->x(), 865 - 150);
        EXPECT_GE(b->y(), -100);
        EXPECT_LE(b->y(), -20);
        EXPECT_FLOAT_EQ(b->width(), 85);
        EXPECT_FLOAT_EQ(b->height(), 112.5f);
        EXPECT_FLOAT_EQ(b->tint().r, 1);  // the tint is stored, never applied
        const Vec2 v = s.engine.physics.linear_velocity(*b);
        // Bigger balloons fall faster, at 100 times their scale. The bounds below therefore also
        // hold the scale to between 0.8 and 1.5.
        EXPECT_NEAR(v.y, 100 * b->x_scale(), 0.5f);
        EXPECT_GE(v.y, 79.5f);
        EXPECT_LE(v.y, 150.5f);
    }
    EXPECT_EQ(s.engine.physics.bodies(), 60u);
    // The options named no picture; the emitter writes the one it picked back into them.
    EXPECT_TRUE(shower.options.particleImage->starts_with("Assets/Ziroza/baloons/baloon"));
    s.step(5100ms);
    EXPECT_TRUE(layer.children().empty());
    EXPECT_EQ(s.engine.physics.bodies(), 0u);
}

// Every colour is read when the show begins, so that the first balloons of each colour decode nothing.
TEST(Shower, HoldsEveryColourFromItsStartAndItsBalloonsShareThem)
{
    FxServices s;
    const fx::BalloonTheme theme = fx::BalloonTheme::configured();
    ASSERT_EQ(theme.pictures.size(), 6u);
    // Counted before the shower exists, so that the difference is what its constructor takes hold
    // of: one picture for each of the six colours. The thirty balloons below must add none.
    const std::size_t before = s.pictures.live();
    fx::BalloonShower shower{s.services, shower_options(), s.engine.physics};
    EXPECT_EQ(s.pictures.live(), before + theme.pictures.size());
    Group& layer = s.engine.stage.add<Group>();
    for (int i = 0; i < 30; ++i) shower.emit(layer, 0.0f, 486);
    EXPECT_EQ(s.pictures.live(), before + theme.pictures.size());
    for (const std::string& name : theme.pictures)
        EXPECT_FALSE(s.pictures.picture(name)->pixels().empty()) << name;
}

TEST_F(ShowerTest, AboutFourInTenTurnTowardANegativeRotation)
{
    shower.options.particleDuration = 500ms;
    for (int i = 0; i < 200; ++i) shower.emit(layer, 0.0f, 0);
    // One step more would reach 500 ms, when the balloons are removed. Four in ten of 200 is 80,
    // and the tolerance of 25 is over three and a half standard deviations.
    steps(s, 29);  // 483 ms of 500
    int negative = 0;
    for (const auto& b : layer.children()) negative += b->rotation() < 0;
    EXPECT_NEAR(negative, 80, 25);
}

TEST_F(ShowerTest, ATouchOfAnyPhasePopsABalloonOnceWithOneSoundAndPassesTheTouchOn)
{
    struct Case {
        const char* phase;
        std::function<void(TouchInput&, Vec2)> touch;
    };
    const std::vector<Case> cases{
        {"began", [](TouchInput& t, Vec2 p) { t.press(p), t.release(p); }},
        {"moved",
         [](TouchInput& t, Vec2 p) {
             // The finger goes down and comes up at (5, 400), away from the balloon, so the move
             // is the one phase that touches it.
             t.press({5, 400}), t.move(p), t.release({5, 400});
         }},
        {"ended",
         [](TouchInput& t, Vec2 p) {
             t.press({5, 400}), t.release(p);
         }},
    };
    int beneath = 0;
    Group& under = s.engine.stage.add_at<Group>(0);
    auto& backdrop = under.add<RectShape>(865.0f, 486.0f);
    backdrop.set_anchor(0, 0);
    // The backdrop covers y from -200 to 286, behind the balloon at (400, 150) but clear of (5,
    // 400). Touches made away from the balloon thus do not land on it and cannot stand in for the
    // one the balloon must pass on.
    backdrop.set_position(0, -200);
    backdrop.on_touch([&](const TouchEvent&) { return ++beneath, true; });
    for (const Case& c : cases) {
        shower.emit(layer, 0.0f, 0);
        Node& b = balloon(0);
        b.set_position(400, 150);  // on screen, where a finger can reach it
        s.engine.step();
        // Read and thrown away, so that sounds from before the touch are not counted below.
        s.audio.heard();
        beneath = 0;
        c.touch(s.engine.touch, b.screen_bounds().centre());
        // No step runs between the touch and these checks: the pop itself has to take away the
        // node, its body and its tweens.
        EXPECT_TRUE(layer.children().empty()) << c.phase;
        EXPECT_EQ(s.heard("baloon_pop"), 1u) << c.phase;
        EXPECT_EQ(s.engine.physics.bodies(), 0u) << c.phase;
        EXPECT_EQ(s.engine.tweens.live(), 0u) << c.phase;
        EXPECT_GE(beneath, 1) << c.phase;
    }
}

TEST_F(ShowerTest, ABalloonOutlivesItsEmitterAndStillPops)
{
    auto own = std::make_unique<fx::BalloonShower>(s.services, shower_options(), s.engine.physics);
    own->emit(layer, 0.0f, 0);
    // From here the balloon's touch handler has to work without the emitter, so it must not reach
    // back into it.
    own.reset();
    Node& b = balloon(0);
    b.set_position(400, 150);
    s.engine.step();
    s.engine.touch.press(b.screen_bounds().centre());
    EXPECT_TRUE(layer.children().empty());
    EXPECT_EQ(s.heard("baloon_pop"), 1u);
}

TEST(Emitters, RemovingTheirGroupMidShowLeavesNoNodeTweenTimerOrBody)
{
    FxServices s;
    s.engine.physics.set_gravity(0, 0);
    s.engine.physics.start();
    const std::size_t bare = descendants(s.engine.stage);
    Group& scene = s.engine.stage.add<Group>();
    fx::BalloonShower shower(s.services, shower_options(), s.engine.physics);
    fx::StarBurst stars(s.services, burst_options());
    stars.setColor(-1);
    // As the activities drive them: ticks 10 ms apart, owned by the celebration's group.
    s.engine.timers.after(
        scene, 10ms, [&](const TimerTick&) { shower.emit(scene, 0.0f, 0); }, 20);
    s.engine.timers.after(
        scene, 10ms,
        [&](const TimerTick&) {
            for (int i = 0; i < 3; ++i) stars.emit(scene, 300.0f, 200.0f);
        },
        10);
    s.step(100ms);
    // These three make sure there is something to clear away; without them the zeros at the end
    // would prove nothing.
    EXPECT_GT(s.engine.physics.bodies(), 0u);
    EXPECT_GT(s.engine.tweens.live(), 0u);
    EXPECT_GT(s.engine.timers.live(), 0u);
    // The emitters are still alive here and have no part in the cleaning up. What belongs to the
    // group has to end with it, within the one step that follows.
    scene.remove();
    s.engine.step();
    EXPECT_EQ(descendants(s.engine.stage), bare);
    EXPECT_EQ(s.engine.tweens.live(), 0u);
    EXPECT_EQ(s.engine.timers.live(), 0u);
    EXPECT_EQ(s.engine.physics.bodies(), 0u);
}

}  // namespace
