#pragma once

#include "app/app.hpp"
#include "platform/display/node.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace zr::testing {

// A fresh app on the build's content with an empty screen of its own to build on, and a finger.
struct PagesWorld : ::testing::Test {
    std::filesystem::path data =
        std::filesystem::path(::testing::TempDir()) /
        ("pages_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::unique_ptr<App> app;
    // Points into the blank scene's view. It is set again by start() and must not be used once
    // that scene has gone.
    Group* root = nullptr;

    void start(int width = 1280, int height = 720)
    {
        std::filesystem::remove_all(data);
        app = std::make_unique<App>(AppOptions{.screen_width = width,
                                               .screen_height = height,
                                               .data_dir = data,
                                               .resources = ZIROZA_BUILD_DIR,
                                               .sound_device = false});
        // Installed before the app starts, so no link can reach the system. Returning true reports
        // each address as opened.
        app->links.opener = [](const std::string&) { return true; };
        app->start();
        run(1500ms);
        app->engine.scenes.add("test.blank", [] { return std::make_unique<Scene>(); });
        // The blank scene has to be current before the hidden ones are discarded; that clears the
        // start-up scene away, so its nodes and timers do not disturb the counts tests take.
        app->engine.scenes.go_to("test.blank");
        run(100ms);
        app->engine.scenes.discard_hidden();
        run(20ms);
        root = &app->engine.scenes.current_scene()->view();
        app->audio.heard();
    }
    void SetUp() override { start(); }

    Services& services() { return app->services; }
    const Layout& layout() { return app->services.layout; }
    void run(Ms time) { app->engine.run_for(time); }
    void press(Vec2 p) { app->engine.touch.press(p); }
    void move(Vec2 p) { app->engine.touch.move(p); }
    void release(Vec2 p) { app->engine.touch.release(p); }
    // Holds the finger down for 30 ms and runs 20 ms after the release, so one tap uses 50 ms of
    // engine time.
    void tap(Vec2 p)
    {
        press(p);
        run(30ms);
        release(p);
        run(20ms);
    }
    void tap(const Node& node) { tap(node.screen_bounds().centre()); }
    // A sideways drag of `dx` from `from`, in a few moves.
    void drag(Vec2 from, float dx)
    {
        // Four equal moves 20 ms apart: a drag of 40 passes 10, 20, 30 and 40. No time is run
        // after the release, so the caller must wait for the page to settle.
        press(from);
        for (int i = 1; i <= 4; ++i) {
            run(20ms);
            move({from.x + dx * static_cast<float>(i) / 4, from.y});
        }
        release({from.x + dx, from.y});
    }
    int swipes()
    {
        // Counts the sounds whose file name contains "swipe".
        const auto heard = app->audio.heard();
        return static_cast<int>(std::count_if(heard.begin(), heard.end(), [](const audio::Heard& h) {
            return h.file.find("swipe") != std::string::npos;
        }));
    }
    const std::vector<std::string>& opened() { return app->links.opened(); }
};

}  // namespace zr::testing
