/*
 * Drives sound channels on a clock that the tests move by hand with advance, so no test waits for
 * real time. Each test starts plays on the fixture's Audio, and the callbacks made by record
 * append a name, a reason and a clock reading to endings. The test then advances the clock and
 * compares what was collected, along with the volumes and busy channels it can query. The suite is
 * instantiated once with a device and once silent, with the same expectations for both.
 */
#include "platform/audio/audio.hpp"
#include "sound_fixture.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace zr;
using namespace zr::audio;
using namespace zr::audio::testing;

namespace {

// One reported end: which play it was, why it ended, and the clock reading in ms at the moment its
// callback ran.
struct Ending {
    std::string name;
    End how;
    double ms;
};

// Every case runs on the dummy driver and with no device at all: what the app sees must not differ.
struct ChannelTest : ::testing::TestWithParam<Output> {
    // Must stay ahead of half and quarter, whose initializers load through it; members are built
    // in declaration order.
    Audio audio{GetParam()};
    std::filesystem::path dir = fixture_dir();
    std::shared_ptr<const Sound> half = audio.load(write_wav(dir / "half.wav", {.seconds = 0.5}));
    std::shared_ptr<const Sound> quarter = audio.load(write_wav(dir / "quarter.wav", {.seconds = 0.25}));
    std::vector<Ending> endings;

