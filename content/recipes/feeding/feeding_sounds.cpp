// The feeding game's sounds: four different bites, a gentle "no" hum, a plate sliding in, the hearts'
// twinkle and a happy wordless "mm-mm".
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

constexpr const char* kFolder = "Assets/Ziroza/Games/Feeding/Sounds/";

// One crunchy bite: a burst of filtered noise broken up by a flutter, over a soft jaw thump.
struct Bite {
    double centre, spread, length;
    int crunches;
    std::uint32_t seed;
};
constexpr std::array kBites{Bite{2600, 1600, 0.10, 2, 11}, Bite{2100, 1300, 0.12, 1, 23},
                            Bite{3000, 1900, 0.08, 3, 37}, Bite{2400, 1200, 0.14, 2, 53}};

Samples bite(const Bite& b)
{
    Samples out;
    Noise flutter(b.seed);
    for (int i = 0; i < b.crunches; ++i) {
        Samples crunch = band_noise(b.length, {b.centre + b.spread, b.centre - b.spread / 2}, 0.9,
                                    b.seed + 7u * static_cast<std::uint32_t>(i));
        OnePole smooth(Pass::low, 320.0);
        float level = 1.0f;
        for (std::size_t s = 0; s < crunch.size(); ++s) {
            if (s % 80 == 0) level = static_cast<float>(flutter.uniform(0.2, 1.0));
            crunch[s] *= smooth.process(level);
        }
        shape(crunch, Envelope::strike(0.002, b.length));
        const double at = i * (b.length + 0.05);
        mix_at(out, crunch, at);
        mix_at(out, thump(140.0 + 10 * i, 0.06), at, 0.45);
    }
    return finish(out);
}

// "Uh-uh": two soft hummed notes going down, like a closed-mouth no.
Samples hum_no()
{
    Samples out;
    for (const auto& [at, from, to] : {std::array{0.0, 330.0, 300.0}, std::array{0.26, 262.0, 220.0}}) {
        Tone hum{.wave = Wave::triangle,
                 .pitch = {from, to},
                 .seconds = 0.22,
                 .envelope = Envelope({{0, 0}, {0.03, 1}, {0.16, 0.8}, {0.22, 0}}),
                 .vibrato = {.rate = 6, .depth = 0.15}};
        Samples note = render(hum);
        one_pole(note, Pass::low, 1400.0);
        mix_at(out, note, at);
    }
    return finish(out);
}

// A plate gliding in along the table, with a small china tick as it stops.
Samples plate_comes()
{
    Samples out = effects::slide();
    static constexpr std::array<Partial, 3> kChina{Partial{1, 1, 0.25}, Partial{2.76, 0.5, 0.15},
                                                   Partial{5.4, 0.25, 0.08}};
    mix_at(out, strike(1800.0, kChina, 0.3), seconds(out.size()) * 0.8, 0.35);
    return finish(out);
}

// Rising twinkles as the hearts float up.
Samples hearts()
{
    Samples out;
    constexpr std::array kNotes{784.0, 988.0, 1175.0, 1568.0, 1976.0};
    for (std::size_t i = 0; i < kNotes.size(); ++i)
        mix_at(out, fm(kNotes[i], 3.5, 2.0, 0.6, Envelope::strike(0.003, 0.55)), 0.09 * i, 0.6);
    mix_at(out, effects::sparkle(), 0.1, 0.5);
    return finish(out);
}

// "Mm-mm!": two closed-mouth hums, the second higher and longer, as after a lovely bite.
Samples yummy()
{
    Samples out;
    for (const auto& [at, from, to, length] :
         {std::array{0.0, 392.0, 440.0, 0.22}, std::array{0.27, 523.0, 660.0, 0.38}}) {
        Tone hum{.wave = Wave::triangle,
                 .pitch = {from, to},
                 .seconds = length,
                 .envelope = Envelope({{0, 0}, {0.04, 1}, {length * 0.7, 0.85}, {length, 0}}),
                 .vibrato = {.rate = 5.5, .depth = 0.25, .delay = 0.08}};
        Samples note = render(hum);
        one_pole(note, Pass::low, 1800.0);
        mix_at(out, note, at);
    }
    return finish(out);
}

void add_feeding_sounds(bake::Registry& registry)
{
    auto add = [&](const std::string& name, std::function<Samples()> make) {
        registry.add(bake::SoundRecipe{.path = kFolder + name + ".mp3", .samples = std::move(make)});
    };
    for (std::size_t i = 0; i < kBites.size(); ++i)
        add("bite" + std::to_string(i + 1), [i] { return bite(kBites[i]); });
    add("no", hum_no);
    add("food-come", plate_comes);
    add("hearts", hearts);
    add("yummy", yummy);
}

const bake::Recipes feeding_sounds(add_feeding_sounds);

}  // namespace
}  // namespace zr::sound
