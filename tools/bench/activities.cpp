// Plays every activity that has an autoplayer, from the home screen, on an offscreen window with real
// drawing, and prints a row for each: how long its scene took to build, our own work in a frame (the step's
// logic and the walk and batching of the draw, without the rasterising) at the median and the 99th
// percentile, the 99th percentile of the same by this thread's CPU time, the whole frame at the 99th
// percentile, the peak resident memory while it ran, and the texture bytes on the home screen before and
// after it (which must match: a scene's textures go with it), and the resident memory on the home screen once
// it is over (which must not climb from one activity to the next). Then it checks that a still screen draws
// nothing. `--only music,cleaning` plays just the activities whose scene names hold one of the words;
// `--slow 5` names every frame whose own work took more than 5 ms, to find a spike's moment.
#include "app/app.hpp"
#include "app/scenes.hpp"
#include "autoplay.hpp"
#include "platform/gfx/texture.hpp"
#include "platform/run_loop.hpp"
#include "platform/screen.hpp"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

using namespace zr;
using Clock = std::chrono::steady_clock;

constexpr Ms kSettle = 1500ms;      // on the home screen before and after each activity
constexpr Ms kLongestPlay = 10min;  // of the app's clock: an activity not won by then is cut short
constexpr int kStillFrames = 120;   // two seconds of a screen where nothing moves

