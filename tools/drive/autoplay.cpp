/*
 * Turns gestures into touch events and steps the app between them, so that the game sees a finger
 * that takes time to land, travel and leave. A tap or drag is complete in itself and leaves down_
 * and at_ alone. press, slide and lift share those two: slide and lift do nothing until a press
 * has succeeded, and a second press is refused until the lift.
 */
#include "autoplay.hpp"

#include <algorithm>
#include <cmath>

namespace zr::drive {

// Built on the first call, so registrations made during static initialisation find the map ready
// whatever order their files start in.
std::map<std::string, AutoplayerFactory>& autoplayers()
{
    static std::map<std::string, AutoplayerFactory> all;
    return all;
}

bool Finger::on_screen(Vec2 p) const
{
    const Stage& s = app().engine.stage;
    return p.x >= 0 && p.y >= 0 && p.x <= s.content_width() && p.y <= s.content_height();
}

void Finger::steps(Ms time)
{
    // Rounds up and steps at least once, so even a wait of zero advances the clock.
    const auto n = std::max<long>(1, static_cast<long>(std::ceil(time / kStep)));
    for (long i = 0; i < n; ++i) step_once ? step_once() : app().step();
}

void Finger::wait(Ms time)
{
    steps(time);
}

bool Finger::tap(Vec2 p)
{
    if (!on_screen(p)) return false;
    app().engine.touch.press(p);
    steps(80ms);  // a finger rests a moment
    app().engine.touch.release(p);
    steps(200ms);
    return true;
}

bool Finger::drag(Vec2 from, Vec2 to, Ms time)
{
    if (!on_screen(from) || !on_screen(to)) return false;
    app().engine.touch.press(from);
    steps(kStep);
    const auto n = std::max<long>(2, static_cast<long>(std::ceil(time / kStep)));
    for (long i = 1; i <= n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        app().engine.touch.move(from + (to - from) * t);
        app().step();
    }
    app().engine.touch.release(to);
    steps(150ms);
    return true;
}

Vec2 Finger::clamped(Vec2 p) const
{
    const Stage& s = app().engine.stage;
    return {std::clamp(p.x, 1.0f, s.content_width() - 1), std::clamp(p.y, 1.0f, s.content_height() - 1)};
}

bool Finger::press(Vec2 p)
{
    if (down_ || !on_screen(p)) return false;
    app().engine.touch.press(p);
    down_ = true;
    at_ = p;
    steps(kStep);
    return true;
}

void Finger::slide(Vec2 to, Ms time)
{
    if (!down_) return;
    to = clamped(to);
    // The start is copied because at_ moves inside the loop; t ends at exactly 1, on the target.
    const Vec2 from = at_;
    const auto n = std::max<long>(1, static_cast<long>(std::ceil(time / kStep)));
    for (long i = 1; i <= n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        at_ = from + (to - from) * t;
        app().engine.touch.move(at_);
        app().step();
    }
}

void Finger::lift()
{
    if (!down_) return;
    app().engine.touch.release(at_);
    down_ = false;
    steps(150ms);
}

}  // namespace zr::drive
