#include "platform/audio/sound.hpp"

#include <SDL_mixer.h>

namespace zr::audio {

Sound::Sound(Decoded decoded)
    : path_(std::move(decoded.path)), frames_(decoded.frames), rate_(decoded.rate),
      duration_(rate_ > 0 ? Ms{static_cast<double>(frames_) * 1000.0 / rate_} : Ms{}), chunk_(decoded.chunk)
{
}

Sound::~Sound() = default;

// Freeing a chunk first stops any mixer channel still playing it, and stays safe after the device closed.
void Sound::ChunkFree::operator()(Mix_Chunk* chunk) const
{
    Mix_FreeChunk(chunk);
}

}  // namespace zr::audio
