// The jump-up game's sounds: three springy hops from cloud to cloud, a soft whistle down for a fall, the
// storm cloud's crackle and grumble, a little sad sigh for a lost heart and the applause at the top.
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

constexpr const char* kFolder = "Assets/Images/Games/JumpUp/Sounds/";

// A hop up onto a cloud: a rounded rising "bwoop", a breath of air under it and a soft landing puff.
struct Hop {
    double from, to, length, air;
};
constexpr std::array kHops{Hop{300.0, 720.0, 0.26, 0.25}, Hop{360.0, 860.0, 0.3, 0.3},
                           Hop{260.0, 640.0, 0.34, 0.2}};

Samples hop(const Hop& h)
{
    Samples out;
    Tone spring{.wave = Wave::triangle,
                .pitch = {h.from, h.to},
                .seconds = h.length,
                .envelope = Envelope({{0, 0}, {0.012, 1}, {h.length * 0.55, 0.65}, {h.length, 0}}),
                .vibrato = {.rate = 12, .depth = 0.25}};
    Samples note = render(spring);
    one_pole(note, Pass::low, 2600.0);
    mix_at(out, note, 0.0);
    Samples air = band_noise(h.length, {1800.0, 3200.0}, 0.5, 13);
    shape(air, Envelope({{0, 0}, {h.length * 0.4, 1}, {h.length, 0}}));
    mix_at(out, air, 0.0, h.air);
    Samples landing = band_noise(0.12, {700.0, 250.0}, 0.6, 17);
    shape(landing, Envelope::strike(0.008, 0.12));
    mix_at(out, landing, h.length * 0.85, 0.3);
    return finish(out);
}

// Falling off: a long gentle slide whistle down, wobbling a little as it goes.
Samples fall_whistle()
{
    Samples out;
    Tone slide{.wave = Wave::sine,
               .pitch = {1100.0, 260.0},
               .seconds = 0.9,
               .envelope = Envelope({{0, 0}, {0.04, 0.85}, {0.7, 0.7}, {0.9, 0}}),
               .vibrato = {.rate = 6, .depth = 0.4}};
    mix_at(out, render(slide), 0.0, 0.8);
    Samples whoosh = band_noise(0.8, {2400.0, 600.0}, 0.5, 21);
    shape(whoosh, Envelope({{0, 0}, {0.3, 1}, {0.8, 0}}));
    mix_at(out, whoosh, 0.05, 0.2);
    return finish(out);
}

// The storm cloud: crackling sparks over a far, soft grumble of thunder (loud enough to notice, never a
// fright).
Samples storm()
{
    Samples out;
    for (int i = 0; i < 9; ++i) {
        Samples spark = burst(0.05, {6000.0, 2500.0}, 31 + static_cast<std::uint32_t>(i));
        mix_at(out, spark, 0.06 * i + 0.015 * (i % 3), 0.35 + 0.05 * (i % 2));
    }
    Samples rumble = band_noise(1.3, {180.0, 70.0}, 0.7, 41);
    shape(rumble, Envelope({{0, 0}, {0.25, 1}, {0.6, 0.7}, {1.3, 0}}));
    mix_at(out, rumble, 0.3, 0.9);
    mix_at(out, thump(70.0, 0.4), 0.35, 0.5);
    return finish(out);
}

// A heart gone: two soft notes sighing down, like a small "oh-oh".
Samples lose_life()
{
    Samples out;
    mix_at(out, fm(660.0, 1.0, 0.8, 0.28, Envelope::strike(0.01, 0.28)), 0.0, 0.6);
    mix_at(out, fm(494.0, 1.0, 0.8, 0.5, Envelope::strike(0.01, 0.5)), 0.22, 0.6);
    mix_at(out, glide({494.0, 430.0}, 0.4, 0.02, 0.1), 0.3, 0.25);
    return finish(out);
}

Samples cheering()
{
    Samples out = effects::applause(2.4, 7);
    mix_at(out, effects::star(), 0.1, 0.5);
    return finish(out);
}

void add_jumpup_sounds(bake::Registry& registry)
{
    auto add = [&](const std::string& name, std::function<Samples()> make) {
        registry.add(bake::SoundRecipe{.path = kFolder + name + ".mp3", .samples = std::move(make)});
    };
    for (std::size_t i = 0; i < kHops.size(); ++i)
        add("jump" + std::to_string(i + 1), [i] { return hop(kHops[i]); });
    add("fall", fall_whistle);
    add("aplauz", cheering);
    add("electricity-cloud", storm);
    add("loose-life", lose_life);
}

const bake::Recipes jumpup_sounds(add_jumpup_sounds);

}  // namespace
}  // namespace zr::sound
