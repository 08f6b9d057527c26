// Every effect that the app registers at start-up: finished, gentle at the edges, and evenly loud.
#include "review.hpp"
#include "sound/finish.hpp"
#include "sound/shared.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>

namespace zr::sound {
namespace {

// Each effect is rendered once for the whole suite.
const Samples& rendered(const SharedEffect& effect)
{
    // The map never moves its entries, so a reference handed out earlier stays good as later
    // effects are added. Its keys only view the names, whose text must outlive the cache.
    static std::map<std::string_view, Samples> cache;
    auto [it, fresh] = cache.try_emplace(effect.name);
    // Only the first call for a name renders; two effects under one name would share the first
    // one's samples.
    if (fresh) it->second = effect.make();
    return it->second;
}

std::string joined(const std::vector<std::string>& words)
{
    std::string out;
    // The separator goes in front of each word once there is text: "a" and "b" give "a, b", and no
    // words give an empty string.
    for (const auto& w : words) out += (out.empty() ? "" : ", ") + w;
    return out;
}

TEST(SharedEffects, EachIsCleanStartsAtOnceAndEndsFaded)
{
    for (const SharedEffect& effect : shared_effects()) {
        const Report r = check(rendered(effect));
        EXPECT_TRUE(r.ok()) << effect.name << ": " << joined(r.problems());
        EXPECT_LT(r.onset, 0.010) << effect.name;
        EXPECT_GT(r.duration, 0.03) << effect.name;
        EXPECT_LT(r.duration, 4.0) << effect.name;
    }
}

TEST(SharedEffects, AllSitAtTheEffectLoudnessUnderTheCeiling)
{
    for (const SharedEffect& effect : shared_effects()) {
        const Report r = check(rendered(effect));
        EXPECT_NEAR(r.loudness, kEffectLoudness, 1.5) << effect.name;
        // The hundredth of a decibel leaves room for rounding in a peak that sits right at the
        // ceiling.
        EXPECT_LE(r.peak_db, kCeiling + 0.01) << effect.name;
    }
}

TEST(SharedEffects, NamesAndPathsAreDistinctMp3Files)
{
    std::set<std::string_view> names;
    std::set<std::string> paths;
    for (const SharedEffect& effect : shared_effects()) {
        EXPECT_TRUE(names.insert(effect.name).second) << effect.name;
        std::string lower(effect.path);
        // Paths are compared in lower case, so two that differ only in case count as duplicates.
        // The cast matters because tolower is undefined for negative char values.
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_TRUE(paths.insert(lower).second) << effect.path;
        EXPECT_TRUE(lower.ends_with(".mp3")) << effect.path;
    }
    // Adding or removing a shared effect means changing this count too.
    EXPECT_EQ(names.size(), 18u);
}

// Writes a spectrogram, a WAV and the measurements of each effect under the build folder, to look at.
TEST(SharedEffects, ReviewSheet)
{
    std::ofstream table(review::folder() / "effects.txt");
    for (const SharedEffect& effect : shared_effects()) {
        const Samples& s = rendered(effect);
        const std::string stem(effect.name);
        review::write_spectrogram(review::folder() / (stem + ".png"), s);
        review::write_wav(review::folder() / (stem + ".wav"), s);
        table << effect.name << ": " << review::measure(s) << "\n";
    }
    // A stream that failed to open or to write stays failed, so one look at the end covers the
    // whole loop.
    EXPECT_TRUE(table.good());
}

}  // namespace
}  // namespace zr::sound
