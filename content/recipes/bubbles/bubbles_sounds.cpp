// The bubble cannon's sounds: a soft cannon puff, four monster voices, the monster's puff of smoke, the
// bonus sounds (a round bomb boom, a star run, a slowing clock, a crackle of storm), hearts and level ends.
#include "bake/recipe.hpp"
#include "sound/effects.hpp"
#include "sound/filter.hpp"
#include "sound/finish.hpp"
#include "sound/instrument.hpp"
#include "sound/mix.hpp"
#include "sound/strokes.hpp"
#include "sound/synth.hpp"

#include <array>
#include <string>

namespace zr::sound {
namespace {

constexpr const char* kFolder = "Assets/Images/Games/Bubbles/Sounds/";

// A puff of air with a low pop under it: a toy cannon, never a bang.
Samples cannon()
{
    Samples out = burst(0.12, {2400.0, 300.0}, 41);
    mix_at(out, thump(120.0, 0.14), 0.0, 0.8);
    mix_at(out, bloop(380.0, 0.07), 0.01, 0.5);
    return finish(out);
}

// A monster's little call: a wobbly voice going up or down.
struct Voice {
    double from, to, seconds, wobble;
    Wave wave;
};
constexpr std::array kVoices{Voice{330, 520, 0.32, 9, Wave::triangle},
                             Voice{520, 300, 0.30, 6, Wave::triangle}, Voice{260, 390, 0.40, 12, Wave::sine},
                             Voice{440, 660, 0.22, 4, Wave::sine}};

Samples monster_voice(const Voice& v)
{
    Tone voice{.wave = v.wave,
               .pitch = {v.from, v.to},
               .seconds = v.seconds,
               .envelope = Envelope({{0, 0}, {0.03, 1}, {v.seconds * 0.7, 0.8}, {v.seconds, 0}}),
               .vibrato = {.rate = v.wobble, .depth = 0.8}};
    Samples out = render(voice);
    one_pole(out, Pass::low, 2200.0);
    return finish(out);
}

// A puff of smoke: a soft pop and a breath of air.
Samples monsters_puff()
{
    Samples out = effects::pop();
    Samples air = band_noise(0.25, {1800.0, 600.0}, 1.2, 57);
    shape(air, Envelope::strike(0.01, 0.25));
    mix_at(out, air, 0.02, 0.5);
    return finish(out);
}

// A round boom with a sprinkle of sparks after it.
Samples bomb()
{
    Samples out = thump(80.0, 0.35);
    mix_at(out, burst(0.3, {1600.0, 200.0}, 63), 0.0, 0.7);
    mix_at(out, effects::sparkle(), 0.12, 0.4);
    return finish(out);
}

// A crackling hum as the storm switches on.
Samples electricity()
{
    Tone hum{.wave = Wave::saw,
             .pitch = {110.0, 120.0},
             .seconds = 1.0,
             .envelope = Envelope({{0, 0}, {0.05, 0.6}, {0.8, 0.5}, {1.0, 0}}),
             .vibrato = {.rate = 30, .depth = 2}};
    Samples out = render(hum);
    one_pole(out, Pass::low, 900.0);
    for (int i = 0; i < 14; ++i)
        mix_at(out, grain(3000.0 + 300 * (i % 4), 0.01, 70u + static_cast<std::uint32_t>(i)),
               0.05 + 0.065 * i, 0.5);
    return finish(out);
}

// The clock slowing: three ticks further and further apart, and a falling whistle.
Samples time_slow()
{
    Samples out;
    for (const double at : {0.0, 0.22, 0.52}) mix_at(out, knock(1400.0, 0.05), at);
    mix_at(out, glide({900.0, 300.0}, 0.7, 0.02, 0.1), 0.1, 0.6);
    return finish(out);
}

// A heart lost: a soft falling "oh-oh".
Samples life_lose()
{
    Samples out = glide({620.0, 480.0}, 0.18, 0.01, 0.15);
    mix_at(out, glide({470.0, 330.0}, 0.3, 0.01, 0.15), 0.2);
    return finish(out);
}

Samples played(Program program, std::vector<Note> notes, double seconds)
{
    Samples out = play(Part{.program = program, .notes = std::move(notes)}, seconds);
    trim_leading_silence(out);
    return finish(out);
}

// Won: a rising glockenspiel run.
Samples game_win()
{
    return played(programs::kGlockenspiel,
                  {{0.0, 0.2, 72}, {0.12, 0.2, 76}, {0.24, 0.2, 79}, {0.36, 0.6, 84}}, 1.6);
}

// Lost: a gentle falling marimba phrase, kind rather than sad.
Samples game_lose()
{
    return played(programs::kMarimba, {{0.0, 0.3, 67}, {0.25, 0.3, 64}, {0.5, 0.3, 62}, {0.8, 0.6, 60}}, 2.0);
}

// On to the next level: bubbles rising and a bright chord.
Samples level_end()
{
    Samples out = effects::bubbles(0.8);
    mix_at(out, effects::chime(), 0.3, 0.6);
    return finish(out);
}

// Water gurgling through a pipe.
Samples pipe()
{
    return effects::bubbles(0.9);
}

void add_bubbles_sounds(bake::Registry& registry)
{
    auto add = [&](const std::string& name, std::function<Samples()> make) {
        registry.add(bake::SoundRecipe{.path = kFolder + name + ".mp3", .samples = std::move(make)});
    };
    add("bomb", bomb);
    add("cannon", cannon);
    add("electricity", electricity);
    add("game-lose", game_lose);
    add("game-win", game_win);
    add("level-end", level_end);
    add("life-lose", life_lose);
    for (std::size_t i = 0; i < kVoices.size(); ++i)
        add("monster-" + std::to_string(i + 1), [i] { return monster_voice(kVoices[i]); });
    add("monsters-puff", monsters_puff);
    add("pipe", pipe);
    add("star", effects::star);
    add("time-slow", time_slow);
}

const bake::Recipes bubbles_sounds(add_bubbles_sounds);

}  // namespace
}  // namespace zr::sound
