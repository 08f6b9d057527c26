#pragma once

#include "platform/engine.hpp"
#include "platform/screen.hpp"

#include <cstdint>
#include <functional>
#include <optional>

namespace zr {

// What the window's loop asks of the app it runs.
struct LoopHost {
    std::function<void()> step;                    // one fixed step of the app
    std::function<void(std::int64_t)> idle;        // whole steps in which nothing is due, passed unrun
    std::function<std::optional<Due>()> next_due;  // the earliest time a step has something to do
    std::function<bool()> quitting;
    std::function<void()> back;         // the back key, pressed and released
    std::function<void()> quit;         // the window was closed
    std::function<void()> first_frame;  // told once, when the first frame is on the screen
};

// Where the content lies on a window of a given pixel size: scaled to fit and centred, so a resized window
// scales its picture and keeps its layout.
Viewport viewport_for(float content_width, float content_height, int pixel_width, int pixel_height);

// What the loop knows when it is about to wait for an event.
struct LoopWait {
    Ms owed;                       // real time not yet stepped
    std::optional<Ms> until_due;   // from the last step to the earliest due time on the app's clock
    std::optional<Ms> until_draw;  // real time until a changed stage may be drawn
};

// How long the loop may wait for an event: until the step at which something is due (the next one when it
// is due at once) or a changed stage may be drawn, whichever comes first; none waits for ever.
std::optional<Ms> time_to_wait(const LoopWait& wait);

// How many steps certainly have nothing due in them, before the one at which something is: they may pass
// unrun. None due is without end.
std::int64_t idle_steps(std::optional<Ms> until_due);

// Runs until the app quits: events become touches, keys and system events; logic runs in fixed steps as
// real time asks, a changed stage is drawn, and between them the loop sleeps until an event comes or a
// step has something to do; a still screen or a minimised app uses no CPU.
int run_loop(Engine& engine, Screen& screen, const LoopHost& host);

}  // namespace zr
