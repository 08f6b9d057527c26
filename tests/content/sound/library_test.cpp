// The effects library that games will register later, and the sampled instruments behind it.
#include "review.hpp"
#include "sound/effects.hpp"
#include "sound/finish.hpp"
#include "sound/instrument.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <thread>

namespace zr::sound {
namespace {

// One row of the table below: a label used in messages and file names, and a maker that takes no
// arguments.
struct Named {
    const char* name;
    Samples (*make)();
};

// effects::applause can also be given a length and a second number, and a function pointer carries
// no default arguments. This wrapper fixes the call to the defaults so that it fits Named::make;
// the wrappers down to wind() serve the table in the same way.
Samples applause()
{
    return effects::applause();
}
Samples hooves()
{
    return effects::hooves();
}
Samples gallop()
{
    return effects::gallop();
}
Samples water()
{
    return effects::water();
}
Samples bubbles()
{
    return effects::bubbles();
}
Samples wind()
{
    return effects::wind();
}

constexpr Named kLibrary[] = {
    {"click", effects::click},
    {"pop", effects::pop},
    {"swish", effects::swish},
    {"boing", effects::boing},
    {"chime", effects::chime},
    {"sparkle", effects::sparkle},
    {"laughter", effects::laughter},
    {"applause", applause},
    {"hooves", hooves},
    {"gallop", gallop},
    {"whinny", effects::whinny},
    {"munch", effects::munch},
    {"slurp", effects::slurp},
    {"splash", effects::splash},
    {"water", water},
    {"bubbles", bubbles},
    {"wind", wind},
};

// Besides checking, this leaves a picture, a WAV and a line of measurements per effect in the
// review folder. The checks are EXPECTs, so an effect that fails still gets its files and the rest
// still run.
TEST(EffectsLibrary, EachIsCleanAndAtTheEffectLoudness)
{
    std::ofstream table(review::folder() / "library.txt");
    for (const Named& effect : kLibrary) {
        const Samples s = effect.make();
        const Report r = check(s);
        EXPECT_TRUE(r.ok()) << effect.name << ": " << (r.ok() ? "" : r.problems().front());
        EXPECT_NEAR(r.loudness, kEffectLoudness, 1.5) << effect.name;
        review::write_spectrogram(review::folder() / (std::string("library-") + effect.name + ".png"), s);
        review::write_wav(review::folder() / (std::string("library-") + effect.name + ".wav"), s);
        table << effect.name << ": " << review::measure(s) << "\n";
    }
}

TEST(EffectsLibrary, LengthsFollowTheirArgument)
{
    EXPECT_NEAR(check(effects::applause(1.0)).duration, 1.0, 0.01);
    EXPECT_NEAR(check(effects::hooves(0.8)).duration, 0.8, 0.01);
    // Same length, different second argument: the samples themselves must differ.
    EXPECT_NE(effects::applause(1.0, 1), effects::applause(1.0, 2));
}

TEST(Instruments, PlayNotesOnTimeAndTheSameEachRender)
{
    // Each note gives its start first and its key third; 60 is C4 and 67 the G above. The first
    // starts at 0.25 s, which is where the onset is expected.
    const Part part{.program = programs::kMarimba, .notes = {{0.25, 0.2, 60, 100}, {0.5, 0.2, 67, 100}}};
    const Samples first = play(part, 1.0);
    // The length comes from the argument, not from where the last note ends.
    ASSERT_EQ(first.size(), frames(1.0));
    EXPECT_NEAR(onset(first), 0.25, 0.01);
    // Exact equality, so nothing left over from the first render may colour the second.
    EXPECT_EQ(play(part, 1.0), first);
    const Samples pair = play(std::span<const Part>(&part, 1), 1.0, 2);
    EXPECT_EQ(pair.size(), 2 * frames(1.0));
}

TEST(Instruments, EveryNamedProgramAndTheDrumKitSound)
{
    for (const Program& p :
         {programs::kGlockenspiel, programs::kFlute, programs::kMarimba, programs::kPizzicato,
          programs::kApplause, programs::kGallop, programs::kLaughter, programs::kBubbles}) {
        const Samples s = play({.program = p, .notes = {{0.0, 0.3, 64, 100}}}, 0.5);
        // A peak of 0.01 is -40 dB from full scale, enough to tell a sounding program from a
        // silent one.
        EXPECT_GT(peak(s), 0.01) << p.number << ":" << p.program;
    }
    // For the drum kit the key picks the instrument rather than a pitch.
    const Samples kit = play({.program = programs::kDrums, .notes = {{0.0, 0.1, drums::kShaker, 100}}}, 0.3);
    EXPECT_GT(peak(kit), 0.01);
}

// The baker renders recipes on several threads at once; each render must stay its own.
TEST(Instruments, RendersOnSeveralThreadsMatchOneAtATime)
{
    Samples (*const makers[])() = {effects::star, effects::ending, gallop, applause};
    // together gets its full size before any thread starts, so each thread writes its own element
    // and the vector never moves its storage meanwhile.
    std::vector<Samples> alone, together(std::size(makers));
    for (auto make : makers) alone.push_back(make());
    std::vector<std::thread> threads;
    // The index is captured by value because the loop changes i while the threads run.
    for (std::size_t i = 0; i < std::size(makers); ++i)
        threads.emplace_back([&, i] { together[i] = makers[i](); });
    // All joins must come before the comparison, which would otherwise read results still being
    // written.
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(together, alone);
}

TEST(Instruments, AMissingProgramIsAnError)
{
    // A program the bank lacks must throw, not come out as silence or another instrument.
    EXPECT_THROW(play({.program = {Bank::variations, 7, 3}, .notes = {{0.0, 0.1, 60, 100}}}, 0.2),
                 std::runtime_error);
}

}  // namespace
}  // namespace zr::sound
