// Oscillators, envelopes, filters and mixing: pitch, shape and colour come out as asked.
#include "sound/filter.hpp"
#include "sound/finish.hpp"
#include "sound/mix.hpp"
#include "sound/synth.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace zr::sound {
namespace {

// Frequency from upward zero crossings; good enough for a clean tone.
double pitch_of(const Samples& s, int rate = kRate)
{
    int crossings = 0;
    for (std::size_t i = 1; i < s.size(); ++i)
        if (s[i - 1] < 0.0f && s[i] >= 0.0f) ++crossings;
    // Crossings divided by the length in seconds. Each crossing in a tenth of a second counts for
    // 10 Hz, so short slices give only a coarse pitch.
    return crossings * static_cast<double>(rate) / static_cast<double>(s.size());
}

// `from` skips the start of a sound, where a filter is still settling; it must be less than the
// size, as the sum is divided by the samples left.
double rms(const Samples& s, std::size_t from = 0)
{
    double sum = 0.0;
    for (std::size_t i = from; i < s.size(); ++i) sum += s[i] * s[i];
    return std::sqrt(sum / static_cast<double>(s.size() - from));
}

Samples sine(double hz, double seconds_long = 0.5)
{
    return render({.wave = Wave::sine, .pitch = {hz, hz}, .seconds = seconds_long, .envelope = {}});
}

TEST(Oscillators, EachWaveSoundsAtItsPitchWithinFullScale)
{
    for (Wave wave : {Wave::sine, Wave::triangle, Wave::saw, Wave::square}) {
        const Samples s = render({.wave = wave, .pitch = {440.0, 440.0}, .seconds = 1.0, .envelope = {}});
        EXPECT_NEAR(pitch_of(s), 440.0, 3.0) << static_cast<int>(wave);
        // ASSERT ends the test at the first sample out of range, where EXPECT would report
        // thousands.
        for (float v : s) ASSERT_LE(std::abs(v), 1.15f) << static_cast<int>(wave);
    }
}

TEST(Oscillators, SweepAndVibratoMoveThePitch)
{
    const Samples up = render({.pitch = {200.0, 800.0}, .seconds = 1.0, .envelope = {}});
    const Samples first(up.begin(), up.begin() + kRate / 10), last(up.end() - kRate / 10, up.end());
    // A sweep even in hertz would average 230 Hz in the first tenth and 770 Hz in the last, one
    // even in octaves about 214 and 746. The bounds admit either.
    EXPECT_NEAR(pitch_of(first), 230.0, 30.0);
    EXPECT_NEAR(pitch_of(last), 760.0, 60.0);
    const Samples wobble = render(
        {.pitch = {440.0, 440.0}, .seconds = 1.0, .envelope = {}, .vibrato = {.rate = 5.0, .depth = 1.0}});
    EXPECT_NE(wobble, sine(440.0, 1.0));
    EXPECT_NEAR(pitch_of(wobble), 440.0, 10.0);  // it wobbles around the note, not away from it
}

TEST(Oscillators, NoiseRepeatsForASeedAndDiffersAcrossSeeds)
{
    const Tone a{.wave = Wave::noise, .seconds = 0.1, .envelope = {}, .seed = 5};
    Tone b = a;
    b.seed = 6;
    EXPECT_EQ(render(a), render(a));
    EXPECT_NE(render(a), render(b));
    // Values spread evenly from -1 to 1 have a mean square of 1/3, hence an RMS near 0.577.
    EXPECT_NEAR(rms(render(a)), 1.0 / std::sqrt(3.0), 0.03);
}

TEST(Envelopes, AdsrAndStrikeHitTheirLevels)
{
    // The second argument is when the release begins: 0.5 s plus a release of 0.2 s ends at 0.7 s.
    // Attack and decay are over by 0.11 s, so 0.3 s reads the sustain level.
    const Envelope adsr = Envelope::adsr({.attack = 0.01, .decay = 0.1, .sustain = 0.5, .release = 0.2}, 0.5);
    EXPECT_DOUBLE_EQ(adsr.at(0.0), 0.0);
    EXPECT_DOUBLE_EQ(adsr.at(0.01), 1.0);
    EXPECT_NEAR(adsr.at(0.3), 0.5, 1e-9);
    EXPECT_LT(adsr.at(0.6), 0.5);
    EXPECT_DOUBLE_EQ(adsr.at(0.7), 0.0);
    EXPECT_DOUBLE_EQ(adsr.length(), 0.7);
    const Envelope strike = Envelope::strike(0.002, 0.5);
    EXPECT_NEAR(strike.at(0.002), 1.0, 1e-9);
    // The strike peaks at 0.002 s and ends 0.5 s later, so 0.252 s is midway. A fall to 0.001 is
    // 60 dB; half of that is 30 dB, a level of about 0.032.
    EXPECT_NEAR(strike.at(0.252), std::sqrt(0.001), 0.01);  // halfway down in dB
    EXPECT_DOUBLE_EQ(strike.at(0.502), 0.0);
    for (double t = 0.0; t < 0.6; t += 0.001) ASSERT_GE(strike.at(t), 0.0);
}

TEST(Filters, PassWhatTheyShouldAndStopTheRest)
{
    struct Case {
        Pass pass;
        double cutoff, kept_hz, stopped_hz;
    };
    for (const Case& c : {Case{Pass::low, 1000.0, 200.0, 8000.0}, Case{Pass::high, 1000.0, 8000.0, 150.0},
                          Case{Pass::band, 1500.0, 1500.0, 9000.0}}) {
        Samples kept = sine(c.kept_hz), stopped = sine(c.stopped_hz);
        filter(kept, c.pass, c.cutoff, c.pass == Pass::band ? 2.0 : 0.707);
        filter(stopped, c.pass, c.cutoff, c.pass == Pass::band ? 2.0 : 0.707);
        // A full-scale sine has an RMS of 0.707, so the kept tone may lose about 1.4 dB and the
        // stopped one must drop by some 21 dB. The first 2000 samples are left out while the
        // filter settles.
        EXPECT_GT(rms(kept, 2000), 0.6) << c.cutoff;
        EXPECT_LT(rms(stopped, 2000), 0.06) << c.cutoff;
        Samples soft = sine(c.stopped_hz);
        // The band case uses a low pass here, which serves because its stopped tone lies above the
        // cutoff. A single pole falls off gently, so halving the level is enough.
        one_pole(soft, c.pass == Pass::high ? Pass::high : Pass::low, c.cutoff);
        EXPECT_LT(rms(soft, 2000), rms(sine(c.stopped_hz)) * 0.5);
    }
}

TEST(Filters, ASweptBandFollowsItsCentre)
{
    Samples rising = band_noise(1.0, {300.0, 6000.0}, 3.0, 9);
    const Samples early(rising.begin(), rising.begin() + kRate / 5),
        late(rising.end() - kRate / 5, rising.end());
    // Noise has no single pitch, but its crossing rate rises with the centre of the band. The
    // centre climbs twentyfold, so a factor of four leaves ample room.
    EXPECT_GT(pitch_of(late), 4.0 * pitch_of(early));
}

TEST(Mixing, MixAtPlacesAndGrows)
{
    Samples base(10, 1.0f);
    // Four samples placed at index 8 of ten reach index 11, so the base grows to 12. Index 8
    // becomes 1 + 2 * 0.5 = 2, while index 11 holds only the added 1.
    mix_at(base, Samples(4, 2.0f), seconds(8), 0.5);
    ASSERT_EQ(base.size(), 12u);
    EXPECT_EQ(base[7], 1.0f);
    EXPECT_EQ(base[8], 2.0f);
    EXPECT_EQ(base[11], 1.0f);
}

TEST(Mixing, ResampleKeepsPitchAndDropsWhatCannotFit)
{
    const Samples tone = sine(1000.0, 1.0);
    const Samples half = resample(tone, kRate, kRate / 2);
    EXPECT_EQ(half.size(), tone.size() / 2);
    EXPECT_NEAR(pitch_of(half, kRate / 2), 1000.0, 5.0);
    // A 15 kHz tone is too high for the halved rate and, unless filtered out first, would come
    // back as a false lower tone.
    EXPECT_LT(rms(resample(sine(15000.0, 1.0), kRate, kRate / 2), 1000), 0.1);  // no fold-back
    const Samples up = resample(resample(tone, kRate, 22050), 22050, kRate);
    EXPECT_NEAR(pitch_of(up), 1000.0, 5.0);
    // Each of the two conversions may round the length, hence the slack of two samples.
    EXPECT_NEAR(static_cast<double>(up.size()), static_cast<double>(tone.size()), 2.0);
    EXPECT_NEAR(pitch_of(speed(tone, 2.0)), 2000.0, 10.0);
}

TEST(Mixing, JoinEndsMakesAOneShotLoopWithoutASeam)
{
    // A rising tone: cut plainly, its end jumps back to its start, a click at every turn of the loop.
    const Samples hum = render({.pitch = {300.0, 600.0}, .seconds = 1.0, .envelope = {}});
    // The plain cut has to click, or finding no clicks after joining would prove nothing. The last
    // argument has the check treat the sound as a loop.
    EXPECT_GT(check(hum, 1, true).clicks, 0);
    Samples joined = hum;
    join_ends(joined, 0.1);
    // The 0.1 s used for the join comes off the length: 1.0 s becomes 0.9 s.
    EXPECT_EQ(joined.size(), frames(0.9));
    const Report r = check(joined, 1, true);
    EXPECT_EQ(r.clicks, 0);
    EXPECT_LT(r.loop_seam_step, 0.05);
    Samples pair = stereo(hum, 0.3);
    join_ends(pair, 0.1, 2);
    // Stereo samples are interleaved, so the size is twice the number of frames.
    ASSERT_EQ(pair.size(), 2 * frames(0.9));
    EXPECT_EQ(check(pair, 2, true).clicks, 0);
}

TEST(Mixing, StereoPansAtEqualPower)
{
    const Samples centre = stereo(Samples{1.0f}, 0.0), left = stereo(Samples{1.0f}, -1.0);
    EXPECT_NEAR(centre[0], centre[1], 1e-6);
    // Power is the sum of the squared channels: gains of about 0.707 each give 0.5 + 0.5, the same
    // as 1 and 0 at the far left.
    EXPECT_NEAR(centre[0] * centre[0] + centre[1] * centre[1], left[0] * left[0] + left[1] * left[1], 1e-5);
    EXPECT_NEAR(left[1], 0.0, 1e-6);
}

TEST(Mixing, EchoAndRoomAddATailThatDiesAway)
{
    Samples click(frames(0.01), 0.0f);
    click[0] = 1.0f;
    Samples echoed = click;
    echo(echoed, {.delay = 0.1, .feedback = 0.5, .mix = 0.5});
    EXPECT_GT(echoed.size(), frames(0.5));
    // The click is a lone 1 at the first sample, so its first repeat shows the mix level itself,
    // 0.5, exactly one delay later.
    EXPECT_NEAR(echoed[frames(0.1)], 0.5f, 1e-6);
    Samples roomy = click, again = click;
    reverb(roomy, {}, 1, 1.5);
    reverb(again, {}, 1, 1.5);
    // Equal input must give equal output, sample for sample, so the reverb may carry nothing over
    // from one call to the next.
    EXPECT_EQ(roomy, again);
    EXPECT_GT(rms(Samples(roomy.begin() + frames(0.05), roomy.begin() + frames(0.3))), 1e-4);
    // The tail must have faded by the last tenth of a second, or the sound would end in an audible
    // cut.
    EXPECT_LT(rms(Samples(roomy.end() - frames(0.1), roomy.end())), 1e-3);
}

}  // namespace
}  // namespace zr::sound
