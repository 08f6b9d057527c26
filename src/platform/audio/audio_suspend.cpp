// Suspending: every play is held on the app's clock and the device is closed, so that nothing wakes while
// the app is away; resuming opens it again and puts back on the mixer what the clock says is playing.
#include "platform/audio/audio.hpp"

#include "platform/audio/music_state.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace zr::audio {

void Audio::ChunkFree::operator()(Mix_Chunk* chunk) const
{
    Mix_FreeChunk(chunk);
}

void Audio::pause_all()
{
    for (Channel& channel : channels_) {
        if (channel.sound) channel.held = true;
    }
    if (music_->active) music_->held = true;
    let_go_of_device();
}

void Audio::resume_all()
{
    const bool returning = away_;
    if (returning) reopen_device();
    for (int n = 1; n <= kChannels; ++n) {
        Channel& channel = *channel_at(n);
        if (!channel.held) continue;
        channel.held = false;
        if (!returning && device_.is_open()) Mix_Resume(n - 1);
    }
    if (music_->held) {
        music_->held = false;
        if (!returning && device_.is_open() && music_->running()) Mix_ResumeMusic();
    }
    if (!returning || !device_.is_open()) return;
    for (int n = 1; n <= kChannels; ++n) restart_channel(n);
    restart_music();
}

void Audio::let_go_of_device()
{
    if (!device_.is_open()) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (Channel& channel : channels_) channel.rest.reset();
    // The stream is opened again from its file on resume: a decoder is not kept across the device.
    music_->stream.reset();
    device_ = MixerDevice{};
    away_ = true;
}

void Audio::reopen_device()
{
    away_ = false;
    std::string report;
    device_ = MixerDevice::open(report);
    if (!report.empty()) log(report);
    if (!device_.is_open()) return;
    // The device comes back in the same format, so the chunks decoded before still fit; a sound loaded
    // while it was away is decoded now.
    for (const auto& [key, sound] : cache_) {
        if (sound->chunk()) continue;
        std::string why;
        if (Mix_Chunk* chunk = decode_chunk(sound->path(), why)) {
            sound->attach(chunk);
        } else {
            log(key + ": " + why);
        }
    }
    // A reopened mixer starts every channel at full volume.
    for (int n = 1; n <= kChannels; ++n) {
        channel_at(n)->pushed = -1;
        push_volume(n);
    }
    music_->pushed = -1;
    push_music_volume();
}

// Puts a play back on the mixer: a loop from its start, any other sound from where the clock stands in it.
// A sound set to play several times plays out only the play it was in.
void Audio::restart_channel(int number)
{
    Channel& c = *channel_at(number);
    if (!c.sound || !c.sound->chunk()) return;
    Mix_Chunk* whole = c.sound->chunk();
    if (c.forever) {
        Mix_PlayChannel(number - 1, whole, -1);
        return;
    }
    const double one = c.sound->duration().count();
    const double into = one > 0 ? std::fmod(c.elapsed.count(), one) / one : 0.0;
    const Uint32 frames = whole->alen / kBytesPerFrame;
    const auto skip = std::min(frames - 1, static_cast<Uint32>(into * frames));
    const int plays_left =
        one > 0 ? static_cast<int>(std::ceil((c.length - c.elapsed).count() / one - 1e-9)) : 1;
    if (skip == 0) {
        Mix_PlayChannel(number - 1, whole, std::max(plays_left, 1) - 1);
        return;
    }
    c.rest.reset(Mix_QuickLoad_RAW(whole->abuf + skip * kBytesPerFrame, (frames - skip) * kBytesPerFrame));
    if (c.rest) Mix_PlayChannel(number - 1, c.rest.get(), 0);
}

void Audio::restart_music()
{
    Music& m = *music_;
    if (!m.active) return;
    m.stream.reset(Mix_LoadMUS(m.path.c_str()));
    if (!m.stream) {
        log(m.path.generic_string() + ": music not reopened: " + Mix_GetError());
        return;
    }
    if (m.running()) {
        start_music_where_it_stood();
    } else {
        m.parked = true;
    }
}

void Audio::start_music_where_it_stood()
{
    Music& m = *music_;
    m.parked = false;
    const double length = m.length.count() / 1000.0;
    const double at = m.elapsed.count() / 1000.0;
    const double position = length > 0 ? std::fmod(at, length) : 0.0;
    const int played = length > 0 ? static_cast<int>(at / length) : 0;
    m.pushed = -1;
    push_music_volume();
    // Started at the position in one call, so not a moment of the beginning is heard first.
    Mix_FadeInMusicPos(m.stream.get(), m.forever ? -1 : std::max(m.times - played, 1), 0, position);
}

int Audio::mixing() const
{
    return device_.is_open() ? Mix_Playing(-1) : 0;
}

bool Audio::mixing_music() const
{
    return device_.is_open() && Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

Ms Audio::mixer_music_position() const
{
    if (!device_.is_open() || !music_->stream) return Ms{};
    return Ms{std::max(0.0, Mix_GetMusicPosition(music_->stream.get())) * 1000.0};
}

}  // namespace zr::audio
