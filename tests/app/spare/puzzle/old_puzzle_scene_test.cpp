#include "Classes/Button.hpp"
#include "Scenes/Puzzle/main_menu.hpp"
#include "Spare/Puzzle/old_puzzle_scene.hpp"
#include "Spare/Puzzle/puzzle_db.hpp"
#include "app/app.hpp"
#include "app/app_world.hpp"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr const char* kScene = "Scenes.Puzzle.old.scene-puzzle-pieces-clone";

// A real app on the baked content, whose old puzzle reads the shipped layout database.
struct OldPuzzleWorld : ::testing::Test {
    fs::path data =
        fs::path(::testing::TempDir()) /
        ("old_puzzle_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::unique_ptr<zr::App> app;

    void SetUp() override { fs::remove_all(data); }

    zr::OldPuzzleScene& open()
    {
        app = zr::testing::start_app(data, 1280, 720);
        app->engine.run_for(100ms);
        app->director.jumpToScene(kScene,
                                  zr::SceneParams{.selected_object = "05", .selected_object_index = 5});
        app->engine.run_for(100ms);
        auto* scene = dynamic_cast<zr::OldPuzzleScene*>(app->engine.scenes.current_scene());
        if (!scene) throw std::runtime_error("the old puzzle did not open");
        return *scene;
    }

    // The user's copy of the database, made before the app first looks for it.
    void store(const std::string& value)
    {
        fs::create_directories(data);
        zr::PuzzleDb db(std::nullopt, data / "data.db");
        ASSERT_TRUE(db.insert("05", value));
    }

    // Presses on a piece and moves it in steps to `by` from its target, then lets go.
    void drag_to_target(zr::OldPuzzleScene& scene, const zr::OldPuzzlePiece& piece, float dx)
    {
        const zr::Vec2 from = scene.board()->to_content({piece.x(), piece.y()});
        const zr::Vec2 to = scene.board()->to_content({piece.target.x + dx, piece.target.y});
        app->engine.touch.press(from);
        for (int i = 1; i <= 4; ++i) {
            app->engine.touch.move({from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4});
            app->engine.step();
        }
        app->engine.touch.release(to);
        app->engine.step();
    }
};

TEST_F(OldPuzzleWorld, PlaysTheStoredLayoutToItsEnd)
{
    zr::OldPuzzleScene& scene = open();
    ASSERT_TRUE(scene.problem().empty()) << scene.problem();
    ASSERT_EQ(scene.pieces().size(), 6u);
    app->engine.run_for(zr::OldPuzzleScene::kOpening + zr::OldPuzzleScene::kScatter + 100ms);
    zr::OldPuzzlePiece& first = *scene.pieces()[0];
    EXPECT_FLOAT_EQ(first.x(), first.start.x);

    drag_to_target(scene, first, 11);  // outside the snap distance: it springs back
    EXPECT_FALSE(first.placed);
    app->engine.run_for(1000ms);
    EXPECT_FLOAT_EQ(first.x(), first.start.x);

    for (zr::OldPuzzlePiece* piece : scene.pieces()) drag_to_target(scene, *piece, 9);
    EXPECT_EQ(scene.remaining(), 0);
    EXPECT_TRUE(scene.complete());
    EXPECT_TRUE(app->backbutton.locked());  // neither touches nor back act while it celebrates
    app->engine.run_for(8500ms);
    EXPECT_FALSE(app->backbutton.locked());
    ASSERT_NE(scene.next_button(), nullptr);
    EXPECT_FLOAT_EQ(scene.next_button()->alpha(), 1.0f);
    // The shipped file came with the app and was copied for the player, not written in place.
    EXPECT_TRUE(fs::exists(data / "data.db"));
}

TEST_F(OldPuzzleWorld, AnEntryWithoutParametersShowsWhatThisRunShowedLast)
{
    const auto bare = [this]() -> zr::OldPuzzleScene& {
        app->director.jumpToScene("Scenes.landing");
        app->engine.run_for(600ms);
        app->director.jumpToScene(kScene);
        app->engine.run_for(100ms);
        return dynamic_cast<zr::OldPuzzleScene&>(*app->engine.scenes.current_scene());
    };
    open();  // puzzle 05 at position 5
    EXPECT_EQ(bare().position(), 5);

    // Another run in the same process starts afresh, on the default puzzle at the head of the list.
    fs::remove_all(data);
    app = zr::testing::start_app(data, 1280, 720);
    app->engine.run_for(100ms);
    zr::OldPuzzleScene& fresh = bare();
    EXPECT_EQ(fresh.puzzle(), "05");
    EXPECT_EQ(fresh.position(), 1);
}

TEST_F(OldPuzzleWorld, ABadLayoutGivesAnEmptyBoardAndAWayBack)
{
    const char* bad[] = {
        "{not json",
        R"({"shadow":{"source":"Assets/../../../etc/passwd","x":1,"y":2},"pieces":[]})",
        R"({"shadow":{"source":"Assets/Ziroza/images/05/none.png","x":1,"y":2},"pieces":[]})",
    };
    for (const char* value : bad) {
        SCOPED_TRACE(value);
        fs::remove_all(data);
        store(value);
        zr::OldPuzzleScene& scene = open();
        EXPECT_FALSE(scene.problem().empty());
        EXPECT_TRUE(scene.pieces().empty());
        app->engine.keys.press(zr::Key::back);
        app->engine.keys.release(zr::Key::back);
        app->engine.run_for(1000ms);
        EXPECT_EQ(app->engine.scenes.current(), zr::kPuzzleMenu);
    }
}

TEST_F(OldPuzzleWorld, AMissingRowGivesAnEmptyBoard)
{
    fs::create_directories(data);
    {
        zr::PuzzleDb db(std::nullopt, data / "data.db");
        ASSERT_TRUE(db.create());
    }
    zr::OldPuzzleScene& scene = open();
    EXPECT_NE(scene.problem().find("no layout"), std::string::npos);
    EXPECT_TRUE(scene.pieces().empty());
}

TEST_F(OldPuzzleWorld, LeavingMidCelebrationLeavesNothingBehind)
{
    zr::OldPuzzleScene& scene = open();
    app->engine.run_for(2000ms);
    for (zr::OldPuzzlePiece* piece : scene.pieces()) drag_to_target(scene, *piece, 0);
    ASSERT_TRUE(scene.complete());
    app->engine.run_for(1600ms);  // balloons are up
    app->director.jumpToScene("Scenes.landing");
    app->engine.run_for(3000ms);
    EXPECT_EQ(app->engine.timers.live(), 0u);
    EXPECT_EQ(app->engine.physics.bodies(), 0u);
    EXPECT_FALSE(app->backbutton.locked());
}

}  // namespace
