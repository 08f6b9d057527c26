/*
 * Plays the jigsaw board through touch, keys and system events, then checks the pieces, the saved
 * preferences, the sounds and the current scene. JigsawWorld supplies a running app and turns a
 * wanted piece position into finger movements. Switches and grid size are set before open_board,
 * because a board takes its shape when it is built. Each open_board goes by way of the menu and
 * yields a new board, so pieces and references from the one before must not be used afterwards.
 */
#include "jigsaw_world.hpp"

#include "platform/input/keys.hpp"

using namespace zr;
using namespace zr::jigsaw;

namespace {

using JigsawBoardTest = JigsawWorld;

TEST_F(JigsawBoardTest, PieceSnapsOnlyStrictlyWithinReach)
{
    start();
    // With autosnap on, the piece could be placed while still being dragged, and the release would
    // not be what is tested.
    services().settings.config.autosnap = false;
    // The offset is horizontal and lies half a unit to either side of a reach of 25.
    struct Case {
        float off;
        bool placed;
    };
    for (const Case c : {Case{24.5f, true}, Case{25.5f, false}}) {
        JigsawBoard& b = open_board();
        JigsawPiece* piece = visible_piece();
        ASSERT_NE(piece, nullptr);
        const int before = b.remaining();
        // Sounds pile up between checks, so the list is emptied here; otherwise the second case
        // would still hear the first one's placing.
        forget_sounds();
        drop(*piece, {piece->end_x + c.off, piece->end_y});
        EXPECT_EQ(piece->placed, c.placed) << c.off;
        EXPECT_EQ(b.remaining(), c.placed ? before - 1 : before);
        EXPECT_EQ(heard("piece-put-right"), c.placed);
        EXPECT_EQ(heard("piece-back"), !c.placed);
        if (c.placed) {
            // Exact equality is meant: a piece dropped 24.5 units off is moved onto its place, not
            // left where the finger let go.
            EXPECT_EQ(piece->x(), piece->end_x);
            EXPECT_EQ(piece->y(), piece->end_y);
        } else {
            app->engine.run_for(600ms);  // it flies back to its slot at tray scale
            EXPECT_EQ(piece->parent(), &b.tray().content());
            EXPECT_FLOAT_EQ(piece->x(), piece->oldx);
            EXPECT_FLOAT_EQ(piece->y(), piece->oldy);
            EXPECT_FLOAT_EQ(piece->x_scale(), b.geometry().tray_scale);
        }
    }
}

TEST_F(JigsawBoardTest, AutosnapPlacesDuringTheDragAndNeverOnRelease)
{
    start();
    services().settings.config.autosnap = true;
    JigsawBoard& b = open_board();
    JigsawPiece* piece = visible_piece();
    ASSERT_NE(piece, nullptr);
    // hold presses, moves in eight steps and does not release, so anything placed by now was
    // placed by a move.
    hold(*piece, {piece->end_x, piece->end_y});
    EXPECT_TRUE(piece->placed) << "snapped while the finger was still down";
    // The release lands far from the piece's place, at the corner of the screen.
    app->engine.touch.release({0, 0});
    app->engine.run_for(50ms);

    services().settings.config.autosnap = false;
    JigsawBoard& again = open_board();
    // The piece must be looked up again, as the earlier pointer belongs to the previous board.
    piece = visible_piece();
    const Vec2 to = hold(*piece, {piece->end_x, piece->end_y});
    EXPECT_FALSE(piece->placed) << "without autosnap it stays under the finger";
    app->engine.touch.release(to);
    app->engine.run_for(50ms);
    EXPECT_TRUE(piece->placed);
    EXPECT_EQ(again.remaining(), again.geometry().columns * again.geometry().rows - 1);
    (void)b;
}

TEST_F(JigsawBoardTest, CancelledTouchEndsTheDragAsAReleaseDoes)
{
    start();
    services().settings.config.autosnap = false;
    JigsawBoard& b = open_board();
    JigsawPiece* piece = visible_piece();
    // 100 across and 60 down is about 117 units from the goal, well outside the reach of 25, so
    // the cancel must send the piece home.
    hold(*piece, {piece->end_x + 100, piece->end_y + 60});
    app->engine.touch.cancel();
    app->engine.run_for(700ms);
    EXPECT_FALSE(piece->hasBegan);
    EXPECT_EQ(piece->parent(), &b.tray().content());
    EXPECT_FLOAT_EQ(piece->y(), piece->oldy);
    // A focus left behind would keep sending later touches to a piece that is no longer held.
    EXPECT_EQ(app->engine.touch.focus(), nullptr);

    // A cancel in range places it, as a release would.
    piece = visible_piece();
    hold(*piece, {piece->end_x, piece->end_y});
    app->engine.touch.cancel();
    app->engine.run_for(50ms);
    EXPECT_TRUE(piece->placed);
}

TEST_F(JigsawBoardTest, HintBlinksAfterTwoSecondsOfHoldingUntilDropped)
{
    start();
    services().settings.config.autosnap = false;
    services().settings.config.hint = true;
    open_board();
    JigsawPiece* piece = visible_piece();
    const Vec2 to = hold(*piece, {piece->end_x + 120, piece->end_y});
    // The press and the eight moves of hold have already used nine steps, so the time held is
    // somewhat more than the waits written here: just short of two seconds now, just over after
    // the next 300 ms.
    app->engine.run_for(1700ms);
    EXPECT_FALSE(piece->hint->visible());
    app->engine.run_for(300ms);
    EXPECT_TRUE(piece->hint->visible());
    app->engine.run_for(850ms);  // about 1000 ms into the blink: at its brightest
    EXPECT_NEAR(piece->hint->alpha(), 0.5f, 0.05f);
    // A blink takes 1000 ms to rise to an alpha of 0.5 and 1000 ms to fall back to 0.
    app->engine.run_for(1000ms);
    EXPECT_NEAR(piece->hint->alpha(), 0.0f, 0.05f);
    app->engine.touch.release(to);
    app->engine.run_for(50ms);
    EXPECT_FALSE(piece->hint->visible());
}

TEST_F(JigsawBoardTest, SwitchesShapeTheNextBoard)
{
    start();
    services().settings.config.border = false;
    services().settings.config.overlay = false;
    // grid_size is dereferenced without a check, so the label has to be one of the known grids.
    // 5x4 gives the 20 pieces expected below.
    services().settings.selected_size = *grid_size("5x4");
    JigsawBoard& b = open_board();
    EXPECT_EQ(b.remaining(), 20);
    EXPECT_EQ(b.tray_pieces().size(), 20u);
    for (auto* p : b.tray_pieces()) EXPECT_FALSE(p->proxy->visible());
    services().settings.config.border = true;
    for (auto* p : b.tray_pieces()) EXPECT_FALSE(p->proxy->visible()) << "a built board keeps its switches";
}

TEST_F(JigsawBoardTest, SolvedMarkIsSavedWithTheLastPiece)
{
    start();
    JigsawBoard& b = open_board(3);
    solve();
    ASSERT_EQ(b.phase(), JigsawBoard::Phase::celebrating);
    // Read as soon as the celebration starts, so the mark must be written with the last piece and
    // not when the board is left.
    const auto solved = services().preference.get("SolvedJigsawPuzzles").as_map();
    ASSERT_TRUE(solved);
    EXPECT_TRUE(solved->contains("03"));
    // Leaving at once keeps it, and the back key is held for ten seconds.
    app->engine.keys.press(Key::back);
    app->engine.keys.release(Key::back);
    app->engine.run_for(600ms);
    EXPECT_EQ(app->engine.scenes.current(), kBoardScene);
    // Together with the 600 ms above, this takes the board past the ten seconds, and the same key
    // press now leads to the menu.
    app->engine.run_for(10s);
    app->engine.keys.press(Key::back);
    app->engine.keys.release(Key::back);
    app->engine.run_for(1s);
    EXPECT_EQ(app->engine.scenes.current(), kMenuScene);
    EXPECT_TRUE(menu().thumbs()[2].check->visible());
    // Picture 3 lies on the first page, and pages count from 1, whereas the thumbs above are
    // indexed from 0.
    EXPECT_EQ(menu().slider().current(), 1);
}

TEST_F(JigsawBoardTest, CompletionShowsTheNextCardAndTheHandOnlySixTimes)
{
    start();
    // The seventh round is the one that matters: the stored count goes 1, 2, 3, 4, 5, 6 and then
    // stays at 6.
    for (int n = 1; n <= 7; ++n) {
        JigsawBoard& b = open_board(12);
        solve();
        app->engine.run_for(8500ms);
        ASSERT_TRUE(b.card_ready()) << n;
        // The count goes up only when the hand appears, some time after the card is ready, so it
        // is read after a further wait.
        app->engine.run_for(4s);
        EXPECT_EQ(services().preference.get("start_count").as_number().value_or(0), std::min(n, 6));
    }
    // The twelfth picture's card leads to the first, through the re-entry scene, onto a new board.
    JigsawBoard& b = open_board(12);
    solve();
    app->engine.run_for(8500ms);
    const Vec2 card = b.next_card()->children().front()->screen_bounds().centre();
    app->engine.touch.press(card);
    // A step between press and release lets the card see the finger go down before it comes up.
    app->step();
    app->engine.touch.release(card);
    app->engine.run_for(1500ms);
    ASSERT_EQ(app->engine.scenes.current(), kBoardScene);
    EXPECT_EQ(board().index(), 1);
    EXPECT_EQ(board().entry().name, "01");
    EXPECT_EQ(board().phase(), JigsawBoard::Phase::playing);
}

TEST_F(JigsawBoardTest, AStoredHandCountOfAnySizeReadsAsOneInRange)
{
    struct Case {
        double stored, after;
    };
    start();
    // A negative count is treated as 0 and becomes 1, while 2.5 loses its fraction and becomes 3.
    // 1e300 is already past six, so it stays as stored; it is also far too large for an integer
    // type.
    for (const Case c : {Case{-7, 1}, Case{2.5, 3}, Case{1e300, 1e300}}) {
        services().preference.set("start_count", c.stored);
        open_board(12);
        solve();
        app->engine.run_for(12500ms);
        EXPECT_EQ(services().preference.get("start_count").as_number(), c.after) << c.stored;
    }
}

TEST_F(JigsawBoardTest, LeavingMidDragOrMidCelebrationLeavesNothingBehind)
{
    start();
    services().director.jumpToScene(kMenuScene);
    app->engine.run_for(1s);
    // Counted on the menu, so bodies that exist without a board are part of the baseline.
    const std::size_t bodies_before = app->engine.physics.bodies();
    for (const bool celebrating : {false, true}) {
        JigsawBoard& b = open_board(2);
        if (celebrating) {
            solve();
            app->engine.run_for(2500ms);  // balloons falling
            EXPECT_GT(app->engine.physics.bodies(), bodies_before);
        } else {
            hold(*visible_piece(), {200, 100});
        }
        // The on-screen back button works throughout.
        services().director.animateTopTo(kMenuScene, SceneParams{.selected_object_index = b.index()});
        // The touch ends while the change of scene is already under way, so a held piece gets its
        // cancel from a board that is being left.
        app->engine.touch.cancel();
        app->engine.run_for(1500ms);
        EXPECT_EQ(app->engine.scenes.current(), kMenuScene);
        EXPECT_EQ(app->engine.physics.bodies(), bodies_before) << celebrating;
        // The celebration holds the back key for ten seconds; leaving after 2.5 must give it back,
        // or the menu could not be left with it.
        EXPECT_FALSE(services().backbutton.locked());
        EXPECT_EQ(app->engine.touch.focus(), nullptr);
    }
}

TEST_F(JigsawBoardTest, ComingBackToTheAppReturnsToTheMenuWhateverTheBoardWasDoing)
{
    start();
    for (const bool dragging : {false, true}) {
        open_board(3);
        if (dragging) hold(*visible_piece(), {200, 100});
        // Suspend and resume are sent separately to show that the return, not the departure,
        // closes the board.
        app->engine.keys.system(SystemEvent::suspend);
        app->engine.run_for(500ms);
        EXPECT_EQ(app->engine.scenes.current(), kBoardScene) << "going away changes nothing";
        app->engine.keys.system(SystemEvent::resume);
        app->engine.touch.cancel();
        app->engine.run_for(1500ms);
        EXPECT_EQ(app->engine.scenes.current(), kMenuScene);
        EXPECT_EQ(app->engine.touch.focus(), nullptr);
    }
    // Once the board is left, a return to the app stays where it is.
    app->engine.keys.system(SystemEvent::resume);
    app->engine.run_for(1500ms);
    EXPECT_EQ(app->engine.scenes.current(), kMenuScene);
}

// Under the sanitizers everything runs several times slower; the limits stretch with it.
#ifdef __SANITIZE_ADDRESS__
constexpr double kSlower = 6;
#else
// The factor multiplies the limits below: 200 ms stays 200 here and becomes 1200 under the address
// sanitizer.
constexpr double kSlower = 1;
#endif

TEST_F(JigsawBoardTest, BoardBuildsQuicklyCachedOrNot)
{
    start();
    JigsawBoard& first = open_board(7);
    // The data folder is fresh, so this first build also composes the flat picture and writes it
    // to the cache. The second build can read that file, hence its tighter limit.
    EXPECT_LT(first.build_time(), 200ms * kSlower);
    EXPECT_TRUE(std::filesystem::exists(services().resources.cache() / "Ziroza_07.png"));
    JigsawBoard& second = open_board(7);
    EXPECT_LT(second.build_time(), 100ms * kSlower);
}

}  // namespace
