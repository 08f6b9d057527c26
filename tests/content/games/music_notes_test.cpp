// The music game's notes, measured: each key sounds the pitch of its step of the scale, in tune, so the
// nine keys of every instrument climb evenly; and every note is a clean sound.
#include "recipes/music/music_notes.hpp"
#include "sound/finish.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace zr::sound {
namespace {

// The strongest period near the expected one, by autocorrelation over the note's steady part.
double measured_hz(const Samples& s, double expected)
{
    const std::size_t from = frames(0.05), length = frames(0.2);
    const auto lag_of = [](double hz) { return kRate / hz; };
    const int low = static_cast<int>(lag_of(expected * 1.2)),
              high = static_cast<int>(lag_of(expected / 1.2)) + 1;
    std::vector<double> score(static_cast<std::size_t>(high + 2), 0.0);
    int best = low;
    for (int lag = low; lag <= high + 1; ++lag) {
        double sum = 0;
        for (std::size_t i = from; i < from + length; ++i) sum += s[i] * s[i + static_cast<std::size_t>(lag)];
        score[static_cast<std::size_t>(lag)] = sum;
        if (lag <= high && sum > score[static_cast<std::size_t>(best)]) best = lag;
    }
    // A parabola through the peak and its neighbours finds the period between samples.
    const double a = score[static_cast<std::size_t>(best - 1)], b = score[static_cast<std::size_t>(best)],
                 c = score[static_cast<std::size_t>(best + 1)];
    const double shift = (a - c) / (2 * (a - 2 * b + c));
    return kRate / (best + shift);
}

TEST(MusicNotes, EveryKeyOfEveryInstrumentIsInTuneAndTheyRise)
{
    for (int set = 1; set <= 4; ++set) {
        double last = 0;
        for (int key = 1; key <= 9; ++key) {
            SCOPED_TRACE(testing::Message() << "set " << set << " key " << key);
            const Samples note = music_notes::note(set, key);
            const Report report = check(note);
            EXPECT_TRUE(report.ok()) << testing::PrintToString(report.problems());
            const double expected = music_notes::hz(set, key);
            const double heard = measured_hz(note, expected);
            EXPECT_LT(std::abs(1200 * std::log2(heard / expected)), 25.0) << heard << " Hz for " << expected;
            EXPECT_GT(heard, last);
            last = heard;
        }
    }
}

}  // namespace
}  // namespace zr::sound
