#pragma once

#include "Classes/Games/Dialogs/CompletedDialog.hpp"
#include "Classes/Games/Dialogs/PauseDialog.hpp"
#include "Classes/Games/Feeding/Buttons.hpp"
#include "Classes/Games/Feeding/Feeding.hpp"
#include "Classes/Games/Feeding/Table.hpp"
#include "Scenes/Games/GameScene.hpp"
#include "app/app.hpp"
#include "app/app_world.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

namespace zr::testing {

inline constexpr const char* kFeedingScene = "Scenes.Games.scene-feeding";

// Screen shapes with the middle of each one's configured content area (710.4 x 547, 827 x 486.4,
// 1071 x 486.4 and 730 x 244), which is what a layout means by the centre: left of half the visible width
// on the first three, above half the visible height on the last.
struct CentredShape {
    int width, height;
    float cX, cY;
};
inline constexpr CentredShape kCentredShapes[] = {
    {1024, 768, 710.4f / 2, 547 / 2.f},
    {1280, 720, 827 / 2.f, 486.4f / 2},
    {1600, 720, 1071 / 2.f, 486.4f / 2},
    {1080, 720, 730 / 2.f, 244 / 2.f},
};

// A real app on the baked content, with the touches and keys a child would use on a game scene.
struct GameWorld : ::testing::Test {
    std::filesystem::path data = fresh_data_dir("games_");
    std::unique_ptr<App> app;

    void SetUp() override
    {
        feeding::food_order().reset();
        use_screen(1280, 720);
    }
    // A fresh app on a screen of that shape.
    void use_screen(int width, int height)
    {
        app.reset();
        app = start_app(data, width, height);
        app->engine.run_for(100ms);
    }

    void open(const std::string& scene = kFeedingScene)
    {
        app->open(scene, std::nullopt);
        app->engine.run_for(600ms);
    }
    std::string current() const { return app->engine.scenes.current(); }
    GameScene* scene() const { return dynamic_cast<GameScene*>(app->engine.scenes.current_scene()); }
    feeding::Feeding* feeding_game() const
    {
        return scene() ? dynamic_cast<feeding::Feeding*>(scene()->game()) : nullptr;
    }

    void tap(Vec2 p)
    {
        app->engine.touch.press(p);
        app->engine.run_for(50ms);
        app->engine.touch.release(p);
        app->engine.run_for(20ms);
    }
    void tap(const Node& node) { tap(node.screen_bounds().centre()); }
    void press_food(const std::string& food) { tap(*feeding_game()->buttons().button(food)); }
    void press_right() { press_food(feeding_game()->table().getCurrentFoodName()); }
    std::string wrong_food() const
    {
        const std::string right = feeding_game()->table().getCurrentFoodName();
        return right == "f1" ? "f2" : "f1";
    }
    void back()
    {
        app->back();
        app->engine.run_for(20ms);
    }
    // Taps a dialog's button once it has risen into place.
    void choose(games::GameDialog& dialog, games::DialogSection section)
    {
        app->engine.run_for(3000ms);
        tap(*dialog.button(section));
    }
    std::size_t count_heard(const std::string& file_part)
    {
        heard_.append_range_from(app->audio.heard());
        return static_cast<std::size_t>(std::ranges::count_if(heard_.items, [&](const audio::Heard& h) {
            return h.file.find(file_part) != std::string::npos;
        }));
    }

    // Forgets every sound heard so far.
    void heard_reset()
    {
        app->audio.heard();
        heard_.items.clear();
    }

private:
    struct Log {
        std::vector<audio::Heard> items;
        void append_range_from(std::vector<audio::Heard> more)
        {
            items.insert(items.end(), more.begin(), more.end());
        }
    } heard_;
};

}  // namespace zr::testing
