#pragma once

#include "common/settings.hpp"
#include "platform/core/random.hpp"
#include "platform/data/resources.hpp"

#include <optional>
#include <string>
#include <vector>

namespace zr {

// The names of the current language's spoken cheers, in file order, from "cheer/data.plist" of its speech
// folder; the folder is looked for in the cache when `lang_dir` says "temp". Resets `lang_path` to the
// language's resource speech folder, since the cheers are always named by the current language. Nothing when
// the language has no cheer list or the list cannot be read: celebrations then play the applause alone.
std::optional<std::vector<std::string>> get_random_cheer(Settings& settings, const Resources& resources);

// The number, 1 to 18, of the object sound an activity plays when a picture is found or finished.
int get_dino_sound(Random& random);
// "Assets/<theme>/sounds/Sounds/<n>.mp3" for a fresh get_dino_sound.
std::string dino_sound_path(Random& random);

// The daily-spin wheel is never offered.
constexpr bool can_do_spin()
{
    return false;
}

}  // namespace zr
