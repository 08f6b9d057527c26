// The slingshot game's sounds: the twang of the rubber, two happy dings for the board, a surprised "oof"
// for the pony, two soft falling notes for a miss, the plunge into the pool, and a bright summer loop.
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

constexpr const char* kFolder = "Assets/Images/Games/Target/Sounds/";

// The rubber let go: a springy twang that drops in pitch, with the whoosh of the ball.
Samples twang(double hz, std::uint32_t seed)
{
    Tone band{.wave = Wave::triangle,
              .pitch = {hz, hz * 0.7},
              .seconds = 0.35,
              .envelope = Envelope::strike(0.002, 0.3),
              .vibrato = {.rate = 18, .depth = 0.4}};
    Samples out = render(band);
    one_pole(out, Pass::low, 2400.0);
    Samples air = band_noise(0.4, {900, 2600}, 0.6, seed);
    shape(air, Envelope({{0, 0}, {0.05, 0.8}, {0.4, 0}}));
    mix_at(out, air, 0.03, 0.45);
    return finish(out);
}

// A ball on the board: a round wooden knock and a bright bell.
Samples target_hit(double hz)
{
    Samples out = knock(420.0, 0.08);
    mix_at(out, bell(hz, 0.9), 0.02, 0.6);
    mix_at(out, ping(hz * 1.5, 0.5), 0.1, 0.35);
    mix_at(out, effects::sparkle(), 0.12, 0.3);
    return finish(out);
}

// A ball on the pony: a soft bump and a little "oof" that dips.
Samples pony_hit(double from, double to)
{
    Samples out = thump(160.0, 0.1);
    Tone oof{.wave = Wave::triangle,
             .pitch = {from, to},
             .seconds = 0.28,
             .envelope = Envelope({{0, 0}, {0.02, 1}, {0.18, 0.6}, {0.28, 0}}),
             .vibrato = {.rate = 9, .depth = 0.3}};
    Samples voice = render(oof);
    one_pole(voice, Pass::low, 1600.0);
    mix_at(out, voice, 0.03, 0.7);
    return finish(out);
}

// A ball that hits nothing: two soft notes stepping down, never a buzzer.
Samples miss(double first, double second)
{
    Samples out;
    mix_at(out, fm(first, 1.0, 0.8, 0.25, Envelope::strike(0.005, 0.25)), 0.0, 0.6);
    mix_at(out, fm(second, 1.0, 0.8, 0.35, Envelope::strike(0.005, 0.35)), 0.16, 0.6);
    return finish(out);
}

Samples plunge()
{
    Samples out = effects::splash();
    mix_at(out, bloop(300.0, 0.12), 0.0, 0.5);
    return finish(out);
}

// A bright, bouncy loop of plucked chords over a soft bass, joined end to start.
Samples summer_loop()
{
    Samples out;
    constexpr std::array<std::array<double, 3>, 4> kChords{
        {{261.6, 329.6, 392.0}, {220.0, 261.6, 329.6}, {174.6, 220.0, 261.6}, {196.0, 246.9, 293.7}}};
    constexpr double kBeat = 0.3;
    for (std::size_t c = 0; c < kChords.size(); ++c) {
        const double bar = 8 * kBeat * static_cast<double>(c);
        mix_at(out, fm(kChords[c][0] / 2, 1.0, 0.6, 1.2, Envelope::strike(0.01, 1.0)), bar, 0.35);
        for (int b = 0; b < 8; ++b) {
            const double hz = kChords[c][static_cast<std::size_t>(b) % 3] * (b % 4 == 3 ? 2 : 1);
            Samples note = fm(hz, 2.0, 1.2, 0.28, Envelope::strike(0.004, 0.25));
            mix_at(out, note, bar + kBeat * b, b % 2 ? 0.22 : 0.3);
        }
    }
    join_ends(out, 0.2);
    return finish(out);
}

void add_target_sounds(bake::Registry& registry)
{
    auto add = [&](const std::string& name, std::function<Samples()> make, bool loops = false) {
        registry.add(
            bake::SoundRecipe{.path = kFolder + name + ".mp3", .samples = std::move(make), .loops = loops});
    };
    add("ball-hit-1", [] { return twang(330, 3); });
    add("ball-hit-2", [] { return twang(370, 5); });
    add("ball-hit-3", [] { return twang(294, 7); });
    add("ball-hit-4", [] { return twang(415, 11); });
    add("hit-target-1", [] { return target_hit(1047); });
    add("hit-target-2", [] { return target_hit(1175); });
    add("hit-pony-1", [] { return pony_hit(620, 440); });
    add("hit-pony-2", [] { return pony_hit(700, 500); });
    add("miss-1", [] { return miss(523, 392); });
    add("miss-2", [] { return miss(494, 370); });
    add("splash", plunge);
    add("bg-music", summer_loop, true);
}

const bake::Recipes target_sounds(add_target_sounds);

}  // namespace
}  // namespace zr::sound
