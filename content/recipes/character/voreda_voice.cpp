// The reward character's voice: one short line or sound for each of her animations, started by the key
// event at the start of the animation.
#include "bake/recipe.hpp"
#include "recipes/character/voreda.hpp"
#include "sound/effects.hpp"
#include "sound/finish.hpp"
#include "sound/instrument.hpp"
#include "sound/mix.hpp"
#include "sound/speech.hpp"

#include <array>
#include <cmath>
#include <string>

namespace zr::voreda {
namespace {

using sound::Samples;

// Her voice sits a little above the speech kit's, to sound like a small pony.
constexpr double kVoiceLift = 1.12;

Samples say(std::string_view line)
{
    return sound::speed(sound::speak("English", line), kVoiceLift);
}

// Claps timed to the hooves meeting (the animation plays a little faster than it was keyed).
Samples clapping()
{
    Samples out = say("Yay!");
    sound::Part claps{.program = sound::programs::kDrums, .volume = .9};
    for (const double at : {.42, .67, .92, 1.17}) claps.notes.push_back({at, .1, sound::drums::kClap, 110});
    sound::mix_at(out, sound::play(claps, 1.6), 0, .8);
    return sound::finish(out);
}

// A bouncy little dance tune: marimba over a tambourine.
Samples dancing()
{
    constexpr std::array kTune{67, 72, 76, 72, 74, 71, 67, 72};
    constexpr double kBeat = .25;
    sound::Part tune{.program = sound::programs::kMarimba, .volume = .9};
    sound::Part shake{.program = sound::programs::kDrums, .volume = .6};
    for (std::size_t i = 0; i < kTune.size(); ++i) {
        tune.notes.push_back({kBeat * double(i), .22, kTune[i], 100});
        shake.notes.push_back({kBeat * double(i), .1, sound::drums::kTambourine, i % 2 ? 70 : 100});
    }
    Samples out = sound::play(tune, 2.4);
    sound::mix_at(out, sound::play(shake, 2.4), 0, .7);
    sound::mix_at(out, say("Wheee!"), .05, .7);
    return sound::finish(out);
}

Samples hooray()
{
    Samples out = say("Hooray!");
    sound::mix_at(out, sound::effects::sparkle(), .35, .5);
    return sound::finish(out);
}

Samples jumping_1()
{
    Samples out = sound::effects::boing();
    sound::mix_at(out, say("Whee!"), .1, 1.0);
    return sound::finish(out);
}

Samples jumping_2()
{
    Samples out = say("Hop!");
    sound::mix_at(out, sound::effects::boing(), .05, .6);
    sound::mix_at(out, say("Hop!"), .92, 1.0);
    sound::mix_at(out, sound::effects::boing(), .97, .6);
    return sound::finish(out);
}

// "La la la" sung: one spoken syllable, tuned to each note of a small phrase, over a music box.
Samples singing()
{
    struct Sung {
        double at;
        int step;  // semitones above the spoken pitch
    };
    constexpr std::array kPhrase{Sung{0, 0},    Sung{.3, 2},   Sung{.6, 4},  Sung{.9, 0},
                                 Sung{1.25, 7}, Sung{1.55, 5}, Sung{1.85, 4}};
    const Samples la = say("La");
    Samples out;
    sound::Part box{.program = sound::programs::kMusicBox, .volume = .5};
    for (const Sung& note : kPhrase) {
        sound::mix_at(out, sound::speed(la, std::pow(2.0, note.step / 12.0)), note.at, .9);
        box.notes.push_back({note.at, .25, 72 + note.step, 80});
    }
    sound::mix_at(out, sound::play(box, 2.6), 0, .6);
    return sound::finish(out);
}

// A giggle: the laughter bank played quicker and higher.
Samples smilling()
{
    return sound::finish(sound::speed(sound::effects::laughter(), 1.3));
}

Samples spoken(std::string_view line)
{
    return sound::finish(say(line));
}

struct Voice {
    std::string_view animation;
    std::string_view made_of;  // what the sound is made from, so an unchanged one is not made again
    Samples (*make)();
};

const std::array kVoices{
    Voice{"clapping", "yay and four claps", clapping},
    Voice{"dancing", "marimba tune, tambourine, wheee", dancing},
    Voice{"hooray", "hooray and sparkle", hooray},
    Voice{"jumping 1", "boing and whee", jumping_1},
    Voice{"jumping 2", "hop boing, hop boing", jumping_2},
    Voice{"singing", "la la la over a music box", singing},
    Voice{"smilling", "giggle", smilling},
    Voice{"thank you", "thank you", [] { return spoken("Thank you!"); }},
    Voice{"yes1", "yes", [] { return spoken("Yes!"); }},
    Voice{"yes 2", "yes yes", [] { return spoken("Yes, yes!"); }},
    Voice{"hello", "hello", [] { return spoken("Hello!"); }},
    Voice{"hmm", "hmm", [] { return spoken("Hmm?"); }},
};

void add_voices(bake::Registry& registry)
{
    for (const Voice& voice : kVoices) {
        registry.add(bake::SoundRecipe{.path = std::string(kFolder) + "/audio/" +
                                               std::string(voice.animation) + ".mp3",
                                       .samples = voice.make,
                                       .fingerprint = "character voice 1: " + std::string(voice.made_of)});
    }
}

const bake::Recipes voice_recipes(add_voices);

}  // namespace
}  // namespace zr::voreda
