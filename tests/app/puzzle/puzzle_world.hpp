/*
 * Boots the app on a data folder of the test's own and steers it with director jumps, touches and
 * timed engine runs. A test calls start() first, then play() or menu(), and past_intro() before it
 * drags or solves, because the pieces are still flying until then. The scene references handed out
 * belong to the running app, so another start() makes them invalid.
 */
#pragma once

#include "Classes/Puzzle/Puzzle.hpp"
#include "Scenes/Puzzle/main_menu.hpp"
#include "Scenes/Puzzle/scene_puzzle_pieces.hpp"
#include "app/app.hpp"
#include "app/app_world.hpp"

#include <filesystem>
#include <gtest/gtest.h>

// A real app on the build's baked content, with helpers to open the puzzle's screens and move pieces.
struct PuzzleWorld : ::testing::Test {
    // Made once per test and not once per start(), so a later start() finds what the earlier app
    // saved.
    std::filesystem::path data = zr::testing::fresh_data_dir("puzzle_");
    std::unique_ptr<zr::App> app;

    void start(int width = 1280, int height = 720)
    {
        using namespace std::chrono_literals;
        // The old app goes before the new one is built; plain assignment would have two apps on
        // the same data folder for a moment.
        app.reset();
        app = zr::testing::start_app(data, width, height);
        app->engine.run_for(100ms);
    }

    // The position counts from 1 and is passed on beside the id without a check that the two
    // agree: play("05") opens puzzle 05 as position 1.
    zr::PuzzlePlay& play(const std::string& id, int position = 1)
    {
        using namespace std::chrono_literals;
        if (app->engine.scenes.current() == zr::kPuzzlePlay) {  // a held scene is entered, not built again
            app->director.jumpToScene(zr::kPuzzleMenu);
            app->engine.run_for(100ms);
        }
        app->director.jumpToScene(zr::kPuzzlePlay,
                                  zr::SceneParams{.selected_object = id, .selected_object_index = position});
        app->engine.run_for(100ms);
        auto* scene = dynamic_cast<zr::PuzzlePlay*>(app->engine.scenes.current_scene());
        // The cast gives null when some other scene is current; throwing ends the test with a
        // reason instead of a crash on a null reference.
        if (!scene) throw std::runtime_error("the play scene did not open");
        return *scene;
    }

    zr::PuzzleMenu& menu(std::optional<zr::SceneParams> params = {})
    {
        using namespace std::chrono_literals;
        app->director.jumpToScene(zr::kPuzzleMenu, params);
        app->engine.run_for(100ms);
        auto* scene = dynamic_cast<zr::PuzzleMenu*>(app->engine.scenes.current_scene());
        if (!scene) throw std::runtime_error("the menu did not open");
        return *scene;
    }

    // Past the intro's hold and the pieces' flight to where they wait.
    void past_intro()
    {
        using namespace std::chrono_literals;
        // The wait is built from the board's own constants, so it follows when they change; the
        // last 100 ms are a margin.
        app->engine.run_for(zr::Puzzle::kIntroHold + zr::Puzzle::kBreakTime + 100ms);
    }

    zr::Vec2 on_screen(const zr::Puzzle& board, float x, float y) const
    {
        return board.layer().to_content({x, y});
    }

    // Presses on a piece, moves it by (dx, dy) design units in a few steps and lets go (or cancels).
    void drag_by(const zr::Puzzle& board, const zr::PuzzlePiece& piece, float dx, float dy,
                 bool cancel = false)
    {
        const zr::Vec2 from = piece.screen_bounds().centre();
        // Design units become screen units by this factor. It is the x scale but serves dy too, so
        // the layer must be scaled alike both ways. With k = 0.5 a dx of 100 moves the finger by
        // 12.5, 25, 37.5 and 50.
        const float k = board.layer().x_scale();
        app->engine.touch.press(from);
        for (int i = 1; i <= 4; ++i) {
            app->engine.touch.move({from.x + dx * k * i / 4, from.y + dy * k * i / 4});
            app->engine.step();
        }
        if (cancel)
            app->engine.touch.cancel();
        else
            app->engine.touch.release({from.x + dx * k, from.y + dy * k});
        app->engine.step();
    }

    void solve(const zr::Puzzle& board)
    {
        // The way still to go is the target less the present position, so this also finishes a
        // board that was partly solved; pieces already placed are left alone.
        for (zr::PuzzlePiece* piece : board.pieces())
            if (!piece->placed) drag_by(board, *piece, piece->end_x - piece->x(), piece->end_y - piece->y());
    }

    std::vector<std::string> heard()
    {
        std::vector<std::string> names;
        for (const auto& s : app->audio.heard()) names.push_back(s.file);
        return names;
    }
};
