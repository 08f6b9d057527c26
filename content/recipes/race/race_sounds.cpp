// The race's sounds: four hoof beats that differ a little, so a gallop never drums; a springy leap; a
// friendly bump; the star's twinkle; a rising turbo swoosh; and a bright fanfare at the finish line.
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

constexpr const char* kFolder = "Assets/Ziroza/Games/Running/Sounds/";

// One hoof on soft ground: a hollow knock over a low thud, with a little grit.
struct Beat {
    double knock, thud, grit;
    std::uint32_t seed;
};
constexpr std::array kBeats{Beat{620, 95, 0.25, 3}, Beat{560, 90, 0.2, 7}, Beat{680, 100, 0.3, 11},
                            Beat{590, 85, 0.22, 19}};

Samples hoof(const Beat& b)
{
    Samples out = knock(b.knock, 0.05);
    mix_at(out, thump(b.thud, 0.1), 0.0, 0.8);
    Samples grit = burst(0.05, {3200, 900}, b.seed);
    mix_at(out, grit, 0.004, b.grit);
    one_pole(out, Pass::low, 2600.0);
    return finish(out);
}

// A spring of the legs and a whoosh through the air.
Samples leap()
{
    Samples out = glide({330, 780}, 0.22, 0.01, 0.15);
    Samples air = burst(0.3, {1800, 5200}, 29);
    shape(air, Envelope({{0, 0}, {0.12, 1}, {0.3, 0}}));
    mix_at(out, air, 0.02, 0.35);
    return finish(out);
}

// Running into a log: a soft bonk and a wobbly, going-down "oh-oh", never a crash.
Samples bump()
{
    Samples out = thump(120, 0.16);
    mix_at(out, knock(300, 0.08), 0.0, 0.6);
    Tone wobble{.wave = Wave::triangle,
                .pitch = {520, 300},
                .seconds = 0.45,
                .envelope = Envelope({{0, 0}, {0.03, 1}, {0.3, 0.6}, {0.45, 0}}),
                .vibrato = {.rate = 9, .depth = 0.9}};
    Samples oh = render(wobble);
    one_pole(oh, Pass::low, 1800.0);
    mix_at(out, oh, 0.08, 0.7);
    return finish(out);
}

// The turbo: a swoosh that rises as the pony speeds up, with sparkles racing along it.
Samples turbo()
{
    Samples out = burst(1.4, {600, 4800}, 41);
    shape(out, Envelope({{0, 0}, {0.25, 1}, {1.0, 0.7}, {1.4, 0}}));
    scale(out, 0.5);
    mix_at(out, glide({260, 1040}, 1.1, 0.05, 0.3), 0.05, 0.45);
    constexpr std::array kNotes{1047.0, 1319.0, 1568.0, 2093.0};
    for (std::size_t i = 0; i < 8; ++i) mix_at(out, ping(kNotes[i % kNotes.size()], 0.25), 0.12 * i, 0.25);
    return finish(out);
}

// Across the line: a bright rising fanfare on bells with a shimmer.
Samples finish_line()
{
    Samples out;
    constexpr std::array kNotes{784.0, 988.0, 1175.0, 1568.0};
    for (std::size_t i = 0; i < kNotes.size(); ++i)
        mix_at(out, bell(kNotes[i], i + 1 == kNotes.size() ? 1.2 : 0.5), 0.11 * i, 0.7);
    mix_at(out, effects::sparkle(), 0.35, 0.5);
    return finish(out);
}

void add_race_sounds(bake::Registry& registry)
{
    auto add = [&](const std::string& name, std::function<Samples()> make) {
        registry.add(bake::SoundRecipe{.path = kFolder + name + ".mp3", .samples = std::move(make)});
    };
    for (std::size_t i = 0; i < kBeats.size(); ++i)
        add("step" + std::to_string(i + 1), [i] { return hoof(kBeats[i]); });
    add("jump1", leap);
    add("hit", bump);
    add("star", [] { return effects::star(); });
    add("timer3", turbo);
    add("finish", finish_line);
}

const bake::Recipes race_sounds(add_race_sounds);

}  // namespace
}  // namespace zr::sound
