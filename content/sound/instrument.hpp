#pragma once

#include "sound/synth.hpp"

#include <span>
#include <vector>

// Real instruments: note lists played from the system's sampled sound banks, in memory and the same to the
// last bit on every render (no reverb, no chorus, one thread).
namespace zr::sound {

enum class Bank { general, variations };  // the general-MIDI set, and the set of its sound-effect variants

struct Program {
    Bank bank = Bank::general;
    int number = 0;  // the bank number inside the file (128 for drum kits)
    int program = 0;
    friend bool operator==(const Program&, const Program&) = default;
};

namespace programs {
constexpr Program kPiano{Bank::general, 0, 0};
constexpr Program kCelesta{Bank::general, 0, 8};
constexpr Program kGlockenspiel{Bank::general, 0, 9};
constexpr Program kMusicBox{Bank::general, 0, 10};
constexpr Program kVibraphone{Bank::general, 0, 11};
constexpr Program kMarimba{Bank::general, 0, 12};
constexpr Program kXylophone{Bank::general, 0, 13};
constexpr Program kTubularBells{Bank::general, 0, 14};
constexpr Program kAcousticBass{Bank::general, 0, 32};
constexpr Program kPizzicato{Bank::general, 0, 45};
constexpr Program kHarp{Bank::general, 0, 46};
constexpr Program kStrings{Bank::general, 0, 48};
constexpr Program kTrumpet{Bank::general, 0, 56};
constexpr Program kFlute{Bank::general, 0, 73};
constexpr Program kWhistle{Bank::general, 0, 78};
constexpr Program kOcarina{Bank::general, 0, 79};
constexpr Program kApplause{Bank::general, 0, 126};
constexpr Program kDrums{Bank::general, 128, 0};
constexpr Program kGallop{Bank::variations, 2, 123};
constexpr Program kLaughter{Bank::variations, 1, 126};
constexpr Program kBubbles{Bank::variations, 5, 122};
constexpr Program kWindChimes{Bank::variations, 5, 124};
}  // namespace programs

// Drum kit keys.
namespace drums {
constexpr int kKick = 36;
constexpr int kSideStick = 37;
constexpr int kClap = 39;
constexpr int kClosedHat = 42;
constexpr int kTambourine = 54;
constexpr int kTriangle = 81;
constexpr int kHighWood = 76;
constexpr int kLowWood = 77;
constexpr int kShaker = 82;
constexpr int kClaves = 75;
}  // namespace drums

struct Note {
    double start = 0.0;   // seconds
    double length = 0.5;  // seconds the key is held; the sound then rings out by itself
    int key = 60;         // MIDI key, 60 = middle C
    int velocity = 90;
};

struct Part {
    Program program;
    std::vector<Note> notes;
    double volume = 0.8;  // 0..1
    double pan = 0.0;     // -1 left .. 1 right
};

// Plays the parts together for `seconds` (notes still ringing then are cut, so leave room for the tail).
// Returns interleaved stereo, or mono when `channels` is 1. Throws std::runtime_error when a sound bank
// or a program cannot be found.
Samples play(std::span<const Part> parts, double seconds, int channels = 2);
Samples play(const Part& part, double seconds, int channels = 1);

}  // namespace zr::sound
