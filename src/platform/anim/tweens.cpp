/*
 * Moves properties of targets over time and runs the callbacks tied to them, on a clock that
 * step() sets. Requests become entries in order of creation. step() passes them through advance(),
 * which writes the values and lists the tweens that reached their end, then handles those ends by
 * due time. Pause, resume and cancel only change fields of an entry, and erasing waits for the end
 * of step(), so a callback may call them while step() holds a pointer to an entry. Entries sit
 * behind unique_ptr, so such a pointer also outlasts growth of the vector.
 */
#include "platform/anim/tweens.hpp"

#include "platform/core/due.hpp"

#include <algorithm>

namespace zr {
namespace {

void gather(const Props& p, std::vector<std::pair<Prop, float>>& out)
{
    const std::pair<Prop, const std::optional<float>*> fields[] = {
        {Prop::x, &p.x},
        {Prop::y, &p.y},
        {Prop::x_scale, &p.x_scale},
        {Prop::y_scale, &p.y_scale},
        {Prop::rotation, &p.rotation},
        {Prop::alpha, &p.alpha},
        {Prop::width, &p.width},
        {Prop::height, &p.height},
    };
    for (const auto& [prop, value] : fields) {
        if (*value) out.emplace_back(prop, **value);
    }
    // These come last, and tracks are written in this order, so a property given both as a field
    // and here ends each step with the value from here.
    out.insert(out.end(), p.more.begin(), p.more.end());
}

}  // namespace

TweenId Tweens::to(Tweenable& target, Props values, TweenOptions options)
{
    return add(target, values, std::move(options), false);
}

TweenId Tweens::from(Tweenable& target, Props values, TweenOptions options)
{
    return add(target, values, std::move(options), true);
}

TweenId Tweens::wait(const Tweenable& owner, Ms time, std::function<void()> done, std::string tag)
{
    // The cast only fits the entry's pointer type: with no tracks, the owner is never read or
    // written through it. Its address still lets the calls that take a target find the wait.
    return add(const_cast<Tweenable&>(owner), {},
               {.time = time, .tag = std::move(tag), .on_complete = std::move(done)}, false);
}

TweenId Tweens::add(Tweenable& target, const Props& values, TweenOptions options, bool reverse)
{
    // The target is not read yet, only watched. Inside a completion now_ is that completion's due
    // time: if one due at 100 ms runs in a step to 130 ms, a tween added there starts at 100 and
    // is already 30 ms along when this step advances it.
    auto e = std::make_unique<Entry>(Entry{.id = next_id_++,
                                           .target = &target,
                                           .alive = target.watch(),
                                           .options = std::move(options),
                                           .reverse = reverse,
                                           .start = now_});
    std::vector<std::pair<Prop, float>> props;
    gather(values, props);
    for (auto [prop, value] : props) e->tracks.push_back({.prop = prop, .given = value});
    const TweenId id{e->id};
    entries_.push_back(std::move(e));
    return id;
}

void Tweens::advance(Entry& e, Ms now, std::vector<Due>& due)
{
    if (e.finished || e.paused) return;
    // This test must come before any use of e.target, which dangles once the target is gone.
    if (!e.alive.alive()) {
        e.finished = true;
        return;
    }
    const Ms begins = e.start + e.options.delay;
    if (!is_due(begins, now)) return;
    if (!e.started) {
        // Start values are read when the delay ends.
        e.started = true;
        for (Track& t : e.tracks) {
            // With x at 10 and 50 given, `to` runs 10 to 50 and `from` runs 50 to 10; with delta
            // they run 10 to 60 and 60 to 10.
            const float current = e.target->get(t.prop);
            const float other = e.options.delta ? current + t.given : t.given;
            t.from = e.reverse ? other : current;
            t.to = e.reverse ? current : other;
        }
        if (e.options.on_start) {
            auto start = e.options.on_start;
            start();
            // The callback may have cancelled the tween or destroyed its target, so both are
            // checked again before values are written.
            if (e.finished || !e.alive.alive()) return;
        }
    }
    const double length = e.options.time.count();
    const double elapsed = (now - begins).count();
    // A tween of zero length has ended as soon as it begins, which also keeps the division below
    // from dividing by zero.
    const bool ends = is_due(Ms{length}, Ms{elapsed});
    const float progress = ends ? 1.0f : static_cast<float>(elapsed / length);
    // This ease finishes where it began, so its exact last value is the start value.
    const bool loops_back = e.options.ease == Ease::continuous_loop;
    for (const Track& t : e.tracks) {
        // End values are exact.
        const float value =
            ends ? (loops_back ? t.from : t.to) : t.from + (t.to - t.from) * ease(e.options.ease, progress);
        e.target->set(t.prop, value);
    }
    // The due time is the planned end, not the step's time: a tween that begins at 100 ms and
    // lasts 50 is listed at 150 even when the step goes to 180.
    if (ends) due.push_back({begins + e.options.time, e.id});
}

void Tweens::step(Ms now)
{
    // Entries before this index have been advanced in this step. A later pass takes only those
    // that callbacks added, so nothing is advanced twice by this loop.
    std::size_t first = 0;
    for (;;) {
        std::vector<Due> due;
        const std::size_t end = entries_.size();
        for (std::size_t i = first; i < end; ++i) advance(*entries_[i], now, due);
        first = end;
        std::sort(due.begin(), due.end(),
                  [](const Due& a, const Due& b) { return a.at < b.at || (a.at == b.at && a.id < b.id); });
        for (const Due& d : due) {
            Entry* e = find(d.id);
            // An earlier completion in this list may have cancelled this tween or destroyed its
            // target.
            if (!e || e->finished || !e->alive.alive()) continue;
            // Anything a completion starts begins at this due time.
            now_ = d.at;
            const int runs = e->options.iterations;
            // With 3 iterations the counter reaches 1 and 2 and repeats, then 3 and completes, so
            // the tween plays three times in all.
            if (runs <= 0 || ++e->iteration < runs) {
                // The delay is taken off so that it is not waited for again: an end at 900 ms with
                // a delay of 200 gives a start of 700, and the values move again from 900.
                // Clearing `started` makes on_start run again too.
                e->start = d.at - e->options.delay;
                e->started = false;
                for (Track& t : e->tracks) e->target->set(t.prop, t.from);
                if (e->options.on_repeat) {
                    auto repeat = e->options.on_repeat;
                    repeat();
                }
                // Keeps the repeat on time within this step.
                if ((e = find(d.id)) && !e->finished) {
                    std::vector<Due> again;
                    e->start = d.at - e->options.delay;
                    advance(*e, now, again);
                }
                continue;
            }
            // Marked before the callback, so that running() already says false inside it and a
            // cancel from there changes nothing.
            e->finished = true;
            if (e->options.on_complete) {
                auto done = std::move(e->options.on_complete);
                done();
            }
        }
        now_ = now;
        // Tweens made by completions may already be due within this step: run them too.
        if (entries_.size() == first) break;
    }
    std::erase_if(entries_, [](const auto& e) { return e->finished || !e->alive.alive(); });
    now_ = now;
}

std::optional<Ms> Tweens::next_due() const
{
    std::optional<Ms> first;
    for (const auto& e : entries_) {
        if (e->finished || e->paused || !e->alive.alive()) continue;
        const Ms begins = e->start + e->options.delay;
        // Values move at every step once the delay is over, when the start values are read and the start
        // is told; a wait with nothing to tell at its start has only its end.
        const bool moves = !e->tracks.empty();
        Ms at = begins + e->options.time;
        // A wait from 0 with a delay of 100 ms and a time of 400 is due at 500; with an on_start
        // it is due at 100 first, and at 500 once started.
        if (!e->started && (moves || e->options.on_start)) at = begins;
        if (e->started && moves) at = now_;
        first = earlier(first, at);
    }
    return first;
}

Tweens::Entry* Tweens::find(std::uint64_t id)
{
    for (auto& e : entries_) {
        if (e->id == id) return e.get();
    }
    return nullptr;
}

template <class Pred> void Tweens::each(Pred pred, void (Tweens::*action)(Entry&))
{
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (pred(*entries_[i])) (this->*action)(*entries_[i]);
    }
}

