/*
 * Works the menu, its settings panel and the piece tray by touch, from choosing a grid to solving
 * boards and scrolling the column. Positions to tap come from the menu's own objects, so the tests
 * do not depend on the layout's numbers. A choice made in the panel lands in the shared settings,
 * shapes the next board and is written to the data folder, which a second start on that folder
 * reads back. The tray tests depend on how long a finger stays down, so their waits are part of
 * the gesture.
 */
#include "jigsaw_world.hpp"

using namespace zr;
using namespace zr::jigsaw;

namespace {

using MenuTest = JigsawWorld;

// The step between press and release gives the touched object a frame with the finger down; the
// 100 ms afterwards let the tap take effect.
void tap(App& app, Vec2 p)
{
    app.engine.touch.press(p);
    app.step();
    app.engine.touch.release(p);
    app.engine.run_for(100ms);
}

TEST_F(MenuTest, SettingsChosenByTouchAndSolvedMarksSurviveARestart)
{
    start();
    services().director.jumpToScene(kMenuScene);
    app->engine.run_for(500ms);
    tap(*app, menu().settings_button());
    ASSERT_NE(menu().settings(), nullptr);
    tap(*app, menu().settings()->size_point("5x4"));
    EXPECT_EQ(menu().settings()->selected(), "5x4");
    // Tapping the chosen size again must not clear the choice, since a board cannot be built
    // without a grid.
    tap(*app, menu().settings()->size_point("5x4"));  // again: stays chosen
    EXPECT_EQ(menu().settings()->selected(), "5x4");
    tap(*app, menu().settings()->switch_point(3));  // help off
    tap(*app, menu().settings()->switch_point(1));  // outlines off
    EXPECT_FALSE(menu().settings()->switch_on(3));
    tap(*app, menu().settings()->close_point());
    // The panel is gone once closed, so menu().settings() is asked for anew at each use above and
    // no pointer to it is kept.
    EXPECT_EQ(menu().settings(), nullptr);

    JigsawBoard& b = open_board(6);
    EXPECT_EQ(b.tray_pieces().size(), 20u);
    solve();
    ASSERT_EQ(b.phase(), JigsawBoard::Phase::celebrating);

    // start destroys the old app before it builds the new one, so whatever is found below has been
    // through the files on disk.
    start();  // a new run on the same data
    EXPECT_EQ(services().settings.selected_size.label, "5x4");
    // Switch 3 of the panel is the hint and switch 1 the border. The other two were not touched
    // and must still be on.
    EXPECT_FALSE(services().settings.config.hint);
    EXPECT_FALSE(services().settings.config.border);
    EXPECT_TRUE(services().settings.config.overlay);
    EXPECT_TRUE(services().settings.config.autosnap);
    services().director.jumpToScene(kMenuScene, SceneParams{.selected_object_index = 6});
    app->engine.run_for(500ms);
    EXPECT_EQ(menu().slider().current(), 2) << "opens on the page of the picture it was given";
    for (const auto& t : menu().thumbs()) EXPECT_EQ(t.check->visible(), t.data.name == "06") << t.data.name;
}

TEST_F(MenuTest, TapOpensTheBoardButASidewaysStrokeDoesNot)
{
    start();
    services().director.jumpToScene(kMenuScene);
    app->engine.run_for(500ms);
    // Thumbs are indexed from 0 and pictures from 1: thumb 1 opens board 2, whose picture is named
    // 02.
    const Vec2 c = menu().thumbs()[1].group->screen_bounds().centre();
    app->engine.touch.press(c);
    app->step();
    // 21 units sideways count as a stroke of the slider and 5 do not, so the limit lies between
    // them. The 40 units of vertical travel further down play no part.
    app->engine.touch.move({c.x + 21, c.y});
    app->step();
    app->engine.touch.release({c.x + 21, c.y});
    app->engine.run_for(800ms);
    EXPECT_EQ(app->engine.scenes.current(), kMenuScene);
    app->engine.touch.press(c);
    app->step();
    app->engine.touch.move({c.x + 5, c.y + 40});  // a vertical wobble opens all the same
    app->step();
    app->engine.touch.release({c.x + 5, c.y + 40});
    app->engine.run_for(800ms);
    ASSERT_EQ(app->engine.scenes.current(), kBoardScene);
    EXPECT_EQ(board().entry().name, "02");
    EXPECT_EQ(board().index(), 2);
}

using SolveAll = JigsawWorld;

TEST_F(SolveAll, EveryPictureOnEveryGridWithEverySwitch)
{
    start(1280, 720);
    int round = 0;
    for (const GridSize& size : possible_sizes) {
        for (std::size_t i = 1; i <= themeConf().jigsaw.size(); ++i, ++round) {
            Config& config = services().settings.config;
            // The four low bits of the running number set the switches: round 5 is binary 0101,
            // which turns overlay and autosnap on and border and hint off. Any sixteen rounds in a
            // row go through all combinations.
            config.overlay = round & 1, config.border = round & 2, config.autosnap = round & 4,
            config.hint = round & 8;
            services().settings.selected_size = size;
            JigsawBoard& b = open_board(static_cast<int>(i));
            ASSERT_EQ(b.remaining(), size.x * size.y);
            solve();
            ASSERT_EQ(b.phase(), JigsawBoard::Phase::celebrating) << size.label << " picture " << i;
            // The list should be empty by now, so the loop normally does nothing; each piece still
            // in it is reported with its column.
            for (const auto* p : b.tray_pieces()) ADD_FAILURE() << "left in the tray " << p->column;
        }
    }
    const auto solved = services().preference.get("SolvedJigsawPuzzles").as_map();
    ASSERT_TRUE(solved);
    // The marks are kept per picture, not per grid, so solving the same pictures again on another
    // grid adds no entries.
    EXPECT_EQ(solved->size(), 12u);
}

using TrayTest = JigsawWorld;

TEST_F(TrayTest, FlickScrollsThreeTimesTheStrokeAndStopsAtTheEnd)
{
    start(1280, 720);
    JigsawBoard& b = open_board();
    Group& content = b.tray().content();
    const float H = services().layout.H;
    const float x = services().layout.W - 30;  // on the tray, right of the pieces
    ASSERT_TRUE(b.tray().scrolls());
    app->engine.touch.press({x, 300});
    app->engine.run_for(100ms);
    app->engine.touch.move({x, 280});
    app->step();
    // While the finger is down the column follows it one to one: from 300 to 280 is 20 units up.
    EXPECT_FLOAT_EQ(content.y(), -20);
    app->engine.touch.release({x, 280});
    app->engine.run_for(400ms);
    EXPECT_LT(content.y(), -60.0f);  // flying on: 20 units of stroke carry it 60 further
    app->engine.run_for(400ms);
    // The flight adds three times the stroke to what the finger already did: -20 - 60 = -80.
    EXPECT_NEAR(content.y(), -80, 0.5f);
    // A second flick stops at the end of the column.
    app->engine.touch.press({x, 300});
    app->engine.run_for(100ms);
    // There is no move before this release, so its own position must count as the stroke of 40.
    // Unchecked, the flick would reach -80 - 40 - 120 = -240.
    app->engine.touch.release({x, 260});
    app->engine.run_for(800ms);
    const float end = -(b.tray().slot_y(9) + 110 - H);
    EXPECT_NEAR(content.y(), end, 0.5f);
    // A slow stroke moves the column only as far as the finger went, and never past its top.
    app->engine.touch.press({x, 200});
    // The time held makes the difference: the flicks above let go after little more than 100 ms,
    // this stroke after about 300, so no flight follows.
    app->engine.run_for(250ms);
    app->engine.touch.move({x, 400});
    app->engine.run_for(50ms);
    app->engine.touch.release({x, 400});
    app->engine.run_for(800ms);
    EXPECT_FLOAT_EQ(content.y(), 0);
}

TEST_F(TrayTest, PlacingClosesTheGapAndAShortColumnSettlesCentred)
{
    start(1024, 768);
    services().settings.config.autosnap = false;
    JigsawBoard& b = open_board();
    JigsawPiece* first = b.tray_pieces().front();
    JigsawPiece* second = b.tray_pieces()[1];
    drop(*first, {first->end_x, first->end_y});
    app->engine.run_for(600ms);
    // Slots count from 1. When the first piece leaves, the second takes over slot 1 with its top
    // at 0, both as its remembered home and where it is drawn.
    EXPECT_EQ(second->index, 1);
    EXPECT_FLOAT_EQ(second->oldy, 0);
    EXPECT_FLOAT_EQ(second->y(), 0);
    EXPECT_EQ(b.tray_pieces().size(), 8u);
    // Pieces are placed until the rest fit on the screen. The test for an empty list keeps the
    // loop from asking for a piece when none is left.
    while (b.tray().scrolls() && !b.tray_pieces().empty()) {
        JigsawPiece* p = visible_piece();
        ASSERT_NE(p, nullptr);
        drop(*p, {p->end_x, p->end_y});
        app->engine.run_for(600ms);
    }
    const float h = b.tray().slot_y(static_cast<int>(b.tray_pieces().size())) + 110;
    // What is left over is shared equally above and below: a column 600 high on a screen 768 high
    // would rest at 84.
    EXPECT_NEAR(b.tray().content().y(), (services().layout.H - h) / 2, 0.5f);
}

}  // namespace
