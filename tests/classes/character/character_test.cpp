#include "Classes/AnimalAnimation.hpp"
#include "skeleton_world.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace zr;

namespace {

constexpr float kPlaySeconds = 0.3f;  // every animation of the stand-in character

constexpr const char* kNod = R"({"bones": {"head": {"rotate": [
    {"time": 0, "angle": 0}, {"time": 0.15, "angle": 10}, {"time": 0.3, "angle": 0}]}},
    "events": [{"time": 0.1, "name": "snd_voice"}, {"time": 0.2, "name": "blink"}]})";

// A stand-in for the character: one part, and every celebration of the table as a 0.3 s nod that says
// "snd_" something at 0.1 s and blinks, which is not a sound, at 0.2 s.
std::string character_rig()
{
    std::string rig = R"({"bones": [{"name": "root"}, {"name": "head", "parent": "root", "y": 100}],
        "slots": [{"name": "head", "bone": "head", "attachment": "head"}],
        "skins": {"default": {"head": {"head": {"region": "paw", "width": 80, "height": 80}}}},
        "animations": {)";
    const char* comma = "";
    for (const Celebration kind : {Celebration::puzzle, Celebration::waiting}) {
        for (const CelebrationRow& row : celebrations(kind)) {
            rig.append(comma).append("\"").append(row.animation).append("\": ").append(kNod);
            comma = ",";
        }
    }
    rig.append("}}");
    return rig;
}

struct CharacterTest : ::testing::Test {
    character_test::SkeletonWorld world;
    static constexpr float kScreenHeight = 486;

    CharacterTest()
    {
        world.write_skeleton(AnimalCharacter::kFolder, "VOREDA", character_rig());
        for (const Celebration kind : {Celebration::puzzle, Celebration::waiting})
            for (const CelebrationRow& row : celebrations(kind))
                world.write_sound(std::string(AnimalCharacter::kFolder) + "/audio/" +
                                  std::string(row.animation) + ".mp3");
        world.reopen();
        world.audio.heard();
    }

    // Steps of the display for `plays` plays: the first frame advances nothing, then 20 ms a frame. The
    // runtime sums its time in single precision, so a play may end a frame late.
    static int play_frames(int plays)
    {
        return 1 + static_cast<int>(std::lround(plays * kPlaySeconds / 0.02f));
    }
};

TEST_F(CharacterTest, RepeatedPlaysEndOnceAndSpeakOnEveryPass)
{
    auto& character = world.engine.stage.add<AnimalCharacter>(world.services(), "yes1");
    character.prepareAnimation();
    std::vector<std::uint64_t> ended;
    character.onAnimationEnded.connect(character, [&] { ended.push_back(world.engine.steps()); });
    character.setAnimation("yes1", 2);
    character.playAnimation();
    world.steps(play_frames(2) + 10);

    ASSERT_EQ(ended.size(), 1u);
    EXPECT_NEAR(static_cast<double>(ended[0]), play_frames(2) + 1, 1);
    EXPECT_FALSE(character.isAnimationActive());
    EXPECT_EQ(world.engine.frames.live(), 0u);
    const auto heard = world.audio.heard();
    ASSERT_EQ(heard.size(), 2u);  // "snd_voice" on each pass; "blink" says nothing
    for (const auto& h : heard) EXPECT_TRUE(h.file.ends_with("Assets/Character/audio/yes1.mp3")) << h.file;

    // The count starts afresh: one play of another animation, with its own sound.
    ended.clear();
    const auto start = world.engine.steps();
    character.setAnimation("yes 2", 1);
    character.playAnimation();
    world.steps(play_frames(1) + 10);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_NEAR(static_cast<double>(ended[0] - start), play_frames(1) - 1,
                1);  // its clock goes on: no empty frame
    const auto again = world.audio.heard();
    ASSERT_EQ(again.size(), 1u);
    EXPECT_TRUE(again[0].file.ends_with("yes 2.mp3")) << again[0].file;
}

TEST_F(CharacterTest, SequenceRisesCelebratesLingersAndSinksOnTime)
{
    std::set<int> play_counts;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        world.engine.random = Random(seed);
        auto& reward = AnimalAnimation::construct(world.services(kScreenHeight), world.engine.stage,
                                                  Celebration::puzzle);
        EXPECT_EQ(world.engine.stage.children().back().get(), &reward);  // on top of its parent
        EXPECT_FLOAT_EQ(reward.x(), 100);
        EXPECT_FLOAT_EQ(reward.y(), kScreenHeight + 255);
        play_counts.insert(reward.row().plays);
        double finished_ms = -1;
        reward.onAnimationSeqFinished.connect(reward, [&] { finished_ms = world.engine.now().count(); });
        const double start = world.engine.now().count();
        reward.startPuzzleAnimation();
        world.steps(46);  // the 750 ms rise
        EXPECT_FLOAT_EQ(reward.y(), kScreenHeight);
        EXPECT_TRUE(reward.isAnimationActive());
        world.steps(play_frames(reward.row().plays) + 90 + 40);
        const int late = reward.row().plays;  // a frame each play at most
        const double expected = 750 + play_frames(reward.row().plays) * kStep.count() + 1000 + 500;
        EXPECT_GE(finished_ms - start, expected - kStep.count());
        EXPECT_LE(finished_ms - start, expected + (late + 1) * kStep.count());
        EXPECT_FLOAT_EQ(reward.y(), kScreenHeight + 255);
        EXPECT_EQ(world.audio.heard().size(), static_cast<std::size_t>(reward.row().plays));
        reward.remove();
    }
    EXPECT_EQ(play_counts, (std::set<int>{1, 2}));
}

TEST_F(CharacterTest, WithoutItsFilesTheSequenceStillEnds)
{
    std::filesystem::remove_all(world.root / "Assets");
    world.reopen();
    auto& reward =
        AnimalAnimation::construct(world.services(kScreenHeight), world.engine.stage, Celebration::waiting);
    EXPECT_GT(world.failures.count(), 0u);
    bool finished = false;
    reward.onAnimationSeqFinished.connect(reward, [&] { finished = true; });
    reward.startPuzzleAnimation();
    world.steps(45 + 2 + 90 + 2);
    EXPECT_TRUE(finished);
    EXPECT_EQ(world.engine.frames.live(), 0u);
}

}  // namespace
