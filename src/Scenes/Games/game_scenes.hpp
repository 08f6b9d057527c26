#pragma once

#include "Scenes/Games/GameScene.hpp"

namespace zr {

// Each game's scene, as the frame plus what differs.
GameSceneSpec feeding_scene();
GameSceneSpec jumping_scene();
GameSceneSpec color_scene();
GameSceneSpec bubbles_scene();
GameSceneSpec dragon_scene();
GameSceneSpec target_scene();
GameSceneSpec clouds_scene();
GameSceneSpec cleaning_scene();
GameSceneSpec dressup_scene();
GameSceneSpec running_scene();
GameSceneSpec jumpup_scene();
GameSceneSpec pancakes_scene();
GameSceneSpec runup_scene();
GameSceneSpec music_scene();

}  // namespace zr
