#pragma once

#include "sound/finish.hpp"
#include "sound/instrument.hpp"

#include <array>
#include <cmath>

// The notes of the music game's keys: four instruments, each climbing one major pentatonic scale over
// nine keys (do re mi so la do re mi so), so that any run of keys a child plays sounds sweet.
namespace zr::sound::music_notes {

inline constexpr std::array kScale{0, 2, 4, 7, 9, 12, 14, 16, 19};

struct Voice {
    Program program;
    int tonic;  // the MIDI key of the first key's note
    double hold;
};
inline constexpr std::array kVoices{Voice{programs::kMarimba, 72, 0.6}, Voice{programs::kHarp, 60, 0.8},
                                    Voice{programs::kCelesta, 72, 0.6}, Voice{programs::kPiano, 60, 0.7}};
inline constexpr double kNoteLength = 1.3;

// The MIDI key and the pitch of key `key` (1 to 9) in note set `set` (1 to 4).
inline int midi_key(int set, int key)
{
    return kVoices[static_cast<std::size_t>(set - 1)].tonic + kScale[static_cast<std::size_t>(key - 1)];
}
inline double hz(int set, int key)
{
    return 440.0 * std::pow(2.0, (midi_key(set, key) - 69) / 12.0);
}

inline Samples note(int set, int key)
{
    const Voice& voice = kVoices[static_cast<std::size_t>(set - 1)];
    const Part part{.program = voice.program,
                    .notes = {{.start = 0, .length = voice.hold, .key = midi_key(set, key), .velocity = 96}}};
    return finish(play(part, kNoteLength), {.fade_out = 0.15});
}

}  // namespace zr::sound::music_notes
