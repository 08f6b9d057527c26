#include "Spare/spare_scenes.hpp"

#include "Spare/Puzzle/old_puzzle_scene.hpp"

namespace zr {

void register_spare_scenes(SceneManager& scenes, Services& services)
{
    scenes.add("Scenes.Puzzle.old.scene-puzzle-pieces-clone",
               [&services] { return std::make_unique<OldPuzzleScene>(services); });
}

}  // namespace zr
