#include "Spare/spare_scenes.hpp"

#include "Spare/Jigsaw/old_jigsaw_scene.hpp"
#include "Spare/Puzzle/old_converter_scene.hpp"
#include "Spare/Puzzle/old_puzzle_scene.hpp"

namespace zr {

void register_spare_scenes(SceneManager& scenes, Services& services)
{
    scenes.add("Scenes.Puzzle.old.scene-puzzle-pieces-clone",
               [&services] { return std::make_unique<OldPuzzleScene>(services); });
    scenes.add("Scenes.Puzzle.old.scene-puzzle-pieces_bkp",
               [&services] { return std::make_unique<OldConverterScene>(services); });
    scenes.add("Scenes.Puzzle.old.scene-settings",
               [&services] { return std::make_unique<OldDifficultyScene>(services); });
    scenes.add("Scenes.Jigsaw.jigsaw_old",
               [&services] { return std::make_unique<jigsaw::OldJigsawScene>(services); });
}

}  // namespace zr