    std::function<void(End)> record(std::string name)
    {
        // The clock is read inside the callback, so ms shows the time the callback sees, even in
        // the middle of a long advance.
        return [this, name](End how) { endings.push_back({name, how, audio.now().count()}); };
    }
    void steps(int count)
    {
        // Thirty steps make 500 ms, so six make 100 ms; the counts in the tests rely on this.
        for (int i = 0; i < count; ++i) audio.advance(kStep);
    }
};

TEST_P(ChannelTest, CompletionFiresAtItsDueTimeAndNotBefore)
{
    ASSERT_TRUE(half);
    EXPECT_EQ(audio.play(half, {.channel = 8, .on_end = record("half")}), 8);
    steps(29);  // 483 ms
    EXPECT_TRUE(audio.is_playing(8));
    EXPECT_TRUE(endings.empty());
    steps(1);
    ASSERT_EQ(endings.size(), 1u);
    EXPECT_EQ(endings[0].how, End::finished);
    EXPECT_NEAR(endings[0].ms, 500.0, 1e-6);  // its own due time, inside the step
    EXPECT_FALSE(audio.is_playing(8));
}

TEST_P(ChannelTest, RepeatsAndForeverSetTheEnd)
{
    audio.play(half, {.channel = 2, .times = 3, .on_end = record("three")});
    audio.play(quarter, {.channel = 3, .times = kForever, .on_end = record("loop")});
    // Three plays of 500 ms are due at 1500 ms, so 1499 ms is just short of the end.
    audio.advance(1499ms);
    EXPECT_TRUE(endings.empty());
    audio.advance(60000ms);
    ASSERT_EQ(endings.size(), 1u);
    // The advance runs on to 61499 ms, yet the callback still sees 1500 ms. The endless loop has
    // reported nothing.
    EXPECT_NEAR(endings[0].ms, 1500.0, 1e-6);
    EXPECT_TRUE(audio.is_playing(3));
}

TEST_P(ChannelTest, CompletionsRunInDueOrderAndChainsDoNotDrift)
{
    // Started later but due sooner; those due at once keep their starting order, and the chained play
    // (started at 250 ms, not at the end of the step) is the newest of them.
    audio.play(half, {.channel = 1, .on_end = record("a")});
    // The callback runs at 250 ms and starts a new 250 ms play on the same channel, so b2 is due
    // at 500 ms. Had the clock already stood at the end of the step, b2 would be due at 2250 ms
    // and be missing from the list.
    audio.play(quarter, {.channel = 2, .on_end = [this](End how) {
                             endings.push_back({"b", how, audio.now().count()});
                             audio.play(quarter, {.channel = 2, .on_end = record("b2")});
                         }});
    audio.play(quarter, {.channel = 3, .times = 2, .on_end = record("c")});
    audio.advance(2000ms);  // one long step
    ASSERT_EQ(endings.size(), 4u);
    // Three ends fall on 500 ms: a after one play of 500 ms, c after two of 250 ms, and b2 as
    // chained. Their starting order a, c, b2 settles the tie.
    const std::vector<std::pair<std::string, double>> expected{
        {"b", 250}, {"a", 500}, {"c", 500}, {"b2", 500}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(endings[i].name, expected[i].first) << i;
        EXPECT_NEAR(endings[i].ms, expected[i].second, 1e-6) << i;
    }
}

TEST_P(ChannelTest, FadeIsLinearAndEndsExactly)
{
    audio.set_volume(5, 0.9f);
    audio.fade_to(5, 0.15f, 500ms);
    for (const double at : {100.0, 250.0, 400.0}) {
        // Advances by the difference, so each reading falls on an absolute time. The expected
        // volumes are 0.75 at 100 ms, 0.525 at 250 ms and 0.3 at 400 ms.
        audio.advance(Ms{at} - audio.now());
        EXPECT_NEAR(audio.volume(5), 0.9 + (0.15 - 0.9) * at / 500.0, 1e-6) << at;
    }
    // Six steps lead from 400 ms to the fade's end at 500 ms. The comparison after them is exact:
    // the volume must be the target itself, not an interpolated value close to it.
    steps(6);
    EXPECT_EQ(audio.volume(5), 0.15f);
    // Out-of-range volumes are clamped, and a zero-length fade is immediate.
    audio.fade_to(5, 3.0f, 0ms);
    EXPECT_EQ(audio.volume(5), 1.0f);
}

TEST_P(ChannelTest, FadeOutStopsAtItsEndAndKeepsTheChannelVolume)
{
    audio.set_volume(4, 0.8f);
    audio.play(half, {.channel = 4, .times = kForever, .on_end = record("loop")});
    audio.fade_out(4, 200ms);
    audio.advance(100ms);
    // The level combines the channel volume with the fade-out: halfway through 200 ms it is 0.8 *
    // 0.5 = 0.4, while the volume itself stays at 0.8.
    EXPECT_NEAR(audio.level(4), 0.4, 1e-6);
    EXPECT_TRUE(audio.is_playing(4));
    audio.advance(150ms);
    ASSERT_EQ(endings.size(), 1u);
    // An endless loop has no end of its own, so the fade-out ends it as stopped. The time is the
    // fade's 200 ms, not the 250 ms the clock has reached.
    EXPECT_EQ(endings[0].how, End::stopped);
    EXPECT_NEAR(endings[0].ms, 200.0, 1e-6);
    EXPECT_FALSE(audio.is_playing(4));
    EXPECT_EQ(audio.volume(4), 0.8f);  // the next sound on it is not silent
}

TEST_P(ChannelTest, PlayingOnABusyChannelReplacesItAndTellsTheFirst)
{
    audio.play(half, {.channel = 6, .on_end = record("first")});
    audio.advance(100ms);
    // The first sound is cut off here, but its callback waits for the next advance, so a caller is
    // not re-entered from within play.
    audio.play(quarter, {.channel = 6, .on_end = record("second")});
    EXPECT_TRUE(endings.empty());  // never inside the caller's own call
    audio.advance(1ms);
    ASSERT_EQ(endings.size(), 1u);
    EXPECT_EQ(endings[0].name, "first");
    EXPECT_EQ(endings[0].how, End::replaced);
    audio.advance(1000ms);
    ASSERT_EQ(endings.size(), 2u);
    EXPECT_EQ(endings[1].how, End::finished);
    // Started at 100 ms and 250 ms long, so it ends at 350 ms.
    EXPECT_NEAR(endings[1].ms, 350.0, 1e-6);  // the second sound's own length
}

TEST_P(ChannelTest, StopReportsOnTheNextAdvance)
{
    audio.play(half, {.channel = 7, .on_end = record("a")});
    audio.play(half, {.channel = 9, .on_end = record("b")});
    audio.stop(7);
    EXPECT_FALSE(audio.is_playing(7));
    // Channel 9 is still playing and is stopped here. Channel 7 was stopped already and must not
    // be reported a second time, which the count of two below checks.
    audio.stop_all();
    audio.stop(7);  // twice is harmless
    // An advance of no time at all is enough to deliver the waiting reports.
    audio.advance(0ms);
    ASSERT_EQ(endings.size(), 2u);
    EXPECT_EQ(endings[0].how, End::stopped);
    EXPECT_EQ(endings[1].how, End::stopped);
}

TEST_P(ChannelTest, PauseHoldsTimeAndFades)
{
    audio.play(half, {.channel = 3, .on_end = record("held")});
    audio.set_volume(3, 1.0f);
    audio.fade_to(3, 0.0f, 500ms);
    audio.advance(250ms);
    audio.pause_all();
    // The pause applies to the plays running when it was called, so this one is due 250 ms later
    // and ends while channel 3 is still held.
    audio.play(quarter, {.channel = 4, .on_end = record("later")});  // started after the pause: runs
    audio.advance(10000ms);
    EXPECT_TRUE(audio.is_playing(3));
    EXPECT_NEAR(audio.volume(3), 0.5, 1e-6);
    ASSERT_EQ(endings.size(), 1u);
    EXPECT_EQ(endings[0].name, "later");
    audio.resume_all();
    // At the pause the held sound had 250 ms left. After resuming at 10250 ms it is due at 10500
    // ms, so 249 ms falls just short and 2 ms more goes past it. The volume fade has the same 250
    // ms left.
    audio.advance(249ms);
    EXPECT_TRUE(audio.is_playing(3));
    audio.advance(2ms);
    ASSERT_EQ(endings.size(), 2u);
    EXPECT_NEAR(endings[1].ms, 10500.0, 1e-6);
    EXPECT_EQ(audio.volume(3), 0.0f);
}

TEST_P(ChannelTest, AnyChannelTakesTheLowestFreeOne)
{
    audio.play(half, {.channel = 1});
    // With no channel named, play picks the lowest free one and returns its number. Channels count
    // from 1, which leaves 0 to mean that nothing was started.
    EXPECT_EQ(audio.play(half), 2);
    for (int n = 3; n <= kChannels; ++n) EXPECT_EQ(audio.play(half), n);
    EXPECT_EQ(audio.play(half), 0);  // all busy: nothing is cut off
    audio.stop(17);
    // Channel 17 is the only free one, so it must be found among busy neighbours.
    EXPECT_EQ(audio.play(half), 17);
    for (const int bad : {-1, 33}) EXPECT_EQ(audio.play(half, {.channel = bad}), 0) << bad;
    // A null sound or a play count of zero is refused with 0, the same answer as for a bad channel
    // number.
    EXPECT_EQ(audio.play(nullptr, {.channel = 5}), 0);
    EXPECT_EQ(audio.play(half, {.channel = 5, .times = 0}), 0);
}

TEST_P(ChannelTest, ASoundDroppedByItsOwnerPlaysToItsEnd)
{
    auto sound = audio.load(write_wav(dir / "owned.wav", {.seconds = 0.3}));
    // A weak pointer shows when the sound is really freed without keeping it alive itself.
    std::weak_ptr<const Sound> watch = sound;
    audio.play(sound, {.channel = 12, .on_end = record("owned")});
    sound.reset();
    EXPECT_EQ(audio.drop_unused(), 0u);  // the channel still holds it
    audio.advance(299ms);
    EXPECT_FALSE(watch.expired());
    audio.advance(2ms);
    ASSERT_EQ(endings.size(), 1u);
    EXPECT_EQ(endings[0].how, End::finished);
    // Channel 12 moves on to another sound before the drop, so by then neither the test nor the
    // channel holds the old one.
    audio.play(quarter, {.channel = 12});
    EXPECT_GE(audio.drop_unused(), 1u);
    EXPECT_TRUE(watch.expired());
}

TEST_P(ChannelTest, HeardListsEverythingStartedAndClears)
{
    audio.play(half, {.channel = 8});
    audio.advance(100ms);
    audio.play(quarter, {.channel = 9});
    ASSERT_TRUE(audio.play_music(dir / "half.wav"));
    // Channel plays and music share one list, in starting order and stamped with the clock.
    // Reading it empties it, so it is kept in a variable for the checks.
    const auto first = audio.heard();
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0].file, (dir / "half.wav").generic_string());
    EXPECT_EQ(first[0].ms, 0.0);
    EXPECT_EQ(first[1].file, (dir / "quarter.wav").generic_string());
    EXPECT_EQ(first[1].ms, 100.0);
    EXPECT_EQ(first[2].ms, 100.0);
    EXPECT_TRUE(audio.heard().empty());
}

