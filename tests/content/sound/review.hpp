#pragma once

#include "sound/synth.hpp"

#include <filesystem>
#include <string>

// Looking at and measuring sounds from the tests: a spectrogram picture, a WAV to play, and the numbers
// that stand in for listening.
namespace zr::sound::review {

// The folder under the build tree where review files go (never the source tree).
std::filesystem::path folder();

// A picture of the sound: its waveform on top, and below it time left to right, pitch bottom to top
// (60 Hz to 16 kHz, on a scale of octaves), brightness for level over a 90 dB range.
void write_spectrogram(const std::filesystem::path& file, const Samples& samples, int channels = 1);
void write_wav(const std::filesystem::path& file, const Samples& samples, int channels = 1);

// "duration 0.42 s, peak -1.1 dBFS, loudness -16.0 dB, onset 1.2 ms"
std::string measure(const Samples& samples, int channels = 1);

}  // namespace zr::sound::review
