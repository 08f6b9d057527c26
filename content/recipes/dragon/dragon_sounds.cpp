// The dragon hop's sounds: two springy hops, a slide-whistle drop with a soft bump, a twinkling lift back up,
// the dragon's warm puff of fire and its gentle singe, a curious "hmm?", a little run before the last leap,
// the happy bounce onto the dragon, and a quiet night-time loop.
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

constexpr const char* kFolder = "Assets/Images/Games/Dragon/Sounds/";

// A hop: a quick rising glide over a light tap of hooves.
Samples hop(double from, double to)
{
    Samples out = glide({from, to}, 0.16, 0.004, 0.25);
    shape(out, Envelope({{0, 0}, {0.01, 1}, {0.1, 0.7}, {0.16, 0}}));
    mix_at(out, knock(900.0, 0.04), 0.0, 0.5);
    return finish(out);
}

// Falling through a gap: a slide whistle going down, then a soft, dull bump far below.
Samples fall_down()
{
    Tone whistle{.wave = Wave::sine,
                 .pitch = {1400, 300},
                 .seconds = 0.55,
                 .envelope = Envelope({{0, 0}, {0.03, 0.9}, {0.45, 0.7}, {0.55, 0}}),
                 .vibrato = {.rate = 7, .depth = 0.3}};
    Samples out = render(whistle);
    mix_at(out, thump(90.0, 0.18), 0.52, 0.8);
    mix_at(out, burst(0.25, {1800, 400}, 7), 0.52, 0.25);
    return finish(out);
}

// Carried back up: a rising glide with twinkles on top.
Samples bring_up()
{
    Samples out = glide({330, 880}, 1.0, 0.08, 0.3);
    shape(out, Envelope({{0, 0}, {0.15, 0.8}, {0.8, 0.7}, {1.0, 0}}));
    constexpr std::array kNotes{784.0, 988.0, 1175.0, 1568.0};
    for (std::size_t i = 0; i < kNotes.size(); ++i) mix_at(out, ping(kNotes[i], 0.4), 0.2 + 0.18 * i, 0.4);
    return finish(out);
}

// The dragon's breath: a warm swell of filtered air with a soft crackle, more whoosh than roar.
Samples fireball()
{
    Samples out = band_noise(0.8, {500, 1600}, 0.8, 19);
    shape(out, Envelope({{0, 0}, {0.12, 1}, {0.5, 0.6}, {0.8, 0}}));
    for (int i = 0; i < 6; ++i) mix_at(out, grain(2500.0 + 300 * i, 0.02, 40u + i), 0.1 + 0.09 * i, 0.25);
    return finish(out);
}

// A fireball reaching the pony: a soft poof and a little downward "oh-oh".
Samples fb_hit()
{
    Samples out = burst(0.3, {3000, 500}, 29);
    shape(out, Envelope::strike(0.005, 0.3));
    for (const auto& [at, from, to] : {std::array{0.12, 620.0, 560.0}, std::array{0.32, 500.0, 420.0}}) {
        Tone oh{.wave = Wave::triangle,
                .pitch = {from, to},
                .seconds = 0.18,
                .envelope = Envelope({{0, 0}, {0.02, 1}, {0.12, 0.7}, {0.18, 0}})};
        Samples note = render(oh);
        one_pole(note, Pass::low, 1800.0);
        mix_at(out, note, at, 0.7);
    }
    return finish(out);
}

// The dragon wonders: a low closed-mouth hum that rises at the end, like a question.
Samples dragon_hmm()
{
    Tone hum{.wave = Wave::saw,
             .pitch = {150, 210},
             .seconds = 0.9,
             .envelope = Envelope({{0, 0}, {0.08, 1}, {0.6, 0.8}, {0.9, 0}}),
             .vibrato = {.rate = 5, .depth = 0.2, .delay = 0.2}};
    Samples out = render(hum);
    filter(out, Pass::low, 700.0);
    return finish(out);
}

// Just before the leap: a quick climbing run that holds its breath on top.
Samples before_jump()
{
    Samples out;
    constexpr std::array kNotes{523.0, 659.0, 784.0, 1047.0};
    for (std::size_t i = 0; i < kNotes.size(); ++i)
        mix_at(out, fm(kNotes[i], 2.0, 1.5, 0.35, Envelope::strike(0.004, 0.35)), 0.1 * i, 0.7);
    mix_at(out, glide({1047, 1100}, 0.5, 0.02, 0.2), 0.4, 0.3);
    return finish(out);
}

// Landing on the dragon: a springy boing, a happy bounce and a sprinkle of sparkle.
Samples boss_end()
{
    Samples out = effects::boing();
    mix_at(out, effects::sparkle(), 0.15, 0.6);
    mix_at(out, effects::chime(), 0.25, 0.4);
    return finish(out);
}

// A quiet night: soft low chords with a slow shimmer, joined end to start.
Samples night_loop()
{
    Samples out;
    constexpr std::array<std::array<double, 3>, 2> kChords{{{220.0, 277.2, 329.6}, {196.0, 246.9, 293.7}}};
    for (std::size_t c = 0; c < kChords.size(); ++c)
        for (const double hz : kChords[c]) {
            Tone pad{.wave = Wave::triangle,
                     .pitch = {hz, hz},
                     .seconds = 2.4,
                     .envelope = Envelope({{0, 0}, {0.6, 0.5}, {1.8, 0.5}, {2.4, 0}}),
                     .vibrato = {.rate = 0.5, .depth = 0.05}};
            Samples note = render(pad);
            one_pole(note, Pass::low, 900.0);
            mix_at(out, note, 2.0 * static_cast<double>(c), 0.35);
        }
    join_ends(out, 0.4);
    return finish(out);
}

void add_dragon_sounds(bake::Registry& registry)
{
    auto add = [&](const std::string& name, std::function<Samples()> make, bool loops = false) {
        registry.add(
            bake::SoundRecipe{.path = kFolder + name + ".mp3", .samples = std::move(make), .loops = loops});
    };
    add("jump-1", [] { return hop(440, 780); });
    add("jump-2", [] { return hop(494, 880); });
    add("fall-down", fall_down);
    add("bring-up", bring_up);
    add("fierball", fireball);
    add("fb-hit", fb_hit);
    add("dragon-hmm", dragon_hmm);
    add("tut-end-befor-jump", before_jump);
    add("boss-end", boss_end);
    add("bg-loop", night_loop, true);
}

const bake::Recipes dragon_sounds(add_dragon_sounds);

}  // namespace
}  // namespace zr::sound
