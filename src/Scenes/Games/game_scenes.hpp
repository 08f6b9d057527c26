#pragma once

#include "Scenes/Games/GameScene.hpp"

namespace zr {

// Each game's scene, as the frame plus what differs.
GameSceneSpec feeding_scene();
GameSceneSpec jumping_scene();
GameSceneSpec pancakes_scene();

}  // namespace zr
