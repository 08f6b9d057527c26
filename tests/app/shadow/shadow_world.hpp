#pragma once

#include "Classes/Button.hpp"
#include "Scenes/Shadow/shadow.hpp"
#include "app/app.hpp"
#include "app/app_world.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

namespace zr::shadow_test {

// A real app on the baked content, opened on the shadow game, with hands that drag its figures.
struct ShadowWorld : ::testing::Test {
    std::filesystem::path data = zr::testing::fresh_data_dir("shadow_");
    std::unique_ptr<App> app;

    void start(int width = 1280, int height = 720)
    {
        app = zr::testing::start_app(data, width, height);
        app->engine.run_for(100ms);
    }
    void open_slide(std::optional<int> index)
    {
        app->open("Scenes.Shadow.shadow",
                  index ? std::optional(SceneParams{.slide_index = index}) : std::nullopt);
        app->engine.run_for(50ms);
    }
    ShadowScene& game() const
    {
        EXPECT_EQ(app->engine.scenes.current(), "Scenes.Shadow.shadow");
        return *static_cast<ShadowScene*>(app->engine.scenes.current_scene());
    }
    // Until the current figure sits on its tray.
    void until_piece()
    {
        for (int i = 0; i < 300 && !game().piece_ready(); ++i) app->engine.run_for(50ms);
        ASSERT_TRUE(game().piece_ready());
    }
    Vec2 piece_on_screen() const { return game().slide().to_content(game().piece()->position()); }
    // The finger travel that brings the current figure `off` slide units short of its shadow.
    Vec2 travel_to_target(Vec2 off = {}) const
    {
        const ShadowScene& g = game();
        return (g.piece_target() + off - g.piece()->position()) / (2 - g.slide_scale());
    }
    void drag_by(Vec2 from, Vec2 travel, bool release = true)
    {
        app->engine.touch.press(from);
        app->engine.step();
        for (int i = 1; i <= 10; ++i) {
            app->engine.touch.move(from + travel * (static_cast<float>(i) / 10));
            app->engine.step();
        }
        if (release) app->engine.touch.release(from + travel);
        app->engine.step();
    }
    void place_current()
    {
        until_piece();
        drag_by(piece_on_screen(), travel_to_target());
    }
    // Whether a sound whose file holds `part` started since the last `forget`.
    bool heard(const std::string& part)
    {
        for (auto& h : app->audio.heard()) sounds.push_back(std::move(h.file));
        return std::any_of(sounds.begin(), sounds.end(),
                           [&part](const std::string& f) { return f.find(part) != std::string::npos; });
    }
    void forget()
    {
        app->audio.heard();
        sounds.clear();
    }
    std::vector<std::string> sounds;
    // Until the next button has grown in, or a minute has passed.
    bool until_next()
    {
        for (int i = 0; i < 1200; ++i) {
            const SheetButton* next = game().next_button();
            if (next && next->alpha() >= 1 && next->x_scale() >= 1) return true;
            app->engine.run_for(50ms);
        }
        return false;
    }
};

}  // namespace zr::shadow_test
