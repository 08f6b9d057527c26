// The colour game's sounds: a wet splat of paint, a star's twinkle as each grid comes in, and three short
// happy tunes for a finished grid.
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

constexpr const char* kFolder = "Assets/Images/Games/Color/Sounds/";

// Paint landing: a soft wet burst with a falling cutoff, a low plop under it and two tiny drips after.
Samples splatter()
{
    Samples out = burst(0.16, {3200.0, 500.0}, 71);
    scale(out, 0.8);
    mix_at(out, glide({420.0, 160.0}, 0.09, 0.004, 0.1), 0.0, 0.7);
    mix_at(out, bloop(900.0, 0.05), 0.13, 0.35);
    mix_at(out, bloop(1200.0, 0.04), 0.2, 0.25);
    return finish(out);
}

// A quick upward twinkle of three bell notes.
Samples twinkle()
{
    Samples out;
    constexpr std::array kNotes{1319.0, 1568.0, 2093.0};
    for (std::size_t i = 0; i < kNotes.size(); ++i)
        mix_at(out, fm(kNotes[i], 3.5, 1.6, 0.5, Envelope::strike(0.002, 0.45)), 0.07 * i, 0.7 - 0.1 * i);
    mix_at(out, effects::sparkle(), 0.12, 0.35);
    return finish(out);
}

// A little tune on a marimba-like pluck: each "yes" is its own rising figure.
struct Tune {
    std::array<double, 4> notes;  // Hz; 0 for none
    double step;
};
constexpr std::array kTunes{Tune{{523.0, 659.0, 784.0, 1047.0}, 0.09}, Tune{{587.0, 784.0, 988.0, 0}, 0.11},
                            Tune{{659.0, 523.0, 784.0, 1047.0}, 0.08}};

Samples yes(const Tune& tune)
{
    Samples out;
    double at = 0;
    for (const double hz : tune.notes) {
        if (hz == 0) continue;
        mix_at(out, fm(hz, 1.0, 1.2, 0.4, Envelope::strike(0.003, 0.35)), at, 0.8);
        mix_at(out, fm(hz * 2, 3.0, 0.6, 0.25, Envelope::strike(0.002, 0.2)), at, 0.2);
        at += tune.step;
    }
    mix_at(out, effects::chime(), at, 0.3);
    return finish(out);
}

void add_colour_sounds(bake::Registry& registry)
{
    auto add = [&](const std::string& name, std::function<Samples()> make) {
        registry.add(bake::SoundRecipe{.path = kFolder + name + ".mp3", .samples = std::move(make)});
    };
    add("splatter", splatter);
    add("star", twinkle);
    for (std::size_t i = 0; i < kTunes.size(); ++i)
        add("yes" + std::to_string(i + 1), [i] { return yes(kTunes[i]); });
}

const bake::Recipes colour_sounds(add_colour_sounds);

}  // namespace
}  // namespace zr::sound
