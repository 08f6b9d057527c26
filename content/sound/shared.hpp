#pragma once

#include "sound/synth.hpp"

#include <span>
#include <string_view>

// The effects that the app registers at start-up under fixed names and files, and the theme tune.
namespace zr::sound {

struct SharedEffect {
    std::string_view name;  // the name the app plays it by
    std::string_view path;  // relative to the build folder
    Samples (*make)();
};

std::span<const SharedEffect> shared_effects();

constexpr std::string_view kMusicPath = "Assets/Ziroza/sounds/music.mp3";

}  // namespace zr::sound
