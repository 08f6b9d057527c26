// Listens to what the mixer really sends to the device while music loops: the joins must not be heard.
#include "platform/audio/audio.hpp"
#include "sound_fixture.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <vector>

using namespace zr;
using namespace zr::audio;
using namespace zr::audio::testing;

namespace {

constexpr int kLoopFrames = 13230;  // 0.3 s, a whole number of periods of the tone
constexpr int kHeardFrames = kLoopFrames * 3;

struct Capture {
    std::vector<Sint16> left = std::vector<Sint16>(kHeardFrames);
    std::atomic<int> frames{0};
};

// Runs on the mixer's thread.
void SDLCALL keep_left(void* user, Uint8* stream, int length)
{
    auto& capture = *static_cast<Capture*>(user);
    const auto* samples = reinterpret_cast<const Sint16*>(stream);
    int at = capture.frames.load();
    for (int i = 0; i < length / 4 && at < kHeardFrames; ++i)
        capture.left[static_cast<std::size_t>(at++)] = samples[2 * i];
    capture.frames.store(at);
}

// The longest run of near-silence after the sound first starts.
int longest_hush(const std::vector<Sint16>& left)
{
    constexpr int kQuiet = 300;
    std::size_t i = 0;
    while (i < left.size() && std::abs(left[i]) < kQuiet) ++i;
    int run = 0, longest = 0;
    for (; i < left.size(); ++i) {
        run = std::abs(left[i]) < kQuiet ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

TEST(GaplessLoop, MusicJoinsItsLoopsWithoutASilence)
{
    const auto dir = fixture_dir();
    write_wav(dir / "loop.wav", {.seconds = kLoopFrames / 44100.0, .channels = 2, .hertz = 1000});
    const auto mp3 = dir / "loop.mp3";
    const std::string command =
        "lame --quiet -b 192 '" + (dir / "loop.wav").string() + "' '" + mp3.string() + "'";
    if (std::system(command.c_str()) != 0) GTEST_SKIP() << "no encoder";

    Audio audio;
    ASSERT_TRUE(audio.has_device());
    Capture capture;
    Mix_SetPostMix(keep_left, &capture);
    ASSERT_TRUE(audio.play_music(mp3));
    for (int waited = 0; capture.frames.load() < kHeardFrames && waited < 5000; waited += 10) SDL_Delay(10);
    Mix_SetPostMix(nullptr, nullptr);  // takes the mixer's lock: the capture is complete from here
    ASSERT_EQ(capture.frames.load(), kHeardFrames);
    // A sine at this level never rests near zero for more than a sample or two; a gap is hundreds.
    EXPECT_LE(longest_hush(capture.left), 4);
}

}  // namespace
