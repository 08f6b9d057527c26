#pragma once

#include "sound/instrument.hpp"

#include <span>
#include <string_view>
#include <vector>

// Music composed as data: a table of bars (chords and a melody line) arranged in sections, played on
// sampled instruments and made into a seamless loop.
namespace zr::sound {

// One 4/4 bar. `chords` holds one chord, or two for the two halves ("F G"); `melody` is a line of
// notes as "pitch:beats" ("E5:1 G5:0.5 r:0.5 ..."), "r" being a rest, adding up to four beats.
struct Bar {
    std::string_view chords;
    std::string_view melody;
};

// How the accompaniment plays under a run of bars.
enum class Feel {
    bounce,  // bass on one and three, chords on the off-beats, wood block on two and four
    flow,    // bass held, chords broken into a rippling eighth-note arpeggio
};

struct Section {
    int bars = 8;
    Program lead;  // who plays the melody
    Feel feel = Feel::bounce;
    int transpose = 0;    // semitones, to put the melody in the lead's sweetest range
    double volume = 0.9;  // so that every lead sits at the same level over the accompaniment
};

struct Arrangement {
    double tempo = 120.0;  // beats per minute
    Program harmony;
    Program bass;
    std::span<const Bar> bars;
    std::span<const Section> sections;  // must cover the bars exactly
};

// The MIDI key of a note name such as "C4" (60), "F#5" or "Bb3"; -1 when it is not a note.
int key_of(std::string_view name);
// The keys of a chord symbol ("C", "Am", "G7", "F#m"), root first, in the octave below middle C; empty
// when the symbol is not understood.
std::vector<int> chord_keys(std::string_view symbol);

// The parts to play. Throws std::invalid_argument naming the bar whose melody or chords do not parse or
// do not fill the bar.
std::vector<Part> score(const Arrangement& arrangement);
double length_of(const Arrangement& arrangement);  // seconds, without the ringing tail

// Plays the arrangement `times` in a row as stereo, with its tail left ringing after the end; unscaled.
Samples perform(const Arrangement& arrangement, int times = 1);

// Renders the arrangement as stereo and folds the tail that rings past the last bar back onto the start,
// so that the file loops without a gap or a jump.
Samples loop(const Arrangement& arrangement, double loudness);

// Adds everything after `length` frames back onto the start, then cuts to `length`.
void fold_tail(Samples& samples, std::size_t length, int channels);

// The app's theme tune: a cheerful minute in C major.
const Arrangement& theme();
Samples theme_music();

}  // namespace zr::sound
