#pragma once

#include "platform/anim/timers.hpp"
#include "platform/core/lifetime.hpp"
#include "platform/input/keys.hpp"

#include <functional>
#include <vector>

namespace zr {

// Turns presses of the back key into calls of the callback that the current screen registered, through a
// stack; an empty stack quits the app. After each handled press every key is swallowed for 500 ms, and
// `lock` swallows them until `unlock`.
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
    void lock() { swallowing_ = true; }
    void unlock() { swallowing_ = false; }
    bool locked() const { return swallowing_; }
    std::size_t size() const { return stack_.size(); }

private:
    Timers& timers_;
    std::function<void()> quit_;
    std::vector<Callback> stack_;
    bool swallowing_ = false;
    bool down_seen_ = false;
    Lifetime life_;
};

// How long every key is swallowed after a handled back press.
inline constexpr Ms kBackPause = 500ms;

}  // namespace zr
