/*
 * Turns a written arrangement into a looping stereo track. score() reads each bar's melody and
 * chord text and writes timed notes for the lead, harmony, bass and drum parts, and perform()
 * repeats those notes, plays them and adds the room. loop() then folds the ring-out past the last
 * bar back over the opening and sets the level with one fixed gain. Faulty text or sections that
 * do not match the bars raise std::invalid_argument naming the bar.
 */
#include "sound/music.hpp"

#include "sound/finish.hpp"
#include "sound/mix.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace zr::sound {

namespace {
constexpr int kBeatsPerBar = 4;
constexpr std::size_t kPhrase = 8;  // bars
constexpr double kTail = 4.0;       // seconds rendered past the end, to catch every ringing note
constexpr Room kStage{.size = 0.45, .damping = 0.55, .mix = 0.1};  // a touch of space, kept dry

// The parts being filled while the sections are walked. The lead is split in two: lead_a for
// sections that use the first section's instrument, lead_b for the rest.
struct Voices {
    Part lead_a, lead_b, harmony, bass, kit;
};

// Splits on spaces only, and a run of spaces counts as one. The results point into `text`, which
// must outlive them.
std::vector<std::string_view> words(std::string_view text)
{
    std::vector<std::string_view> out;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = text.find_first_not_of(' ', at);
        if (start == std::string_view::npos) break;
        const std::size_t end = std::min(text.find(' ', start), text.size());
        out.push_back(text.substr(start, end - start));
        at = end;
    }
    return out;
}

// Bars are counted from 0 in the code but from 1 in the message.
[[noreturn]] void bad_bar(std::size_t bar, std::string_view why)
{
    throw std::invalid_argument("music: bar " + std::to_string(bar + 1) + ": " + std::string(why));
}

// Adds a bar's melody to `lead`, starting at `start` seconds; returns the beats it filled.
double add_melody(Part& lead, std::string_view line, double start, double beat, std::size_t bar,
                  int transpose)
{
    double at = 0.0;
    for (std::string_view word : words(line)) {
        const std::size_t colon = word.find(':');
        if (colon == std::string_view::npos) bad_bar(bar, "note without a length");
        // strtod needs a terminated string, which a view into the line is not. Text that is no
        // number reads as 0 and is refused by the check below.
        const std::string length_text(word.substr(colon + 1));
        const double beats = std::strtod(length_text.c_str(), nullptr);
        if (beats <= 0.0) bad_bar(bar, "note of no length");
        const std::string_view pitch = word.substr(0, colon);
        // A rest, written "r", adds no note but still moves the time on.
        if (pitch != "r") {
            const int key = key_of(pitch);
            if (key < 0) bad_bar(bar, "unknown note " + std::string(pitch));
            // Beats 0 and 2 of the bar are played harder than notes starting anywhere else.
            const bool strong = std::fmod(at, 2.0) == 0.0;
            // Holding 92% of the written length leaves a small gap before the next note. At 120
            // beats a minute, a one-beat note is held for 0.46 seconds.
            lead.notes.push_back({.start = start + at * beat,
                                  .length = beats * beat * 0.92,
                                  .key = key + transpose,
                                  .velocity = strong ? 96 : 84});
        }
        at += beats;
    }
    return at;
}

// Alternates bass and chord, two beats at a time. Over four beats the bass plays the root on beat
// 0 and the fifth on beat 2, with the chord and a wood block on beats 1 and 3; a chord lasting two
// beats gets only the root and one chord stroke.
void add_bounce(Voices& v, const std::vector<int>& chord, double start, double beats, double beat)
{
    // An octave below the chord: for C the bass plays 36 and 43, while the harmony is lifted to
    // 60, 64 and 67.
    const int root = chord.front() - 12;
    for (double b = 0.0; b < beats; b += 2.0) {
        const int bass_key = b == 0.0 ? root : root + 7;
        v.bass.notes.push_back(
            {.start = start + b * beat, .length = beat * 0.9, .key = bass_key, .velocity = 92});
        for (int key : chord)
            v.harmony.notes.push_back(
                {.start = start + (b + 1.0) * beat, .length = beat * 0.45, .key = key + 12, .velocity = 62});
        v.kit.notes.push_back(
            {.start = start + (b + 1.0) * beat, .length = 0.1, .key = drums::kHighWood, .velocity = 46});
    }
}

