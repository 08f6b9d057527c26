// The jump-up game by touch: pressing the arrows, the climb and its stars, wrong presses onto empty sky and
// onto storm clouds, the tower's blocks, and leaving at any moment.
#include "game_world.hpp"

#include "Classes/Common/ProgressIndicator.hpp"
#include "Classes/Games/JumpUp/Animal.hpp"
#include "Classes/Games/JumpUp/Clouds.hpp"
#include "Classes/Games/JumpUp/JumpUpSheet.hpp"
#include "Classes/Games/JumpUp/Jumping.hpp"
#include "Classes/Games/JumpUp/Lives.hpp"
#include "Classes/Graphics/Button.hpp"
#include "Classes/Util/Overlay.hpp"

#include <set>

namespace zr::testing {
namespace {

using jumpup::Arrow;
using jumpup::JumpPhase;

inline constexpr const char* kJumpUpScene = "Scenes.Games.Pack2.scene-JumpUp";

struct JumpUp : GameWorld {
    std::vector<GameEndEvent> ends;
    std::vector<Ms> reports;

    void play()
    {
        open(kJumpUpScene);
        game().ended.connect(game(), [this](const GameEndEvent& e) { ends.push_back(e); });
        game().tower().onNextAvailable.connect(
            game(), [this](const jumpup::NextCloud&) { reports.push_back(now()); });
    }
    void replay()
    {
        app.reset();
        SetUp();
        ends.clear();
        reports.clear();
        play();
    }
    jumpup::Jumping& game() const { return *dynamic_cast<jumpup::Jumping*>(scene()->game()); }
    Ms now() const { return app->engine.now(); }
    Arrow right() const { return game().right_arrow(); }
    Arrow wrong() const { return right() == Arrow::left ? Arrow::right : Arrow::left; }
    Vec2 face(Arrow which) const { return game().arrow(which).off->screen_bounds().centre(); }
    void press(Arrow which) { tap(face(which)); }
    // A press, giving the moment the finger lifts.
    Ms press_at(Arrow which)
    {
        const Vec2 at = face(which);
        app->engine.touch.press(at);
        app->engine.run_for(50ms);
        app->engine.touch.release(at);
        return now();
    }
    void settle()
    {
        for (int i = 0; i < 400; ++i) {
            const JumpPhase phase = game().phase();
            if (phase != JumpPhase::jumping && phase != JumpPhase::falling) return;
            app->engine.run_for(50ms);
        }
    }
    // Presses until the unicorn stands before the cloud of press `n` (1-based), every one right.
    void climb_to(int n)
    {
        while (game().counter() < n) {
            press(right());
            settle();
        }
    }
    bool next_has_storm() const { return game().next_cloud().cloud->fake; }
    void run_to_end()
    {
        for (int i = 0; i < 400 && ends.empty(); ++i) app->engine.run_for(50ms);
    }
};

TEST_F(JumpUp, ARightPressLandsOnTheNextCloudAndPressesMeanwhileAreIgnored)
{
    play();
    // She starts beside cloud 4 of the first block, facing the centre line, and cloud 3 is the next.
    const jumpup::Block& first = game().tower().lower();
    ASSERT_EQ(first.number(), 1);
    EXPECT_EQ(game().next_cloud().cloud, &first.platforms()[2]);
    const Vec2 start = first.reported_point(4);
    const bool on_left = start.x < app->services.layout.W / 2;
    EXPECT_NEAR(game().animal().x(), start.x - (on_left ? 30.0f : 0.0f), 0.5);
    EXPECT_NEAR(game().animal().y(), start.y - 20, 0.5);
    EXPECT_EQ(game().animal().looksLeft(), !on_left);
    const jumpup::NextCloud next = game().next_cloud();
    const Arrow arrow = right();
    const float step = 0.25f * app->services.layout.H;
    const Vec2 expected{next.x - (arrow == Arrow::left ? 30.0f : 0.0f), next.y + step - 20};
    count_heard("");
    press(arrow);
    EXPECT_EQ(game().counter(), 2);
    EXPECT_EQ(game().phase(), JumpPhase::jumping);
    EXPECT_EQ(count_heard("JumpUp/Sounds/jump"), 1u);
    EXPECT_TRUE(game().animal().leaping().visible());
    press(arrow);
    press(arrow == Arrow::left ? Arrow::right : Arrow::left);
    EXPECT_EQ(game().counter(), 2) << "presses during the jump are ignored";
    app->engine.run_for(500ms);
    EXPECT_EQ(game().phase(), JumpPhase::idle);
    EXPECT_NEAR(game().animal().x(), expected.x, 0.5);
    EXPECT_NEAR(game().animal().y(), expected.y, 0.5);
    EXPECT_FALSE(game().animal().leaping().visible());
    EXPECT_NEAR(game().bar().window().height(), game().bar().height() * 2 / 35, 0.5) << "the bar shows 2/35";
    EXPECT_GE(std::ranges::count_if(game().children(), [](const auto& c) { return c->name == "puff"; }), 20);
    EXPECT_EQ(game().wrong_presses(), 0);
    EXPECT_EQ(game().lives().getLivesCount(), 3);
    // She faces the centre line from her cloud.
    EXPECT_EQ(game().animal().looksLeft(), game().animal().x() > app->services.layout.W / 2);
}

// Every jump throws a spray of puffs, all gone before the next: the game holds their pictures, so that no
// spray reads and decodes them again.
TEST_F(JumpUp, ThePuffPicturesOutliveTheSprays)
{
    play();
    std::vector<std::weak_ptr<const PictureData>> puffs;
    for (int n = 1; n <= jumpup::kPuffKinds; ++n)
        puffs.push_back(app->pictures.picture(jumpup::puff_picture(n)));
    press(right());
    settle();
    app->engine.run_for(2000ms);
    ASSERT_EQ(std::ranges::count_if(game().children(), [](const auto& c) { return c->name == "puff"; }), 0);
    for (const auto& puff : puffs) EXPECT_FALSE(puff.expired());
}

// A touch counts where it ends: on the arrow's picture or its unseen area, not where it began.
TEST_F(JumpUp, APressCountsWhereTheTouchEnds)
{
    play();
    const Vec2 middle{app->services.layout.W / 2, app->services.layout.H / 2};
    struct Case {
        const char* what;
        bool from_arrow;
        Vec2 offset;  // where it ends, from the arrow's face, in face sizes
        bool counts;
    };
    for (const Case& c : {Case{"began on it, ended in the sky", true, {0, 0}, false},
                          Case{"began in the sky, ended on it", false, {0, 0}, true},
                          Case{"ended a face above it", false, {0, -1}, true},
                          Case{"ended in the cancelled phase", true, {0, 0}, false}}) {
        const int before = game().counter();
        const Arrow arrow = right();
        const Rect box = game().arrow(arrow).off->screen_bounds();
        const Vec2 end{box.centre().x + c.offset.x * box.w, box.centre().y + c.offset.y * box.h};
        app->engine.touch.press(c.from_arrow ? end : middle);
        app->engine.run_for(50ms);
        if (std::string(c.what).find("cancelled") != std::string::npos) {
            app->engine.touch.cancel();
        } else {
            app->engine.touch.move(c.from_arrow ? middle : end);
            app->engine.run_for(20ms);
            app->engine.touch.release(c.from_arrow ? middle : end);
        }
        app->engine.run_for(20ms);
        EXPECT_EQ(game().counter(), before + (c.counts ? 1 : 0)) << c.what;
        settle();
    }
}

// The whole climb: one report per scroll, half a second after it; the blocks as they come; three stars.
TEST_F(JumpUp, ThirtyFourRightPressesReachTheTopForThreeStars)
{
    play();
    ASSERT_EQ(reports.size(), 0u);
    std::set<int> seen;
    auto check_block = [&](const jumpup::Block& block) {
        if (!seen.insert(block.number()).second) return;
        int left = 0;
        for (const auto& p : block.platforms()) left += p.side;
        EXPECT_GE(left, 1) << block.number();
        EXPECT_LE(left, 3) << block.number();
        for (int i = 0; i < 4; ++i) {
            const auto& p = block.platforms()[static_cast<std::size_t>(i)];
            EXPECT_EQ(p.fake, block.number() >= 3 && i == 2) << block.number();
            if (!p.fake) continue;
            EXPECT_EQ(p.fakePlatform->y(), p.picture->y());
            EXPECT_NE(p.fakePlatform->x() > 0, p.side == 0) << "the decoy stands across the centre line";
        }
        EXPECT_EQ(block.goal() != nullptr, block.number() == 9);
    };
    Ms won{};
    for (int n = 1; n <= jumpup::Jumping::kPresses; ++n) {
        check_block(game().tower().lower());
        check_block(game().tower().upper());
        const Ms pressed = press_at(right());
        while (game().phase() == JumpPhase::jumping) app->engine.step();
        won = now();
        ASSERT_EQ(reports.size(), static_cast<std::size_t>(n));
        EXPECT_NEAR(static_cast<double>((reports.back() - pressed).count()), 500, 20);
        if (n < jumpup::Jumping::kPresses) {
            ASSERT_EQ(game().phase(), JumpPhase::idle) << n;
        }
    }
    EXPECT_EQ(seen.size(), 9u);
    EXPECT_EQ(game().tower().blocks_built(), 9);
    EXPECT_EQ(game().phase(), JumpPhase::won);
    EXPECT_EQ(game().tower().getMaxNodes(), 35);
    app->engine.run_for(1000ms);
    EXPECT_EQ(game().arrow(Arrow::left).alpha(), 0.0f);
    app->engine.run_for(2000ms);
    press(Arrow::left);
    EXPECT_EQ(game().counter(), 35);
    run_to_end();
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_NEAR(static_cast<double>((now() - won).count()), 6500, 60);
    EXPECT_EQ(ends[0].name, GameEnd::onGameFinished);
    EXPECT_EQ(ends[0].stars, 3);
    ASSERT_NE(scene()->game_over(), nullptr);
    EXPECT_EQ(scene()->game_over()->stars(), 3);
}

// A wrong press onto empty sky: the fall starts after a quarter second, a heart goes, and she is put back on
// the cloud she missed; the climb moves on.
TEST_F(JumpUp, AWrongPressFallsCostsAHeartAndPutsHerBack)
{
    play();
    ASSERT_FALSE(next_has_storm());
    const jumpup::NextCloud next = game().next_cloud();
    const Arrow arrow = wrong();
    const float H = app->services.layout.H;
    const Ms pressed = press_at(arrow);
    app->engine.run_for(20ms);
    EXPECT_EQ(game().phase(), JumpPhase::falling);
    EXPECT_EQ(game().counter(), 2);
    EXPECT_EQ(game().wrong_presses(), 1);
    const Vec2 reset{arrow == Arrow::left ? next.x : next.x - 30, next.y + 0.25f * H - 20};
    EXPECT_NEAR(game().reset_point().x, reset.x, 0.5);
    EXPECT_EQ(app->overlays.live(), 1u);
    app->engine.run_for(400ms);
    EXPECT_EQ(app->overlays.live(), 0u) << "the blocker lasts a quarter second";
    count_heard("");
    while (game().animal().y() < H + 100) app->engine.step();
    EXPECT_NEAR(static_cast<double>((now() - pressed).count()), 250 + 2000, 40);
    EXPECT_EQ(count_heard("JumpUp/Sounds/fall.mp3"), 1u);
    app->engine.run_for(50ms);
    EXPECT_EQ(game().lives().getLivesCount(), 2);
    EXPECT_EQ(count_heard("JumpUp/Sounds/loose-life.mp3"), 1u);
    EXPECT_TRUE(game().lives().hearts()[0].empty->visible());
    press(right());
    EXPECT_EQ(game().counter(), 2) << "no press while she falls";
    settle();
    EXPECT_NEAR(game().animal().x(), reset.x, 0.5);
    EXPECT_NEAR(game().animal().y(), reset.y, 0.5);
    EXPECT_EQ(game().phase(), JumpPhase::idle);
}

// Onto a storm cloud: the storm, the decoy's dissolving and the smoke half a second after the press; the
// fall after 2.2 s. A second storm finds the smoke already at full size.
TEST_F(JumpUp, AStormCloudFlashesSmokesAndDropsHerLater)
{
    play();
    climb_to(9);
    ASSERT_TRUE(next_has_storm());
    jumpup::FakeCloud& decoy = *game().next_cloud().cloud->fakePlatform;
    count_heard("");
    press_at(wrong());
    app->engine.run_for(470ms);
    EXPECT_EQ(count_heard("electricity-cloud"), 0u);
    app->engine.run_for(40ms);
    EXPECT_EQ(count_heard("electricity-cloud"), 1u);
    app->engine.run_for(300ms);
    EXPECT_GT(decoy.storm().alpha(), 0.0f);
    app->engine.run_for(1350ms);
    EXPECT_EQ(app->overlays.live(), 1u) << "touches are blocked for 2.2 s";
    EXPECT_EQ(game().animal().rotation(), 0.0f);
    EXPECT_EQ(decoy.alpha(), 0.0f);
    app->engine.run_for(60ms);
    EXPECT_EQ(app->overlays.live(), 0u);
    EXPECT_NE(game().animal().rotation(), 0.0f) << "the fall has begun with its shake";
    app->engine.run_for(300ms);
    EXPECT_FLOAT_EQ(game().animal().smoke().x_scale(), 1.5f);
    settle();
    ASSERT_EQ(game().lives().getLivesCount(), 2);
    climb_to(13);
    ASSERT_TRUE(next_has_storm());
    press(wrong());
    app->engine.run_for(1000ms);
    EXPECT_FLOAT_EQ(game().animal().smoke().x_scale(), 1.5f) << "the smoke does not grow again";
    EXPECT_GT(game().animal().smoke().alpha(), 0.0f);
}

// Wrong presses and the stars: none gives three, one or two give two, three end the game with one a
// second after the third fall, wherever she is.
TEST_F(JumpUp, WrongPressesDecideTheStars)
{
    struct Case {
        std::vector<int> wrong_at;  // press numbers that go the wrong way
        int stars;
    };
    for (const Case& c : {Case{{5}, 2}, Case{{2, 34}, 2}, Case{{2, 3, 4}, 1}}) {
        replay();
        for (int n = 1; ends.empty() && n <= jumpup::Jumping::kPresses; ++n) {
            const bool miss = std::ranges::find(c.wrong_at, n) != c.wrong_at.end();
            press(miss ? wrong() : right());
            if (game().lives().getLivesCount() == 1 && miss) {
                // The last heart: she stays down, and the end comes a second after the fall.
                while (game().phase() != JumpPhase::lost) app->engine.step();
                const Ms down = now();
                run_to_end();
                EXPECT_NEAR(static_cast<double>((now() - down).count()), 1000, 40);
                break;
            }
            settle();
        }
        run_to_end();
        ASSERT_EQ(ends.size(), 1u) << c.stars;
        EXPECT_EQ(ends[0].stars, c.stars);
        ASSERT_NE(scene()->game_over(), nullptr);
        EXPECT_EQ(scene()->game_over()->stars(), c.stars);
    }
}

// The goal star beside the top cloud sits higher on squarer screens.
TEST_F(JumpUp, TheGoalSitsHigherOnSquareScreens)
{
    play();
    auto& layout = app->services.layout;
    const double kept = layout.aspectRatio;
    float y_at[2];
    int i = 0;
    for (const double ratio : {1.5, 1.6}) {
        layout.aspectRatio = ratio;
        auto& block = game().add<jumpup::Block>(app->services, 9);
        ASSERT_NE(block.goal(), nullptr);
        y_at[i++] = block.goal()->y();
        block.remove();
    }
    layout.aspectRatio = kept;
    EXPECT_FLOAT_EQ(y_at[1] - y_at[0], 35);
}

// Leaving ends every wait of the game: mid-jump, mid-storm and mid-celebration, nothing stays behind and no
// end is reported later.
TEST_F(JumpUp, LeavingAtAnyMomentLeavesNothing)
{
    const std::size_t fresh_nodes = app->engine.stage.node_count();
    struct Case {
        const char* when;
        int climb;
        bool miss;
        Ms after;
    };
    for (const Case& c : {Case{"mid-jump", 1, false, 200ms}, Case{"mid-storm", 9, true, 1200ms},
                          Case{"mid-celebration", 34, false, 2500ms}}) {
        replay();
        climb_to(c.climb);
        press(c.miss ? wrong() : right());
        app->engine.run_for(c.after);
        back();
        app->engine.run_for(600ms);
        back();
        app->engine.run_for(1000ms);
        ASSERT_EQ(current(), "Scenes.landing") << c.when;
        EXPECT_EQ(app->overlays.live(), 0u) << c.when;
        app->engine.run_for(8000ms);
        EXPECT_TRUE(ends.empty()) << c.when;
        EXPECT_EQ(app->engine.tweens.live(), 0u) << c.when;
        EXPECT_EQ(app->engine.timers.live(), 0u) << c.when;
        EXPECT_EQ(app->engine.stage.node_count(), fresh_nodes) << c.when;
        EXPECT_EQ(app->engine.stage.default_anchor().x, 0.5f) << c.when;
    }
}

// Replay from the completion dialog builds a fresh game; a second press during the fade changes nothing.
TEST_F(JumpUp, ReplayBuildsAFreshGameOnce)
{
    play();
    climb_to(35);
    run_to_end();
    ASSERT_NE(scene()->game_over(), nullptr);
    games::CompletedDialog& dialog = *scene()->game_over();
    choose(dialog, games::DialogSection::Replay);
    app->engine.run_for(100ms);
    tap(*dialog.button(games::DialogSection::Replay));
    app->engine.run_for(2000ms);
    ASSERT_EQ(current(), kJumpUpScene);
    EXPECT_EQ(scene()->game_over(), nullptr);
    EXPECT_EQ(game().counter(), 1);
    EXPECT_EQ(game().phase(), JumpPhase::idle);
    const Watch fresh = game().watch();
    app->engine.run_for(3000ms);
    EXPECT_TRUE(fresh.alive()) << "the second press did not replay again";
}

}  // namespace
}  // namespace zr::testing
