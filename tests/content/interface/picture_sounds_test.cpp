// The eighteen picture sounds as the app plays them: decoded from their files, each short, at the effects'
// loudness, unclipped, and none a near copy of another.
#include "sound/finish.hpp"

#include <gtest/gtest.h>
#include <lame/lame.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace zr::shell {
namespace {

struct Decoded {
    std::vector<float> samples;  // the first channel
    int rate = 0;
};

// Feeds the file to the decoder in pieces of up to 1024 bytes and gathers whatever samples each
// call gives back. The rate is taken from the last header the decoder filled in.
Decoded decode(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::string mp3 = bytes.str();
    hip_t hip = hip_decode_init();
    // An MP3 frame holds at most 1152 samples a channel, so each buffer has room for four.
    std::vector<short> left(1152 * 4), right(1152 * 4);
    mp3data_struct header{};
    auto* data = reinterpret_cast<unsigned char*>(mp3.data());
    Decoded decoded;
    for (std::size_t at = 0;;) {
        // With no new bytes, this asks for sound the decoder can still make from what it was fed
        // earlier. More is fed only when that gives nothing.
        int got = hip_decode1_headers(hip, data, 0, left.data(), right.data(), &header);
        if (got == 0 && at < mp3.size()) {
            const std::size_t size = std::min<std::size_t>(1024, mp3.size() - at);
            got = hip_decode1_headers(hip, data + at, size, left.data(), right.data(), &header);
            at += size;
            if (got == 0) continue;
        }
        // Zero here means the file is used up and the decoder drained; a negative result is a
        // decoding error and ends the loop too.
        if (got <= 0) break;
        for (int i = 0; i < got; ++i) decoded.samples.push_back(left[i] / 32768.0f);
    }
    hip_decode_exit(hip);
    decoded.rate = header.samplerate;
    return decoded;
}

// Loudness in 25 ms steps, scaled to its loudest step: the sound's shape in time.
std::vector<double> contour(const std::vector<float>& samples)
{
    // 44100 samples a second times 0.025 is 1102.5, rounded down. A last step that is not full is
    // dropped.
    constexpr std::size_t kStep = 1102;
    std::vector<double> steps;
    for (std::size_t at = 0; at + kStep <= samples.size(); at += kStep) {
        double sum = 0;
        for (std::size_t i = at; i < at + kStep; ++i) sum += samples[i] * samples[i];
        steps.push_back(std::sqrt(sum / kStep));
    }
    // Dividing by the loudest step takes volume out: steps of .1 and .2 give the same shape as .2
    // and .4, namely .5 and 1.
    const double loudest = *std::max_element(steps.begin(), steps.end());
    for (double& step : steps) step /= loudest;
    return steps;
}

// Root mean square gap between two contours. The shorter is continued with silence, so a
// difference in length counts too: {1, .5} against {1} gives about .35.
double difference(const std::vector<double>& a, const std::vector<double>& b)
{
    const std::size_t length = std::max(a.size(), b.size());
    double sum = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const double x = i < a.size() ? a[i] : 0, y = i < b.size() ? b[i] : 0;
        sum += (x - y) * (x - y);
    }
    return std::sqrt(sum / length);
}

TEST(PictureSounds, ShortEvenlyLoudAndEachItsOwn)
{
    const std::filesystem::path folder =
        std::filesystem::path(ZIROZA_BUILD_DIR) / "Assets/Ziroza/sounds/Sounds";
    std::vector<std::vector<double>> shapes;
    for (int number = 1; number <= 18; ++number) {
        SCOPED_TRACE(number);
        const Decoded sound = decode(folder / (std::to_string(number) + ".mp3"));
        // Fatal, since the length in seconds and the contour's step both assume this rate.
        ASSERT_EQ(sound.rate, 44100);
        const double seconds = sound.samples.size() / 44100.0;
        EXPECT_GE(seconds, .6);
        EXPECT_LE(seconds, 2.2);
        const std::vector<float> samples(sound.samples.begin(), sound.samples.end());
        EXPECT_NEAR(sound::loudness(samples), sound::kEffectLoudness, 1.5);
        EXPECT_LT(sound::peak(samples), 1.0);
        shapes.push_back(contour(sound.samples));
    }
    // Each pair is compared once; index 0 is sound 1, hence the + 1 in the message.
    for (std::size_t a = 0; a < shapes.size(); ++a)
        for (std::size_t b = a + 1; b < shapes.size(); ++b)
            EXPECT_GT(difference(shapes[a], shapes[b]), .08) << "sounds " << a + 1 << " and " << b + 1;
}

}  // namespace
}  // namespace zr::shell
