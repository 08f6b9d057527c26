/*
 * Bakes generated tones to MP3 and checks that a player can recover their exact length, then tests
 * which samples are refused as a sound. The length check decodes the whole file, reads the delay
 * and padding from the tag frame, and subtracts both from the decoded count. The refusals are
 * tried first on the checking function alone and then through a bake, where one bad recipe must
 * not stop a good one.
 */
#include "bake_fixture.hpp"

#include "bake/mp3_encoder.hpp"

#include <lame/lame.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace zr::bake::testing {
namespace {

// Samples are interleaved, with the same value in every channel, so the result holds frames times
// channels floats. The default level stays well inside the range from -1 to 1.
std::vector<float> tone(int frames, int channels, float level = 0.5f)
{
    std::vector<float> samples;
    for (int i = 0; i < frames; ++i) {
        const float value = level * float(std::sin(2 * std::numbers::pi * 440.0 * i / kSoundRate));
        for (int c = 0; c < channels; ++c) samples.push_back(value);
    }
    return samples;
}

struct Decoded {
    long frames = 0;  // per channel, as the decoder gives them, delay and padding included
    int channels = 0;
    int rate = 0;
};

// Feeds the decoder a little at a time and empties it after each feed, as it expects.
Decoded decode(std::string mp3)
{
    hip_t hip = hip_decode_init();
    // A call gives back at most one MP3 frame, 1152 samples per channel here, so these buffers
    // have room to spare.
    std::vector<short> left(1152 * 4), right(1152 * 4);
    mp3data_struct header{};
    auto* bytes = reinterpret_cast<unsigned char*>(mp3.data());
    long frames = 0;
    for (std::size_t at = 0;;) {
        // Feeding no bytes asks for a frame already buffered. Zero means the decoder needs more
        // input, so a chunk of up to 1024 bytes follows; once the input is used up, zero ends the
        // loop, as does a negative error.
        int got = hip_decode1_headers(hip, bytes, 0, left.data(), right.data(), &header);
        if (got == 0 && at < mp3.size()) {
            const std::size_t size = std::min<std::size_t>(1024, mp3.size() - at);
            got = hip_decode1_headers(hip, bytes + at, size, left.data(), right.data(), &header);
            at += size;
            if (got == 0) continue;
        }
        if (got <= 0) break;
        frames += got;
    }
    hip_decode_exit(hip);
    return {.frames = frames, .channels = header.stereo, .rate = header.samplerate};
}

// The encoder delay and padding, as the tag frame states them for players.
std::pair<int, int> delay_and_padding(const std::string& mp3)
{
    constexpr std::size_t kFromXing = 141;  // past the frame count, TOC, quality and the encoder's fields
    const std::size_t xing = mp3.find("Xing");
    // A missing or cut-off tag gives -1 for both, which the caller's check for a positive delay
    // turns into a failure.
    if (xing == std::string::npos || xing > 64 || mp3.size() < xing + kFromXing + 3) return {-1, -1};
    const auto* tag = reinterpret_cast<const unsigned char*>(mp3.data() + xing + kFromXing);
    // Two 12-bit numbers share three bytes, the middle one split between them: 0x24 0x05 0x10
    // gives a delay of 0x240, or 576, and a padding of 0x510, or 1296.
    return {(tag[0] << 4) | (tag[1] >> 4), ((tag[1] & 0x0f) << 8) | tag[2]};
}

TEST_F(BakeTest, SoundIsAnMp3WhoseTagGivesItsExactLength)
{
    const struct {
        const char* path;
        // Neither length is a multiple of 1152 (13001 is 11 times 1152 plus 329), so the last MP3
        // frame cannot be filled exactly and the padding has to be right.
        int frames, channels;
    } cases[] = {{"Assets/Sounds/chime.mp3", 44100, 1}, {"common/loop.mp3", 13001, 2}};
    for (const auto& c : cases) {
        // The sample function runs later, during the bake, so it holds its own copy of the case.
        registry_.add(SoundRecipe{.path = c.path,
                                  .samples = [c] { return tone(c.frames, c.channels); },
                                  .channels = c.channels,
                                  .loops = true});
    }
    bake_cleanly();
    for (const auto& c : cases) {
        const std::string mp3 = read_bytes(out_ / c.path);
        EXPECT_EQ(mp3.substr(mp3.find("Xing") + 120, 4), "LAME") << c.path;
        EXPECT_EQ(std::uint8_t(mp3[0]), 0xff) << c.path;  // a frame first: no ID3 tag, no date

        const Decoded decoded = decode(mp3);
        EXPECT_EQ(decoded.rate, kSoundRate) << c.path;
        EXPECT_EQ(decoded.channels, c.channels) << c.path;
        const auto [delay, padding] = delay_and_padding(mp3);
        ASSERT_GT(delay, 0) << c.path;
        // A player that trims the delay and padding the tag states is left with exactly the samples.
        EXPECT_EQ(decoded.frames - delay - padding, c.frames) << c.path;
    }
}

TEST(SampleFault, RefusesWhatCannotBeASound)
{
    const auto with = [](std::size_t at, float value) {
        std::vector<float> samples = tone(1000, 1);
        samples[at] = value;
        return samples;
    };
    // The cases sit on the limits: exactly 1.0 passes while -1.01 clips, three samples cannot make
    // whole stereo frames, and an empty sound is refused even when silence is meant.
    const struct {
        std::vector<float> samples;
        int channels;
        bool silence_is_meant;
        const char* fault;  // a word of the reason, or empty when the sound is fine
    } cases[] = {
        {tone(1000, 1), 1, false, ""},
        {with(10, std::numeric_limits<float>::quiet_NaN()), 1, false, "not a number"},
        {with(10, std::numeric_limits<float>::infinity()), 1, false, "not a number"},
        {with(500, 1.0f), 1, false, ""},
        {with(500, -1.01f), 1, false, "clips"},
        {std::vector<float>(1000, 0.0f), 1, false, "silent"},
        {std::vector<float>(1000, 0.0f), 1, true, ""},
        {{}, 1, true, "no samples"},
        {tone(3, 1), 2, false, "whole frames"},
        {tone(10, 1), 3, false, "channels"},
    };
    for (const auto& c : cases) {
        const std::string fault = sample_fault(c.samples, c.channels, c.silence_is_meant);
        // Searching for an empty string succeeds in any text, so a sound that should pass needs
        // its own comparison.
        if (*c.fault == '\0') {
            EXPECT_EQ(fault, "");
        } else {
            EXPECT_NE(fault.find(c.fault), std::string::npos)
                << "'" << fault << "' lacks '" << c.fault << "'";
        }
    }
}

TEST_F(BakeTest, SilentSoundIsRefusedUnlessMeant)
{
    registry_.add(SoundRecipe{.path = "Assets/Sounds/hush.mp3",
                              .samples = [] { return std::vector<float>(4410, 0.0f); }});
    registry_.add(SoundRecipe{.path = "Assets/Sounds/rest.mp3",
                              .samples = [] { return std::vector<float>(4410, 0.0f); },
                              .silence_is_meant = true});
    const BakeReport report = bake_all();
    ASSERT_EQ(report.failures.size(), 1u);
    EXPECT_EQ(report.failures[0].path, "Assets/Sounds/hush.mp3");
    EXPECT_NE(report.failures[0].reason.find("silent"), std::string::npos);
    // A refused sound must leave no file behind, while the one baked beside it is still written.
    EXPECT_FALSE(std::filesystem::exists(out_ / "Assets/Sounds/hush.mp3"));
    EXPECT_TRUE(std::filesystem::exists(out_ / "Assets/Sounds/rest.mp3"));
}

}  // namespace
}  // namespace zr::bake::testing
