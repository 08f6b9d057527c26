#pragma once

#include "Assets/theme_config.hpp"
#include "Classes/Slider.hpp"
#include "Scenes/Jigsaw/JigsawBoard.hpp"
#include "Scenes/Jigsaw/JigsawMenu.hpp"
#include "app/app.hpp"
#include "app/app_world.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

using namespace std::chrono_literals;

// A real app on the build's baked content, with the means to open a jigsaw and touch its pieces.
struct JigsawWorld : ::testing::Test {
    std::filesystem::path data = zr::testing::fresh_data_dir("jigsaw_");
    std::unique_ptr<zr::App> app;

    void TearDown() override { app.reset(); }

    void start(int width = 1024, int height = 768)
    {
        app.reset();
        app = zr::testing::start_app(data, width, height);
        app->engine.run_for(100ms);
    }
    zr::Services& services() { return app->services; }

    // Opens the board on picture `index` (from 1) with the grid and switches as they stand.
    zr::jigsaw::JigsawBoard& open_board(int index = 1)
    {
        const auto& list = zr::themeConf().jigsaw;
        const auto& p = list[static_cast<std::size_t>(index - 1)];
        // Through the menu, so that the board is always a new one.
        services().director.jumpToScene(zr::jigsaw::kMenuScene);
        app->engine.run_for(100ms);
        services().director.jumpToScene(
            zr::jigsaw::kBoardScene,
            zr::SceneParams{.selected_object_index = index,
                            .selected_object_data = zr::JigsawEntry{p.name, p.x, p.y}});
        app->engine.run_for(100ms);
        return board();
    }
    zr::jigsaw::JigsawBoard& board()
    {
        return static_cast<zr::jigsaw::JigsawBoard&>(*app->engine.scenes.current_scene());
    }
    zr::jigsaw::JigsawMenu& menu()
    {
        return static_cast<zr::jigsaw::JigsawMenu&>(*app->engine.scenes.current_scene());
    }

    // The centre of a tray piece on screen, scrolled into view first when it lies off screen.
    zr::Vec2 grip(zr::jigsaw::JigsawPiece& piece)
    {
        const auto& g = board().geometry();
        return piece.to_content({g.piece_width / 2, g.piece_height / 2});
    }
    // The finger's travel from `grip` that puts the piece's corner at `corner` of the piece layer.
    zr::Vec2 finger_for(zr::jigsaw::JigsawPiece& piece, zr::Vec2 from, zr::Vec2 corner)
    {
        const auto& g = board().geometry();
        const float shrink = 1 - g.tray_scale;
        const zr::Vec2 c = board().piece_layer().to_local(piece.to_content({0, 0}));
        const zr::Vec2 mark{c.x - g.piece_width / 2 * shrink, c.y - g.piece_height / 2 * shrink};
        return {from.x + corner.x - mark.x + 80, from.y + corner.y - mark.y};
    }
    // Presses on a piece and moves the finger in `moves` steps to the point that lays it at `corner`.
    zr::Vec2 hold(zr::jigsaw::JigsawPiece& piece, zr::Vec2 corner, int moves = 8)
    {
        const zr::Vec2 from = grip(piece);
        const zr::Vec2 to = finger_for(piece, from, corner);
        app->engine.touch.press(from);
        app->step();
        for (int i = 1; i <= moves; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(moves);
            app->engine.touch.move(from + (to - from) * t);
            app->step();
        }
        return to;
    }
    void drop(zr::jigsaw::JigsawPiece& piece, zr::Vec2 corner)
    {
        const zr::Vec2 to = hold(piece, corner);
        app->engine.touch.release(to);
        app->engine.run_for(50ms);
    }
    // The first piece of the tray whose centre shows on screen.
    zr::jigsaw::JigsawPiece* visible_piece()
    {
        for (auto* p : board().tray_pieces()) {
            const zr::Vec2 c = grip(*p);
            if (c.y > 5 && c.y < services().layout.H - 5 && p->parent() == &board().tray().content())
                return p;
        }
        return nullptr;
    }
    // Solves the open board by touch, scrolling the tray when no piece shows.
    void solve()
    {
        for (int guard = 0; guard < 400 && board().phase() == zr::jigsaw::JigsawBoard::Phase::playing;
             ++guard) {
            if (auto* p = visible_piece()) {
                drop(*p, {p->end_x, p->end_y});
                app->engine.run_for(600ms);
                continue;
            }
            const zr::Vec2 from{services().layout.W - 60, services().layout.H * 0.8f};
            app->engine.touch.press(from);
            app->engine.run_for(250ms);
            app->engine.touch.move({from.x, services().layout.H * 0.3f});
            app->engine.run_for(250ms);
            app->engine.touch.release({from.x, services().layout.H * 0.3f});
            app->engine.run_for(300ms);
        }
    }
    // Whether a sound whose file holds `fragment` has started since the last `forget_sounds`.
    bool heard(const std::string& fragment)
    {
        for (auto& h : app->audio.heard()) sounds.push_back(h.file);
        for (const auto& f : sounds) {
            if (f.find(fragment) != std::string::npos) return true;
        }
        return false;
    }
    void forget_sounds()
    {
        (void)app->audio.heard();
        sounds.clear();
    }
    std::vector<std::string> sounds;
};
