#include "common/comp_sound_control.hpp"
#include "platform/engine.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

using namespace zr;

namespace {

// A short silent WAV, written into a resource folder of its own.
void write_wav(const std::filesystem::path& file, int milliseconds)
{
    const std::uint32_t frames = 44100u * static_cast<std::uint32_t>(milliseconds) / 1000u;
    const std::uint32_t data = frames * 2;
    std::ofstream out(file, std::ios::binary);
    const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4), u32(36 + data), out.write("WAVEfmt ", 8), u32(16), u16(1), u16(1), u32(44100),
        u32(88200), u16(2), u16(16), out.write("data", 4), u32(data);
    const std::vector<char> silence(data, 0);
    out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
}

struct SoundTest : ::testing::Test {
    // A folder of each test's own: tests may run side by side.
    std::filesystem::path root =
        std::filesystem::path(::testing::TempDir()) /
        ("sound_control_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    Engine engine;
    audio::Audio audio{audio::Output::silent};
    std::unique_ptr<Resources> resources;
    std::unique_ptr<Preferences> prefs;
    std::unique_ptr<SoundControls> sounds;

    void SetUp() override
    {
        std::filesystem::create_directories(root / "Assets" / "fx");
        write_wav(root / "Assets" / "fx" / "a.wav", 300);
        write_wav(root / "Assets" / "fx" / "b.wav", 300);
        resources = std::make_unique<Resources>(root, root / "cache");
        prefs = std::make_unique<Preferences>(root / "prefs");
        sounds = std::make_unique<SoundControls>(audio, engine.tweens, *resources, *prefs);
        sounds->prepare_effect({{"a", "Assets/fx/a.wav"}, {"b", "Assets/fx/b.wav"}});
    }
    void step(Ms t)
    {
        const Ms end = engine.now() + t;
        while (engine.now() < end) engine.step(), audio.advance(kStep);
    }
};

TEST_F(SoundTest, EffectsRotateOverChannelsEightToThirtyTwo)
{
    std::vector<int> channels;
    for (int i = 0; i < 26; ++i) channels.push_back(*sounds->play_effect("a"));
    EXPECT_EQ(channels.front(), 8);
    EXPECT_EQ(channels[24], 32);
    EXPECT_EQ(channels[25], 8);
}

TEST_F(SoundTest, LoopsStartOnThreeAndWrapAfterSix)
{
    std::vector<int> channels;
    for (int i = 0; i < 6; ++i) channels.push_back(*sounds->play_loop("a"));
    EXPECT_EQ(channels, (std::vector{3, 4, 5, 6, 2, 3}));
}

TEST_F(SoundTest, SingleEffectPlaysOnceUntilItsWaitEndsOrIsCancelled)
{
    int completes = 0;
    sounds->onSoundComplete.connect(*sounds, [&] { ++completes; });
    sounds->play_effect_single("a");
    sounds->play_effect_single("a");
    EXPECT_EQ(audio.heard().size(), 1u);
    step(520ms);  // 300 ms of sound and 200 ms more
    EXPECT_EQ(completes, 1);
    sounds->play_effect_single("a");
    engine.tweens.cancel_all();  // a scene left: the wait is gone, and so is the held name
    sounds->play_effect_single("a");
    EXPECT_EQ(audio.heard().size(), 2u);
}

TEST_F(SoundTest, SequencePlaysTheSecondAfterTheFirstsWait)
{
    sounds->play_effectseq("a", "b");
    EXPECT_EQ(audio.heard().size(), 1u);
    step(480ms);
    EXPECT_TRUE(audio.heard().empty());
    step(40ms);
    const auto later = audio.heard();
    ASSERT_EQ(later.size(), 1u);
    EXPECT_NE(later.front().file.find("b.wav"), std::string::npos);
    // It started on 9 and played the second on 11, so the next effect takes 12.
    EXPECT_EQ(*sounds->play_effect("a"), 12);
}

}  // namespace
