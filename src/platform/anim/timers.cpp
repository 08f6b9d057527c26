/*
 * Runs timers and per-frame callbacks from the time handed to their step methods. Both tie each
 * entry to an owner and skip it once the owner is gone. Cancelling or removing only marks an
 * entry, and the step erases marked ones after its loop, so callbacks may cancel, remove or add
 * entries while it runs.
 */
#include "platform/anim/timers.hpp"

#include "platform/core/due.hpp"

#include <algorithm>

namespace zr {

// The first tick comes one period after `now_`, which during a step is the due time of the tick
// being run. A negative period counts as zero, and an iteration count of zero or less repeats
// without end.
TimerId Timers::add(Watch owner, Ms period, std::function<void(const TimerTick&)> tick, int iterations)
{
    const std::uint64_t id = next_id_++;
    entries_.push_back(std::make_unique<Entry>(Entry{.id = id,
                                                     .owner = std::move(owner),
                                                     .period = std::max(period, Ms{0}),
                                                     .next_due = now_ + std::max(period, Ms{0}),
                                                     .tick = std::move(tick),
                                                     .iterations = iterations}));
    return TimerId{id};
}

Timers::Entry* Timers::find(std::uint64_t id)
{
    for (auto& e : entries_) {
        if (e->id == id) return e.get();
    }
    return nullptr;
}

void Timers::pause(TimerId id)
{
    // A second pause is ignored, or it would overwrite the time left. A timer due at 500 and
    // paused at 300 keeps 200; resumed at 1000, it is due at 1200.
    if (Entry* e = find(id.value); e && !e->paused && !e->finished) {
        e->paused = true;
        e->left_when_paused = e->next_due - now_;
    }
}

void Timers::resume(TimerId id)
{
    if (Entry* e = find(id.value); e && e->paused) {
        e->paused = false;
        e->next_due = now_ + e->left_when_paused;
    }
}

void Timers::cancel(TimerId id)
{
    if (Entry* e = find(id.value)) e->finished = true;
}

void Timers::cancel_all()
{
    for (auto& e : entries_) e->finished = true;
}

std::size_t Timers::live() const
{
    // Paused timers count as live here, though next_due() passes over them.
    return static_cast<std::size_t>(std::count_if(
        entries_.begin(), entries_.end(), [](const auto& e) { return !e->finished && e->owner.alive(); }));
}

std::optional<Ms> Timers::next_due() const
{
    std::optional<Ms> first;
    for (const auto& e : entries_) {
        if (e->finished || e->paused || !e->owner.alive()) continue;
        first = earlier(first, e->next_due);
    }
    return first;
}

void Timers::step(Ms now)
{
    // Fire every due tick in order of due time, ties in order of creation, including timers made by ticks.
    for (;;) {
        Entry* next = nullptr;
        for (auto& e : entries_) {
            if (e->finished || e->paused || !e->owner.alive() || !is_due(e->next_due, now)) continue;
            // The strict comparison keeps the earlier entry on a tie.
            if (!next || e->next_due < next->next_due) next = e.get();
        }
        if (!next) break;
        // Time moves from tick to tick, so a period of 100 stepped from 0 to 350 ticks at 100, 200
        // and 300.
        now_ = next->next_due;
        const int count = ++next->count;
        // The entry is finished or given its next due time before its tick runs, so a tick that
        // pauses its own timer saves a full period.
        const bool last = next->iterations > 0 && count >= next->iterations;
        if (last) {
            next->finished = true;
        } else {
            // A zero period would never let time move on: it ticks once a step.
            next->next_due += next->period > Ms{0} ? next->period : Ms{now - now_ + kStep};
        }
        // Runs a copy, so state that a callable holds by value does not carry over to the next
        // tick.
        auto tick = next->tick;
        tick(TimerTick{count});
    }
    std::erase_if(entries_, [](const auto& e) { return e->finished || !e->owner.alive(); });
    now_ = now;
}

void FrameCallbacks::remove(std::uint64_t id)
{
    for (auto& e : entries_) {
        if (e.id == id) e.removed = true;
    }
}

void FrameCallbacks::step(Ms dt)
{
    // The count is fixed first, so callbacks added during this frame wait for the next.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (entries_[i].removed || !entries_[i].owner.alive()) continue;
        // Adding a callback can move the entries in memory; the copy keeps the running one intact.
        auto callback = entries_[i].callback;
        callback(dt);
    }
    std::erase_if(entries_, [](const Entry& e) { return e.removed || !e.owner.alive(); });
}

bool FrameCallbacks::busy() const
{
    // An entry without a `busy` function counts as busy for as long as it lives.
    return std::any_of(entries_.begin(), entries_.end(),
                       [](const Entry& e) { return !e.removed && e.owner.alive() && (!e.busy || e.busy()); });
}

std::size_t FrameCallbacks::live() const
{
    return static_cast<std::size_t>(std::count_if(
        entries_.begin(), entries_.end(), [](const Entry& e) { return !e.removed && e.owner.alive(); }));
}

}  // namespace zr
