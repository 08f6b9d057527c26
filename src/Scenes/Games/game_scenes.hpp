#pragma once

#include "Scenes/Games/GameScene.hpp"

namespace zr {

// Each game's scene, as the frame plus what differs.
GameSceneOptions feeding_scene();
GameSceneOptions jumping_scene();
GameSceneOptions color_scene();
GameSceneOptions bubbles_scene();
GameSceneOptions dragon_scene();
GameSceneOptions target_scene();
GameSceneOptions clouds_scene();
GameSceneOptions cleaning_scene();
GameSceneOptions dressup_scene();
GameSceneOptions running_scene();
GameSceneOptions jumpup_scene();
GameSceneOptions pancakes_scene();
GameSceneOptions runup_scene();
GameSceneOptions music_scene();

}  // namespace zr
