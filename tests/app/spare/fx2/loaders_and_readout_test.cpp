/*
 * Checks the two skeleton loaders, the holder that lays out picture boxes, and the on-screen
 * performance readout. The loaders are run on one character and judged by the loops they report
 * and by what they return when a file is missing. The holder is checked for positions, and for
 * when its colour list changes order. The readout takes its clock and meters from the fixture, so
 * a test sets the time and the byte counts itself and then reads the text lines after a given
 * number of steps.
 */
#include "Classes/AnimalCharacter.hpp"
#include "Spare/Fx2/holder.hpp"
#include "Spare/Fx2/performance_watch.hpp"
#include "Spare/Fx2/skeleton_loaders.hpp"
#include "fx2_world.hpp"
#include "platform/display/picture.hpp"

#include <set>

namespace zr::testing {
namespace {

using spare::PerformanceWatch;

struct Spares : Fx2World {
    spare::SkeletonFiles character(const std::string& animation)
    {
        return {.atlasFile = "VOREDA.atlas",
                .jsonFile = "VOREDA.json",
                .x = 200,
                .y = 300,
                .scale = 0.5f,
                .animation = animation,
                .folder = AnimalCharacter::kFolder};
    }
};

TEST_F(Spares, BothLoadersGiveAHiddenNamedSkeletonThatLoopsAndReportsEachLoop)
{
    // The two loaders share one signature, so the same checks run on both through a function
    // pointer.
    for (auto loader : {&spare::loadSkeleton, &spare::graphics::loadSkeleton}) {
        std::vector<std::string> loops;
        const spare::LoadedSkeleton loaded =
            loader(services(), screen(), character("hello"),
                   {.onComplete = [&](const spare::TrackEntry& e) { loops.push_back(e.animation); }});
        ASSERT_NE(loaded.skeleton, nullptr);
        // The skeleton starts hidden, yet its animation runs: the loops below are counted while
        // nothing shows.
        EXPECT_FALSE(loaded.skeleton->visible());
        EXPECT_EQ(loaded.skeleton->name, "VOREDA.json");
        run(10s);
        // Two or more completions tell a loop from an animation that plays once.
        EXPECT_GE(loops.size(), 2u);
        EXPECT_EQ(std::set<std::string>(loops.begin(), loops.end()), std::set<std::string>{"hello"});
        ASSERT_NE(loaded.state->current(0), nullptr) << "still looping";
        // The callback holds a reference to this round's list, so the skeleton has to go before
        // the list does.
        loaded.skeleton->remove();
    }
}

TEST_F(Spares, ALoaderWithoutCallbacksStillLoopsAndAMissingFileGivesNothing)
{
    const spare::LoadedSkeleton plain = spare::loadSkeleton(services(), screen(), character("dancing"));
    ASSERT_NE(plain.skeleton, nullptr);
    run(8s);
    EXPECT_NE(plain.state->current(0), nullptr);

    // Compared as a difference, so failures counted before this point do not matter.
    const std::size_t failures = services().failures.count();
    spare::SkeletonFiles missing = character("dancing");
    missing.jsonFile = "NOBODY.json";
    const spare::LoadedSkeleton none = spare::loadSkeleton(services(), screen(), missing);
    // A missing file throws nothing: both pointers come back null and one failure is recorded, so
    // a caller has to test the result before use.
    EXPECT_EQ(none.skeleton, nullptr);
    EXPECT_EQ(none.state, nullptr);
    EXPECT_EQ(services().failures.count(), failures + 1);
}

TEST_F(Spares, TheHolderLaysOutItsBoxesAndShufflesOnlyForColours)
{
    auto& holder = screen().add<spare::Holder>(services());
    const Layout& l = services().layout;
    struct Main {
        const char* kind;
        const char* picture;
    };
    for (const Main& m : {Main{"rect", "box-placeholder"}, Main{"circle", "sound-placeholder"},
                          Main{"rectgray", "box-grey"}}) {
        Picture* box = holder.addMainHolder(m.kind);
        ASSERT_NE(box, nullptr) << m.kind;
        EXPECT_EQ(box->name, m.picture);
        EXPECT_FLOAT_EQ(box->x(), 0.77f * l.W);
        EXPECT_FLOAT_EQ(box->x_scale(), 0.45f);
    }
    // An unknown kind gives null, not a default box.
    EXPECT_EQ(holder.addMainHolder("square"), nullptr);

    // A copy, because the holder shuffles its own list in place.
    const std::vector<std::string> before = holder.colors;
    for (const char* kind : {"grey", ""}) {
        const auto row = holder.addHolders(kind);
        ASSERT_EQ(row.size(), 3u);
        for (Picture* b : row) EXPECT_EQ(b->name, "box-grey");
        EXPECT_EQ(holder.colors, before);
    }
    constexpr std::array kRowX{0.2f, 0.5f, 0.8f};
    // Each coloured row deals the list as it now stands, and the next row shuffles on from there.
    for (int deal = 0; deal < 4; ++deal) {
        const auto row = holder.addHolders("colors");
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(row[i]->name, holder.colors[i]);
            EXPECT_FLOAT_EQ(row[i]->x(), kRowX[i] * l.W);
            EXPECT_FLOAT_EQ(row[i]->y(), 0.85f * l.H);
        }
        // A shuffle may change the order but must not lose or invent a colour.
        EXPECT_EQ(std::set<std::string>(holder.colors.begin(), holder.colors.end()),
                  std::set<std::string>(before.begin(), before.end()));
    }
}

// A readout with a clock and meters the test sets.
struct Readout : Fx2World {
    double now = 1000;
    double heap = 2048 * 1024, textures = 3'500'000;
    // The readout reads the time and the meters through this fixture, so a test can change them
    // between steps.
    PerformanceWatch& watch(spare::PerformanceOptions options = {})
    {
        return screen().add<PerformanceWatch>(
            services(), options, [this] { return now; },
            PerformanceWatch::Meters{.heap_bytes = [this] { return heap; },
                                     .texture_bytes = [this] { return textures; }});
    }
    // Steps the app n times, the readout's clock moving `each` ms a step.
    void steps(int n, double each)
    {
        for (int i = 0; i < n; ++i) {
            // The clock moves before the step, so that the step already sees the time as passed.
            // The frame rate follows this clock and not the engine's own time.
            now += each;
            engine().step();
        }
    }
};

TEST_F(Readout, StartsWithTheConfiguredRateAndUpdatesEveryTwentiethStep)
{
    PerformanceWatch& w = watch();
    EXPECT_EQ(w.fps_line(), "FPS: 60.00");
    EXPECT_EQ(w.memory_line(), "MEM: 0.00");
    EXPECT_EQ(w.texture_line(), "TEX: 0.00");
    // Nineteen steps are one short of an update, so the starting lines still stand.
    steps(19, 20);
    EXPECT_EQ(w.memory_line(), "MEM: 0.00");
    EXPECT_EQ(w.fps_line(), "FPS: 60.00");
    steps(1, 20);
    // 1000 / 20 ms = 50 frames a second.
    EXPECT_EQ(w.fps_line(), "FPS: 50.00");
    // The units differ: 2048 * 1024 bytes are divided by 1024 here, while the 3,500,000 texture
    // bytes below are divided by a million.
    EXPECT_EQ(w.memory_line(), "MEM: 2048.00 Kb");
    EXPECT_EQ(w.texture_line(), "TEX: 3.5 MB");
}

struct Rate {
    double frame_ms;
    bool multiple_of_30;
    std::string round_mode;
    const char* shows;
};

TEST_F(Readout, TheRateIsCappedSnappedAndNeverDividedByNothing)
{
    // 10 ms a frame is 100 a second, capped at 60. 25 ms is 40 a second, which goes to 30 by
    // nearest or down and to 60 by up, and stays 40 when the mode is none or snapping is off.
    const std::array cases{
        Rate{20, false, "nearest", "FPS: 50.00"}, Rate{10, false, "nearest", "FPS: 60.00"},
        Rate{0, false, "nearest", "FPS: 60.00"},  // a step of no time keeps the last figure
        Rate{25, true, "nearest", "FPS: 30.00"},  Rate{25, true, "up", "FPS: 60.00"},
        Rate{25, true, "down", "FPS: 30.00"},     Rate{25, true, "none", "FPS: 40.00"},
        Rate{50, true, "up", "FPS: 20.00"},  // under 30 it is left alone
    };
    for (const Rate& c : cases) {
        SCOPED_TRACE(std::to_string(c.frame_ms) + " " + c.round_mode);
        spare::PerformanceOptions o;
        o.fps.multipleOf30 = c.multiple_of_30;
        o.fps.roundMode = c.round_mode;
        PerformanceWatch& w = watch(o);
        steps(20, c.frame_ms);
        EXPECT_EQ(w.fps_line(), c.shows);
        // Each readout goes before the next case, so that one alone follows the clock.
        w.remove();
        engine().step();
    }
}

TEST_F(Readout, MegabytesOnRequestAndNothingLeftOnceRemoved)
{
    const Alive before = alive();
    spare::PerformanceOptions o;
    o.memory.useMB = true;
    PerformanceWatch& w = watch(o);
    steps(20, 16);
    // The kilobytes are divided by 1000, not 1024: 2048 gives 2.048, shown as 2.05.
    EXPECT_EQ(w.memory_line(), "MEM: 2.05 Mb");
    w.remove();
    engine().step();
    EXPECT_EQ(alive(), before);
}

}  // namespace
}  // namespace zr::testing
