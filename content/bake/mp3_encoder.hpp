#pragma once

#include <span>
#include <string>

namespace zr::bake {

constexpr int kSoundRate = 44100;

// Why these samples cannot become a sound (not a number, beyond full scale, silent when silence is not
// meant, or not whole frames); empty when they can.
std::string sample_fault(std::span<const float> interleaved, int channels, bool silence_is_meant);

// MP3 bytes of 44.1 kHz float samples (mono, or interleaved stereo), with the encoder's tag frame in
// front, which tells players the encoder delay and padding so that a loop joins without a gap.
// No ID3 tag and no date, so equal samples give equal files. Throws std::runtime_error on failure.
std::string encode_mp3(std::span<const float> interleaved, int channels);

}  // namespace zr::bake
