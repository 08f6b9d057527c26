#include "platform/run_loop.hpp"

#include "platform/gfx/window.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <malloc.h>

namespace zr {
namespace {

constexpr int kMaxCatchUpSteps = 5;  // after a stall, the game slows rather than leaping ahead
// A due time this close after a step counts as in the step after it: sums of steps round differently from
// a product, and a step run for nothing costs less than one skipped that had something to do.
constexpr Ms kRounding{1e-3};

}  // namespace

std::optional<Ms> time_to_wait(const LoopWait& wait)
{
    std::optional<Ms> wake;
    if (wait.until_due) {
        // The first step whose time reaches the due time; the next one when it is due already.
        const double steps = std::max(1.0, std::ceil(*wait.until_due / kStep));
        wake = steps * kStep - wait.owed;
    }
    wake = earlier(wake, wait.until_draw);
    if (wake) wake = std::max(*wake, Ms{0});
    return wake;
}

std::int64_t idle_steps(std::optional<Ms> until_due)
{
    if (!until_due) return std::numeric_limits<std::int64_t>::max();
    const double before = std::ceil((*until_due - kRounding) / kStep) - 1;
    return before > 0 ? static_cast<std::int64_t>(before) : 0;
}

Viewport viewport_for(float content_width, float content_height, int pixel_width, int pixel_height)
{
    const float scale = std::min(static_cast<float>(pixel_width) / content_width,
                                 static_cast<float>(pixel_height) / content_height);
    return {.x = static_cast<int>((static_cast<float>(pixel_width) - content_width * scale) / 2),
            .y = static_cast<int>((static_cast<float>(pixel_height) - content_height * scale) / 2),
            .scale = scale};
}

namespace {

// Runs the steps that real time asks for: those with nothing due pass unrun, and after a stall at most a
// few of the others run, the rest of the time being dropped, so the game slows rather than leaping ahead.
// Gives how many ran.
int catch_up(const LoopHost& host, const std::function<std::optional<Ms>()>& until_due, Ms& owed)
{
    int ran = 0;
    while (owed >= kStep) {
        const auto owed_steps = static_cast<std::int64_t>(owed / kStep);
        const std::int64_t idle = std::min(idle_steps(until_due()), owed_steps);
        if (idle > 0) {
            host.idle(idle);
            owed -= kStep * static_cast<double>(idle);
            continue;
        }
        if (ran == kMaxCatchUpSteps) {
            owed = {};
            break;
        }
        host.step();
        owed -= kStep;
        ++ran;
    }
    return ran;
}

}  // namespace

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
    const std::function<std::optional<Ms>()> until_due = [&]() -> std::optional<Ms> {
        const auto due = host.next_due();
        return due ? std::optional<Ms>(due->at - engine.now()) : std::nullopt;
    };
    auto last = Clock::now();
    Ms owed{0};
    // Drawing keeps to the steps' pace however fast events come; the first frame is drawn at once.
    auto drawn_at = last - std::chrono::duration_cast<Clock::duration>(kStep);
    std::uint64_t drawn_revision = 0;
    bool force_draw = true;
    bool shown = false;
    bool away = false;
    const auto handle = [&](const SDL_Event& event) {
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
                // The time away is not the app's: its clock stood still.
                last = Clock::now();
                owed = {};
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
    };
    while (!host.quitting()) {
        // Sleeps until an event comes or the next step with something due; with nothing due, until an event.
        const auto now = Clock::now();
        const bool changed = engine.stage.revision() != drawn_revision || force_draw;
        const auto wait = time_to_wait(
            {.owed = owed + (now - last),
             .until_due = until_due(),
             .until_draw = changed ? std::optional<Ms>(kStep - (now - drawn_at)) : std::nullopt});
        SDL_Event event;
        bool got = false;
        if (!wait) {
            got = SDL_WaitEvent(&event) != 0;
        } else if (*wait <= Ms{0}) {
            got = SDL_PollEvent(&event) != 0;
        } else {
            const double ms =
                std::min(std::ceil(wait->count()), static_cast<double>(std::numeric_limits<int>::max()));
            got = SDL_WaitEventTimeout(&event, static_cast<int>(ms)) != 0;
        }
        // Real time is caught up first, so that an event finds the clock where it stands: steps with
        // nothing due pass unrun, as after a sleep; a run of due ones is capped.
        const auto woke = Clock::now();
        owed += woke - last;
        last = woke;
        const int ran = catch_up(host, until_due, owed);
        if (got) {
            handle(event);
            while (SDL_PollEvent(&event)) handle(event);
        }
        // A change made by steps is drawn with them; one made by events alone waits for a step's time since
        // the last frame.
        const auto drawing = Clock::now();
        const bool due_to_draw = ran > 0 || drawing - drawn_at >= kStep;
        if (force_draw || (engine.stage.revision() != drawn_revision && due_to_draw)) {
            drawn_revision = engine.stage.revision();
            drawn_at = drawing;
            screen.draw(engine.stage, viewport, true);
            force_draw = false;
            screen.present();
            if (!shown) {
                if (host.first_frame) host.first_frame();
                // Once the first screen stands, what start-up freed goes back to the system (the app hands
                // back what each old screen freed).
                ::malloc_trim(0);
                shown = true;
            }
        }
    }
    return 0;
}

}  // namespace zr
