// The app's clock for sound: playing time, fades and completions move only through advance().
#include "platform/audio/audio.hpp"

#include "platform/audio/music_state.hpp"

#include <limits>
#include <utility>

namespace zr::audio {
namespace {

constexpr Ms kNever{std::numeric_limits<double>::infinity()};

// Time left until a running play ends, by playing through or by its fade-out.
Ms time_to_end(Ms length, Ms elapsed, bool forever, bool stopping, const Ramp& envelope)
{
    Ms left = forever || length <= Ms{} ? kNever : std::max(Ms{}, length - elapsed);
    if (stopping) left = std::min(left, envelope.left());
    return left;
}

}  // namespace

void Audio::advance(Ms dt)
{
    // A completion that advances the clock itself would run time twice over.
    if (advancing_) return;
    advancing_ = true;
    const struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{advancing_};
    Ms left = dt > Ms{} ? dt : Ms{};  // and no NaN
    fire_notices();
    while (const auto due = next_due()) {
        if (due->in > left) break;
        pass(due->in);
        left -= due->in;
        finish_due(*due);
        fire_notices();
    }
    pass(left);
}

std::optional<Audio::Due> Audio::next_due() const
{
    std::optional<Due> best;
    const auto consider = [&](Ms in, int channel, std::uint64_t order) {
        if (in == kNever) return;
        if (!best || in < best->in || (in == best->in && order < best->order)) {
            best = Due{.in = in, .channel = channel, .order = order};
        }
    };
    for (int n = 1; n <= kChannels; ++n) {
        const Channel& c = *channel_at(n);
        if (!c.sound || c.held) continue;
        consider(time_to_end(c.length, c.elapsed, c.forever, c.stopping, c.envelope), n, c.order);
    }
    const Music& m = *music_;
    if (m.running())
        consider(time_to_end(m.total(), m.elapsed, m.forever, m.stopping, m.envelope), 0, m.order);
    return best;
}

std::optional<Ms> Audio::next_due_time() const
{
    if (!notices_.empty()) return now_;
    for (int n = 1; n <= kChannels; ++n) {
        const Channel& c = *channel_at(n);
        if (c.held) continue;
        if (!c.volume.done() || (c.sound && !c.envelope.done())) return now_;
    }
    const Music& m = *music_;
    if ((!m.active || m.running()) && (!m.volume.done() || (m.active && !m.envelope.done()))) return now_;
    const auto due = next_due();
    return due ? std::optional<Ms>(now_ + due->in) : std::nullopt;
}

// Moves every running play and fade forward; held ones keep their place.
void Audio::pass(Ms dt)
{
    now_ += dt;
    for (int n = 1; n <= kChannels; ++n) {
        Channel& c = *channel_at(n);
        if (c.held) continue;
        if (c.sound) {
            c.elapsed += dt;
            c.envelope.advance(dt);
        }
        c.volume.advance(dt);
        push_volume(n);
    }
    Music& m = *music_;
    if (!m.active || m.running()) {
        if (m.active) {
            m.elapsed += dt;
            m.envelope.advance(dt);
        }
        m.volume.advance(dt);
        push_music_volume();
    }
}

void Audio::finish_due(const Due& due)
{
    if (due.channel == 0) {
        end_music();
        return;
    }
    Channel& c = *channel_at(due.channel);
    const bool faded = c.stopping && c.envelope.done();
    c.elapsed = c.length;
    end_play(due.channel, faded ? End::stopped : End::finished, true);
}

void Audio::fire_notices()
{
    // A completion may stop other channels, which adds notices: take them in turns.
    while (!notices_.empty()) {
        auto batch = std::exchange(notices_, {});
        for (auto& notice : batch) notice.on_end(notice.how);
    }
}

}  // namespace zr::audio
