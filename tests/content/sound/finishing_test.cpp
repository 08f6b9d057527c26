// Finishing and checking: a rough sound comes out clean and evenly loud, and check() names each fault.
#include "sound/filter.hpp"
#include "sound/finish.hpp"
#include "sound/mix.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zr::sound {
namespace {

// A steady pitch with an empty envelope, so the end is not faded; the "not faded" case below
// depends on that. The level is applied afterwards and may exceed 1 to provoke clipping.
Samples tone(double hz, double seconds_long, double level = 0.5)
{
    Samples s = render({.pitch = {hz, hz}, .seconds = seconds_long, .envelope = {}});
    scale(s, level);
    return s;
}

// Passes if one problem contains the word, whatever else the report lists, so a sample with
// several faults can still serve as a case.
bool mentions(const Report& r, std::string_view word)
{
    const auto found = r.problems();
    return std::any_of(found.begin(), found.end(),
                       [&](const std::string& p) { return p.find(word) != std::string::npos; });
}

TEST(Check, NamesEachFault)
{
    struct Case {
        const char* fault;
        Samples samples;
    };
    // The tone is finished before it is delayed, because finish() would take the leading silence
    // away again.
    Samples late(frames(0.03), 0.0f);
    mix_at(late, finish(tone(500.0, 0.3)), 0.03);
    Samples jump = finish(tone(300.0, 0.4));
    // Three samples in the middle are flipped and shifted, so 0.1 becomes 0.5: a sudden jump away
    // from both ends.
    for (std::size_t i = frames(0.2); i < frames(0.2) + 3; ++i) jump[i] = -jump[i] + 0.6f;
    Samples offset = tone(500.0, 0.3);
    for (float& v : offset) v += 0.1f;
    Samples nan = finish(tone(500.0, 0.3));
    nan[100] = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"not a number", nan},           {"clips", tone(500.0, 0.3, 1.2)},
        {"DC offset", offset},           {"starts late", late},
        {"not faded", tone(500.0, 0.3)}, {"click", jump},
        {"silent", Samples(1000, 0.0f)}, {"empty", Samples{}},
    };
    for (const Case& c : cases) EXPECT_TRUE(mentions(check(c.samples), c.fault)) << c.fault;
}

TEST(Check, PassesCleanSoundsEvenWhenTheyAreNoisyOrPercussive)
{
    Samples noise = band_noise(0.5, {400.0, 6000.0}, 0.7, 3);
    Samples knock = strike(900.0, std::vector<Partial>{{1.0, 1.0, 0.08}, {2.6, 0.4, 0.04}}, 0.2, 0.0005);
    for (Samples* s : {&noise, &knock}) {
        const Report r = check(finish(*s));
        // The streamed message is evaluated only when the expectation fails, so front() is not
        // called on an empty list for a sound that passes.
        EXPECT_TRUE(r.ok()) << r.problems().front();
    }
}

TEST(Check, ALoopNeedsNoFadeButMustJoinSmoothly)
{
    // 100 whole periods of 441 Hz: the last sample flows into the first.
    const Samples whole = tone(441.0, 100.0 / 441.0);
    EXPECT_TRUE(check(whole, 1, true).ok());
    // The same samples fail as a one-shot sound, which shows that the loop flag is what lifts the
    // fade requirement.
    EXPECT_FALSE(check(whole, 1, false).ok());
    // The extra quarter period leaves the end out of step with the start, so the wrap from last
    // sample to first is a jump.
    Samples broken = tone(441.0, 100.25 / 441.0);
    EXPECT_TRUE(mentions(check(broken, 1, true), "click"));
}

TEST(Finish, MakesARoughSoundStartAtOnceEndSoftlyAndSitAtTheTarget)
{
    struct Case {
        const char* what;
        Samples samples;
    };
    Samples late(frames(0.2), 0.0f);
    mix_at(late, tone(700.0, 0.5, 0.05), 0.2);
    Samples loud = tone(200.0, 0.4, 3.0);
    // Loud short strikes over a quiet hum: the peaks must be held down without hurting the rest.
    Samples spiky = tone(300.0, 0.6, 0.2);
    // Five strikes, from 0.05 s to 0.45 s.
    for (double at = 0.05; at < 0.5; at += 0.1)
        mix_at(spiky, strike(2000.0, std::vector<Partial>{{1.0, 3.0, 0.03}}, 0.05, 0.0005), at);
    for (float& v : loud) v += 0.3f;
    const Case cases[] = {{"quiet and late", late}, {"loud with an offset", loud}, {"spiky", spiky}};
    for (const Case& c : cases) {
        const Samples done = finish(c.samples);
        const Report r = check(done);
        EXPECT_TRUE(r.ok()) << c.what << ": " << r.problems().front();
        // The inputs range from a level of 0.05 to one of 3.0, yet all must land within 0.5 dB of
        // the same target.
        EXPECT_NEAR(r.loudness, kEffectLoudness, 0.5) << c.what;
        EXPECT_LE(r.peak_db, kCeiling) << c.what;
        EXPECT_LT(r.onset, 0.005) << c.what;
    }
}

TEST(Finish, StereoSidesAreTreatedAlike)
{
    Samples pair = stereo(tone(500.0, 0.4, 0.1), 0.5);
    // Two zeros per frame keep left and right samples in their places; an odd number would swap
    // the sides.
    pair.insert(pair.begin(), frames(0.1) * 2, 0.0f);
    const Samples done = finish(pair, {}, 2);
    // The loop below reads done[i + 1], so an odd size must end the test here.
    ASSERT_EQ(done.size() % 2, 0u);
    EXPECT_TRUE(check(done, 2).ok());
    EXPECT_NEAR(loudness(done, 2), kEffectLoudness, 0.5);
    double left = 0.0, right = 0.0;
    for (std::size_t i = 0; i < done.size(); i += 2) {
        left += done[i] * done[i];
        right += done[i + 1] * done[i + 1];
    }
    EXPECT_LT(left, right * 0.5);  // still panned right
}

TEST(Loudness, FollowsLevelButNotSilenceAround)
{
    const Samples base = tone(1000.0, 1.0, 1.0);
    // A sine's RMS is its peak divided by the square root of 2, which is 3.01 dB lower.
    EXPECT_NEAR(loudness(base), -3.0, 0.7);  // a full-scale 1 kHz sine
    Samples half = base;
    scale(half, 0.5);
    // Half the amplitude is 20 log10(2) = 6.02 dB.
    EXPECT_NEAR(loudness(base) - loudness(half), 6.02, 0.05);
    Samples padded(frames(1.0), 0.0f);
    mix_at(padded, base, 1.0);
    padded.resize(padded.size() + frames(2.0), 0.0f);
    // The tone now fills one second of four. A plain average over the whole length would read
    // about 6 dB lower, so the 0.3 dB margin proves that silence is left out.
    EXPECT_NEAR(loudness(padded), loudness(base), 0.3);
    // Digital silence must still give an ordered, very low value; NaN would fail this comparison.
    EXPECT_LT(loudness(Samples(100, 0.0f)), -150.0);
}

}  // namespace
}  // namespace zr::sound