// One long bass note under a chord broken into eighths. It needs at least three keys, which any
// non-empty result of chord_keys() has; a seventh is not played.
void add_flow(Voices& v, const std::vector<int>& chord, double start, double beats, double beat)
{
    v.bass.notes.push_back(
        {.start = start, .length = beats * beat * 0.95, .key = chord.front() - 12, .velocity = 84});
    // For C this rises 60, 64, 67, 72, going round twice in four beats. Each note is held longer
    // than the half beat between them, so neighbours overlap.
    const std::array pattern{chord[0] + 12, chord[1] + 12, chord[2] + 12, chord[0] + 24};
    for (int step = 0; step < static_cast<int>(beats * 2.0); ++step)
        v.harmony.notes.push_back({.start = start + step * beat * 0.5,
                                   .length = beat * 0.9,
                                   .key = pattern[static_cast<std::size_t>(step) % pattern.size()],
                                   .velocity = step % 2 == 0 ? 60 : 50});
}

// The steady light pulse under everything: a shaker on the eighths, a soft kick on the downbeat, and a
// triangle ting to open each phrase.
void add_pulse(Part& kit, double start, double beat, bool phrase_starts)
{
    if (phrase_starts)
        kit.notes.push_back({.start = start, .length = 0.5, .key = drums::kTriangle, .velocity = 48});
    // Eight eighths a bar, those on the beat louder than those between.
    for (int step = 0; step < kBeatsPerBar * 2; ++step)
        kit.notes.push_back({.start = start + step * beat * 0.5,
                             .length = 0.1,
                             .key = drums::kShaker,
                             .velocity = step % 2 == 0 ? 44 : 30});
    kit.notes.push_back({.start = start, .length = 0.2, .key = drums::kKick, .velocity = 52});
}
}  // namespace