TEST_P(ChannelTest, TheNextDueTimeIsAnEndOrAFadeAndALoopAloneIsNone)
{
    // Turns the absolute due time into the time left from now; no value means that nothing is
    // scheduled.
    const auto due_in = [this]() -> std::optional<double> {
        const auto at = audio.next_due_time();
        return at ? std::optional<double>((*at - audio.now()).count()) : std::nullopt;
    };
    EXPECT_EQ(due_in(), std::nullopt);
    // A loop plays on by itself, and so does the music for ever.
    audio.play(quarter, {.channel = 3, .times = kForever, .on_end = record("loop")});
    ASSERT_TRUE(audio.play_music(dir / "half.wav"));
    EXPECT_EQ(due_in(), std::nullopt);
    // An end may start the next thing: it is due when it comes.
    audio.play(half, {.channel = 1, .on_end = record("half")});
    steps(6);
    ASSERT_TRUE(due_in());
    // Of the 500 ms, six steps have used 100 ms.
    EXPECT_NEAR(*due_in(), 400.0, 1e-6);
    // A fade moves the volume at every step until it is done.
    audio.fade_to(3, 0.5f, 100ms);
    // A running fade counts as due right now, ahead of the end that is still 400 ms away.
    EXPECT_EQ(due_in(), 0.0);
    steps(6);
    EXPECT_NEAR(*due_in(), 300.0, 1e-6);
    audio.fade_music_to(0.2f, 50ms);
    EXPECT_EQ(due_in(), 0.0);
    // This is 400 ms, past both the 50 ms music fade and the 300 ms the sound had left. Only the
    // loop and the music remain, and neither gives a due time.
    steps(24);
    EXPECT_EQ(endings.size(), 1u);
    EXPECT_EQ(due_in(), std::nullopt);
    // A stop is told at the next advance.
    audio.stop(3);
    EXPECT_EQ(due_in(), 0.0);
    steps(1);
    EXPECT_EQ(endings.size(), 2u);
    EXPECT_EQ(due_in(), std::nullopt);
}

// The suffix names the output, so a failure shows at once whether it came from the device or the
// silent run.
INSTANTIATE_TEST_SUITE_P(Outputs, ChannelTest, ::testing::Values(Output::device, Output::silent),
                         [](const auto& info) { return info.param == Output::device ? "Device" : "Silent"; });

}  // namespace