void Tweens::do_pause(Entry& e)
{
    // A second pause must not move paused_at, or the time between the two pauses would count as
    // played.
    if (e.paused || e.finished) return;
    e.paused = true;
    e.paused_at = now_;
}

void Tweens::do_resume(Entry& e)
{
    if (!e.paused) return;
    e.paused = false;
    // Shifting the start by the length of the pause keeps the progress: started at 100 ms, paused
    // at 250 and resumed at 400, it gets a start of 250 and is still 150 ms in. A delay not yet
    // over is held in the same way.
    e.start += now_ - e.paused_at;
}

void Tweens::pause(TweenId id)
{
    each([&](const Entry& e) { return e.id == id.value; }, &Tweens::do_pause);
}
void Tweens::resume(TweenId id)
{
    each([&](const Entry& e) { return e.id == id.value; }, &Tweens::do_resume);
}
void Tweens::cancel(TweenId id)
{
    each([&](const Entry& e) { return e.id == id.value; }, &Tweens::do_cancel);
}
void Tweens::pause(const Tweenable& t)
{
    each([&](const Entry& e) { return e.target == &t; }, &Tweens::do_pause);
}
void Tweens::resume(const Tweenable& t)
{
    each([&](const Entry& e) { return e.target == &t; }, &Tweens::do_resume);
}
void Tweens::cancel(const Tweenable& t)
{
    each([&](const Entry& e) { return e.target == &t; }, &Tweens::do_cancel);
}
void Tweens::pause_tag(const std::string& tag)
{
    each([&](const Entry& e) { return e.options.tag == tag; }, &Tweens::do_pause);
}
void Tweens::resume_tag(const std::string& tag)
{
    each([&](const Entry& e) { return e.options.tag == tag; }, &Tweens::do_resume);
}
void Tweens::cancel_tag(const std::string& tag)
{
    each([&](const Entry& e) { return e.options.tag == tag; }, &Tweens::do_cancel);
}
void Tweens::pause_all()
{
    each([](const Entry&) { return true; }, &Tweens::do_pause);
}
void Tweens::resume_all()
{
    each([](const Entry&) { return true; }, &Tweens::do_resume);
}
void Tweens::cancel_all()
{
    each([](const Entry&) { return true; }, &Tweens::do_cancel);
}

bool Tweens::running(TweenId id) const
{
    // Paused and delayed tweens count as running. The checks are needed because a cancelled or
    // orphaned entry stays in the list until the end of a step.
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const auto& e) { return e->id == id.value && !e->finished && e->alive.alive(); });
}

std::size_t Tweens::live() const
{
    return static_cast<std::size_t>(std::count_if(
        entries_.begin(), entries_.end(), [](const auto& e) { return !e->finished && e->alive.alive(); }));
}

}  // namespace zr
