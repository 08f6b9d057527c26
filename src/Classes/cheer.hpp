#pragma once

#include "Classes/services.hpp"
#include "platform/data/resources.hpp"

#include <string>

namespace zr {

// Where a celebration finds its spoken cheers: "cheer/data.plist" in a language's speech folder.
struct CheerSource {
    std::string folder;  // ends in "/"
    Root root = Root::resources;
    bool applause_alone = true;  // without a list the applause plays by itself; false: nothing plays
};

// Plays one of the listed cheers, picked at random, followed by the applause.
void play_cheer(Services& services, const CheerSource& source);

}  // namespace zr
