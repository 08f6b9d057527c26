#pragma once

#include "platform/anim/ease.hpp"
#include "platform/core/time.hpp"
#include "platform/display/node.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zr {

// The end (or start) values of a tween; unset fields are left alone.
struct Props {
    std::optional<float> x, y, x_scale, y_scale, rotation, alpha, width, height;
    std::vector<std::pair<Prop, float>> more;  // picture and custom properties
};

struct TweenOptions {
    Ms time = 500ms;
    Ms delay = 0ms;
    Ease ease = Ease::linear;
    bool delta = false;  // the values are added to the start values
    int iterations = 1;  // 0 or less repeats for ever
    std::string tag;
    std::function<void()> on_start;
    std::function<void()> on_complete;
    std::function<void()> on_repeat;
};

struct TweenId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const TweenId&) const = default;
};

// Tweens are owned by their target and end silently with it. In a step, values are applied first; then
// completions run in order of due time, ties in order of creation. A tween started by a completion begins
// at that due time, so chains do not drift.
class Tweens {
public:
    TweenId to(Tweenable& target, Props values, TweenOptions options = {});
    TweenId from(Tweenable& target, Props values, TweenOptions options = {});
    // A tween with no property: a wait owned by `owner`.
    TweenId wait(const Tweenable& owner, Ms time, std::function<void()> done, std::string tag = {});
    // A timed sequence on a target (see sequence.hpp).
    class TweenSequence sequence(Tweenable& target);

    void pause(TweenId id);
    void resume(TweenId id);
    void cancel(TweenId id);
    void pause(const Tweenable& target);
    void resume(const Tweenable& target);
    void cancel(const Tweenable& target);
    void pause_tag(const std::string& tag);
    void resume_tag(const std::string& tag);
    void cancel_tag(const std::string& tag);
    // Pausing all holds the tweens that exist now; later ones run.
    void pause_all();
    void resume_all();
    // Takes paused and delayed ones too.
    void cancel_all();

    bool running(TweenId id) const;
    std::size_t live() const;
    // The earliest time a tween has something to do: a start, an end or a repeat, or now while one moves
    // its values; none when every tween is paused or there are none.
    std::optional<Ms> next_due() const;
    Ms now() const { return now_; }

    // Advances every tween to the time `now`.
    void step(Ms now);

private:
    struct Track {
        Prop prop;
        float from = 0, to = 0, given = 0;
    };
    struct Entry {
        std::uint64_t id;
        Tweenable* target;
        Watch alive;
        std::vector<Track> tracks;
        TweenOptions options;
        bool reverse = false;  // a `from` tween
        Ms start;
        Ms paused_at{};
        bool paused = false, started = false, finished = false;
        int iteration = 0;
    };
    struct Due {
        Ms at;
        std::uint64_t id;
    };

    TweenId add(Tweenable& target, const Props& values, TweenOptions options, bool reverse);
    void advance(Entry& e, Ms now, std::vector<Due>& due);
    Entry* find(std::uint64_t id);
    template <class Pred> void each(Pred pred, void (Tweens::*action)(Entry&));
    void do_pause(Entry& e);
    void do_resume(Entry& e);
    void do_cancel(Entry& e) { e.finished = true; }

    std::vector<std::unique_ptr<Entry>> entries_;
    std::uint64_t next_id_ = 1;
    Ms now_{};
};

}  // namespace zr

#include "platform/anim/sequence.hpp"

namespace zr {

inline TweenSequence Tweens::sequence(Tweenable& target)
{
    return TweenSequence(*this, target);
}

}  // namespace zr
