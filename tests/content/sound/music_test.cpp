// The theme tune and the notation it is written in.
#include "review.hpp"
#include "sound/finish.hpp"
#include "sound/music.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>

namespace zr::sound {
namespace {

struct Rendered {
    Samples samples;
    double seconds_taken = 0.0;
};

const Rendered& theme_once()
{
    static const Rendered rendered = [] {
        const auto start = std::chrono::steady_clock::now();
        Samples s = theme_music();
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
        return Rendered{std::move(s), taken.count()};
    }();
    return rendered;
}

TEST(Notation, NamesKeysAndChords)
{
    EXPECT_EQ(key_of("C4"), 60);
    EXPECT_EQ(key_of("A4"), 69);
    EXPECT_EQ(key_of("F#5"), 78);
    EXPECT_EQ(key_of("Bb3"), 58);
    for (const char* bad : {"", "C", "H4", "C-1", "C4x", "r"}) EXPECT_EQ(key_of(bad), -1) << bad;
    EXPECT_EQ(chord_keys("C"), (std::vector<int>{48, 52, 55}));
    EXPECT_EQ(chord_keys("Am"), (std::vector<int>{57, 60, 64}));
    EXPECT_EQ(chord_keys("G7"), (std::vector<int>{55, 59, 62, 65}));
    EXPECT_TRUE(chord_keys("Cmaj9").empty());
}

TEST(Notation, BadBarsAreRefusedByNumber)
{
    struct Case {
        Bar bar;
        const char* why;
    };
    const Case cases[] = {
        {{"C", "C5:1 D5:1 E5:1"}, "three beats"}, {{"C", "C5:2 D5:2 E5:1"}, "five beats"},
        {{"C", "C5 D5:3"}, "no length"},          {{"C", "X5:4"}, "unknown note"},
        {{"Q", "C5:4"}, "unknown chord"},         {{"", "C5:4"}, "no chord"},
    };
    for (const Case& c : cases) {
        const std::array bars{Bar{"C", "C5:4"}, c.bar};
        const std::array sections{Section{.bars = 2, .lead = programs::kFlute}};
        const Arrangement a{
            .harmony = programs::kPiano, .bass = programs::kAcousticBass, .bars = bars, .sections = sections};
        try {
            score(a);
            ADD_FAILURE() << c.why << ": accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("bar 2"), std::string::npos) << c.why << ": " << e.what();
        }
    }
}

TEST(Loop, FoldTailAddsTheRingingEndOntoTheStart)
{
    Samples s{1, 2, 3, 4, 5, 6, 10, 20, 30, 40};  // stereo: three frames of loop, two of tail
    fold_tail(s, 3, 2);
    EXPECT_EQ(s, (Samples{11, 22, 33, 44, 5, 6}));
}

TEST(Theme, IsAboutAMinuteOfCleanStereoAtTheMusicLoudness)
{
    const Samples& s = theme_once().samples;
    const Report r = check(s, 2, true);
    EXPECT_TRUE(r.ok()) << r.problems().front();
    EXPECT_NEAR(r.duration, length_of(theme()), 1e-3);
    EXPECT_GT(r.duration, 50.0);
    EXPECT_LT(r.duration, 75.0);
    EXPECT_NEAR(r.loudness, kMusicLoudness, 1.5);
    EXPECT_LE(r.peak_db, kCeiling);
}

TEST(Theme, LoopSeamIsNoBiggerThanAnOrdinaryStep)
{
    const Samples& s = theme_once().samples;
    const std::size_t n = s.size() / 2;
    for (std::size_t side = 0; side < 2; ++side) {
        std::vector<float> steps;
        for (std::size_t i = 1; i < n; ++i)
            steps.push_back(std::abs(s[i * 2 + side] - s[(i - 1) * 2 + side]));
        std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
        const float usual = steps[steps.size() * 99 / 100];
        const float seam = std::abs(s[side] - s[(n - 1) * 2 + side]);
        EXPECT_LE(seam, usual) << "side " << side;
        // The seam's neighbours move like music does there, rather than from or to silence.
        EXPECT_GT(std::abs(s[(n - 1) * 2 + side]) + std::abs(s[side]), 1e-4f);
    }
}

// Played over and over, the file must sound exactly like the band playing the tune twice in a row: around
// the loop point, the loop matches a continuous performance across the same moment.
TEST(Theme, PlayedTwiceTheLoopMatchesAPerformanceOfTwoRounds)
{
    const Samples& looped = theme_once().samples;
    const Samples twice = perform(theme(), 2);
    const std::size_t round = looped.size();  // one round, in interleaved samples
    const std::size_t span = 2 * frames(1.5);
    double both = 0.0, own = 0.0;
    for (std::size_t i = 0; i < span; ++i) {
        both += looped[i] * twice[round + i];
        own += twice[round + i] * twice[round + i];
    }
    const double gain = both / own;  // the loop was scaled to its loudness
    double error = 0.0;
    for (std::size_t i = 0; i < span; ++i) {
        const double after = looped[i] - gain * twice[round + i];
        const double before = looped[round - 1 - i] - gain * twice[round - 1 - i];
        error += after * after + before * before;
    }
    // Not exact: in one continuous performance a key struck again cuts its own ringing short. Without the
    // folded tail the difference is several times this bound.
    EXPECT_LT(std::sqrt(error / 2.0 / own) / gain, 0.01);
}

TEST(Theme, RendersQuicklyAndTheSameEachTime)
{
    const Rendered& first = theme_once();
#ifndef ZIROZA_SANITIZE
    EXPECT_LT(first.seconds_taken, 4.0);
#endif
    EXPECT_EQ(theme_music(), first.samples);
}

TEST(Theme, ReviewSheet)
{
    const Samples& s = theme_once().samples;
    review::write_spectrogram(review::folder() / "music.png", s, 2);
    review::write_wav(review::folder() / "music.wav", s, 2);
    std::ofstream(review::folder() / "music.txt")
        << "music: " << review::measure(s, 2) << ", rendered in " << theme_once().seconds_taken << " s\n";
}

}  // namespace
}  // namespace zr::sound
