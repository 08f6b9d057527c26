#pragma once

#include "homing.hpp"
#include "session.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace zr::testing {

// How hard the long-running checks push. The small size keeps the suite quick and the same on every run;
// ZIROZA_SOAK=full gives the full-size run, and ZIROZA_SOAK_SEEDS=FIRST-LAST picks its seeds, so that a
// script can spread one run over several processes.
struct SoakSize {
    int monkey_events;  // for each start scene and seed
    int first_seed, last_seed;
    int visit_rounds;    // of every home card
    int leave_moments;   // in each activity's autoplay
    int picture_events;  // before the picture that two runs must share

    static SoakSize get()
    {
        const char* mode = std::getenv("ZIROZA_SOAK");
        SoakSize size = mode && std::string(mode) == "full" ? SoakSize{1000, 1, 25, 32, 12, 3000}
                                                            : SoakSize{120, 1, 1, 2, 2, 150};
        if (const char* seeds = std::getenv("ZIROZA_SOAK_SEEDS")) {
            std::sscanf(seeds, "%d-%d", &size.first_seed, &size.last_seed);
        }
        return size;
    }
};

struct ScreenSize {
    int width, height;
};
inline constexpr ScreenSize kScreens[] = {{1024, 768}, {1280, 720}, {2400, 1080}};

// A driver session on a fresh data folder, with its answers read as JSON.
struct SoakWorld {
    std::filesystem::path data;
    std::unique_ptr<drive::Session> session;

    SoakWorld(const std::string& name, std::uint64_t seed, ScreenSize screen = kScreens[1])
        // The process's number keeps runs that go side by side out of each other's folders.
        : data(std::filesystem::path(::testing::TempDir()) /
               ("soak_" + name + "_" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(data);
        start(seed, screen);
    }
    ~SoakWorld()
    {
        session.reset();
        std::error_code ignored;
        std::filesystem::remove_all(data, ignored);
    }
    SoakWorld(const SoakWorld&) = delete;
    SoakWorld& operator=(const SoakWorld&) = delete;
    void start(std::uint64_t seed, ScreenSize screen)
    {
        session.reset();
        session = std::make_unique<drive::Session>(AppOptions{.screen_width = screen.width,
                                                              .screen_height = screen.height,
                                                              .seed = seed,
                                                              .data_dir = data,
                                                              .resources = ZIROZA_BUILD_DIR,
                                                              .sound_device = false});
    }
    nlohmann::json run(const std::string& line) { return nlohmann::json::parse(session->run(line)); }
    // Runs a command that must not fail; the answer's error, if any, goes into the test's report.
    nlohmann::json expect(const std::string& line, const std::string& context = {})
    {
        nlohmann::json answer = run(line);
        EXPECT_FALSE(answer.contains("error")) << context << " `" << line << "`: " << answer.dump();
        return answer;
    }
    App& app() { return session->app(); }
    // Opens a scene as soon as the scene change under way, if any, has finished.
    void open(const std::string& scene, const std::string& context = {})
    {
        for (int i = 0; i < 50 && app().engine.scenes.changing(); ++i) run("wait 100");
        expect("open " + scene, context);
    }
    // Walks home by touches and the back key; false, with a report, when the home screen does not stand.
    // An older copy of the home screen is a home of its own: its back key leaves the app, as home's does.
    bool home(const std::string& context)
    {
        const nlohmann::json answer = run("home");
        if (answer.value("quit_from", "") == "Scenes.landing-games") return true;
        EXPECT_FALSE(answer.contains("error")) << context << ": " << answer.dump();
        return !answer.contains("error");
    }
    // What is alive, with the home screen drawn once so that its textures count; not when it happens.
    nlohmann::json stats()
    {
        expect("shot " + (data / "stats.png").string());
        nlohmann::json s = expect("stats");
        s.erase("ms");
        s.erase("due");
        return s;
    }
};

// Every scene the driver can open, by name.
inline std::vector<std::string> all_scenes()
{
    SoakWorld world("scenes", 1);
    return world.run("scenes")["scenes"].get<std::vector<std::string>>();
}

}  // namespace zr::testing
