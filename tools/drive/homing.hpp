#pragma once

#include "autoplay.hpp"

#include <optional>
#include <string>

namespace zr::drive {

// How a walk back to the home screen went.
struct HomeWalk {
    bool reached = false;
    int taps = 0;          // on-screen buttons tapped
    int back_presses = 0;  // back keys pressed
    std::string stuck_in;  // the scene where it gave up
    bool quit = false;     // the back key left the app from there
};

// Walks back to the home screen as a child's parent would: it taps the dialog's menu button or an on-screen
// home, back or close button where one shows, and presses the back key where none does, until the home
// screen stands or `bound` tries have passed. A quit of the app on the way counts as failing.
HomeWalk walk_home(Finger& finger, int bound = 24);

// The centre of the visible, on-screen button that leads home, back or out, when one shows.
std::optional<Vec2> way_back_button(const App& app);

// The home screen stands: it is current, with no change running and no overlay on it.
bool home_stands(const App& app);

}  // namespace zr::drive
