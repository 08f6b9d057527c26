#pragma once

#include "platform/audio/mixer_device.hpp"
#include "platform/audio/ramp.hpp"
#include "platform/audio/sound.hpp"
#include "platform/core/time.hpp"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace zr::audio {

inline constexpr int kChannels = 32;  // numbered 1..kChannels
inline constexpr int kAnyChannel = 0;
inline constexpr int kForever = -1;

enum class Output {
    device,  // the sound card, else the dummy driver, else silence
    silent,  // no device at all: the same timing, nothing heard
};

// How a play ended. Every play that started reports exactly once, unless Audio is destroyed first.
enum class End {
    finished,  // it played through
    stopped,   // stop(), stop_all(), or the end of a fade_out()
    replaced,  // another sound was played on its channel
};

struct PlayOptions {
    int channel = kAnyChannel;  // kAnyChannel takes the lowest free one
    int times = 1;              // how many times it plays through, or kForever
    std::function<void(End)> on_end;
};

// One sound started, as the driver reports it.
struct Heard {
    std::string file;
    double ms;  // the app's clock when it started
};

// The platform's sound: 32 numbered channels of effects and one music stream. The mixer runs on wall time;
// everything the app can observe (who is busy, volumes, fades, completions, durations) runs on the app's
// clock through advance(), and is the same with a sound card, on the dummy driver, or with no device.
// Created once by the app and destroyed before SDL quits.
class Audio {
public:
    explicit Audio(Output output = Output::device);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // A missing or damaged file is reported here (and logged) once per path.
    std::function<void(const std::string&)> on_missing;
    // Console lines; standard error when unset.
    std::function<void(const std::string&)> on_log;

    // Decodes a sound once and caches it by path; null when missing or damaged.
    std::shared_ptr<const Sound> load(const std::filesystem::path& path);
    // Forgets cached sounds nobody else holds; returns how many went.
    std::size_t drop_unused();

    // Plays on a channel, replacing what plays there. Returns the channel used, or 0 when nothing played
    // (no sound, no free channel, a channel out of range, or times of 0).
    int play(std::shared_ptr<const Sound> sound, PlayOptions options = {});
    void stop(int channel);
    void stop_all();
    bool is_playing(int channel) const;
    // Channels playing a sound for ever: a loop left running is a leak.
    int looping() const;

    // A channel's volume (0..1) outlives the sounds on it.
    void set_volume(int channel, float volume);
    float volume(int channel) const;
    void fade_to(int channel, float volume, Ms duration);
    // Fades the sound out and stops it at the end; the channel's volume is left as it was.
    void fade_out(int channel, Ms duration);
    // What the channel sounds at now: its volume times any fade-out.
    float level(int channel) const;

    // Holds every channel and the music, with their time and fades, as they are now (for suspend), and lets
    // the device go, so that the mixer's thread stops waking. Resuming opens it again (on the dummy driver
    // when the system's is gone): the music goes on from where it stood, loops start again, a sound cut off
    // plays its rest, volumes are as they were and every loaded sound plays as before.
    void pause_all();
    void resume_all();

    // The one music stream, decoded while it plays; it loops without a gap.
    bool play_music(const std::filesystem::path& path, int times = kForever, Ms fade_in = 0ms);
    void stop_music(Ms fade_out = 0ms);
    void pause_music();
    void resume_music();
    void set_music_volume(float volume);
    void fade_music_to(float volume, Ms duration);
    float music_volume() const;
    // What the music sounds at now: its volume times its fade in or out.
    float music_level() const;
    // Started and not yet ended or stopped; paused music still counts.
    bool music_playing() const;
    bool music_paused() const;
    Ms music_duration() const;

    // Every sound and music started since the last call.
    std::vector<Heard> heard();

    // Moves fades and playing time forward and runs completions in order of due time, ties in order of
    // starting; a completion sees now() at its own due time.
    void advance(Ms dt);
    Ms now() const { return now_; }
    // The earliest time advance() has something to do: the end of a play or of the music, which may start
    // the next thing, or now while a fade moves a volume or a completion waits to be told; none when the
    // sound only plays on (a loop, or the music for ever) or is silent.
    std::optional<Ms> next_due_time() const;

    bool has_device() const { return device_.is_open(); }
    const std::string& driver() const { return device_.driver(); }
    // What the mixer itself is doing, as opposed to the app's clock: channels it plays, and the music.
    int mixing() const;
    bool mixing_music() const;
    Ms mixer_music_position() const;

private:
    struct ChunkFree {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct Channel {
        std::shared_ptr<const Sound> sound;  // set while busy
        std::shared_ptr<const Sound> tail;   // the last sound, kept while the mixer may still play its end
        std::unique_ptr<Mix_Chunk, ChunkFree> rest;  // the part of tail still to play after a resume
        std::function<void(End)> on_end;
        Ms length{};  // of all its plays
        Ms elapsed{};
        bool forever = false;
        bool held = false;
        bool stopping = false;  // the envelope ends in silence, then the play stops
        std::uint64_t order = 0;
        Ramp volume = Ramp::hold(1.0f);
        Ramp envelope = Ramp::hold(1.0f);
        int pushed = -1;  // the volume last given to the mixer
    };
    struct Notice {
        std::function<void(End)> on_end;
        End how;
    };
    struct Due {
        Ms in;
        int channel;  // 0 for the music
        std::uint64_t order;
    };
    struct Music;

    Channel* channel_at(int channel);
    const Channel* channel_at(int channel) const;
    int free_channel() const;
    void end_play(int channel, End how, bool notify_now);
    void push_volume(int channel);
    void fire_notices();
    std::optional<Due> next_due() const;
    void pass(Ms dt);
    void finish_due(const Due& due);
    void end_music();
    void push_music_volume();
    void let_go_of_device();
    void reopen_device();
    void restart_channel(int channel);
    void restart_music();
    void start_music_where_it_stood();
    void log(const std::string& line) const;
    void report_missing(const std::string& key, const std::string& why);

    MixerDevice device_;  // first: closes after everything that plays on it
    Output output_;
    bool away_ = false;  // the device was let go by pause_all()
    std::unordered_map<std::string, std::shared_ptr<const Sound>> cache_;
    std::set<std::string> failed_;
    std::array<Channel, kChannels> channels_;
    std::unique_ptr<Music> music_;
    std::vector<Notice> notices_;
    std::vector<Heard> heard_;
    std::uint64_t next_order_ = 1;
    Ms now_{};
    bool advancing_ = false;
};

}  // namespace zr::audio
