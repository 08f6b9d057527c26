#pragma once

// A fresh app on its home screen, with a group of the home screen's view to put effects in, and the
// touches and sounds that the effect tests read.
#include "app/app.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace zr::testing {

struct FxWorld : ::testing::Test {
    std::filesystem::path data =
        std::filesystem::path(::testing::TempDir()) /
        ("spare_fx_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::unique_ptr<App> app;
    Group* screen = nullptr;

    void SetUp() override
    {
        std::filesystem::remove_all(data);
        app = std::make_unique<App>(AppOptions{.screen_width = 1280,
                                               .screen_height = 720,
                                               .data_dir = data,
                                               .resources = ZIROZA_BUILD_DIR,
                                               .sound_device = false});
        app->start();
        app->engine.run_for(1500ms);
        screen = &app->engine.scenes.current_scene()->view().add<Group>();
    }

    Services& services() { return app->services; }
    const Layout& layout() { return app->services.layout; }
    void run(Ms time) { app->engine.run_for(time); }

    void tap(Vec2 at)
    {
        app->engine.touch.press(at);
        app->engine.step();
        app->engine.touch.release(at);
        app->engine.step();
    }

    // Nodes under `node` named `name`, at any depth.
    static std::size_t count(const Node& node, const std::string& name)
    {
        std::size_t n = 0;
        for (const auto& child : node.children()) n += (child->name == name) + count(*child, name);
        return n;
    }

    std::size_t heard(const std::string& file_part)
    {
        std::size_t n = 0;
        for (const audio::Heard& h : app->audio.heard()) n += h.file.find(file_part) != std::string::npos;
        return n;
    }
};

}  // namespace zr::testing
