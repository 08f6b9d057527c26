#pragma once

#include <string>

namespace zr::audio {

// The format every chunk is decoded to. The device is opened with no changes allowed, so SDL converts to
// whatever the hardware wants and sample counts, hence durations, are the same on every machine.
inline constexpr int kRate = 44100;
inline constexpr int kOutputChannels = 2;
inline constexpr int kBytesPerFrame = 2 * kOutputChannels;  // signed 16-bit stereo
inline constexpr int kMixerChannels = 32;

// The opened mixer: the audio subsystem, the decoders and the device. When the system's device cannot be
// opened it reopens on the dummy driver; when even that fails it stays closed and the caller plays
// silently. Move-only; closes in reverse order of opening.
class MixerDevice {
public:
    MixerDevice() = default;
    static MixerDevice open(std::string& report);
    ~MixerDevice();
    MixerDevice(MixerDevice&& other) noexcept;
    MixerDevice& operator=(MixerDevice&& other) noexcept;
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;

    // True when chunks can be decoded and played.
    bool is_open() const { return mixer_open_; }
    const std::string& driver() const { return driver_; }

private:
    void close();

    bool subsystem_ = false;
    bool own_driver_ = false;  // the dummy driver started without the subsystem
    bool decoders_ = false;
    bool mixer_open_ = false;
    std::string driver_;
};

}  // namespace zr::audio
