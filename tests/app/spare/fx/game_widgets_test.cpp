/*
 * Holds the older widgets and effect copies against what the games use now, and follows the racing
 * scene to its exits. The widget tests add a node to the home screen's group, run the engine for a
 * known time and read the node's state. The frame tables are compared row by row, and the effect
 * classes partly at compile time, through a concept. The racing test stands on the games' world
 * instead, because it opens scenes, presses the back key and answers a dialog.
 */
#include "Spare/Fx/cartoon_fx_copy.hpp"
#include "Spare/Fx/game_widgets.hpp"
#include "Spare/Fx/racing_scene.hpp"
#include "app/games/game_world.hpp"
#include "fx_world.hpp"

#include <set>

namespace zr::testing {
namespace {

using SpareWidgets = FxWorld;

TEST_F(SpareWidgets, ScoreShowsAtOnceAndOnlyThePulseScales)
{
    auto& score = screen->add<spare::Scoretable>(services());
    EXPECT_EQ(score.number().text(), "0");
    score.update(12);
    EXPECT_EQ(score.number().text(), "12");
    run(250ms);
    // The pulse lasts 500 ms in all: 1.4 at its middle, and back to 1 after 250 ms more. The text
    // changes in the call itself and waits for neither.
    EXPECT_NEAR(score.number().x_scale(), 1.4f, 1e-3);
    run(250ms);
    EXPECT_FLOAT_EQ(score.number().x_scale(), 1);
    EXPECT_EQ(score.number().text(), "12");
}

// The older count-down shares the games' timer but keeps its brick red label and its own way of writing the
// minutes.
TEST_F(SpareWidgets, OlderCountDownKeepsItsLookAndFormat)
{
    struct Case {
        int seconds;
        const char* older;
        const char* games;
    };
    for (const Case c :
         {Case{70, "01:10", "01:10"}, Case{5, "00:05", "00:05"}, Case{600, "010:00", "10:00"}}) {
        // The older format puts a 0 before the minutes whatever their size, so 600 seconds give
        // 010:00, while the games pad to two digits and give 10:00. Under ten minutes the two
        // agree.
        EXPECT_EQ(spare::color_timer_format(c.seconds), c.older) << c.seconds;
        EXPECT_EQ(common::Timer::adjustFormat(c.seconds), c.games) << c.seconds;
    }
    auto& older = screen->add<common::Timer>(services(), 600, spare::kColorTimer);
    auto& games = screen->add<common::Timer>(services(), 600);
    EXPECT_EQ(older.name, "color-timer");
    EXPECT_EQ(games.name, "timer");
    EXPECT_EQ(older.text(), "010:00");
    // Relies on the label being the timer's last child and a StyledText, as the cast checks
    // nothing.
    const auto style = [](const common::Timer& t) {
        return static_cast<const graphics::StyledText*>(t.children().back().get())->main()->style();
    };
    EXPECT_EQ(style(older).font, "Roboto-Bold.ttf");
    EXPECT_EQ(style(games).font, "Helvetica Neu Bold.ttf");
    EXPECT_NEAR(style(older).color.g, 0x3f / 255.0f, 1e-3);
    EXPECT_FLOAT_EQ(style(games).color.g, 1);
    older.initialize();
    // Just over a second, so one tick has passed: 599 seconds are 9 minutes 59, and the added 0
    // makes that 09:59.
    run(1010ms);
    EXPECT_EQ(older.text(), "09:59");
}

TEST_F(SpareWidgets, FrameTablesAndTheirTwinsAgree)
{
    struct Pair {
        const spare::FrameTable &base, &hd;
        std::size_t frames;
    };
    for (const Pair& p : {Pair{spare::kStickers, spare::kStickersHd, 11},
                          Pair{spare::kPonySurfaces, spare::kPonySurfacesHd, 3}}) {
        ASSERT_EQ(p.base.rows.size(), p.frames);
        ASSERT_EQ(p.hd.rows.size(), p.frames);
        EXPECT_FLOAT_EQ(p.hd.sheet_width, 2 * p.base.sheet_width);
        EXPECT_FLOAT_EQ(p.hd.sheet_height, 2 * p.base.sheet_height);
        std::set<std::string> names;
        for (std::size_t i = 0; i < p.frames; ++i) {
            // Rows are paired by index, so both tables must list the same frames in the same
            // order.
            const spare::FrameRow &a = p.base.rows[i], &b = p.hd.rows[i];
            EXPECT_STREQ(a.name, b.name);
            names.insert(a.name);
            for (const spare::FrameTable* t : {&p.base, &p.hd}) {
                const spare::FrameRow& r = t->rows[i];
                EXPECT_LE(r.x + r.w, t->sheet_width) << r.name;
                EXPECT_LE(r.y + r.h, t->sheet_height) << r.name;
            }
            // A trimmed frame keeps the doubled box it was cut from.
            const Frame f = p.hd.frames()[i];
            EXPECT_FLOAT_EQ(f.source.x, 2 * a.w) << a.name;
            EXPECT_FLOAT_EQ(f.source.y, 2 * a.h) << a.name;
        }
        // A set drops duplicates, so a name used twice in a table would leave it short.
        EXPECT_EQ(names.size(), p.frames);
    }
}

TEST_F(SpareWidgets, PancakeBackdropStandsUprightInTheMiddle)
{
    auto& back = screen->add<spare::PancakesBackground>(services());
    const Picture& picture = back.backdrop().picture();
    EXPECT_FLOAT_EQ(picture.height(), layout().H);
    // The picture is three wide to four high: a height of 720 would give a width of 540.
    EXPECT_FLOAT_EQ(picture.width(), 0.75f * layout().H);
    EXPECT_FLOAT_EQ(picture.x(), layout().W / 2);
    auto& fire = screen->add<spare::DragonFire>(services());
    // A new fire has its sheet loaded but shows nothing yet.
    EXPECT_TRUE(fire.children().empty());
    EXPECT_GT(fire.sheet()->frames.size(), 0u);
    EXPECT_EQ(app->failures.count(), 0u);
}

// The copy predates the hearts and the rising star stream of the stages' library.
template <class Fx>
concept HasHeartsOrStream = requires(Fx& fx, Node& n)
{
    fx.emitSmallHeartsFromPoint(n, 0.f, 0.f);
}
|| requires(Fx& fx, Node& n)
{
    fx.starsUpDown(n, 0.f, 0.f, 0.f, 0.f);
};
// The concept holds if either call compiles. This line proves that it can be met at all; without
// it a misspelt call would make the next assertion pass for the wrong reason.
static_assert(HasHeartsOrStream<fx::CartoonFx>);
static_assert(!HasHeartsOrStream<spare::CartoonFxCopy>);

TEST_F(SpareWidgets, CopyAddsTheDinoAndTinyCircleBursts)
{
    spare::CartoonFxCopy fx(services());
    Group& tiny = fx.emitTinyCirclesFromPoint(*screen, 300, 300);
    run(kStep);
    ASSERT_EQ(tiny.children().size(), 10u);
    for (const auto& c : tiny.children()) EXPECT_TRUE(c->visible());  // no delay between them
    const Colour brown = tiny.children()[0]->tint();
    EXPECT_NEAR(brown.r, 0x9e / 255.0f, 1e-3);

    Group& dino = fx.emitBigDinoStars(*screen, 500, 300);
    ASSERT_EQ(dino.children().size(), 60u);
    for (const auto& s : dino.children()) EXPECT_NEAR(s->x(), 500, 100);
    // Allows for a stagger of 60 times 20 ms and then 1200 ms of life, 2400 ms together, with one
    // step to spare for the removal.
    run(1200ms + 60 * 20ms + kStep);
    EXPECT_TRUE(tiny.children().empty());
    EXPECT_TRUE(dino.children().empty());
}

struct Racing : GameWorld {};

TEST_F(Racing, ReplayOpensTheFeedingGameAndTheBackKeyGoesHome)
{
    open(spare::kRacingScene);
    ASSERT_NE(scene(), nullptr);
    back();
    ASSERT_NE(scene()->pause_dialog(), nullptr);
    choose(*scene()->pause_dialog(), games::DialogSection::Replay);
    app->engine.run_for(1500ms);
    // Replay in this scene leads to the feeding game, not back into the racing scene.
    EXPECT_EQ(current(), kFeedingScene);

    open(spare::kRacingScene);
    back();
    app->engine.run_for(600ms);
    // The first back key opens the pause dialog; a second one, pressed while it is up, leaves for
    // the home screen.
    back();
    app->engine.run_for(600ms);
    EXPECT_EQ(current(), "Scenes.landing");
}

}  // namespace
}  // namespace zr::testing
