/*
 * Makes the input files for the audio tests: each test asks for an empty folder of its own, then
 * writes generated tones or raw bytes into it and gets the path back to load.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace zr::audio::testing {

// A folder of its own for each test, inside the build folder, emptied at the start.
inline std::filesystem::path fixture_dir()
{
    // There is a current test only while one runs, fixture construction included, so this cannot
    // be called from a global. A second call in the same test would delete the files written so
    // far.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    auto dir = std::filesystem::path(ZIROZA_BUILD_DIR) / "test-audio" /
               (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// Callers set fields by name, and C++ requires those names in declaration order, so reordering the
// fields breaks them.
struct Tone {
    double seconds = 0.5;
    int rate = 44100;
    int channels = 1;
    double hertz = 440;
};

// A 16-bit PCM WAV holding a sine tone.
inline std::filesystem::path write_wav(const std::filesystem::path& path, Tone tone = {})
{
    const auto frames = static_cast<std::uint32_t>(std::lround(tone.seconds * tone.rate));
    const auto channels = static_cast<std::uint16_t>(tone.channels);
    const std::uint32_t data_bytes = frames * channels * 2u;
    std::vector<char> out;
    const auto put = [&out](std::uint32_t value, int bytes) {
        // Lowest byte first, as WAV requires: 16 in four bytes is 10 00 00 00 in hex.
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
    };
    // Copies exactly four characters, so shorter tags need padding, as in "fmt ".
    const auto text = [&out](const char* word) { out.insert(out.end(), word, word + 4); };
    text("RIFF");
    // The size leaves out the first 8 bytes of the 44-byte header, hence 36 plus the data.
    put(36 + data_bytes, 4);
    text("WAVE");
    text("fmt ");
    put(16, 4);
    put(1, 2);  // PCM
    put(channels, 2);
    put(static_cast<std::uint32_t>(tone.rate), 4);
    put(static_cast<std::uint32_t>(tone.rate) * channels * 2u, 4);
    put(channels * 2u, 2);
    put(16, 2);
    text("data");
    put(data_bytes, 4);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const double phase = 2 * M_PI * tone.hertz * i / tone.rate;
        const auto sample = static_cast<std::int16_t>(std::lround(8000 * std::sin(phase)));
        // The same sample goes to each channel. The cast keeps the bit pattern of negative values,
        // so -1 is written as FF FF.
        for (int c = 0; c < channels; ++c) put(static_cast<std::uint16_t>(sample), 2);
    }
    // The temporary stream closes at the end of the statement, so the file is complete before its
    // path is returned.
    std::ofstream(path, std::ios::binary).write(out.data(), static_cast<std::streamsize>(out.size()));
    return path;
}

inline std::filesystem::path write_bytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

}  // namespace zr::audio::testing
