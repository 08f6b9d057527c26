// The slingshot game, played by pulling the pouch: where a pull sends the ball, what each kind of landing
// scores, the board's swing, the end and its stars, and what is left after leaving at awkward moments.
#include "game_world.hpp"

#include "Classes/Common/Stars.hpp"
#include "Classes/Games/Target/Game.hpp"
#include "Classes/Games/Target/Pieces.hpp"
#include "Classes/Games/Target/Sling.hpp"

#include <cmath>

namespace zr::testing {
namespace {

using games::DialogSection;
constexpr const char* kTargetScene = "Scenes.Games.Pack2.--scene-Target";

TEST(TargetConfig, ProfilesFollowTheScreenShape)
{
    const std::pair<double, std::string_view> cases[] = {{1.3, "tablet"},  {1.49, "tablet"},
                                                         {1.5, "between"}, {1.99, "between"},
                                                         {2.0, "mobile"},  {2.2, "mobile"}};
    for (const auto& [aspect, name] : cases)
        EXPECT_EQ(target::Config::for_aspect(aspect).name, name) << aspect;
}

TEST(TargetRules, StarsByScoreAndCountdownText)
{
    const std::pair<int, int> stars[] = {{-4, 1}, {0, 1}, {30, 1}, {31, 2}, {50, 2}, {51, 3}, {120, 3}};
    for (const auto& [score, count] : stars) EXPECT_EQ(target::stars_for(score), count) << score;
    const std::pair<int, const char*> texts[] = {
        {90, "01:30"}, {75, "01:15"}, {60, "01:00"}, {59, "00:59"}, {5, "00:05"}};
    for (const auto& [seconds, text] : texts) EXPECT_EQ(common::Timer::adjustFormat(seconds), text);
}

struct TargetGame : GameWorld {
    void SetUp() override
    {
        GameWorld::SetUp();
        open(kTargetScene);
        until_ready();
    }
    target::Game& game() const { return *dynamic_cast<target::Game*>(scene()->game()); }
    target::Sling& sling() const { return game().sling(); }