// Turns a name such as "Bb3" into a MIDI key, or -1 when it is not a note. Here B is 11, the flat
// makes it 10, and octave 3 adds 48, giving 58.
int key_of(std::string_view name)
{
    // Semitones above C, indexed by letter from A. A and B have the highest values because octave
    // numbers change at C.
    static constexpr std::array<int, 7> kSteps{9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return -1;
    int key = kSteps[static_cast<std::size_t>(name[0] - 'A')];
    std::size_t at = 1;
    if (name[at] == '#')
        ++key, ++at;
    else if (name[at] == 'b')
        --key, ++at;
    int octave = 0;
    const auto [end, error] = std::from_chars(name.data() + at, name.data() + name.size(), octave);
    // The octave must be a number that uses up the rest of the name, so a missing octave or
    // trailing text is refused. With octaves 0 to 8 the lowest result is 11 for "Cb0", so -1
    // cannot be mistaken for a key.
    if (error != std::errc{} || end != name.data() + name.size() || octave < 0 || octave > 8) return -1;
    return (octave + 1) * 12 + key;
}

// Builds the chord upwards from its root in octave 3, and returns nothing for a symbol it does not
// know. "Am7" gives 57, 60, 64 and 67.
std::vector<int> chord_keys(std::string_view symbol)
{
    std::string_view rest = symbol;
    std::size_t root_length = rest.size() > 1 && (rest[1] == '#' || rest[1] == 'b') ? 2 : 1;
    const int root = key_of(std::string(rest.substr(0, root_length)) + "3");
    if (root < 0) return {};
    rest.remove_prefix(std::min(root_length, rest.size()));
    const bool minor = rest.starts_with("m");
    if (minor) rest.remove_prefix(1);
    std::vector<int> keys{root, root + (minor ? 3 : 4), root + 7};
    // After the root and an optional "m", only "7" or nothing may follow. "Cmaj7" is therefore
    // refused: its "m" is taken as minor and "aj7" is left over.
    if (rest == "7")
        keys.push_back(root + 10);
    else if (!rest.empty())
        return {};
    return keys;
}

std::vector<Part> score(const Arrangement& a)
{
    // Seconds per beat; the tempo is in beats per minute and must be above zero.
    const double beat = 60.0 / a.tempo;
    Voices v{.lead_a = {.pan = 0.1},
             .lead_b = {.pan = 0.1},
             .harmony = {.program = a.harmony, .volume = 0.75, .pan = -0.25},
             .bass = {.program = a.bass, .volume = 0.9, .pan = 0.0},
             .kit = {.program = programs::kDrums, .volume = 0.7, .pan = 0.2}};
    std::size_t bar = 0;
    for (const Section& section : a.sections) {
        // Two melody parts, so that a change of lead instrument never cuts a ringing note.
        Part& lead = section.lead == a.sections.front().lead ? v.lead_a : v.lead_b;
        lead.program = section.lead;
        lead.volume = section.volume;
        for (int i = 0; i < section.bars; ++i, ++bar) {
            if (bar >= a.bars.size()) bad_bar(bar, "the sections run past the last bar");
            // Worked out from the bar number instead of added up, so rounding errors do not build
            // up over a long piece.
            const double start = static_cast<double>(bar * kBeatsPerBar) * beat;
            // An exact comparison: halves and quarters of a beat add up exactly, but three notes
            // of 0.333 do not make one beat.
            if (add_melody(lead, a.bars[bar].melody, start, beat, bar, section.transpose) != kBeatsPerBar)
                bad_bar(bar, "the melody does not fill four beats");
            const auto symbols = words(a.bars[bar].chords);
            if (symbols.empty() || symbols.size() > 2) bad_bar(bar, "one or two chords a bar");
            // A lone chord lasts all four beats; two chords get two beats each.
            const double share = static_cast<double>(kBeatsPerBar) / static_cast<double>(symbols.size());
            for (std::size_t c = 0; c < symbols.size(); ++c) {
                const auto chord = chord_keys(symbols[c]);
                if (chord.empty()) bad_bar(bar, "unknown chord " + std::string(symbols[c]));
                const double at = start + static_cast<double>(c) * share * beat;
                if (section.feel == Feel::bounce)
                    add_bounce(v, chord, at, share, beat);
                else
                    add_flow(v, chord, at, share, beat);
            }
            // Phrases are counted from the start of the piece, not of the section.
            add_pulse(v.kit, start, beat, bar % kPhrase == 0);
        }
    }
    // Together the sections must cover the bars exactly; the bar named is the first one left
    // uncovered.
    if (bar != a.bars.size()) bad_bar(bar, "bars left over after the last section");
    // The position in this list becomes the channel number in play(). The second lead goes last
    // and only when it has notes, so the other channels stay the same either way.
    std::vector<Part> parts{v.lead_a, v.harmony, v.bass, v.kit};
    if (!v.lead_b.notes.empty()) parts.push_back(v.lead_b);
    return parts;
}

// One pass in seconds, without the ring-out: 16 bars at 120 beats a minute last 32 seconds.
double length_of(const Arrangement& a)
{
    return static_cast<double>(a.bars.size() * kBeatsPerBar) * 60.0 / a.tempo;
}

// Adds everything past `length` frames back onto the start, as if the previous round were still
// ringing there. In stereo with 1000 frames, sample 2003 lands on sample 3, so the sides stay
// apart. A tail longer than the loop wraps round again. `length` must be above zero.
void fold_tail(Samples& samples, std::size_t length, int channels)
{
    const std::size_t end = length * static_cast<std::size_t>(channels);
    for (std::size_t i = end; i < samples.size(); ++i) samples[(i - end) % end] += samples[i];
    samples.resize(end, 0.0f);
}

Samples perform(const Arrangement& a, int times)
{
    const double length = length_of(a);
    std::vector<Part> parts = score(a);
    for (Part& part : parts) {
        // Counted before any copies are added, since the list grows inside the loop and only the
        // first round should be copied.
        const std::size_t once = part.notes.size();
        for (int round = 1; round < times; ++round)
            for (std::size_t i = 0; i < once; ++i) {
                Note again = part.notes[i];
                // Each copy is offset from the first round, and its notes can ring on into the
                // next.
                again.start += round * length;
                part.notes.push_back(again);
            }
    }
    Samples out = play(parts, times * length + kTail, 2);
    // No extra tail is asked for: the room rings out within the seconds already rendered past the
    // end.
    reverb(out, kStage, 2, 0.0);
    return out;
}

Samples loop(const Arrangement& a, double target)
{
    Samples out = perform(a, 1);
    // Folding comes before measuring because the added tail changes both loudness and peak. The
    // room is already in the sound, so its ring wraps round as well.
    fold_tail(out, frames(length_of(a)), 2);
    // Gain alone: a limiter's moving gain would differ at the two sides of the loop point.
    const double gain = std::min(from_db(target - loudness(out, 2)), from_db(kCeiling - 0.1) / peak(out));
    // The smaller of two gains wins, so the peak limit can leave a track under its target. At a
    // loudness of -20 and a peak of -3, the target of -16 asks for 4 dB, but only 1.9 dB fits
    // under -1.1.
    scale(out, gain);
    return out;
}

Samples theme_music()
{
    return loop(theme(), kMusicLoudness);
}

}  // namespace zr::sound
