#pragma once

#include "sound/synth.hpp"

// Putting sounds together: mixing at offsets, shaping, changing speed and rate, and a light room.
namespace zr::sound {

// Adds `sound` into `into` starting `at` seconds in, growing `into` as needed.
void mix_at(Samples& into, const Samples& sound, double at, double gain = 1.0);
void scale(Samples& samples, double gain);
// Multiplies the samples by an envelope (for shaping a sound that came from elsewhere).
void shape(Samples& samples, const Envelope& envelope);
// Cuts or pads a sound to `seconds`, letting its last `fade` seconds die away instead of stopping.
void settle(Samples& samples, double seconds, double fade);

// Makes a one-shot sound into a seamless loop: its last `overlap` seconds fade out over its start while
// the start fades in beneath them, at equal power, and are then dropped from the end.
void join_ends(Samples& samples, double overlap, int channels = 1);

// Changes the sample rate of mono samples; going down, it filters first so that nothing folds back.
Samples resample(const Samples& samples, int from_rate, int to_rate);
// Plays a sound faster (ratio > 1, higher and shorter) or slower, like a tape.
Samples speed(const Samples& samples, double ratio);

// Mono to interleaved stereo, placed by `pan` from -1 (left) to 1 (right) at equal power.
Samples stereo(const Samples& mono, double pan = 0.0);

struct Echo {
    double delay = 0.18;
    double feedback = 0.3;
    double mix = 0.25;
};
// Repeats of the sound, each quieter; the tail is appended so that nothing is cut off.
void echo(Samples& samples, const Echo& echo);

struct Room {
    double size = 0.5;     // 0..1: how long the tail rings
    double damping = 0.5;  // 0..1: how soon the highs die away
    double mix = 0.15;     // wet level
};
namespace rooms {
constexpr Room kSnug{.size = 0.25, .damping = 0.7, .mix = 0.1};  // close by: knocks and clinks
constexpr Room kPlayroom{.size = 0.35, .damping = 0.55, .mix = 0.13};
constexpr Room kHall{.size = 0.5, .damping = 0.45, .mix = 0.15};     // bells and fanfares
constexpr Room kOpenSky{.size = 0.6, .damping = 0.35, .mix = 0.18};  // sparkles and fireworks
}  // namespace rooms

// A small fixed room (parallel combs into all-passes). It has no random parts, so renders repeat
// exactly. Works on mono or interleaved stereo (each side gets slightly different delays).
void reverb(Samples& samples, const Room& room, int channels = 1, double tail = 0.0);

}  // namespace zr::sound
