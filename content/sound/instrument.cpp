/*
 * Renders note lists to samples with a FluidSynth synthesiser that is built afresh for each call,
 * so no state carries over between renders. play() gives each part its own MIDI channel, flattens
 * the notes of the parts into one time-ordered list of presses and releases, then alternates
 * between rendering audio up to the next event and sending that event. The result is collected as
 * separate left and right buffers and only at the end interleaved or averaged to mono. A
 * process-wide lock covers the whole render.
 */
#include "sound/instrument.hpp"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

namespace zr::sound {

namespace {
constexpr const char* kGeneralFile = "/usr/share/sounds/sf3/MuseScore_General.sf3";
constexpr const char* kVariationsFile = "/usr/share/sounds/sf2/FluidR3_GS.sf2";
constexpr int kChannels = 16;
constexpr double kSynthGain = 0.4;

struct SettingsFree {
    void operator()(fluid_settings_t* s) const { delete_fluid_settings(s); }
};
struct SynthFree {
    void operator()(fluid_synth_t* s) const { delete_fluid_synth(s); }
};
using SettingsHandle = std::unique_ptr<fluid_settings_t, SettingsFree>;
using SynthHandle = std::unique_ptr<fluid_synth_t, SynthFree>;

// Log handlers belong to the whole process, so they are set just once. A null handler discards
// that level; warnings and errors still come through.
void quiet_chatter()
{
    static std::once_flag once;
    std::call_once(once, [] {
        fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
        fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    });
}

// A synthesiser with both sound banks loaded; only the samples that get played are decoded.
class Synth {
public:
    Synth()
    {
        quiet_chatter();
        settings_.reset(new_fluid_settings());
        if (!settings_) throw std::runtime_error("sound: cannot make synthesiser settings");
        fluid_settings_setnum(settings_.get(), "synth.sample-rate", kRate);
        fluid_settings_setnum(settings_.get(), "synth.gain", kSynthGain);
        fluid_settings_setint(settings_.get(), "synth.reverb.active", 0);
        fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
        fluid_settings_setint(settings_.get(), "synth.cpu-cores", 1);
        fluid_settings_setint(settings_.get(), "synth.polyphony", 256);
        fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
        synth_.reset(new_fluid_synth(settings_.get()));
        if (!synth_) throw std::runtime_error("sound: cannot start the synthesiser");
        general_ = load(kGeneralFile);
        variations_ = load(kVariationsFile);
    }

    fluid_synth_t* get() const { return synth_.get(); }

    void select(int channel, const Program& p)
    {
        const int font = p.bank == Bank::general ? general_ : variations_;
        // The type is set explicitly because FluidSynth otherwise treats the tenth channel as
        // drums. This way a drum kit can sit on any channel, and a tenth part can be melodic.
        fluid_synth_set_channel_type(get(), channel,
                                     p.number == 128 ? CHANNEL_TYPE_DRUM : CHANNEL_TYPE_MELODIC);
        if (fluid_synth_program_select(get(), channel, font, p.number, p.program) != FLUID_OK)
            throw std::runtime_error("sound: no program " + std::to_string(p.number) + ":" +
                                     std::to_string(p.program));
    }

private:
    int load(const char* file)
    {
        // The final 0 leaves the channels' presets alone; select() chooses each one by the font id
        // returned here.
        const int id = fluid_synth_sfload(get(), file, 0);
        if (id == FLUID_FAILED) throw std::runtime_error(std::string("sound: cannot load ") + file);
        return id;
    }

    SettingsHandle settings_;  // declared first: the synthesiser goes before its settings
    SynthHandle synth_;
    int general_ = -1;
    int variations_ = -1;
};

// One press or release, at a frame counted from the start of the render.
struct Event {
    std::size_t frame;
    int channel;
    int key;
    int velocity;  // 0 releases the key
};

std::vector<Event> events_of(std::span<const Part> parts)
{
    std::vector<Event> events;
    for (std::size_t c = 0; c < parts.size(); ++c)
        for (const Note& n : parts[c].notes) {
            const int channel = static_cast<int>(c);
            // The floor is 1 because velocity 0 marks a release in Event.
            const int velocity = std::clamp(n.velocity, 1, 127);
            events.push_back({frames(n.start), channel, n.key, velocity});
            // The minimum hold keeps the release after its press. A note of zero length would put
            // both on one frame, where the sort places the release first, and the key would then
            // stay held.
            events.push_back({frames(n.start + std::max(n.length, 0.01)), channel, n.key, 0});
        }
    // Releases before presses at the same moment, so a repeated key sounds again.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.frame != b.frame ? a.frame < b.frame : (a.velocity == 0) > (b.velocity == 0);
    });
    return events;
}
}  // namespace

Samples play(std::span<const Part> parts, double seconds_long, int channels)
{
    if (parts.size() > kChannels) throw std::runtime_error("sound: too many parts for one synthesiser");
    // The synthesiser's cache of loaded samples is shared by every synthesiser in the process and is not
    // safe to load and free from several bake threads at once; renders take turns.
    static std::mutex one_at_a_time;
    // Taken before the synthesiser is made and so released after it is destroyed, which keeps both
    // loading and freeing under the lock.
    const std::lock_guard<std::mutex> turn(one_at_a_time);
    Synth synth;
    for (std::size_t c = 0; c < parts.size(); ++c) {
        const int channel = static_cast<int>(c);
        synth.select(channel, parts[c].program);
        // Controller 7 is channel volume, from 0 to 127: a volume of 0.8 becomes 102.
        fluid_synth_cc(synth.get(), channel, 7,
                       static_cast<int>(std::lround(std::clamp(parts[c].volume, 0.0, 1.0) * 127)));
        // Controller 10 is pan, with 64 as the centre: -1 becomes 1, 0 becomes 64 and 1 becomes
        // 127.
        fluid_synth_cc(synth.get(), channel, 10,
                       static_cast<int>(std::lround(64 + std::clamp(parts[c].pan, -1.0, 1.0) * 63)));
    }
    const std::size_t total = frames(seconds_long);
    std::vector<float> left(total, 0.0f), right(total, 0.0f);
    std::size_t done = 0;
    // Advances the audio to `frame`, continuing from where the last call stopped. Events that
    // share a frame render nothing between them, so they take effect together, and events past the
    // end cannot write beyond the buffers.
    auto render_to = [&](std::size_t frame) {
        frame = std::min(frame, total);
        if (frame <= done) return;
        const int length = static_cast<int>(frame - done);
        fluid_synth_write_float(synth.get(), length, left.data() + done, 0, 1, right.data() + done, 0, 1);
        done = frame;
    };
    for (const Event& e : events_of(parts)) {
        render_to(e.frame);
        if (e.velocity > 0)
            fluid_synth_noteon(synth.get(), e.channel, e.key, e.velocity);
        else
            fluid_synth_noteoff(synth.get(), e.channel, e.key);
    }
    render_to(total);

    Samples out(total * (channels == 2 ? 2 : 1));
    for (std::size_t i = 0; i < total; ++i) {
        if (channels == 2) {
            out[2 * i] = left[i];
            out[2 * i + 1] = right[i];
        } else {
            // Averaging instead of summing keeps a centred sound at its own level in mono.
            out[i] = 0.5f * (left[i] + right[i]);
        }
    }
    return out;
}

Samples play(const Part& part, double seconds_long, int channels)
{
    return play(std::span<const Part>(&part, 1), seconds_long, channels);
}

}  // namespace zr::sound
