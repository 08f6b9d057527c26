#pragma once

#include "platform/core/lifetime.hpp"
#include "platform/core/time.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zr {

struct TimerTick {
    int count;  // 1 for the first tick
};

struct TimerId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
};

// Timers belong to an owner and end silently with it. A paused timer keeps the rest of its period, and
// every tick of a period shorter than a step fires, each at its own due time.
class Timers {
public:
    template <class Owner>
    TimerId after(const Owner& owner, Ms period, std::function<void(const TimerTick&)> tick,
                  int iterations = 1)
    {
        return add(owner.watch(), period, std::move(tick), iterations);
    }
    TimerId add(Watch owner, Ms period, std::function<void(const TimerTick&)> tick, int iterations);

    void pause(TimerId id);
    void resume(TimerId id);
    void cancel(TimerId id);
    void cancel_all();
    std::size_t live() const;
    Ms now() const { return now_; }
    // The earliest tick of a running timer; none when all are paused or there are none.
    std::optional<Ms> next_due() const;

    void step(Ms now);

private:
    struct Entry {
        std::uint64_t id;
        Watch owner;
        Ms period, next_due;
        Ms left_when_paused{};
        std::function<void(const TimerTick&)> tick;
        int iterations, count = 0;
        bool paused = false, finished = false;
    };
    Entry* find(std::uint64_t id);

    std::vector<std::unique_ptr<Entry>> entries_;
    std::uint64_t next_id_ = 1;
    Ms now_{};
};

// Per-step callbacks, each owned; they receive the step's length. A callback asks for every step, unless it
// comes with a test of whether it has anything to do (a sprite that is not playing has not): then it asks
// only while the test holds, and the steps in between may pass without it.
class FrameCallbacks {
public:
    template <class Owner>
    std::uint64_t add(const Owner& owner, std::function<void(Ms)> callback, std::function<bool()> busy = {})
    {
        entries_.push_back({next_id_, owner.watch(), std::move(callback), std::move(busy)});
        return next_id_++;
    }
    void remove(std::uint64_t id);
    void step(Ms dt);
    std::size_t live() const;
    // Whether a callback has something to do at the next step.
    bool busy() const;

private:
    struct Entry {
        std::uint64_t id;
        Watch owner;
        std::function<void(Ms)> callback;
        std::function<bool()> busy;
        bool removed = false;
    };
    std::vector<Entry> entries_;
    std::uint64_t next_id_ = 1;
};

}  // namespace zr
