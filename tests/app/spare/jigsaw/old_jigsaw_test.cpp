/*
 * Plays the old jigsaw board through simulated touches in a headless app and checks snapping,
 * saving and the celebration. Opening the board wipes the data folder, starts an app, sets the
 * autosnap option and jumps to the scene. Pieces are then carried from the tray by press, move and
 * release, with engine steps between so that each touch is handled in turn. Solving repeats that
 * carry and scrolls the tray when no piece is in reach. A board belongs to the current app and
 * scene, so its reference must not be used after either is replaced.
 */
#include "Spare/Jigsaw/old_jigsaw_scene.hpp"
#include "app/app.hpp"
#include "app/app_world.hpp"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using zr::jigsaw::JigsawPiece;
using zr::jigsaw::OldJigsawScene;

struct OldJigsawWorld : ::testing::Test {
    // The running test's name is part of the path, so two tests of this fixture do not share
    // stored preferences.
    fs::path data =
        fs::path(::testing::TempDir()) /
        ("old_jigsaw_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::unique_ptr<zr::App> app;

    OldJigsawScene& open(bool autosnap = false)
    {
        fs::remove_all(data);
        app = zr::testing::start_app(data, 1280, 720);
        app->engine.run_for(100ms);
        // Set before the jump, so the option is already in place when the scene is built.
        app->services.settings.config.autosnap = autosnap;
        app->director.jumpToScene("Scenes.Jigsaw.jigsaw_old");
        app->engine.run_for(300ms);
        auto* scene = dynamic_cast<OldJigsawScene*>(app->engine.scenes.current_scene());
        if (!scene) throw std::runtime_error("the old jigsaw did not open");
        return *scene;
    }

    // Picks a piece up from the tray and lets go (dx, dy) from its place; false when it is not in view.
    bool drop_near(OldJigsawScene& board, JigsawPiece& piece, float dx, float dy)
    {
        const zr::jigsaw::BoardGeometry& g = board.geometry();
        // The piece's centre is where the finger goes down; a centre within 5 units of the top or
        // bottom edge counts as out of view.
        const zr::Vec2 centre = piece.to_content({g.piece_width / 2, g.piece_height / 2});
        if (centre.y < 5 || centre.y > app->services.layout.H - 5) return false;
        const float shrink = 1 - g.tray_scale;
        const zr::Vec2 corner = board.piece_layer().to_local(piece.to_content({0, 0}));
        // A tray piece is drawn at tray_scale, so its corner lies nearer its centre than at full
        // size. Moving the corner out by half the lost size gives the full-size corner: a piece
        // 100 wide at scale 0.55 loses 45, so the mark is 22.5 further left.
        const zr::Vec2 mark{corner.x - g.piece_width / 2 * shrink, corner.y - g.piece_height / 2 * shrink};
        // The finger travels as far as the full-size corner must to reach the piece's end
        // position, plus the wanted miss.
        const zr::Vec2 to{centre.x + piece.end_x - mark.x + dx, centre.y + piece.end_y - mark.y + dy};
        app->engine.touch.press(centre);
        app->engine.step();
        app->engine.touch.move({(centre.x + to.x) / 2, (centre.y + to.y) / 2});
        app->engine.step();
        app->engine.touch.move(to);
        app->engine.step();
        app->engine.touch.release(to);
        app->engine.run_for(600ms);
        return true;
    }

    void solve(OldJigsawScene& board)
    {
        // A round drops one piece or scrolls once. The cap of 40 ends the loop if pieces stop
        // snapping, and the caller's check on remaining() then fails.
        for (int round = 0; round < 40 && board.remaining() > 0; ++round) {
            bool moved = false;
            for (JigsawPiece* piece : board.pieces())
                if (!piece->placed && piece->parent() == &board.tray().content() &&
                    drop_near(board, *piece, 0, 0)) {
                    moved = true;
                    // Searching afresh after a drop matters because the piece has changed parent
                    // and the tray may have moved.
                    break;
                }
            if (!moved) {  // scroll the tray
                const zr::Vec2 from{app->services.layout.W - 60, app->services.layout.H * 0.8f};
                app->engine.touch.press(from);
                app->engine.touch.move({from.x, from.y - 100});
                app->engine.step();
                app->engine.touch.release({from.x, from.y - 100});
                app->engine.run_for(800ms);
            }
        }
    }
};

TEST_F(OldJigsawWorld, SnapsWithinReachOnlyOnRelease)
{
    struct Case {
        // Used on both axes at once, so 24.5 is about 34.6 in a straight line. The cases put the
        // reach between 24.5 and 25.5 per axis.
        float offset;
        bool snaps;
    };
    for (const Case c : {Case{24.5f, true}, Case{25.5f, false}, Case{-26, false}}) {
        SCOPED_TRACE(c.offset);
        OldJigsawScene& board = open();
        JigsawPiece* piece = nullptr;
        // Picks the tray piece with the smallest positive y, the topmost one whose corner has not
        // scrolled off.
        for (JigsawPiece* p : board.pieces())
            if (p->parent() == &board.tray().content() && p->to_content({0, 0}).y > 0 &&
                (!piece || p->to_content({0, 0}).y < piece->to_content({0, 0}).y))
                piece = p;
        ASSERT_NE(piece, nullptr);
        ASSERT_TRUE(drop_near(board, *piece, c.offset, c.offset));
        EXPECT_EQ(piece->placed, c.snaps);
        EXPECT_EQ(piece->parent() == &board.tray().content(), !c.snaps);  // a miss goes back to the tray
    }
}

TEST_F(OldJigsawWorld, TheSolvedMarkIsSavedAtTheLastSnap)
{
    OldJigsawScene& board = open(true);
    // Copied, because the board goes away with its scene before the name is looked up again.
    const std::string name = board.entry().name;
    solve(board);
    ASSERT_EQ(board.remaining(), 0);
    EXPECT_TRUE(app->services.preference.get("SolvedJigsawPuzzles")
                    .as_map()
                    .value_or(zr::Value::Map{})
                    .contains(name));
    // Leaving at once keeps it, and leaves nothing of the celebration running.
    app->director.jumpToScene("Scenes.landing");
    app->engine.run_for(3000ms);
    EXPECT_EQ(app->engine.timers.live(), 0u);
    EXPECT_EQ(app->engine.physics.bodies(), 0u);
    EXPECT_TRUE(app->services.preference.get("SolvedJigsawPuzzles")
                    .as_map()
                    .value_or(zr::Value::Map{})
                    .contains(name));
}

TEST_F(OldJigsawWorld, CelebratesAndOffersTheNextPicture)
{
    OldJigsawScene& board = open(true);
    solve(board);
    ASSERT_EQ(board.remaining(), 0);
    // Counted from the end of solve(), which has itself run on for 600 ms after the last drop.
    app->engine.run_for(OldJigsawScene::kRewardAfter + 100ms);
    EXPECT_EQ(board.stage(), OldJigsawScene::Stage::reward);
    app->engine.run_for(20000ms);
    EXPECT_EQ(board.stage(), OldJigsawScene::Stage::finished);
    EXPECT_TRUE(board.card_ready());
}

}  // namespace
