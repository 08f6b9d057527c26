/*
 * Starts an app with a fixed clock and seed for each test, and gives the tests short ways to run
 * it, tap it and count what lives in it. The data folder carries the test's name, so stored
 * preferences do not pass from one test to another. A test can take a snapshot with alive(), run
 * and remove an effect, and compare.
 */
#pragma once

#include "app/app.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace zr::testing {

// A fresh app on its home screen, with a fixed wall clock, for the spare effects to be built into.
struct Fx2World : ::testing::Test {
    static constexpr std::int64_t kNoon = 1767182400;  // 2025-12-31 12:00 UTC
    static constexpr std::int64_t kDay = 24 * 3600;

    std::filesystem::path data =
        std::filesystem::path(::testing::TempDir()) /
        ("fx2_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::unique_ptr<App> app;

    void SetUp() override
    {
        std::filesystem::remove_all(data);
        start();
    }
    // Starts (or starts again, keeping the stored preferences) on the given day and seed.
    void start(std::int64_t seconds = kNoon, std::uint64_t seed = 1)
    {
        // The old app must be gone before the new one opens the same data folder; the assignment
        // alone would build the new one first.
        app.reset();
        app = std::make_unique<App>(AppOptions{.screen_width = 1280,
                                               .screen_height = 720,
                                               .seed = seed,
                                               .data_dir = data,
                                               .resources = ZIROZA_BUILD_DIR,
                                               .wall_seconds = seconds,
                                               .sound_device = false});
        app->start();
        // Lets the home screen settle, so that a snapshot taken next starts from a steady state.
        run(1500ms);
    }
    Services& services() { return app->services; }
    Engine& engine() { return app->engine; }
    Group& screen() { return app->engine.scenes.current_scene()->view(); }
    void run(Ms time) { engine().run_for(time); }
    void tap(Vec2 p)
    {
        engine().touch.press(p);
        // A tap takes 50 ms of engine time in all, which counts towards a test's timings.
        run(30ms);
        engine().touch.release(p);
        run(20ms);
    }
    void tap(const Node& node) { tap(node.screen_bounds().centre()); }

    struct Alive {
        std::size_t nodes, tweens, timers, frames;
        int loops;
        bool operator==(const Alive&) const = default;
    };
    Alive alive()
    {
        return {engine().stage.node_count(), engine().tweens.live(), engine().timers.live(),
                engine().frames.live(), app->audio.looping()};
    }
};

// Lets a failed comparison of two snapshots print its counts by name.
inline std::ostream& operator<<(std::ostream& out, const Fx2World::Alive& a)
{
    return out << "nodes " << a.nodes << ", tweens " << a.tweens << ", timers " << a.timers << ", frames "
               << a.frames << ", loops " << a.loops;
}

}  // namespace zr::testing
