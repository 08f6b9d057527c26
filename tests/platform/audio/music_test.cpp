/*
 * Checks the single music stream on a clock the tests advance by hand, with a device and without
 * one. Each test writes its own WAV files, starts a stream and follows it through fades, pauses
 * and stops. The music volume is the setting that lasts from one stream to the next, while the
 * music level also includes the fade-in or fade-out in progress.
 */
#include "platform/audio/audio.hpp"
#include "sound_fixture.hpp"

#include <gtest/gtest.h>

using namespace zr;
using namespace zr::audio;
using namespace zr::audio::testing;

namespace {

struct MusicTest : ::testing::TestWithParam<Output> {
    std::filesystem::path dir = fixture_dir();
    Audio audio{GetParam()};
};

TEST_P(MusicTest, MusicPlaysItsLoopsThenEnds)
{
    const auto path = write_wav(dir / "music.wav", {.seconds = 0.5});
    ASSERT_TRUE(audio.play_music(path, 2, 200ms));
    EXPECT_NEAR(audio.music_duration().count(), 500.0, 0.03);
    audio.set_music_volume(0.3f);
    audio.advance(100ms);
    // The fade-in scales the set volume: 0.3 * 100 / 200 = 0.15.
    EXPECT_NEAR(audio.music_level(), 0.15, 1e-6);  // halfway through the fade-in
    audio.pause_music();
    audio.advance(5000ms);
    EXPECT_TRUE(audio.music_playing());
    audio.resume_music();
    // Two loops of 500 ms end after 1000 ms of playing. The 5000 ms pause does not count, so 100 +
    // 899 = 999 ms is just short of the end.
    audio.advance(899ms);
    EXPECT_TRUE(audio.music_playing());
    EXPECT_NEAR(audio.music_level(), 0.3, 1e-6);
    audio.advance(2ms);
    EXPECT_FALSE(audio.music_playing());
}

TEST_P(MusicTest, MusicFadesToAVolumeAndOutToTheStop)
{
    ASSERT_TRUE(audio.play_music(write_wav(dir / "music.wav"), kForever, 5000ms));
    audio.set_music_volume(0.3f);
    audio.fade_music_to(0.15f, 500ms);
    audio.advance(250ms);
    EXPECT_NEAR(audio.music_volume(), 0.225, 1e-6);
    // Takes over from the unfinished fade at its current 0.225.
    audio.fade_music_to(0.4f, 500ms);
    audio.advance(60000ms);
    EXPECT_EQ(audio.music_volume(), 0.4f);
    EXPECT_TRUE(audio.music_playing());  // for ever
    audio.stop_music(1000ms);
    audio.advance(500ms);
    // Halfway through the fade-out the level is 0.4 * 0.5 = 0.2.
    EXPECT_NEAR(audio.music_level(), 0.2, 1e-6);
    EXPECT_TRUE(audio.music_playing());
    audio.advance(501ms);
    EXPECT_FALSE(audio.music_playing());
    EXPECT_EQ(audio.music_volume(), 0.4f);  // kept for the next stream
}

TEST_P(MusicTest, ANewStreamReplacesTheOldAndStopIsImmediateWhilePaused)
{
    ASSERT_TRUE(audio.play_music(write_wav(dir / "a.wav", {.seconds = 2})));
    audio.advance(300ms);
    ASSERT_TRUE(audio.play_music(write_wav(dir / "b.wav", {.seconds = 1}), 1));
    EXPECT_NEAR(audio.music_duration().count(), 1000.0, 0.03);
    // The new stream counts from its own start at 300 ms, so 999 ms leaves it 1 ms short of its
    // end.
    audio.advance(999ms);
    EXPECT_TRUE(audio.music_playing());
    audio.pause_all();
    audio.advance(5000ms);
    EXPECT_TRUE(audio.music_playing());
    audio.stop_music(1000ms);  // nothing can be heard fading while held
    EXPECT_FALSE(audio.music_playing());
    audio.resume_all();
    EXPECT_FALSE(audio.music_playing());
}

INSTANTIATE_TEST_SUITE_P(Outputs, MusicTest, ::testing::Values(Output::device, Output::silent),
                         [](const auto& info) { return info.param == Output::device ? "Device" : "Silent"; });

}  // namespace
