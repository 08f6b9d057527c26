#pragma once

#include "platform/engine.hpp"
#include "platform/screen.hpp"

#include <functional>

namespace zr {

// What the window's loop asks of the app it runs.
struct LoopHost {
    std::function<void()> step;       // one fixed step of the app
    std::function<bool()> suspended;  // nothing moves and the loop sleeps meanwhile
    std::function<bool()> quitting;
    std::function<void()> back;         // the back key, pressed and released
    std::function<void()> quit;         // the window was closed
    std::function<void()> first_frame;  // told once, when the first frame is on the screen
};

// Where the content lies on a window of a given pixel size: scaled to fit and centred, so a resized window
// scales its picture and keeps its layout.
Viewport viewport_for(float content_width, float content_height, int pixel_width, int pixel_height);

// Runs until the app quits: events become touches, keys and system events; logic runs in fixed steps as
// real time asks, a changed stage is drawn, and a minimised app waits for events without using the CPU.
int run_loop(Engine& engine, Screen& screen, const LoopHost& host);

}  // namespace zr
