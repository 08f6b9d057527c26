/*
 * Plays the old converter scene in a real app: lets the pieces scatter, taps to store the layout,
 * drags a piece and stores again, reading the database after each tap. A second test leaves the
 * difficulty screen by its close button. Each test has its own data folder, emptied before the app
 * starts, and the stored row is read back through a separate PuzzleDb on the same file.
 */
#include "Scenes/Puzzle/main_menu.hpp"
#include "Spare/Puzzle/old_converter_scene.hpp"
#include "Spare/Puzzle/puzzle_db.hpp"
#include "app/app.hpp"
#include "app/app_world.hpp"
#include "platform/display/shape.hpp"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using zr::old_puzzle::parse_layout;

struct OldConverterWorld : ::testing::Test {
    // The running test's name is part of the path, so tests do not share a data.db. SetUp removes
    // the folder because a row left by an earlier run could pass for a fresh one.
    fs::path data =
        fs::path(::testing::TempDir()) /
        ("old_converter_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::unique_ptr<zr::App> app;

    void SetUp() override
    {
        fs::remove_all(data);
        app = zr::testing::start_app(data, 1280, 720);
        app->engine.run_for(100ms);
    }

    template <class S> S& open(const std::string& name)
    {
        app->director.jumpToScene(name,
                                  zr::SceneParams{.selected_object = "12", .selected_object_index = 12});
        app->engine.run_for(100ms);
        auto* scene = dynamic_cast<S*>(app->engine.scenes.current_scene());
        // A wrong or missing scene ends the test here with its name, before a null pointer can be
        // used.
        if (!scene) throw std::runtime_error(name + " did not open");
        return *scene;
    }

    void tap(zr::Vec2 at)
    {
        app->engine.touch.press(at);
        app->engine.step();
        app->engine.touch.release(at);
        app->engine.step();
    }

    // Gives nullopt both when the row is absent and when its text is not a valid layout. The row
    // read is "05", although open() passes "12" as the selected object.
    std::optional<zr::old_puzzle::PuzzleLayout> stored()
    {
        zr::PuzzleDb db(std::nullopt, data / "data.db");
        const auto value = db.get_value("05");
        return value ? parse_layout(*value) : std::nullopt;
    }
};

TEST_F(OldConverterWorld, StoresWhereEachPieceStandsAndReplacesTheRow)
{
    auto& scene = open<zr::OldConverterScene>("Scenes.Puzzle.old.scene-puzzle-pieces_bkp");
    ASSERT_TRUE(scene.problem().empty()) << scene.problem();
    ASSERT_EQ(scene.pieces().size(), 6u);
    app->engine.run_for(zr::OldConverterScene::kOpening + zr::OldConverterScene::kScatter + 100ms);
    const zr::OldConverterScene::Item& first = scene.pieces()[0];
    const zr::Vec2 start{first.node->x(), first.node->y()};
    EXPECT_FLOAT_EQ(start.x, first.element->start.x);  // the scatter ends on the document's start point

    tap({5, 5});  // the quarter of the square that is on screen
    auto layout = stored();
    ASSERT_TRUE(layout);
    // The scene places nodes by their corner while the stored layout holds centres, so half the
    // node's size is added to each expected point.
    const float half_w = first.node->width() / 2, half_h = first.node->height() / 2;
    EXPECT_NEAR(layout->pieces[0].start.x, start.x + half_w, 0.01);
    EXPECT_NEAR(layout->pieces[0].start.y, start.y + half_h, 0.01);

    // Drag the first piece 40 units right and store again: the row holds the new place.
    const zr::Vec2 from = first.node->screen_bounds().centre();
    // The 40 units are covered in two moves of 20, with a step after each so that the engine sees
    // a drag and not one leap.
    app->engine.touch.press(from);
    app->engine.touch.move({from.x + 20, from.y});
    app->engine.step();
    app->engine.touch.move({from.x + 40, from.y});
    app->engine.step();
    app->engine.touch.release({from.x + 40, from.y});
    app->engine.step();
    tap({5, 5});
    layout = stored();
    ASSERT_TRUE(layout);
    EXPECT_NEAR(layout->pieces[0].start.x, start.x + half_w + 40, 0.5);
    // Dragging changes the stored start point alone; the target still comes from the document's
    // element.
    EXPECT_NEAR(layout->pieces[0].target.x, first.element->at.x + half_w, 0.01);
    EXPECT_EQ(layout->pieces.size(), 6u);

    auto check = zr::Database::open(data / "data.db");
    ASSERT_TRUE(check);
    auto rows = check->prepare("SELECT COUNT(*) FROM puzzles WHERE id = '05'");
    ASSERT_TRUE(rows && *rows->step());
    // Two stores under one id must leave a single row, which shows that the second replaced the
    // first.
    EXPECT_EQ(rows->column_integer(0), 1);
}

TEST_F(OldConverterWorld, TheDifficultyScreensCloseButtonLeadsToTheMenu)
{
    open<zr::OldDifficultyScene>("Scenes.Puzzle.old.scene-settings");
    const zr::Vec2 close{app->services.layout.W - 30, 25};
    app->engine.touch.press(close);
    app->engine.step();
    // The finger wanders one unit and returns before lifting, and this still counts as a press on
    // the button.
    app->engine.touch.move({close.x + 1, close.y});
    app->engine.step();
    app->engine.touch.release(close);
    app->engine.run_for(1000ms);
    EXPECT_EQ(app->engine.scenes.current(), zr::kPuzzleMenu);
}

}  // namespace
