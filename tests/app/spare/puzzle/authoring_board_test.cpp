/*
 * Opens an authoring board inside a running app, taps a corner to make it print its piece table
 * and compares the text with where the pieces stand. The board is added to the landing scene's
 * view, so it lives no longer than that scene and the app behind it. Input takes effect as the
 * engine steps, which is why the helpers and tests step or run after touching.
 */
#include "Spare/Puzzle/authoring_board.hpp"
#include "app/app.hpp"
#include "app/app_world.hpp"
#include "platform/display/shape.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

struct AuthoringWorld : ::testing::Test {
    fs::path data = zr::testing::fresh_data_dir("authoring_board_");
    std::unique_ptr<zr::App> app;

    zr::AuthoringBoard& open()
    {
        app = zr::testing::start_app(data, 1280, 720);
        app->engine.run_for(100ms);
        app->director.jumpToScene("Scenes.landing");
        app->engine.run_for(100ms);
        return app->engine.scenes.current_scene()->view().add<zr::AuthoringBoard>(app->services, "07");
    }

    // The step between press and release lets the engine handle the two as separate events.
    void tap(zr::Vec2 at)
    {
        app->engine.touch.press(at);
        app->engine.step();
        app->engine.touch.release(at);
        app->engine.step();
    }
};

TEST_F(AuthoringWorld, PrintsTheTableWithWherePiecesStand)
{
    zr::AuthoringBoard& board = open();
    const zr::PieceTable* table = zr::piece_table(app->services.resources, "30");
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(board.pieces().size(), table->piece_count());  // whatever id was asked for
    // Pieces are still moving during the opening and the scatter. Once both are over, a piece
    // stands on its table start point, which the expected text relies on.
    app->engine.run_for(zr::AuthoringBoard::kOpening + zr::AuthoringBoard::kScatter + 100ms);
    const auto& l = app->services.layout;
    tap({l.W - 10, l.H - 10});
    const zr::AuthoringBoard::Row& first = *board.pieces()[0];
    const zr::PieceEntry& row = *table->find(first.row_name);
    // Only the beginning of the print is compared: sx and sy are the rounded current position, x
    // and y the unrounded start values from the table. Before any drag both pairs come from the
    // same point.
    const std::string expected =
        fmt::format(R"(conf[#conf+1]={{ name="{}", sx="{}", sy="{}", x="{}", y="{}", )", row.name,
                    std::lround(row.start_x()), std::lround(row.start_y()), row.start_x(), row.start_y());
    EXPECT_EQ(board.printed().substr(0, expected.size()), expected) << board.printed();

    // A drop anywhere stays where it is, and the next print says so.
    const zr::Vec2 from = first.screen_bounds().centre();
    app->engine.touch.press(from);
    app->engine.touch.move({from.x + 30, from.y + 10});
    app->engine.step();
    app->engine.touch.release({from.x + 30, from.y + 10});
    app->engine.run_for(500ms);
    EXPECT_NE(first.x(), row.start_x());
    tap({l.W - 10, l.H - 10});
    EXPECT_NE(board.printed().find(fmt::format(R"(sx="{}")", std::lround(first.x()))), std::string::npos);

    // Halves round upwards, on both sides of zero.
    board.pieces()[0]->set_position(-2.5f, 2.5f);
    // -2.5 prints as -2 and 2.5 as 3. std::lround rounds halves away from zero and would give -3
    // for the first, so the expected text is written out here instead of computed.
    tap({l.W - 10, l.H - 10});
    EXPECT_NE(board.printed().find(R"(sx="-2", sy="3")"), std::string::npos) << board.printed();
}

TEST_F(AuthoringWorld, TheNameLabelIsBuiltOnce)
{
    zr::AuthoringBoard& board = open();
    board.say_my_name();
    app->engine.run_for(2000ms);
    zr::Group* label = board.label();
    ASSERT_NE(label, nullptr);
    EXPECT_FLOAT_EQ(label->y(), app->services.layout.H - 30);
    const std::size_t children = board.children().size();
    board.say_my_name();
    app->engine.run_for(2000ms);
    // The second call must reuse the same label: the pointer is unchanged and the board has gained
    // no child.
    EXPECT_EQ(board.label(), label);
    EXPECT_EQ(board.children().size(), children);
}

}  // namespace
