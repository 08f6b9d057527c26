#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

namespace zr::audio {

// The length of a sound file read from its headers, for when no device is open and nothing can be
// decoded: the logical timing must not change with the device.
struct SoundLength {
    std::int64_t frames = 0;
    int rate = 0;
};

// Reads WAV, MP3 (the encoder's tag frame gives the gapless count) and Ogg Vorbis; nullopt when the bytes
// are none of those or are damaged.
std::optional<SoundLength> measure_sound(std::span<const std::uint8_t> bytes);
std::optional<SoundLength> measure_sound_file(const std::filesystem::path& path);

}  // namespace zr::audio
