#pragma once

#include "platform/audio/audio.hpp"

#include <SDL_mixer.h>

#include <memory>
#include <string>

namespace zr::audio {

struct MusicFree {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};
using MusicHandle = std::unique_ptr<Mix_Music, MusicFree>;

// The music as the app sees it. The stream is decoded by the mixer while it plays; its time, loops and
// fades are kept here on the app's clock, like a channel's.
struct Audio::Music {
    std::filesystem::path path;
    MusicHandle stream;  // null while silent
    Ms length{};         // one play through
    Ms elapsed{};
    bool active = false;
    bool forever = false;
    int times = 0;
    bool paused = false;  // by pause_music()
    bool held = false;    // by pause_all()
    bool stopping = false;
    bool parked = false;  // loaded again after a suspend while paused: starts where it stood on resume
    std::uint64_t order = 0;
    Ramp volume = Ramp::hold(1.0f);
    Ramp envelope = Ramp::hold(1.0f);  // fade in from silence, or out to the stop
    int pushed = -1;

    bool running() const { return active && !paused && !held; }
    Ms total() const { return length * times; }
};

// Decodes a file to the device's format; null, with the reason, when it holds not even one frame.
Mix_Chunk* decode_chunk(const std::filesystem::path& path, std::string& why);

// The mixer's volume scale.
inline int mixer_volume(float volume)
{
    return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace zr::audio
