/*
 * Turns one pointer's press, move, release and cancel into events for display nodes. Each phase
 * goes to the focused node if there is one, otherwise along a hit list built from the stage tree
 * until a listener claims it or takes the focus. During a move, another node may first take the
 * touch from its present holder. Nodes are held by raw pointer with a Watch beside it, and the
 * pointer is followed only after the watch reports the node alive.
 */
#include "platform/input/touch.hpp"

#include "platform/display/node.hpp"
#include "platform/display/stage.hpp"

#include <algorithm>
#include <glm/geometric.hpp>

namespace zr {
namespace {

// Walks front to back: a node's children before the node itself, so a group comes after everything of it
// that was hit, and each ancestor appears once. `shown` says whether every ancestor is visible and opaque.
bool collect(const Node& node, Vec2 p, const glm::mat3& parent, bool shown, std::vector<Node*>& out)
{
    if (!node.visible() && node.sealed_when_hidden()) return false;
    const glm::mat3 m = parent * node.local_transform();
    // Passed down as `shown`, so one hidden or fully transparent ancestor counts against
    // everything below it. Such a node can be hit by its own bounds only if it is hit_testable.
    const bool own_shown = shown && node.visible() && node.alpha() > 0;
    bool any = false;
    if (node.clips() && !node.local_bounds().contains(apply(glm::inverse(m), p))) return false;
    const auto& children = node.children();
    // Last child first, since later children lie in front. The recursive call stands before the
    // `or`, so siblings behind a hit are still walked.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        any = collect(**it, p, m, own_shown, out) || any;
    if (!any && node.hit_by_bounds() && (own_shown || node.hit_testable())) {
        any = node.local_bounds().contains(apply(glm::inverse(m), p));
    }
    if (any) out.push_back(const_cast<Node*>(&node));
    return any;
}

}  // namespace

std::vector<Node*> TouchInput::hit_list(Vec2 p) const
{
    std::vector<Node*> list;
    const auto& layers = stage_.children();
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) collect(**it, p, glm::mat3(1.0f), true, list);
    return list;
}

void TouchInput::set_focus(Node& node)
{
    focus_ = &node;
    focus_watch_ = node.watch();
}

void TouchInput::release_focus()
{
    focus_ = nullptr;
    focus_watch_ = {};
}

Node* TouchInput::focus() const
{
    return focus_watch_.alive() ? focus_ : nullptr;
}

void TouchInput::press(Vec2 p)
{
    if (down_ || !enabled) return;
    down_ = true;
    start_ = last_ = p;
    dispatch(Phase::began, p);
}

void TouchInput::move(Vec2 p)
{
    if (!down_) return;
    if (!enabled) return;
    last_ = p;
    dispatch(Phase::moved, p);
}

void TouchInput::release(Vec2 p)
{
    if (!down_) return;
    down_ = false;
    // Input was switched off during the touch: no ended phase or tap goes out, but the focus still
    // has to end with the finger.
    if (!enabled) {
        release_focus();
        return;
    }
    dispatch(Phase::ended, p);
    release_focus();
    // Only the two end points count, not the path between them. From (100, 100) to (112, 116) is
    // exactly 20 and still a tap; to (113, 116) is about 20.6 and is not.
    if (glm::distance(p, start_) <= kTapSlop) dispatch_tap(p);
}

void TouchInput::cancel()
{
    if (!down_) return;
    down_ = false;
    if (enabled) dispatch(Phase::cancelled, last_);
    release_focus();
}

bool TouchInput::take_over(const TouchEvent& e)
{
    Node* f = focus();
    std::vector<Node*> chain;
    if (f) {
        // With a focus, only its ancestors below the stage may take over, nearest first; without
        // one, anything under the finger may.
        for (Node* a = f->parent(); a && a != &stage_; a = a->parent()) chain.push_back(a);
    } else {
        chain = hit_list(e.position);
    }
    Node* holder = f ? f : (claimed_watch_.alive() ? claimed_ : nullptr);
    for (Node* n : chain) {
        if (n == holder || n->removed() || !n->wants_touch_over(e)) continue;
        // The old holder hears cancelled before the new one gets the focus and this move.
        if (holder) {
            TouchEvent cancelled = e;
            cancelled.phase = Phase::cancelled;
            cancelled.target = holder;
            holder->deliver(cancelled);
        }
        set_focus(*n);
        TouchEvent moved = e;
        moved.target = n;
        n->deliver(moved);
        return true;
    }
    return false;
}

void TouchInput::dispatch(Phase phase, Vec2 p)
{
    TouchEvent event{.phase = phase, .position = p, .start = start_};
    // A claim left from the previous touch must not make its node the holder in this one.
    if (phase == Phase::began) claimed_ = nullptr, claimed_watch_ = {};
    if (phase == Phase::moved && take_over(event)) return;
    if (Node* f = focus()) {
        event.target = f;
        f->deliver(event);
        return;
    }
    if (focus_) release_focus();  // the focused node was removed
    for (Node* n : hit_list(p)) {
        // A node removed by an earlier listener in this dispatch hears nothing more.
        if (n->removed() || !n->has_touch_listeners()) continue;
        event.target = n;
        if (n->deliver(event)) {
            claimed_ = n;
            claimed_watch_ = n->watch();
            return;
        }
        if (focus()) return;  // a listener took the focus
    }
    event.target = nullptr;
    if (app_listener) app_listener(event);
}

void TouchInput::dispatch_tap(Vec2 p)
{
    TapEvent event{.position = p};
    for (Node* n : hit_list(p)) {
        if (n->removed() || !n->has_tap_listeners()) continue;
        event.target = n;
        if (n->deliver(event)) return;
    }
}

}  // namespace zr
