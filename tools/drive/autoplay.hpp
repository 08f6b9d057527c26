#pragma once

#include "app/app.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace zr::drive {

// A finger on the screen: everything an autoplayer does goes through it, at a human pace, on points that
// are on screen. Each gesture steps the app's clock while it lasts.
class Finger {
public:
    explicit Finger(std::function<App&()> app) : app_(std::move(app)) {}

    bool on_screen(Vec2 p) const;
    // False, doing nothing, when a point is off the screen.
    bool tap(Vec2 p);
    bool drag(Vec2 from, Vec2 to, Ms time = 500ms);
    void wait(Ms time);
    // A finger that stays down over several slides, for rubbing and chasing: press, slide, slide, lift.
    // A slide to a point off the screen stops at its edge.
    bool press(Vec2 p);
    void slide(Vec2 to, Ms time);
    void lift();
    bool down() const { return down_; }
    Vec2 where() const { return at_; }
    App& app() const { return app_(); }
    // Steps the clock once for a gesture; a benchmark puts a step that also draws its frame here.
    std::function<void()> step_once;

private:
    void steps(Ms time);
    Vec2 clamped(Vec2 p) const;
    std::function<App&()> app_;
    bool down_ = false;
    Vec2 at_{};
};

// Plays one activity as well as it can. It may read the game's state, but acts only with the finger.
class Autoplayer {
public:
    virtual ~Autoplayer() = default;
    // One move (a tap, a drag, a wait); false once the activity is won: its completion dialog or next
    // button is ready.
    virtual bool play(Finger& finger) = 0;
    // The stars of the completion dialog, where there is one.
    virtual std::optional<int> stars() const { return std::nullopt; }
};

using AutoplayerFactory = std::function<std::unique_ptr<Autoplayer>(App&)>;

// Autoplayers by the scene they play; each activity's file adds one line here through `Autoplay`.
std::map<std::string, AutoplayerFactory>& autoplayers();

struct Autoplay {
    Autoplay(const std::string& scene, AutoplayerFactory make) { autoplayers()[scene] = std::move(make); }
};

}  // namespace zr::drive
