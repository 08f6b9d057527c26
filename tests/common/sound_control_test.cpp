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
        while (engine.now() < end) audio.advance(kStep), engine.step();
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

namespace {

// The file a play was heard from, or nothing.
std::string heard_file(audio::Audio& audio)
{
    const auto heard = audio.heard();
    return heard.empty() ? std::string() : std::filesystem::path(heard.back().file).filename().string();
}

TEST_F(SoundTest, EffectsPutOffAreDecodedAFewAtATimeOrEachWhenItIsAskedFor)
{
    std::vector<std::string> missing;
    audio.on_missing = [&](const std::string& path) { missing.push_back(path); };
    sounds->construct();
    sounds->prepare_effect_later(
        {{"a", "Assets/fx/gone.wav"}, {"b", "Assets/fx/b.wav"}, {"c", "Assets/fx/gone-too.wav"}});
    EXPECT_TRUE(missing.empty()) << "nothing is read yet";
    sounds->load_later(1);
    EXPECT_EQ(missing, std::vector<std::string>{"Assets/fx/gone.wav"});

    // A registration made meanwhile replaces the one put off, which is never read; asking for one effect
    // reads only that one.
    sounds->prepare_effect({{"c", "Assets/fx/a.wav"}});
    ASSERT_TRUE(sounds->waiting());
    EXPECT_TRUE(sounds->play_effect("c"));
    EXPECT_EQ(heard_file(audio), "a.wav");
    ASSERT_TRUE(sounds->sound_of("b"));
    EXPECT_FALSE(sounds->waiting());
    EXPECT_FALSE(sounds->sound_of("a"));
    EXPECT_EQ(missing.size(), 1u) << "a missing file is reported once";
}

// Scenes register as "game" and "menu", start-up as none.
TEST_F(SoundTest, ARegistrationLastsTheRunAndOnlyScenesSamplesGoWithThem)
{
    write_wav(root / "Assets" / "fx" / "own.wav", 300);
    std::string scene;
    sounds->scene_now = [&] { return scene; };
    sounds->prepare_effect_later({{"star", "Assets/fx/a.wav"}});
    scene = "game";
    // Before start-up's own "star" was decoded.
    sounds->prepare_effect(
        {{"a", "Assets/fx/b.wav"}, {"star", "Assets/fx/b.wav"}, {"own", "Assets/fx/own.wav"}});
    scene = "menu";
    sounds->prepare_effect({{"menu", "Assets/fx/a.wav"}});
    const std::weak_ptr<const audio::Sound> own = sounds->sound_of("own");
    const auto replaced = sounds->sound_of("a");

    sounds->let_go_of_scenes([](const std::string&) { return true; });
    audio.drop_unused();
    EXPECT_FALSE(own.expired()) << "kept while its scene is";
    sounds->let_go_of_scenes([](const std::string& s) { return s == "menu"; });
    audio.drop_unused();
    EXPECT_TRUE(own.expired()) << "the samples go with the scene";
    EXPECT_EQ(sounds->sound_of("a"), replaced) << "a name start-up registered stays ready";

    // Every name still plays the file of its last registration, decoded again where it was let go.
    for (const auto& [name, file] : std::map<std::string, std::string>{
             {"a", "b.wav"}, {"b", "b.wav"}, {"star", "b.wav"}, {"own", "own.wav"}, {"menu", "a.wav"}}) {
        EXPECT_TRUE(sounds->play_effect(name));
        EXPECT_EQ(heard_file(audio), file) << name;
    }
}

}  // namespace
