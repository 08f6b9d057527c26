// The music game's sounds: the nine notes of each of four instruments, which climb one pentatonic scale
// so that whatever a child plays sounds sweet, and the pony's voice: a sad little slide, three funny
// raspberries to call the child back, three happy cheers and the fanfare of the end.
#include "bake/recipe.hpp"
#include "music_notes.hpp"
#include "sound/effects.hpp"
#include "sound/filter.hpp"
#include "sound/finish.hpp"
#include "sound/instrument.hpp"
#include "sound/mix.hpp"
#include "sound/strokes.hpp"
#include "sound/synth.hpp"

#include <fmt/format.h>

#include <array>
#include <string>

namespace zr::sound {
namespace {

constexpr const char* kFolder = "Assets/Images/Games/Music/Sounds/";

Samples melody(Program program, std::initializer_list<std::array<double, 3>> notes, double seconds,
               double volume = 0.8)
{
    Part part{.program = program, .volume = volume};
    for (const auto& [start, length, key] : notes)
        part.notes.push_back(
            {.start = start, .length = length, .key = static_cast<int>(key), .velocity = 92});
    return play(part, seconds);
}

// A sad "aww": three notes sliding down on a soft flute.
Samples sad()
{
    Samples out = melody(programs::kOcarina, {{0, .28, 76}, {.3, .28, 74}, {.6, .7, 71}}, 1.6);
    return finish(out, {.fade_out = 0.2});
}

// A blown raspberry: a low buzz that wobbles and sags, through a soft filter so it stays round.
Samples raspberry(double from, double to, double seconds, std::uint32_t seed)
{
    Samples buzz = render({.wave = Wave::saw,
                           .pitch = {from, to},
                           .seconds = seconds,
                           .envelope = Envelope::adsr(
                               {.attack = .02, .decay = .08, .sustain = .8, .release = .12}, seconds - .14),
                           .vibrato = {.rate = 24, .depth = 1.2},
                           .gain = .7,
                           .seed = seed});
    Samples out = std::move(buzz);
    filter(out, Pass::low, Sweep{1400.0, 500.0});
    mix_at(out, burst(seconds * .6, {900.0, 300.0}, seed), 0.0, .35);
    mix_at(out, bloop(520.0, .06), seconds, .4);
    return finish(out);
}

Samples happy(int kind)
{
    Samples out;
    switch (kind) {
    case 1:
        out =
            melody(programs::kGlockenspiel, {{0, .12, 72}, {.1, .12, 76}, {.2, .12, 79}, {.3, .5, 84}}, 1.4);
        mix_at(out, effects::whinny(), .45, .5);
        break;
    case 2:
        out = melody(programs::kMarimba,
                     {{0, .1, 79}, {.1, .1, 81}, {.2, .1, 84}, {.3, .1, 86}, {.4, .5, 88}}, 1.3);
        mix_at(out, effects::sparkle(), .4, .6);
        break;
    default:
        out = effects::laughter();
        mix_at(out, melody(programs::kCelesta, {{0, .15, 84}, {.15, .4, 91}}, 1.0), 0.05, .5);
        break;
    }
    return finish(out);
}

// Well done: a bright little fanfare over warm strings, and a patter of applause.
Samples fanfare()
{
    const std::array<Part, 2> parts{
        Part{.program = programs::kTrumpet,
             .notes = {{0, .18, 72, 92}, {.2, .18, 76, 92}, {.4, .18, 79, 96}, {.62, .9, 84, 100}},
             .volume = .75},
        Part{.program = programs::kStrings,
             .notes = {{0, 1.5, 60, 70}, {0, 1.5, 64, 70}, {0, 1.5, 67, 70}},
             .volume = .5}};
    Samples stereo = play(parts, 2.4, 2);
    Samples out(stereo.size() / 2);
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = 0.5f * (stereo[2 * i] + stereo[2 * i + 1]);
    mix_at(out, effects::applause(1.6, 7), .9, .35);
    return finish(out, {.fade_out = 0.3});
}

void add_music_sounds(bake::Registry& registry)
{
    auto add = [&](const std::string& name, std::function<Samples()> make) {
        registry.add(bake::SoundRecipe{.path = kFolder + name, .samples = std::move(make)});
    };
    for (int set = 1; set <= static_cast<int>(music_notes::kVoices.size()); ++set)
        for (int k = 1; k <= 9; ++k)
            add(fmt::format("notes{}/note-{}.mp3", set, k), [set, k] { return music_notes::note(set, k); });
    add("pony/pony-sad.mp3", sad);
    add("pony/pony-fart-1.mp3", [] { return raspberry(120, 80, .45, 3); });
    add("pony/pony-fart-2.mp3", [] { return raspberry(160, 95, .35, 5); });
    add("pony/pony-fart-3.mp3", [] { return raspberry(95, 140, .5, 9); });
    for (int k = 1; k <= 3; ++k) add(fmt::format("pony/pony-happy-{}.mp3", k), [k] { return happy(k); });
    add("pony/well-done.mp3", fanfare);
}

const bake::Recipes music_sounds(add_music_sounds);

}  // namespace
}  // namespace zr::sound
