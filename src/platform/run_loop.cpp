#include "platform/run_loop.hpp"

#include "platform/gfx/window.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <malloc.h>
#include <thread>

namespace zr {
namespace {

constexpr int kMaxCatchUpSteps = 5;  // after a stall, the game slows rather than leaping ahead
constexpr auto kFrame = std::chrono::microseconds(16667);

}  // namespace

Viewport viewport_for(float content_width, float content_height, int pixel_width, int pixel_height)
{
    const float scale = std::min(static_cast<float>(pixel_width) / content_width,
                                 static_cast<float>(pixel_height) / content_height);
    return {.x = static_cast<int>((static_cast<float>(pixel_width) - content_width * scale) / 2),
            .y = static_cast<int>((static_cast<float>(pixel_height) - content_height * scale) / 2),
            .scale = scale};
}

int run_loop(Engine& engine, Screen& screen, const LoopHost& host)
{
    using Clock = std::chrono::steady_clock;
    const float cw = engine.stage.content_width(), ch = engine.stage.content_height();
    Viewport viewport = viewport_for(cw, ch, screen.pixel_width(), screen.pixel_height());
    const auto to_content = [&](int x, int y) {
        // Mouse positions are in window points; the drawable may hold more pixels than that.
        int w = 0, h = 0;
        SDL_GetWindowSize(screen.window().sdl_window(), &w, &h);
        const float density = w > 0 ? static_cast<float>(screen.pixel_width()) / static_cast<float>(w) : 1.0f;
        return Vec2{(static_cast<float>(x) * density - static_cast<float>(viewport.x)) / viewport.scale,
                    (static_cast<float>(y) * density - static_cast<float>(viewport.y)) / viewport.scale};
    };
    auto last = Clock::now();
    std::chrono::duration<double, std::milli> owed{0};
    bool force_draw = true;
    bool shown = false;
    bool away = false;
    while (!host.quitting()) {
        SDL_Event event;
        // A minimised app waits for the next event and uses no CPU meanwhile.
        const bool got = host.suspended() ? SDL_WaitEvent(&event) != 0 : SDL_PollEvent(&event) != 0;
        if (got) {
            switch (event.type) {
            case SDL_QUIT:
                host.quit();
                break;
            case SDL_WINDOWEVENT:
                // Minimised or unmapped, the app is away: one suspend, and one resume when it is back.
                if ((event.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                     event.window.event == SDL_WINDOWEVENT_HIDDEN) &&
                    !away) {
                    away = true;
                    engine.keys.system(SystemEvent::suspend);
                }
                if ((event.window.event == SDL_WINDOWEVENT_RESTORED ||
                     event.window.event == SDL_WINDOWEVENT_SHOWN) &&
                    away) {
                    away = false;
                    engine.keys.system(SystemEvent::resume);
                    last = Clock::now();
                }
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                    viewport = viewport_for(cw, ch, screen.pixel_width(), screen.pixel_height());
                    force_draw = true;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT)
                    engine.touch.press(to_content(event.button.x, event.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.state & SDL_BUTTON_LMASK)
                    engine.touch.move(to_content(event.motion.x, event.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT)
                    engine.touch.release(to_content(event.button.x, event.button.y));
                break;
            case SDL_KEYDOWN:
                if (!event.key.repeat &&
                    (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
                    host.back();
                }
                break;
            default:
                break;
            }
            continue;  // drain every waiting event before stepping
        }
        const auto now = Clock::now();
        owed += now - last;
        last = now;
        int steps = 0;
        while (owed.count() >= kStep.count() && steps < kMaxCatchUpSteps) {
            host.step();
            owed -= kStep;
            ++steps;
        }
        if (steps == kMaxCatchUpSteps) owed = {};
        bool drew = false;
        if (screen.draw(engine.stage, viewport, force_draw)) {
            screen.present();
            drew = true;
            force_draw = false;
            if (!shown && host.first_frame) host.first_frame();
        }
        // Once the first screen stands, what start-up freed goes back to the system (the app hands back what
        // each old screen freed).
        if (drew && !shown) ::malloc_trim(0);
        shown = shown || drew;
        // Limits frames ourselves: there may be no vsync.
        std::this_thread::sleep_until(now + kFrame);
    }
    return 0;
}

}  // namespace zr
