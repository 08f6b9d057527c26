#pragma once

#include "platform/anim/timers.hpp"
#include "platform/input/keys.hpp"

#include <functional>
#include <optional>
#include <vector>

namespace zr {

// Turns presses of the back key into calls of the callback that the current screen registered, through a
// stack; an empty stack quits the app. After each handled press every key is swallowed for 500 ms, and
// `lock` swallows them until `unlock`. The pause is a deadline on the clock rather than a timer, and
// `unlock` ends only a lock: nothing a screen does as it is left (releasing its lock, cancelling every
// timer) cuts short the pause of the press that is leaving it, so a second press of the same gesture never
// reaches the next screen, nor does it keep the key swallowed for good.
class BackButton {
public:
    using Callback = std::function<void()>;

    BackButton(Timers& timers, std::function<void()> quit) : timers_(timers), quit_(std::move(quit)) {}

    // The app-wide key listener: true when the key was handled.
    bool on_key(const KeyEvent& e);

    void push(Callback callback) { stack_.push_back(std::move(callback)); }
    void pop()
    {
        if (!stack_.empty()) stack_.pop_back();
    }
    void reset() { stack_.clear(); }
    // A handler that swallows every press while it is on top: each press pushes a copy of it again.
    Callback swallower()
    {
        return [this] { push(swallower()); };
    }
    // A lock taken during a pause ends with that pause at the latest.
    void lock();
    void unlock() { locked_ = false; }
    bool locked() const;
    // Whether the pause after the last handled press is still running.
    bool pausing() const { return !is_due(pause_end_, timers_.now()); }
    std::size_t size() const { return stack_.size(); }

private:
    Timers& timers_;
    std::function<void()> quit_;
    std::vector<Callback> stack_;
    Ms pause_end_{Ms::min()};
    bool locked_ = false;
    std::optional<Ms> lock_end_;  // the end of the pause the lock was taken in
    bool down_seen_ = false;
};

// How long every key is swallowed after a handled back press.
inline constexpr Ms kBackPause = 500ms;

}  // namespace zr