double ms_since(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double percentile(std::vector<double> values, double p)
{
    if (values.empty()) return 0;
    std::ranges::sort(values);
    const auto at = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

// Resident memory in MB from /proc/self/status: the current figure, or the peak since the last reset.
double resident_mb(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with(field)) return std::strtod(line.c_str() + std::strlen(field), nullptr) / 1024.0;
    return 0;
}

// The calling thread's own CPU time: unlike the wall clock, it leaves out the time that other programs on a
// loaded machine take from it.
double cpu_ms()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void reset_peak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// One run of the app on an offscreen window, drawing every step as the window would.
class Bench {
public:
    Bench(const AppOptions& options, Screen& screen, double slow_ms)
        : app_(options), screen_(screen), slow_ms_(slow_ms)
    {
        app_.start();
    }

    App& app() { return app_; }

    // One step of the clock and its frame; returns our work (by the wall clock and by this thread's CPU
    // time, which leaves out both what other programs take on a loaded machine and the waits for the GL
    // library's own rasterising threads) and the whole frame in ms, and whether it drew.
    struct Frame {
        double ours = 0, ours_cpu = 0, whole = 0;
        bool drew = false;
    };
    Frame frame()
    {
        const auto start = Clock::now();
        const double cpu_start = cpu_ms();
        const std::uint64_t textures_before = gfx::Texture::binding_epoch();
        const std::int64_t bytes_before = gfx::Texture::live_bytes();
        app_.step();
        const Stage& stage = app_.engine.stage;
        const bool drew = screen_.draw(stage, viewport_for(stage.content_width(), stage.content_height(),
                                                           screen_.pixel_width(), screen_.pixel_height()));
        const double ours = ms_since(start), ours_cpu = cpu_ms() - cpu_start;
        if (slow_ms_ > 0 && ours > slow_ms_)
            fmt::print(
                stderr,
                "slow frame at {:.0f} ms of {}: ours {:.2f} ms ({:.2f} ms on the CPU), {} draw calls, {} "
                "textures made or freed, {:+} KB of them\n",
                app_.engine.now().count(), app_.engine.scenes.current(), ours, ours_cpu, screen_.draw_calls(),
                gfx::Texture::binding_epoch() - textures_before,
                (gfx::Texture::live_bytes() - bytes_before) / 1024);
        if (drew) {
            screen_.present();
            screen_.finish();
        }
        return {.ours = ours, .ours_cpu = ours_cpu, .whole = ms_since(start), .drew = drew};
    }
    void run(Ms time)
    {
        for (Ms t{0}; t < time; t += kStep) frame();
    }

private:
    App app_;
    Screen& screen_;
    double slow_ms_;
};

struct Row {
    std::string scene;
    double build_ms = 0, ours_p50 = 0, ours_p99 = 0, cpu_p99 = 0, whole_p99 = 0, peak_mb = 0, home_mb = 0;
    long before_bytes = 0, after_bytes = 0;
    bool won = false;
};

Row play(Bench& bench, const std::string& scene, const drive::AutoplayerFactory& make)
{
    App& app = bench.app();
    app.director.jumpToScene(kHomeScene);
    bench.run(kSettle);
    Row row{.scene = scene, .before_bytes = static_cast<long>(gfx::Texture::live_bytes())};
    reset_peak();

    std::vector<double> ours, ours_cpu, whole;
    drive::Finger finger([&app]() -> App& { return app; });
    finger.step_once = [&] {
        const Bench::Frame f = bench.frame();
        ours.push_back(f.ours);
        ours_cpu.push_back(f.ours_cpu);
        whole.push_back(f.whole);
    };
    app.director.jumpToScene(scene);
    finger.wait(kStep);
    row.build_ms = std::chrono::duration<double, std::milli>(app.engine.scenes.last_build()).count();
    std::unique_ptr<drive::Autoplayer> player = make(app);
    const Ms start = app.engine.now();
    bool playing = true;
    while (playing && app.engine.now() - start < kLongestPlay) playing = player->play(finger);
    row.won = !playing;
    row.peak_mb = resident_mb("VmHWM:");

    app.director.jumpToScene(kHomeScene);
    bench.run(kSettle);
    row.after_bytes = static_cast<long>(gfx::Texture::live_bytes());
    row.home_mb = resident_mb("VmRSS:");
    row.ours_p50 = percentile(ours, 0.5);
    row.ours_p99 = percentile(ours, 0.99);
    row.cpu_p99 = percentile(ours_cpu, 0.99);
    row.whole_p99 = percentile(whole, 0.99);
    return row;
}

// Frames drawn while nothing moves: the parents' screen once its slide has ended.
int still_draws(Bench& bench)
{
    bench.app().director.jumpToScene("Scenes.scene-parents");
    bench.run(kSettle);
    int drawn = 0;
    for (int i = 0; i < kStillFrames; ++i) drawn += bench.frame().drew ? 1 : 0;
    return drawn;
}

std::string lower(std::string text)
{
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Whether a scene is among the chosen: every scene when none are named.
bool chosen(const std::string& scene, const std::vector<std::string>& words)
{
    const std::string name = lower(scene);
    return words.empty() || std::ranges::any_of(words, [&](const std::string& w) {
               return name.find(lower(w)) != std::string::npos;
           });
}

}  // namespace

int main(int argc, char** argv)
{
    CLI::App cli{"Plays every activity with real drawing and prints what each costs."};
    std::string size = "1280x720";
    std::uint64_t seed = 1;
    cli.add_option("--screen", size, "screen size in pixels, WxH");
    std::vector<std::string> only;
    double slow_ms = 0;
    cli.add_option("--seed", seed, "random seed");
    cli.add_option("--only", only, "play only the activities whose scene names hold one of these words")
        ->delimiter(',');
    cli.add_option("--slow", slow_ms, "print each frame whose own work takes longer than this many ms");
    CLI11_PARSE(cli, argc, argv);

    AppOptions options{.seed = seed, .resources = Resources::program_folder(), .sound_device = false};
    if (std::sscanf(size.c_str(), "%dx%d", &options.screen_width, &options.screen_height) != 2) return 2;
    std::string folder = (std::filesystem::temp_directory_path() / "ziroza-bench-XXXXXX").string();
    if (!::mkdtemp(folder.data())) return 2;
    options.data_dir = folder;

    std::string why;
    auto screen = Screen::open(
        {.width = options.screen_width, .height = options.screen_height, .headless = true}, &why);
    if (!screen) {
        std::cerr << "no screen: " << why << "\n";
        return 1;
    }
    Bench bench(options, *screen, slow_ms);
    bench.run(kSettle);
    fmt::print("home at the start: {:.0f} MB resident\n", resident_mb("VmRSS:"));
    fmt::print("{:<36} {:>9} {:>10} {:>10} {:>9} {:>11} {:>8} {:>13} {:>8} {:>4}\n", "activity", "build ms",
               "ours p50", "ours p99", "cpu p99", "frame p99", "peak MB", "textures KB", "home MB", "won");
    for (const auto& [scene, make] : drive::autoplayers()) {
        if (!chosen(scene, only)) continue;
        const Row r = play(bench, scene, make);
        fmt::print(
            "{:<36} {:>9.1f} {:>10.2f} {:>10.2f} {:>9.2f} {:>11.2f} {:>8.0f} {:>6}/{:<6} {:>8.0f} {:>4}\n",
            r.scene, r.build_ms, r.ours_p50, r.ours_p99, r.cpu_p99, r.whole_p99, r.peak_mb,
            r.before_bytes / 1024, r.after_bytes / 1024, r.home_mb, r.won ? "yes" : "no");
        std::fflush(stdout);
    }
    fmt::print("frames drawn in {} steps of a still screen: {}\n", kStillFrames, still_draws(bench));
    std::filesystem::remove_all(folder);
    return 0;
}
