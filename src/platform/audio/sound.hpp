#pragma once

#include "platform/core/time.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>

struct Mix_Chunk;

namespace zr::audio {

// A decoded sound effect, played from memory. Its duration comes from the decoded sample count, so it is
// exact whether or not a device is open. Sounds are made by Audio::load and shared: a channel holds its
// sound until it ends, so dropping the last outside reference while it plays is safe.
class Sound {
public:
    struct Decoded;  // what a decoder hands over; only the loader makes one

    explicit Sound(Decoded decoded);
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    const std::filesystem::path& path() const { return path_; }
    Ms duration() const { return duration_; }
    // Sample frames at the sound's own rate.
    std::int64_t frames() const { return frames_; }
    int rate() const { return rate_; }

    // The mixer's chunk, or null when playing silently.
    Mix_Chunk* chunk() const { return chunk_.get(); }

private:
    // A sound loaded while the device was let go gets its samples once the device is back; only Audio,
    // which shares it out, gives them.
    friend class Audio;
    void attach(Mix_Chunk* chunk) const { chunk_.reset(chunk); }

    struct ChunkFree {
        void operator()(Mix_Chunk* chunk) const;
    };
    std::filesystem::path path_;
    std::int64_t frames_;
    int rate_;
    Ms duration_;
    mutable std::unique_ptr<Mix_Chunk, ChunkFree> chunk_;
};

struct Sound::Decoded {
    std::filesystem::path path;
    std::int64_t frames = 0;
    int rate = 0;
    Mix_Chunk* chunk = nullptr;  // owned from here on
};

}  // namespace zr::audio