    bool ready() const
    {
        return sling().active && sling().ball() && sling().pouch().position() == Vec2(0, 0);
    }
    void until_ready()
    {
        for (int i = 0; i < 300 && !ready(); ++i) app->engine.run_for(20ms);
        ASSERT_TRUE(ready());
    }
    // The pouch's place that sends the ball's highest point to `spot`.
    Vec2 pull_for(Vec2 spot) const
    {
        const float base = game().platform().y();
        const float py = target::Sling::kPullDown *
                         (1 - (spot.y - sling().ball_height() * game().config().slingReleaseScale) / base);
        return {app->services.layout.W / 2 - spot.x, py};
    }
    // Grabs the pouch, pulls it to `pull` (in the slingshot's units) and lets go.
    void shoot(Vec2 pull)
    {
        const Vec2 from = sling().to_content({0, -40}), to = sling().to_content(pull);
        app->engine.touch.press(from);
        app->engine.step();
        for (int i = 1; i <= 20; ++i) {
            app->engine.touch.move(from + (to - from) * (static_cast<float>(i) / 20));
            app->engine.step();
        }
        app->engine.touch.release(to);
    }
    Vec2 bulls_eye() const { return game().target().sensor->to_content({0, 0}); }
    std::size_t floating() const
    {
        std::size_t n = 0;
        for (const auto& child : game().children()) n += child->name == "floating-points";
        return n;
    }
};

TEST_F(TargetGame, APullAimsOppositeItsDirectionAndAsHighAsItIsLong)
{
    const float W = app->services.layout.W, base = game().platform().y();
    const float lift = sling().ball_height() * game().config().slingReleaseScale;
    struct Case {
        Vec2 pull, aim;
        float scale;
    };
    const Case cases[] = {{{0, 135}, {W / 2, lift}, 0.4f},
                          {{0, 0}, {W / 2, base + lift}, 0.8f},
                          {{0, 81}, {W / 2, base * 0.4f + lift}, 0.8f},
                          {{60, 27}, {W / 2 - 60, base * 0.8f + lift}, 0.8f},
                          {{-60, 108}, {W / 2 + 60, base * 0.2f + lift}, 0.6f}};
    for (const Case& c : cases) {
        const target::Shot shot = sling().aim(c.pull);
        EXPECT_NEAR(shot.aim.x, c.aim.x, 0.01f);
        EXPECT_NEAR(shot.aim.y, c.aim.y, 0.01f);
        EXPECT_NEAR(shot.farScale, c.scale, 1e-4f);
    }
    // The pouch follows the finger down and across, but no further than its reach, and never up.
    const Vec2 from = sling().to_content({0, -40});
    app->engine.touch.press(from);
    app->engine.step();
    app->engine.touch.move(sling().to_content({400, -80}));
    app->engine.step();
    EXPECT_EQ(sling().pouch().position(), Vec2(target::Sling::kPullAcross, 0));
    app->engine.touch.move(sling().to_content({-400, 300}));
    app->engine.step();
    EXPECT_EQ(sling().pouch().position(), Vec2(-target::Sling::kPullAcross, target::Sling::kPullDown));
    app->engine.touch.release(sling().to_content({-400, 300}));
    app->engine.step();
    EXPECT_EQ(sling().pouch().position(), Vec2(0, 0));
    EXPECT_FALSE(sling().active);
}

TEST_F(TargetGame, ABullsEyeScoresFiveAndDropsThePonyIntoThePool)
{
    shoot(pull_for(bulls_eye()));
    EXPECT_FALSE(sling().active);
    app->engine.run_for(560ms);
    EXPECT_EQ(game().score(), target::kBonusPoints);
    EXPECT_EQ(game().score_label().text(), "5");
    EXPECT_EQ(game().target_hits(), 1);
    EXPECT_EQ(floating(), 1u);
    app->engine.run_for(500ms);
    EXPECT_TRUE(game().platform().is_open());
    EXPECT_EQ(game().pony().mode, "down");
    app->engine.run_for(700ms);
    EXPECT_FALSE(game().pony().visible());
    ASSERT_NE(game().pool().pony_in_pool(), nullptr);
    EXPECT_TRUE(game().pool().pony_in_pool()->visible());
    EXPECT_FALSE(sling().active);  // held until the pony is back
    app->engine.run_for(1100ms);
    EXPECT_TRUE(game().pony().visible());
    EXPECT_EQ(game().pony().mode, "normal");
    EXPECT_FLOAT_EQ(game().pony().y(), game().pony_rest_y());
    EXPECT_TRUE(sling().active);
    EXPECT_GE(count_heard("hit-target-"), 1u);
    EXPECT_GE(count_heard("Target/Sounds/splash"), 1u);
}

TEST_F(TargetGame, TheBoardsEdgeScoresTwo)
{
    const Vec2 eye = bulls_eye();
    shoot(pull_for({eye.x + 36, eye.y}));
    app->engine.run_for(560ms);
    EXPECT_EQ(game().target_hits(), 1);
    EXPECT_EQ(game().score(), target::kHitPoints);
}

TEST_F(TargetGame, WaterCostsTwoAndAMissOne)
{
    // Low and to the side of the platform: into the water.
    shoot({-140, 0});
    app->engine.run_for(1100ms);
    EXPECT_EQ(game().score(), -2);
    EXPECT_EQ(floating(), 1u);
    EXPECT_GE(count_heard("miss-"), 1u);
    until_ready();
    // High and to the side: nothing is there.
    shoot({140, 135});
    app->engine.run_for(1100ms);
    EXPECT_EQ(game().score(), -3);
    EXPECT_EQ(floating(), 0u);
    EXPECT_EQ(game().score_label().text(), "-3");
}

TEST_F(TargetGame, TheBoardSwingsAfterItsThirdHitAndAHitHoldsIt)
{
    for (int hit = 1; hit <= 3; ++hit) {
        EXPECT_FALSE(game().target().rotateEnabled);
        shoot(pull_for(bulls_eye()));
        app->engine.run_for(560ms);
        ASSERT_EQ(game().target_hits(), hit);
        until_ready();
    }
    EXPECT_TRUE(game().target().rotateEnabled);
    EXPECT_NE(game().target().rotation(), 0.0f);
    // A hit while it swings holds the board still for a moment, and the swing goes on from there.
    app->engine.run_for(1000ms);
    game().target().hit();
    const float held = game().target().rotation();
    ASSERT_NE(held, 0.0f);
    app->engine.run_for(1200ms);
    EXPECT_FLOAT_EQ(game().target().rotation(), held);
    app->engine.run_for(300ms);
    EXPECT_NE(game().target().rotation(), held);
    EXPECT_LT(std::abs(game().target().rotation() - held), 10.0f);
}

TEST_F(TargetGame, TimeUpCheersThenEndsWithStarsByScore)
{
    app->engine.run_for(89000ms);
    EXPECT_FALSE(game().time_up());
    app->engine.run_for(1500ms);
    ASSERT_TRUE(game().time_up());
    EXPECT_EQ(game().pony().pose()->name, "pony-1");
    EXPECT_EQ(scene()->game_over(), nullptr);
    EXPECT_GT(app->overlays.live(), 0u);  // touches are kept away while the pony cheers
    app->engine.run_for(3200ms);
    ASSERT_NE(scene()->game_over(), nullptr);
    EXPECT_EQ(scene()->game_over()->stars(), 1);
    EXPECT_TRUE(game().isPaused());
}

// Calls `seen` with the screen position of every visible pixel (alpha above a quarter) of a sheet frame.
template <class Seen> void each_inked(const Picture& picture, Seen seen)
{
    const Frame& frame = *picture.sheet()->frame(picture.frame());
    const PictureData& sheet = *picture.sheet()->picture;
    const Image& pixels = sheet.pixels();
    const float per_unit = static_cast<float>(pixels.width) / sheet.width();
    const int x0 = static_cast<int>(std::lround(frame.rect.x * per_unit));
    const int y0 = static_cast<int>(std::lround(frame.rect.y * per_unit));
    const int w = static_cast<int>(std::lround(frame.rect.w * per_unit));
    const int h = static_cast<int>(std::lround(frame.rect.h * per_unit));
    const Rect box = picture.local_bounds();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (pixels.pixel(x0 + x, y0 + y)[3] > 64)
                seen(picture.to_content(
                    {box.x + (static_cast<float>(x) + 0.5f) / static_cast<float>(w) * box.w,
                     box.y + (static_cast<float>(y) + 0.5f) / static_cast<float>(h) * box.h}));
}

// The box that holds a frame's visible pixels on the screen.
Rect inked(const Picture& picture)
{
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    each_inked(picture, [&](Vec2 p) {
        left = std::min(left, p.x), right = std::max(right, p.x);
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    });
    return right < left ? Rect{} : Rect{left, top, right - left, bottom - top};
}

bool overlap(const Rect& a, const Rect& b)
{
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

struct Disc {
    Vec2 centre;
    float radius;
};

// Whether any visible pixel of the picture lies on the disc.
bool overlap(const Picture& picture, const Disc& d)
{
    bool on = false;
    each_inked(picture,
               [&](Vec2 p) { on = on || std::hypot(p.x - d.centre.x, p.y - d.centre.y) < d.radius; });
    return on;
}

const Picture& picture_named(const Node& node, std::string_view name)
{
    for (const auto& child : node.children())
        if (child->name == name) return dynamic_cast<const Picture&>(*child);
    ADD_FAILURE() << "no " << name << " in " << node.name;
    return dynamic_cast<const Picture&>(*node.children().front());
}

// The three screen shapes with the middle of each one's configured area (710.4, 827 and 1071 wide).
struct Shape {
    int width, height;
    float Cx;
};

struct TargetScreens : ::testing::TestWithParam<Shape> {
    std::unique_ptr<App> app;
    target::Game* game = nullptr;

    void SetUp() override
    {
        const Shape shape = GetParam();
        app = start_app(fresh_data_dir("target_screen_" + std::to_string(shape.width)), shape.width,
                        shape.height);
        app->engine.run_for(100ms);
        app->open(kTargetScene, std::nullopt);
        app->engine.run_for(4000ms);  // the slingshot has risen and the pony faded in
        auto* scene = dynamic_cast<GameScene*>(app->engine.scenes.current_scene());
        ASSERT_NE(scene, nullptr);
        game = dynamic_cast<target::Game*>(scene->game());
        ASSERT_NE(game, nullptr);
    }
};

TEST_P(TargetScreens, TheSceneStandsOnTheContentCentre)
{
    const float Cx = GetParam().Cx, W = app->services.layout.W, H = app->services.layout.H;
    const Node* bottom = nullptr;
    const Node* top = nullptr;
    for (const auto& child : game->children()) {
        if (child->name == "target-bg-bottom") bottom = child.get();
        if (child->name == "target-bg-top") top = child.get();
    }
    ASSERT_TRUE(bottom && top);
    EXPECT_EQ(bottom->position(), Vec2(0, H - 419.5f));
    EXPECT_FLOAT_EQ(bottom->width(), W);
    EXPECT_EQ(top->position(), Vec2(0, 0));
    EXPECT_FLOAT_EQ(top->width(), 542.5f);
    EXPECT_FLOAT_EQ(top->height(), bottom->y() + 10);

    const target::Platform& platform = game->platform();
    EXPECT_EQ(game->pool().position(), Vec2(Cx, H));
    EXPECT_NEAR(platform.x(), Cx, 1e-3);
    EXPECT_NEAR(platform.y(), H - platform.height() / 2, 1e-3);
    EXPECT_NEAR(game->target().x(), Cx, 1e-3);
    EXPECT_NEAR(game->target().y(), platform.y() - game->target().height() / 2 - game->config().addTargetY,
                1e-3);
    EXPECT_NEAR(game->pony().x(), platform.x(), 1e-3);
    EXPECT_NEAR(game->pony().y(), platform.y() - game->pony().height() / 4, 1e-3);
    EXPECT_NEAR(game->sling().x(), Cx, 1e-3);
    EXPECT_NEAR(game->sling().y(), H - game->sling().height() / 2, 1e-3);
}

// Standing at the centre below the pony and the board, the slingshot must cover neither, and the board must
// stay whole on the screen, clear above what is tested before it, and within a pull a finger can make.
TEST_P(TargetScreens, TheSlingshotHidesNeitherThePonyNorTheBoardAndTheBoardIsWithinReach)
{
    const target::Sling& sling = game->sling();
    const Rect pony = inked(*game->pony().pose());
    // The board's disc, drawn about the sensor's centre, as far out as its rim reaches up.
    const Rect sensor = game->target().sensor->screen_bounds();
    const Vec2 eye = sensor.centre();
    const Disc board{eye, eye.y - inked(game->target().board()).y};
    ASSERT_GE(board.radius, target::Target::kSensorRadius);
    ASSERT_NE(sling.ball(), nullptr);
    for (const Picture* part :
         {&picture_named(sling, "slingshot-holder"), &picture_named(sling.pouch(), "slingshot-placer"),
          static_cast<const Picture*>(sling.ball())}) {
        EXPECT_FALSE(overlap(inked(*part), pony)) << part->name;
        EXPECT_FALSE(overlap(*part, board)) << part->name;
    }
    EXPECT_FALSE(overlap(*game->pony().pose(), board));
    EXPECT_GE(eye.y - board.radius, 0);

    for (const Node* before :
         {static_cast<const Node*>(&game->pool().water()), static_cast<const Node*>(&game->pony()),
          static_cast<const Node*>(&game->platform())})
        EXPECT_LT(sensor.y + sensor.h, before->screen_bounds().y - 10) << before->name;
    EXPECT_LE(sling.to_content({0, target::Sling::kPullDown}).y, app->services.layout.H);
    // The pull that sends the ball's highest point to the bull's-eye, as near as the pouch's reach allows,
    // is one a finger on the screen can make, and leaves the ball near enough for the bonus.
    const float base = game->platform().y(), lift = sling.ball_height() * game->config().slingReleaseScale;
    const float py =
        std::clamp(target::Sling::kPullDown * (1 - (eye.y - lift) / base), 0.0f, target::Sling::kPullDown);
    const Vec2 pull{app->services.layout.W / 2 - eye.x, py};
    EXPECT_LE(std::abs(pull.x), target::Sling::kPullAcross);
    EXPECT_LE(sling.to_content(pull).y, app->services.layout.H);
    const target::Shot shot = sling.aim(pull);
    EXPECT_LE(std::hypot(shot.aim.x - eye.x, shot.aim.y - eye.y), target::Target::kSensorRadius / 2);
}

INSTANTIATE_TEST_SUITE_P(Shapes, TargetScreens,
                         ::testing::Values(Shape{1024, 768, 710.4f / 2}, Shape{1280, 720, 827 / 2.f},
                                           Shape{1600, 720, 1071 / 2.f}),
                         [](const ::testing::TestParamInfo<Shape>& shape) {
                             return std::to_string(shape.param.width) + "x" +
                                    std::to_string(shape.param.height);
                         });

// Starts on the home screen, to count what a fresh one holds.
struct TargetFromHome : TargetGame {
    void SetUp() override { GameWorld::SetUp(); }
    void go_home()
    {
        back();
        app->engine.run_for(600ms);
        back();
        app->engine.run_for(1000ms);
        ASSERT_EQ(current(), "Scenes.landing");
    }
    void expect_nothing_left(std::size_t fresh_nodes)
    {
        EXPECT_EQ(app->overlays.live(), 0u);
        EXPECT_EQ(app->engine.tweens.live(), 0u);
        EXPECT_EQ(app->engine.stage.node_count(), fresh_nodes);
        EXPECT_EQ(app->engine.stage.default_anchor(), Vec2(0.5f, 0.5f));
        // No countdown of the left game ends the home screen's stay.
        app->engine.run_for(95000ms);
        EXPECT_EQ(current(), "Scenes.landing");
        EXPECT_EQ(app->engine.tweens.live(), 0u);
    }
};

TEST_F(TargetFromHome, LeavingWithABallInTheAirLeavesNothing)
{
    const std::size_t fresh_nodes = app->engine.stage.node_count();
    open(kTargetScene);
    until_ready();
    shoot({30, 120});
    app->engine.run_for(600ms);  // falling, the hit polling running
    ASSERT_TRUE(sling().polling() || game().score() != 0);
    go_home();
    expect_nothing_left(fresh_nodes);
}

TEST_F(TargetFromHome, LeavingDuringTheCheerLeavesNothing)
{
    const std::size_t fresh_nodes = app->engine.stage.node_count();
    open(kTargetScene);
    until_ready();
    app->engine.run_for(91000ms);
    ASSERT_TRUE(game().time_up());
    ASSERT_EQ(scene()->game_over(), nullptr);
    go_home();
    expect_nothing_left(fresh_nodes);
}

}  // namespace
}  // namespace zr::testing
