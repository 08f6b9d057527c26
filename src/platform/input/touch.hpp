#pragma once

#include "platform/core/lifetime.hpp"
#include "platform/display/geometry.hpp"

#include <functional>
#include <vector>

namespace zr {

class Node;
class Stage;

enum class Phase { began, moved, ended, cancelled };

struct TouchEvent {
    Phase phase;
    Vec2 position;           // content units
    Vec2 start;              // where the finger went down
    Node* target = nullptr;  // the node whose listener is running
};

struct TapEvent {
    Vec2 position;
    int taps = 1;
    Node* target = nullptr;
};

// One pointer: further fingers are ignored while one is down. With no focus each phase is hit-tested
// afresh; the hit list is fixed before dispatch and runs front to back, through each ancestor once, and
// last to the app-wide listener, until one claims the event.
class TouchInput {
public:
    explicit TouchInput(Stage& stage) : stage_(stage) {}

    void press(Vec2 p);
    void move(Vec2 p);
    void release(Vec2 p);
    void cancel();
    bool finger_down() const { return down_; }

    // Focus outlives the finger, hiding and the loss of listeners; it ends on release, on removal of the
    // node, or when the scene changes.
    void set_focus(Node& node);
    void release_focus();
    Node* focus() const;

    // Touches and taps that no node claimed.
    std::function<bool(const TouchEvent&)> app_listener;
    // While false (during a scene change) touches are ignored.
    bool enabled = true;

    // The nodes a point would reach, front to back.
    std::vector<Node*> hit_list(Vec2 p) const;

private:
    void dispatch(Phase phase, Vec2 p);
    void dispatch_tap(Vec2 p);

    Stage& stage_;
    bool down_ = false;
    Vec2 start_{};
    Vec2 last_{};  // where the finger was last seen; a cancelled touch ends there
    bool take_over(const TouchEvent& e);

    Node* focus_ = nullptr;
    Watch focus_watch_;
    Node* claimed_ = nullptr;  // the node that claimed the touch's last phase
    Watch claimed_watch_;
};

// How far a finger may travel, and how long it may stay down, for a release to count as a tap.
inline constexpr float kTapSlop = 20.0f;

}  // namespace zr
