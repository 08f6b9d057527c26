// The jumping game's sounds: a small springy hop and a bigger one, the balloons' rising whistle, a happy
// little tune for the finish dance, and a soft sliding whistle down for a fall.
#include "bake/recipe.hpp"
#include "sound/effects.hpp"
#include "sound/filter.hpp"
#include "sound/finish.hpp"
#include "sound/mix.hpp"
#include "sound/strokes.hpp"
#include "sound/synth.hpp"

#include <array>
#include <string>

namespace zr::sound {
namespace {

constexpr const char* kFolder = "Assets/Ziroza/Games/Jumping/Sounds/";

// A hop: a rounded "bwip" that rises, with a soft pad of a hoof pushing off under it.
Samples hop(double from, double to, double length, double sparkle)
{
    Samples out;
    Tone spring{.wave = Wave::triangle,
                .pitch = {from, to},
                .seconds = length,
                .envelope = Envelope({{0, 0}, {0.01, 1}, {length * 0.5, 0.7}, {length, 0}}),
                .vibrato = {.rate = 14, .depth = 0.3}};
    Samples note = render(spring);
    one_pole(note, Pass::low, 2400.0);
    mix_at(out, note, 0.0);
    mix_at(out, thump(180.0, 0.05), 0.0, 0.5);
    if (sparkle > 0) mix_at(out, effects::sparkle(), length * 0.6, sparkle);
    return finish(out);
}

// Balloons puffing up and lifting: a breathy rise and a gentle whistle going up.
Samples balloons_up()
{
    Samples out;
    Tone whistle{.wave = Wave::sine,
                 .pitch = {520.0, 1240.0},
                 .seconds = 0.9,
                 .envelope = Envelope({{0, 0}, {0.08, 0.8}, {0.7, 0.9}, {0.9, 0}}),
                 .vibrato = {.rate = 6, .depth = 0.4, .delay = 0.2}};
    mix_at(out, render(whistle), 0.0, 0.7);
    Samples air = band_noise(0.7, {2600.0, 900.0}, 0.4, 5);
    shape(air, Envelope({{0, 0}, {0.2, 1}, {0.7, 0}}));
    mix_at(out, air, 0.0, 0.3);
    for (int i = 0; i < 3; ++i) mix_at(out, effects::pop(), 0.1 + 0.12 * i, 0.35);
    return finish(out);
}

// A bright five-note tune bouncing up, with a twinkle on its last note.
Samples happy_tune()
{
    Samples out;
    constexpr std::array kNotes{523.0, 659.0, 784.0, 659.0, 1047.0};
    for (std::size_t i = 0; i < kNotes.size(); ++i) {
        const double at = 0.16 * static_cast<double>(i);
        const double length = i + 1 == kNotes.size() ? 0.7 : 0.25;
        mix_at(out, fm(kNotes[i], 2.0, 1.6, length, Envelope::strike(0.004, length)), at, 0.7);
    }
    mix_at(out, effects::sparkle(), 0.66, 0.5);
    return finish(out);
}

// Oops: a slide whistle going gently down, and a soft puff below.
Samples fall_whistle()
{
    Samples out;
    Tone slide{.wave = Wave::sine,
               .pitch = {990.0, 330.0},
               .seconds = 0.6,
               .envelope = Envelope({{0, 0}, {0.03, 0.9}, {0.45, 0.7}, {0.6, 0}}),
               .vibrato = {.rate = 7, .depth = 0.35}};
    mix_at(out, render(slide), 0.0, 0.8);
    Samples puff = band_noise(0.25, {900.0, 200.0}, 0.5, 9);
    shape(puff, Envelope::strike(0.01, 0.25));
    mix_at(out, puff, 0.55, 0.35);
    return finish(out);
}

void add_jumping_sounds(bake::Registry& registry)
{
    auto add = [&](const std::string& name, std::function<Samples()> make) {
        registry.add(bake::SoundRecipe{.path = kFolder + name + ".mp3", .samples = std::move(make)});
    };
    add("JumpA1", [] { return hop(330.0, 660.0, 0.22, 0.0); });
    add("JumpA2", [] { return hop(260.0, 880.0, 0.42, 0.4); });
    add("up", balloons_up);
    add("happy", happy_tune);
    add("fall", fall_whistle);
}

const bake::Recipes jumping_sounds(add_jumping_sounds);

}  // namespace
}  // namespace zr::sound
