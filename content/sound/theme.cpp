// The theme tune, bar by bar. C major at a skipping 120 beats a minute: a celesta tune that bounces
// over marimba and plucked bass, a gentler middle where a flute sings over rippling chords, and a last
// bar on the dominant that steps back up into the first.
#include "sound/music.hpp"

#include <array>

namespace zr::sound {

namespace {
constexpr std::array kBars{
    // A: the tune
    Bar{"C", "E5:1 G5:1 C6:1.5 G5:0.5"},
    Bar{"Am", "A5:1 G5:0.5 E5:0.5 C5:2"},
    Bar{"F", "F5:1 A5:1 C6:1 A5:1"},
    Bar{"G", "G5:1.5 F5:0.5 E5:1 D5:1"},
    Bar{"C", "E5:1 G5:1 C6:1 E6:1"},
    Bar{"Am", "D6:1 C6:0.5 A5:0.5 E5:2"},
    Bar{"F G", "F5:0.5 G5:0.5 A5:1 B5:1 D6:1"},
    Bar{"C", "C6:3 r:1"},
    // A': the tune again, skipping higher
    Bar{"C", "G5:0.5 E5:0.5 G5:0.5 C6:0.5 E6:1 C6:1"},
    Bar{"Am", "A5:0.5 C6:0.5 E6:1 D6:1 C6:1"},
    Bar{"F", "A5:1 F5:0.5 A5:0.5 C6:1 A5:1"},
    Bar{"G", "B5:1 D6:1 G5:2"},
    Bar{"C", "E6:1 D6:0.5 C6:0.5 G5:1 E5:1"},
    Bar{"F", "F5:0.5 A5:0.5 C6:1 A5:1 F5:1"},
    Bar{"G", "G5:1 B5:1 D6:1 B5:1"},
    Bar{"C", "C6:2 r:1 G5:1"},
    // B: the flute's song
    Bar{"F", "A5:2 C6:1 A5:1"},
    Bar{"G", "G5:2 B5:1 G5:1"},
    Bar{"Em", "E5:1 G5:1 B5:1 G5:1"},
    Bar{"Am", "A5:2 E5:1 A5:1"},
    Bar{"F", "C6:1 A5:1 F5:1 A5:1"},
    Bar{"G", "B5:1 D6:1 B5:1 G5:1"},
    Bar{"Am", "C6:1 E6:1 D6:1 C6:1"},
    Bar{"G", "D6:2 B5:1 G5:1"},
    // A'': the tune comes home, and the last bar turns back to the start
    Bar{"C", "E5:1 G5:1 C6:1.5 G5:0.5"},
    Bar{"Am", "A5:1 G5:0.5 E5:0.5 C5:2"},
    Bar{"F", "F5:1 A5:1 C6:1 A5:1"},
    Bar{"G", "G5:1.5 F5:0.5 E5:1 D5:1"},
    Bar{"C", "E5:1 G5:1 C6:1 E6:1"},
    Bar{"F", "D6:1 C6:0.5 A5:0.5 F5:2"},
    Bar{"G", "G5:1 B5:1 D6:1 B5:1"},
    Bar{"G7", "A5:1 G5:1 F5:1 D5:1"},
};

constexpr std::array kSections{
    Section{.bars = 16, .lead = programs::kCelesta, .feel = Feel::bounce, .volume = 0.95},
    Section{.bars = 8, .lead = programs::kFlute, .feel = Feel::flow, .transpose = -12, .volume = 0.7},
    Section{.bars = 8, .lead = programs::kCelesta, .feel = Feel::bounce, .volume = 0.95},
};

const Arrangement kTheme{
    .tempo = 120.0,
    .harmony = programs::kMarimba,
    .bass = programs::kPizzicato,
    .bars = kBars,
    .sections = kSections,
};
}  // namespace

const Arrangement& theme()
{
    return kTheme;
}

}  // namespace zr::sound
