// The eighteen picture sounds: a finished puzzle, jigsaw, memory or shadow picture plays one of them as its
// own voice. Each is short, cheerful and unlike the others, so that a run of pictures never sounds the same.
#include "bake/recipe.hpp"
#include "sound/effects.hpp"
#include "sound/finish.hpp"
#include "sound/instrument.hpp"
#include "sound/mix.hpp"

#include <array>
#include <fmt/format.h>
#include <initializer_list>

namespace zr::shell {
namespace {

using namespace zr::sound;

// Notes one after another, `step` seconds apart, each held for `hold`.
std::vector<Note> run(std::initializer_list<int> keys, double start, double step, double hold,
                      int velocity = 92)
{
    // Note n starts at start + n * step, so four keys with a step of .07 begin at 0, .07, .14 and
    // .21. The hold is independent of the step: a longer hold lets notes ring over each other, a
    // shorter one leaves gaps. With a single key the step has no effect.
    std::vector<Note> notes;
    double at = start;
    for (const int key : keys) {
        notes.push_back({.start = at, .length = hold, .key = key, .velocity = velocity});
        at += step;
    }
    return notes;
}

// Reverb comes before settle, so the settling also covers the tail that the room adds. The span
// only borrows the list's array, which lives until the end of the caller's full expression, so it
// must not be kept.
Samples played(std::initializer_list<Part> parts, double seconds, const Room& room = rooms::kPlayroom)
{
    Samples out = play(std::span<const Part>(parts.begin(), parts.size()), seconds, 1);
    reverb(out, room);
    settle(out, seconds, .3);
    return out;
}

// The first sound with the second mixed into it `at` seconds in.
Samples with(Samples first, const Samples& second, double at, double gain = 1)
{
    // The first sound is this function's own copy, so mixing into it leaves the caller's samples
    // alone.
    mix_at(first, second, at, gain);
    return first;
}

Samples giggle()
{
    Samples laugh = speed(effects::laughter(), 1.18);
    // The laugh is settled before the chime is added, so this leaves the chime alone. The chime
    // enters at .85 and runs on past the laugh's 1.3 seconds.
    settle(laugh, 1.3, .3);
    return with(
        laugh,
        played({{.program = programs::kGlockenspiel, .notes = run({84, 88, 91, 96}, 0, .07, .2, 70)}}, .9),
        .85, .45);
}

Samples happy_whinny()
{
    return with(
        effects::whinny(),
        played({{.program = programs::kHarp, .notes = run({72, 76, 79, 84, 88}, 0, .05, .3, 80)}}, .9), .9,
        .5);
}

Samples sparkle_chime()
{
    return with(played({{.program = programs::kCelesta, .notes = run({84, 88, 91, 96, 100}, 0, .09, .5)}},
                       1.5, rooms::kOpenSky),
                effects::sparkle(), .3, .5);
}

Samples ta_da()
{
    // One short C, then an F major chord at .18, just after the C ends at .12. The glockenspiel's
    // first note starts on the same .18, so the two times must move together.
    std::vector<Note> chord = run({72}, 0, .16, .12, 100);
    for (const int key : {77, 81, 84})
        chord.push_back({.start = .18, .length = .8, .key = key, .velocity = 100});
    return played(
        {{.program = programs::kTrumpet, .notes = chord, .volume = .75},
         {.program = programs::kGlockenspiel, .notes = run({96, 101}, .18, .12, .5, 80), .volume = .6}},
        1.5, rooms::kHall);
}

Samples hoof_taps_and_bell()
{
    // On the drum program a key selects an instrument, not a pitch. The four taps end at .58, and
    // after a short breath the triangle and the tubular bell strike together at .7.
    std::vector<Note> taps =
        run({drums::kHighWood, drums::kLowWood, drums::kHighWood, drums::kLowWood}, 0, .16, .1);
    taps.push_back({.start = .7, .length = .6, .key = drums::kTriangle, .velocity = 80});
    return played({{.program = programs::kDrums, .notes = taps},
                   {.program = programs::kTubularBells, .notes = run({84}, .7, 1, .9, 80), .volume = .6}},
                  1.8, rooms::kHall);
}

Samples boing_and_pop()
{
    return with(effects::boing(),
                played({{.program = programs::kMarimba, .notes = run({79, 84}, 0, .1, .2, 100)}}, .6), .55,
                .7);
}

Samples magic_glissando()
{
    // A climb over C, D, E, G and A only, so the overlapping strings do not clash. The thirteenth
    // note starts at .54, and the chimes slip in just before it at .45.
    return played({{.program = programs::kHarp,
                    .notes = run({60, 62, 64, 67, 69, 72, 74, 76, 79, 81, 84, 86, 88}, 0, .045, .4, 85)},
                   {.program = programs::kWindChimes, .notes = run({84}, .45, 1, 1, 70), .volume = .5}},
                  1.7, rooms::kOpenSky);
}

Samples xylophone_hop()
{
    return played(
        {{.program = programs::kXylophone, .notes = run({84, 79, 76, 79, 84, 88}, 0, .11, .15, 100)}}, 1.1);
}

Samples music_box()
{
    return played({{.program = programs::kMusicBox, .notes = run({79, 84, 88, 86, 91}, 0, .18, .5, 95)}}, 1.7,
                  rooms::kHall);
}

Samples slide_whistle()
{
    // The pitch triples, about an octave and a half, and ends near 2100 Hz. The glockenspiel's key
    // 96 is about 2093 Hz, so it lands on the note the whistle reaches, at .48, just before the
    // whistle's .5 seconds are over.
    Samples whee =
        render(zr::sound::Tone{.wave = Wave::sine,
                               .pitch = {.from = 700, .to = 2100},
                               .seconds = .5,
                               .envelope = Envelope::adsr({.attack = .02, .sustain = .8, .release = .1}, .4),
                               .vibrato = {.rate = 7, .depth = .4, .delay = .15},
                               .gain = .6});
    return with(whee, played({{.program = programs::kGlockenspiel, .notes = run({96}, 0, 1, .4)}}, .8), .48,
                .6);
}

Samples bubbly_chord()
{
    Samples bubbles = effects::bubbles(1.0);
    // Steps of .03 against a hold of .8 make this a rolled chord: all four notes sound together
    // from .09 on.
    return with(
        bubbles,
        played({{.program = programs::kVibraphone, .notes = run({72, 76, 79, 83}, 0, .03, .8, 80)}}, 1.2), .5,
        .7);
}

Samples ocarina_toots()
{
    // These notes are written by position as start, length, key and velocity, because the last is
    // held longer than the others, which run cannot do.
    return played({{.program = programs::kOcarina,
                    .notes = {{0, .12, 79, 95}, {.16, .12, 79, 95}, {.32, .6, 84, 100}}}},
                  1.3, rooms::kHall);
}

Samples pizzicato_hops()
{
    return played(
        {{.program = programs::kPizzicato, .notes = run({67, 71, 74, 79, 83, 86}, 0, .09, .2, 105)}}, 1.2);
}

Samples twinkle_bells()
{
    Samples out;
    // Frequencies in hertz, not keys: roughly G, C, A, D and a high G.
    constexpr std::array<double, 5> pitches{1568, 2093, 1760, 2349, 3136};
    for (std::size_t i = 0; i < pitches.size(); ++i)
        mix_at(out, fm(pitches[i], 3.5, 2.2, .7, Envelope::strike(.002, .6)), .12 * i, .5);
    // Applied once to the finished mix, so the five bells share one room.
    reverb(out, rooms::kOpenSky);
    return out;
}

Samples pop_parade()
{
    Samples out;
    // The pops play at speeds 1, 1.22 and 1.44, starting at 0, .14 and .28. The celesta enters at
    // .42, the next beat of that same step.
    for (int i = 0; i < 3; ++i) mix_at(out, speed(effects::pop(), 1 + .22 * i), .14 * i, .8);
    return with(out,
                played({{.program = programs::kCelesta, .notes = run({88, 91, 96}, 0, .06, .3, 80)}}, .9),
                .42, .6);
}

Samples doorbell_cheer()
{
    Samples cheer = effects::applause(1.3, 7);
    // The applause is turned down here because it is then mixed in at full gain, under the bells.
    scale(cheer, .35);
    return with(played({{.program = programs::kTubularBells, .notes = run({79, 76, 72, 79}, 0, .2, .5, 80)}},
                       1.8, rooms::kHall),
                cheer, .5);
}

Samples giggle_trill()
{
    Samples laugh = speed(effects::laughter(), 1.4);
    settle(laugh, 1.1, .3);
    // The step equals the hold, so the trill runs without gaps. Its last note starts at .3,
    // exactly when the laugh comes in.
    return with(
        played({{.program = programs::kFlute, .notes = run({84, 86, 84, 86, 84, 88}, 0, .06, .06, 85)}}, .6),
        laugh, .3, .9);
}

Samples gallop_and_whinny()
{
    Samples gallop = effects::gallop(.8);
    return with(gallop, speed(effects::whinny(), 1.2), .55, .9);
}

struct PictureSound {
    Samples (*make)();
};

// The position decides the file name: giggle becomes 1.mp3 and gallop_and_whinny 18.mp3. Inserting
// or reordering entries gives existing numbers a different sound. The size must match the list,
// since a missing entry would leave a null pointer to be called.
constexpr std::array<PictureSound, 18> kSounds{{
    {giggle},
    {happy_whinny},
    {sparkle_chime},
    {ta_da},
    {hoof_taps_and_bell},
    {boing_and_pop},
    {magic_glissando},
    {xylophone_hop},
    {music_box},
    {slide_whistle},
    {bubbly_chord},
    {ocarina_toots},
    {pizzicato_hops},
    {twinkle_bells},
    {pop_parade},
    {doorbell_cheer},
    {giggle_trill},
    {gallop_and_whinny},
}};

void add_picture_sounds(bake::Registry& registry)
{
    for (std::size_t i = 0; i < kSounds.size(); ++i) {
        // The lambda keeps its own copy of the entry, and the sound is made and finished only when
        // the recipe calls it.
        const PictureSound sound = kSounds[i];
        registry.add(bake::SoundRecipe{.path = fmt::format("Assets/Ziroza/sounds/Sounds/{}.mp3", i + 1),
                                       .samples = [sound] { return finish(sound.make()); }});
    }
}

// Hands add_picture_sounds to the bake; without this object the table would be registered nowhere.
const bake::Recipes picture_sounds(add_picture_sounds);

}  // namespace
}  // namespace zr::shell
