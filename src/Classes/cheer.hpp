#pragma once

#include "Classes/services.hpp"

namespace zr {

// How a celebration cheers when the current language has no spoken cheers.
struct CheerOptions {
    bool applause_alone = true;  // true: the applause plays by itself; false: nothing plays
};

// Plays one of the current language's spoken cheers, picked at random, followed by the applause. The list
// and the sounds are looked up from `language` at every call, so a language chosen since start-up cheers
// in its own voice.
void play_cheer(Services& services, CheerOptions options = {});

}  // namespace zr
