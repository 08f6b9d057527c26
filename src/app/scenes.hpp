#pragma once

#include "Classes/services.hpp"

#include <map>
#include <string>

namespace zr {

inline constexpr const char* kHomeScene = "Scenes.landing";

// Registers every scene of the app by its dotted name.
void register_scenes(SceneManager& scenes, Services& services);

// The effects that start-up registers by name before anything plays.
std::map<std::string, std::string> shared_effects();

}  // namespace zr
