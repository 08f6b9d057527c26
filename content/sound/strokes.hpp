#pragma once

#include "sound/synth.hpp"

// Small building blocks that many effects share: the knock of wood, the ping of a bell, the bloop of a
// bubble, a burst of noise. Each returns raw (unfinished) mono samples.
namespace zr::sound {

// A hollow wooden knock at `hz`, ringing for about `decay` seconds.
Samples knock(double hz, double decay = 0.06);
// A bell at `hz`: inharmonic partials that die away, the high ones first.
Samples bell(double hz, double seconds = 1.2);
// A light metallic ping, brighter and shorter than a bell (glass, stars, sparkles).
Samples ping(double hz, double seconds = 0.35);
// A bubble's bloop: a sine whose pitch rises as it rings.
Samples bloop(double hz, double seconds = 0.08);
// A noise burst through a falling low-pass: the body of pops and splashes.
Samples burst(double seconds, Sweep cutoff, std::uint32_t seed);
// A tiny crackle grain: a few milliseconds of bright noise.
Samples grain(double hz, double seconds, std::uint32_t seed);
// A soft low thump felt more than heard.
Samples thump(double hz = 110.0, double seconds = 0.12);
// A sine glide with a gentle envelope (whoops, whistles and boops).
Samples glide(Sweep hz, double seconds, double attack = 0.008, double overtone = 0.2);

}  // namespace zr::sound
