// Ziroza: opens the window, starts the app and runs it until it quits.
#include "app/app.hpp"
#include "platform/run_loop.hpp"
#include "platform/screen.hpp"

#include <chrono>
#include <cstdio>
#include <filesystem>

// Returns 1 when the content folders, the window or the fonts are missing, and otherwise whatever
// the run loop returns. Each check comes before the work that relies on it.
int main()
{
    // Taken first, so that the time reported for the first frame includes the checks, opening the
    // window and building the app.
    const auto launched = std::chrono::steady_clock::now();
    const std::filesystem::path resources = zr::Resources::program_folder();
    if (!std::filesystem::exists(resources / "Assets") || !std::filesystem::exists(resources / "fonts")) {
        std::fprintf(stderr, "ziroza: no baked content beside the program in %s; build it with ./run\n",
                     resources.string().c_str());
        return 1;
    }
    const zr::AppOptions options{.resources = resources};
    std::string error;
    // The window size comes from the defaults in the options; on failure the reason is printed
    // from `error`.
    auto screen = zr::Screen::open(
        {.title = "Ziroza", .width = options.screen_width, .height = options.screen_height}, &error);
    if (!screen) {
        std::fprintf(stderr, "ziroza: %s\n", error.c_str());
        return 1;
    }
    zr::App app(options);
    if (!app.fonts) {
        std::fprintf(stderr, "ziroza: the fonts beside the program are missing or damaged\n");
        return 1;
    }
    app.start();
    // The callbacks hold references to locals of this function, which is sound because the loop
    // returns before they are destroyed. The app is destroyed before the screen, being declared
    // after it.
    return zr::run_loop(app.engine, *screen,
                        {.step = [&] { app.step(); },
                         .idle = [&](std::int64_t steps) { app.idle(steps); },
                         .next_due = [&] { return app.next_due(); },
                         .quitting = [&] { return app.quit_requested(); },
                         .back = [&] { app.back(); },
                         .quit = [&] { app.request_quit(); },
                         .first_frame =
                             [&] {
                                 const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::steady_clock::now() - launched);
                                 std::fprintf(stderr, "ziroza: first frame after %lld ms\n",
                                              static_cast<long long>(ms.count()));
                             }});
}
