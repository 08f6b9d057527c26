/*
 * Brings up SDL audio and SDL_mixer in stages and keeps a flag for each stage, so that closing
 * undoes just the ones reached. Opening tries the default device first, then the dummy driver, and
 * returns an object whose mixer may still be closed. Moving hands the flags over and clears them
 * in the source, so one object alone tears down SDL's global state.
 */
#include "platform/audio/mixer_device.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <utility>

namespace zr::audio {
namespace {

constexpr int kBufferFrames = 1024;  // about 23 ms: short enough that a tap sounds at once

bool open_mixer()
{
    return Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kOutputChannels, kBufferFrames, nullptr, 0) == 0;
}

}  // namespace

MixerDevice MixerDevice::open(std::string& report)
{
    MixerDevice device;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        report = std::string("no audio subsystem: ") + SDL_GetError();
    } else {
        device.subsystem_ = true;
    }
    device.decoders_ = true;
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);

    if (device.subsystem_ && open_mixer()) {
        device.mixer_open_ = true;
    } else {
        // No sound card (or no usable driver): the dummy driver consumes samples on its own clock.
        const std::string first = device.subsystem_ ? Mix_GetError() : report;
        // This swaps the driver but leaves the subsystem's reference count alone, so
        // SDL_QuitSubSystem in close() ends the dummy driver as well. own_driver_ is set only when
        // there is no such count to release.
        if (device.subsystem_) SDL_AudioQuit();
        const bool dummy = SDL_AudioInit("dummy") == 0;
        device.own_driver_ = dummy && !device.subsystem_;
        if (dummy && open_mixer()) {
            device.mixer_open_ = true;
            report = "no sound device (" + first + "), playing on the dummy driver";
        } else {
            report = "no sound device (" + first + "), playing silently";
        }
    }
    if (device.mixer_open_) {
        Mix_AllocateChannels(kMixerChannels);
        if (const char* name = SDL_GetCurrentAudioDriver()) device.driver_ = name;
    }
    return device;
}

MixerDevice::~MixerDevice()
{
    close();
}

MixerDevice::MixerDevice(MixerDevice&& other) noexcept
    : subsystem_(std::exchange(other.subsystem_, false)),
      own_driver_(std::exchange(other.own_driver_, false)), decoders_(std::exchange(other.decoders_, false)),
      mixer_open_(std::exchange(other.mixer_open_, false)), driver_(std::move(other.driver_))
{
}

MixerDevice& MixerDevice::operator=(MixerDevice&& other) noexcept
{
    if (this != &other) {
        // Assigning an empty MixerDevice closes the device here, which is how let_go_of_device()
        // shuts it. Self-assignment has to skip this, or it would close the state it means to
        // keep.
        close();
        subsystem_ = std::exchange(other.subsystem_, false);
        own_driver_ = std::exchange(other.own_driver_, false);
        decoders_ = std::exchange(other.decoders_, false);
        mixer_open_ = std::exchange(other.mixer_open_, false);
        driver_ = std::move(other.driver_);
    }
    return *this;
}

void MixerDevice::close()
{
    if (mixer_open_) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        Mix_CloseAudio();
    }
    if (decoders_) Mix_Quit();
    if (own_driver_) SDL_AudioQuit();
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // With the flags cleared, a second close(), such as the destructor's, does nothing.
    subsystem_ = own_driver_ = decoders_ = mixer_open_ = false;
}

}  // namespace zr::audio
