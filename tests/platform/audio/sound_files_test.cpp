/*
 * Checks how sound files become playable sounds: their lengths, the cache, the reporting of bad
 * files, and what happens when the audio device is unusable or goes away. The fixture collects the
 * paths and log lines that Audio reports through its hooks. Most tests generate their own WAV
 * input, and those that need an MP3 run an external encoder and are skipped when it fails. The
 * resume test also asks SDL_mixer directly, to compare the real mixer state with the app's clock.
 */
#include "platform/audio/audio.hpp"
#include "platform/audio/sound_length.hpp"
#include "sound_fixture.hpp"

#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

using namespace zr;
using namespace zr::audio;
using namespace zr::audio::testing;

namespace {

struct SoundFileTest : ::testing::Test {
    std::filesystem::path dir = fixture_dir();
    Audio audio;
    std::vector<std::string> missing;
    std::vector<std::string> logged;

    void SetUp() override
    {
        // The hooks only collect, so a test can count the reports and check which path came first.
        audio.on_missing = [this](const std::string& path) { missing.push_back(path); };
        audio.on_log = [this](const std::string& line) { logged.push_back(line); };
    }

    // An MP3 made by the encoder the content is baked with, tag frame included; empty when it is absent.
    std::filesystem::path encode_mp3(const std::filesystem::path& wav, const std::string& name)
    {
        const auto mp3 = dir / name;
        const std::string command = "lame --quiet -b 128 '" + wav.string() + "' '" + mp3.string() + "'";
        // A non-zero status covers a missing encoder as well as a failed run. Callers must test
        // for the empty path and skip.
        if (std::system(command.c_str()) != 0) return {};
        return mp3;
    }
};

TEST_F(SoundFileTest, DurationComesFromTheDecodedSampleCount)
{
    struct Case {
        Tone tone;
        double ms;
    };
    // The rates and channel counts differ on purpose: the length in ms must not depend on the
    // file's format. For example, 0.5 s at 22050 Hz is 11025 frames and still 500 ms.
    const std::vector<Case> cases{
        {{.seconds = 0.5}, 500.0},
        {{.seconds = 0.5, .rate = 22050, .channels = 2}, 500.0},
        {{.seconds = 0.01, .rate = 48000}, 10.0},
        {{.seconds = 1.0 / 44100}, 1000.0 / 44100},  // one sample frame
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto sound = audio.load(write_wav(dir / ("tone" + std::to_string(i) + ".wav"), cases[i].tone));
        ASSERT_TRUE(sound) << i;
        EXPECT_NEAR(sound->duration().count(), cases[i].ms, 0.03) << i;  // within a sample at 44.1 kHz
    }
    EXPECT_TRUE(missing.empty());
}

TEST_F(SoundFileTest, LoadsAreCachedByPath)
{
    const auto path = write_wav(dir / "once.wav");
    const auto first = audio.load(path);
    // The same file spelled with an extra dot folder must give the same object, so the cache
    // cannot compare the raw path text.
    EXPECT_EQ(audio.load(dir / "." / "once.wav"), first);
    EXPECT_EQ(first->path(), path);
}

TEST_F(SoundFileTest, MissingOrDamagedFilesAreReportedOnce)
{
    const std::vector<std::filesystem::path> bad{
        dir / "absent.mp3", write_bytes(dir / "noise.mp3", std::string(400, '\x5a')),
        write_bytes(dir / "cut.wav", "RIFF\x24\x00\x00\x00WAVEfmt "),
        dir,  // a folder is no sound
    };
    // Each path is loaded twice. Both loads must give null, but only the first may add a report,
    // so the counts below equal the number of paths.
    for (const auto& path : bad) {
        EXPECT_EQ(audio.load(path), nullptr) << path;
        EXPECT_EQ(audio.load(path), nullptr) << path;
    }
    ASSERT_EQ(missing.size(), bad.size());
    EXPECT_EQ(missing[0], bad[0].generic_string());
    EXPECT_EQ(logged.size(), bad.size());
    EXPECT_FALSE(audio.play_music(dir / "absent.mp3"));  // already reported
    EXPECT_EQ(missing.size(), bad.size());
    EXPECT_FALSE(audio.music_playing());
}

TEST_F(SoundFileTest, HeaderLengthsAgreeWithTheDecoder)
{
    // Without any device the same lengths are read from the headers, so timing does not change.
    const auto wav = write_wav(dir / "tone.wav", {.seconds = 0.75, .rate = 22050, .channels = 2});
    const auto measured = measure_sound_file(wav);
    ASSERT_TRUE(measured);
    // 0.75 s at 22050 Hz is 16537.5 frames, which the fixture rounds up to 16538.
    EXPECT_EQ(measured->frames, 16538);
    EXPECT_EQ(measured->rate, 22050);

    const auto mp3 = encode_mp3(write_wav(dir / "tone44.wav", {.seconds = 0.75}), "tone.mp3");
    if (mp3.empty()) GTEST_SKIP() << "no encoder";
    const auto from_tag = measure_sound_file(mp3);
    const auto decoded = audio.load(mp3);
    // A second Audio with no output gets its length without decoding, so its sound has no chunk,
    // yet the length must match the decoded one.
    Audio silent{Output::silent};
    const auto unheard = silent.load(mp3);
    ASSERT_TRUE(from_tag);
    ASSERT_TRUE(decoded);
    ASSERT_TRUE(unheard);
    EXPECT_EQ(from_tag->frames, 33075);  // gapless: exactly the samples that went in
    EXPECT_NEAR(decoded->duration().count(), 750.0, 0.03);
    EXPECT_NEAR(unheard->duration().count(), decoded->duration().count(), 1e-6);
    EXPECT_EQ(unheard->chunk(), nullptr);
    // Bytes that form no known sound give no length rather than a wrong one.
    EXPECT_FALSE(measure_sound(std::vector<std::uint8_t>(64, 0xFF)));
}

TEST_F(SoundFileTest, WithNoUsableDriverItReopensOnTheDummyOne)
{
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied before setenv, which may invalidate the pointer from getenv. After that the pointer
    // serves only to tell whether the variable was set.
    const std::string kept = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Audio fallback;
    fallback.on_log = audio.on_log;
    // The driver is chosen while fallback is constructed, so the environment can be put back
    // before the checks, and later tests see it unchanged.
    if (before) {
        setenv("SDL_AUDIODRIVER", kept.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
    EXPECT_TRUE(fallback.has_device());
    EXPECT_EQ(fallback.driver(), "dummy");
    const auto sound = fallback.load(write_wav(dir / "tone.wav"));
    ASSERT_TRUE(sound);
    // A chunk shows that the sound was really decoded for the reopened device.
    EXPECT_NE(sound->chunk(), nullptr);
}

// A suspend lets the device go; what the mixer plays after the resume is what the app's clock says plays.
TEST_F(SoundFileTest, ResumeReopensTheDeviceWithEveryPlayWhereItStood)
{
    const auto loop = audio.load(write_wav(dir / "loop.wav", {.seconds = 0.25}));
    const auto cheer = audio.load(write_wav(dir / "cheer.wav", {.seconds = 2}));
    // MP3, as the app's music is: the mixer seeks WAV music only to whole seconds.
    const auto music = encode_mp3(write_wav(dir / "music.wav", {.seconds = 3}), "music.mp3");
    if (music.empty()) GTEST_SKIP() << "no encoder";
    ASSERT_TRUE(audio.play_music(music));
    audio.set_music_volume(0.3f);
    audio.set_volume(2, 0.5f);
    audio.play(loop, {.channel = 2, .times = kForever});
    audio.set_volume(9, 0.9f);
    audio.play(cheer, {.channel = 9});
    // At 1200 ms the loop is in its fifth round, the cheer has 800 ms left and the music 1800 ms,
    // so each has a position worth restoring.
    audio.advance(1200ms);

    audio.pause_all();
    // Pausing everything gives the device up, so the mixer has no channels left and the plays
    // exist only in the app's own records.
    EXPECT_FALSE(audio.has_device());
    EXPECT_EQ(audio.mixing(), 0);
    const auto late = audio.load(write_wav(dir / "late.wav"));  // registered while away
    ASSERT_TRUE(late);
    audio.resume_all();

    ASSERT_TRUE(audio.has_device());
    // The mixer numbers its channels from 0 and the app from 1, so app channels 2 and 9 are mixer
    // channels 1 and 8.
    EXPECT_EQ(Mix_Playing(1), 1);
    EXPECT_EQ(Mix_Playing(8), 1);
    // A volume of -1 only queries. The mixer's scale ends at 128, so 0.5 gives 64, 0.9 gives 115
    // and 0.3 gives 38, with fractions cut off.
    EXPECT_EQ(Mix_Volume(1, -1), 64);
    EXPECT_EQ(Mix_Volume(8, -1), 115);
    EXPECT_EQ(Mix_VolumeMusic(-1), 38);
    // The cheer plays only its last 800 ms, the music from 1.2 s on.
    ASSERT_NE(Mix_GetChunk(8), nullptr);
    // Dividing the chunk's bytes by the frame size gives frames, which must match 0.8 s to within
    // two.
    EXPECT_NEAR(Mix_GetChunk(8)->alen / double(kBytesPerFrame), 0.8 * kRate, 2.0);
    EXPECT_NEAR(audio.mixer_music_position().count(), 1200.0, 100.0);
    // The sound loaded while the device was away has its decoded data after the resume and can be
    // played.
    EXPECT_NE(late->chunk(), nullptr);
    EXPECT_EQ(audio.play(late, {.channel = 12}), 12);
    EXPECT_EQ(Mix_Playing(11), 1);

    // Music paused before the suspend stays silent until it is resumed, then goes on from where it was.
    audio.pause_music();
    audio.pause_all();
    audio.resume_all();
    EXPECT_FALSE(audio.mixing_music());
    audio.resume_music();
    EXPECT_TRUE(audio.mixing_music());
    // The clock has not advanced since the first suspend, so the position is still 1200 ms.
    EXPECT_NEAR(audio.mixer_music_position().count(), 1200.0, 100.0);
    EXPECT_TRUE(missing.empty());
}

TEST_F(SoundFileTest, ASoundMayOutliveTheAudio)
{
    std::shared_ptr<const Sound> kept;
    {
        // This Audio is destroyed while the sound is still looping on it. The shared pointer kept
        // outside must stay valid, with its length intact.
        Audio other;
        kept = other.load(write_wav(dir / "kept.wav"));
        other.play(kept, {.channel = 1, .times = kForever});
    }
    ASSERT_TRUE(kept);
    EXPECT_NEAR(kept->duration().count(), 500.0, 0.03);
}

TEST_F(SoundFileTest, OneMinuteMp3LoadTime)
{
    const auto wav = write_wav(dir / "minute.wav", {.seconds = 60, .channels = 2});
    const auto mp3 = encode_mp3(wav, "minute.mp3");
    if (mp3.empty()) GTEST_SKIP() << "no encoder";
    const auto start = std::chrono::steady_clock::now();
    const auto sound = audio.load(mp3);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(sound);
    EXPECT_NEAR(sound->duration().count(), 60000.0, 0.03);
    // The load time is recorded and printed but not checked, so a slow machine does not fail the
    // test; only the length is.
    RecordProperty("load_ms", std::to_string(took.count()));
    std::cout << "one-minute MP3 decoded in " << took.count() << " ms\n";
}

}  // namespace
