#pragma once

#include "Scenes/Games/GameScene.hpp"

namespace zr::spare {

inline constexpr const char* kRacingScene = "Scenes.Games.scene-racing";

// The older racing screen: the race under the back button and the pause dialog, with no completion dialog,
// so that a finished race stays on screen until the child goes back. The game runs on under the dialog,
// and Replay opens the feeding game.
GameSceneOptions racing_scene();

}  // namespace zr::spare
