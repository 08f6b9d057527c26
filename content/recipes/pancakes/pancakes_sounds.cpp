// The pancake game's sounds: cards and tools swishing in and out, the stove's click and sizzle, the flip,
// the batter's pours, cracks and stirs, the toppings' drops and the unicorn's happy and sorry noises.
#include "bake/recipe.hpp"
#include "sound/effects.hpp"
#include "sound/filter.hpp"
#include "sound/finish.hpp"
#include "sound/mix.hpp"
#include "sound/strokes.hpp"
#include "sound/synth.hpp"

#include <array>
#include <functional>
#include <string>

namespace zr::sound {
namespace {

// Synthesises the game's sound effects and registers each under its file name. The helpers build
// sample buffers from noise, struck notes and ready-made effects, layering them with `mix_at`,
// which takes a start in seconds and a level. `add_sounds` wraps each one in a function stored in
// a recipe, and the constant at the end passes `add_sounds` to the baker. Sounds composed here go
// through `finish` as their last step, after the last layer is mixed in.
constexpr const char* kFolder = "Assets/Images/Games/burgers/Sounds/";

// Rises from silence to full level in `attack` seconds and falls to silence at `seconds`, so
// `attack` has to be the shorter. The result is not finished, which lets callers layer it first.
Samples noise_burst(double seconds, Sweep hz, double q, std::uint32_t seed, double attack = 0.01)
{
    Samples s = band_noise(seconds, hz, q, seed);
    shape(s, Envelope({{0, 0}, {attack, 1}, {seconds, 0}}));
    return s;
}

Samples sizzle()
{
    Samples out = band_noise(1.6, {5200.0, 4200.0}, 0.6, 21);
    shape(out, Envelope({{0, 0}, {0.1, 0.8}, {1.2, 0.6}, {1.6, 0}}));
    // The fixed seed gives the same crackle on each bake. Grains start at 1.5 s at the latest and
    // last .02 s, so they end inside the 1.6 s of hiss.
    Noise crackle(5);
    for (int i = 0; i < 26; ++i)
        mix_at(out, grain(3000.0 + crackle.uniform(0, 3000), 0.02, 40 + i), crackle.uniform(0, 1.5), 0.4);
    return finish(out);
}

Samples pour(double seconds, Sweep hz, std::uint32_t seed)
{
    Samples out = noise_burst(seconds, hz, 0.8, seed, 0.08);
    return finish(out);
}

// Notes start `step` apart and ring for `length`, so they overlap when `length` is larger: two
// notes with .09 and .3 start at 0 and .09 and end at .39.
Samples notes(std::initializer_list<double> hz, double step, double length, double ratio = 2.0)
{
    Samples out;
    int i = 0;
    for (const double f : hz) {
        mix_at(out, fm(f, ratio, 1.2, length, Envelope::strike(0.004, length)), step * i, 0.7);
        ++i;
    }
    return finish(out);
}

Samples munch_munch()
{
    Samples out = effects::munch();
    Tone hum{.wave = Wave::triangle,
             .pitch = {330.0, 392.0},
             .seconds = 0.5,
             .envelope = Envelope({{0, 0}, {0.05, 0.6}, {0.4, 0.5}, {0.5, 0}}),
             .vibrato = {.rate = 8, .depth = 0.5}};
    mix_at(out, render(hum), 0.1, 0.4);
    return finish(out);
}

void add_sounds(bake::Registry& registry)
{
    // `add` borrows the registry only while `add_sounds` runs; the stored functions do not use it.
    auto add = [&](const std::string& file, std::function<Samples()> make) {
        registry.add(bake::SoundRecipe{.path = kFolder + file, .samples = std::move(make)});
    };
    add("menu-swipe-in.mp3", effects::appear);
    add("menu-swipe-out.mp3", effects::swipe);
    add("stove-swipe-in.mp3", effects::slide);
    add("stove-swipe-out.mp3", effects::swish);
    add("patty-fall.mp3", [] {
        Samples out = thump(140.0, 0.18);
        mix_at(out, noise_burst(0.15, {1200.0, 400.0}, 0.7, 3, 0.003), 0.0, 0.5);
        return finish(out);
    });
    add("knob-click.mp3", effects::wood_click);
    add("burger-flip.mp3", [] {
        Samples out = effects::swish();
        mix_at(out, thump(200.0, 0.08), 0.25, 0.6);
        return finish(out);
    });
    add("meat-sizzling.mp3", sizzle);
    add("itemdrop.mp3", effects::piece_place);
    add("dino-eat.mp3", effects::munch);
    add("njam-njam.mp3", munch_munch);
    add("not-good.mp3", effects::wrong);
    add("correctItem.mp3", [] { return notes({784.0, 1047.0}, 0.09, 0.3); });
    add("check.mp3", [] { return notes({1175.0}, 0.0, 0.25, 3.0); });
    add("wrong-food.mp3", [] { return notes({392.0, 330.0}, 0.12, 0.25, 1.0); });
    // The last note starts at .3 s, and the sparkle is set to come in with it.
    add("done.mp3", [] {
        Samples out = notes({523.0, 659.0, 784.0, 1047.0}, 0.1, 0.4);
        mix_at(out, effects::sparkle(), 0.3, 0.5);
        return finish(out);
    });
    add("butter.mp3", [] {
        Samples out = noise_burst(0.25, {900.0, 500.0}, 1.2, 8, 0.02);
        mix_at(out, thump(160.0, 0.06), 0.18, 0.5);
        return finish(out);
    });
    add("egg-break.mp3", [] {
        Samples out = knock(1800.0, 0.03);
        mix_at(out, knock(1400.0, 0.03), 0.04, 0.8);
        mix_at(out, noise_burst(0.2, {2500.0, 900.0}, 0.8, 11, 0.002), 0.02, 0.5);
        return finish(out);
    });
    add("egg-wobble.mp3", effects::boing);
    add("flour.mp3", [] { return pour(0.9, {3000.0, 1800.0}, 13); });
    add("milk.mp3", [] {
        Samples out = effects::water(1.2);
        return finish(out);
    });
    // The sizzle enters quietly halfway through the .6 s pour and outlasts it, ending at 1.9 s.
    add("mixture-inpan.mp3", [] {
        Samples out = pour(0.6, {700.0, 300.0}, 17);
        mix_at(out, sizzle(), 0.3, 0.3);
        return finish(out);
    });
    add("spun-fillup.mp3", [] {
        Samples out = effects::slurp();
        return finish(out);
    });
    add("sugar.mp3", [] { return pour(0.5, {6000.0, 4500.0}, 19); });
    // Bursts of .12 s start every .08 s, so each runs into the next; a different seed for each
    // keeps the strokes from sounding identical.
    add("whisking-loop.mp3", [] {
        Samples out;
        for (int i = 0; i < 3; ++i)
            mix_at(out, noise_burst(0.12, {2400.0, 1400.0}, 1.5, 23 + i, 0.02), 0.08 * i, 0.7);
        return finish(out);
    });
}

const bake::Recipes pancakes_sounds(add_sounds);

}  // namespace
}  // namespace zr::sound
