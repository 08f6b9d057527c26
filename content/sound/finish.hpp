#pragma once

#include "sound/synth.hpp"

#include <string>
#include <vector>

// Finishing a sound for the app: it starts at once, ends without a click, and sits at the same loudness
// as every other sound; and the measurements that prove it.
namespace zr::sound {

constexpr double kEffectLoudness = -16.0;  // dB, loudness() scale, for every effect
// The music is made as loud as the effects; the player sets the music channel well under the effects'.
constexpr double kMusicLoudness = -16.0;
constexpr double kCeiling = -1.0;  // dBFS: peaks stay under this, so MP3 encoding cannot clip

double to_db(double amplitude);
double from_db(double db);

// Perceived loudness in dB: frequency-weighted mean power over 400 ms blocks (the whole sound when it is
// shorter), counting only the blocks within 10 dB of the loud ones, so silence does not drag it down.
double loudness(const Samples& samples, int channels = 1);
double peak(const Samples& samples);
// Seconds until the sound first reaches 30 dB under its peak: when a listener hears it start.
double onset(const Samples& samples, int channels = 1);

// Cuts everything before the sound first rises to `below_peak_db` under its peak, keeping 1 ms lead-in.
void trim_leading_silence(Samples& samples, int channels = 1, double below_peak_db = -45.0);
// Short raised-cosine fades at both ends, so neither edge clicks.
void fade_ends(Samples& samples, int channels = 1, double fade_in = 0.002, double fade_out = 0.012);
// Drops any constant offset, which would click at the start and end of playback.
void remove_dc(Samples& samples, int channels = 1);
// Brings the sound to `target` loudness; peaks that would pass `ceiling` are held down by a gentle
// look-ahead limiter rather than clipped.
void normalise(Samples& samples, int channels = 1, double target = kEffectLoudness,
               double ceiling = kCeiling);

struct Finish {
    double target = kEffectLoudness;
    double fade_in = 0.002;
    double fade_out = 0.012;
    bool trim = true;
};
// The whole finishing chain for a one-shot sound: offset, trim, fades, loudness.
Samples finish(Samples samples, const Finish& how = {}, int channels = 1);

// What a listener would object to in a sound. `loops` means the ends join, so they need not fade.
struct Report {
    double duration = 0.0;     // seconds
    double peak_db = -200.0;   // dBFS
    double loudness = -200.0;  // dB, loudness() scale
    double onset = 0.0;        // seconds
    double dc_offset = 0.0;    // mean sample value
    bool has_nan = false;
    bool clipped = false;  // a sample at or beyond full scale
    bool ends_faded = true;
    int clicks = 0;               // sudden steps far larger than the sound's own movement
    double loop_seam_step = 0.0;  // for a loop: how far the last sample jumps to the first, per side

    std::vector<std::string> problems() const;
    bool ok() const { return problems().empty(); }
};

Report check(const Samples& samples, int channels = 1, bool loops = false);

}  // namespace zr::sound
