#pragma once

#include "sound/synth.hpp"

// The effects library: every sound a game may ask for, finished (starts at once, fades at the end, at
// the effects' common loudness), as 44.1 kHz mono samples. Each is gentle enough for a toddler.
namespace zr::sound::effects {

// Touch and interface.
Samples click();        // a soft, light tick
Samples wood_click();   // a hollow wooden knock
Samples button();       // a round, friendly plop under the finger
Samples pop();          // a small mouth-like pop
Samples bubble_pop();   // a bubble's bloop and tiny burst
Samples balloon_pop();  // a balloon bursting, rounded off so it does not startle
Samples swish();        // air moving past, up and back down
Samples swipe();        // a quick flick of a finger
Samples slide();        // something sliding smoothly along a surface
Samples appear();       // a rising whoosh and glint as a button slides into view
Samples circle_come();  // a round shape arriving with a soft springy rise
Samples boing();        // a spring's wobble

// Puzzles.
Samples wrong();        // a soft two-note downward "boop", never a buzzer
Samples piece_place();  // a piece clicking into its place, with a little chime of success
Samples piece_back();   // a piece gliding back to where it came from
Samples crumble();      // pieces coming apart: a gentle crack and a scatter of clinks
Samples cover_open();   // a lid lifting off a box, and a glint of what is inside

// Celebration.
Samples applause(double seconds = 2.0, std::uint32_t seed = 1);
Samples laughter();
Samples chime();     // a single warm bell
Samples sparkle();   // a shimmer of tiny pings
Samples star();      // a bright rising glockenspiel run with sparkle: a star earned
Samples firework();  // a soft pop, then crackling sparks
Samples ending();    // a short happy fanfare for the end of a game

// Ponies and the world around them.
Samples hooves(double seconds = 1.6);  // a trotting clip-clop
Samples gallop(double seconds = 2.0);
Samples whinny();  // a friendly, high little neigh
Samples munch();   // three crunchy bites
Samples slurp();
Samples splash();
Samples water(double seconds = 2.0);  // a babbling stream
Samples bubbles(double seconds = 1.5);
Samples wind(double seconds = 3.0);

}  // namespace zr::sound::effects
