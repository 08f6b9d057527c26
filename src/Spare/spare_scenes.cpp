/*
 * Adds the old and spare scenes to the scene manager it is given, each as a name with a factory
 * that builds the scene when called. The factories hold services by reference, so it must outlive
 * them. Two of them also own a small shared value that outlasts the scenes they build.
 */
#include "Spare/spare_scenes.hpp"

#include "Spare/Fx/racing_scene.hpp"
#include "Spare/Jigsaw/old_jigsaw_scene.hpp"
#include "Spare/Pages/scene_info.hpp"
#include "Spare/Pages/scene_more_apps.hpp"
#include "Spare/Puzzle/old_converter_scene.hpp"
#include "Spare/Puzzle/old_puzzle_scene.hpp"
#include "Spare/Shell/Scenes/landing_games.hpp"
#include "Spare/Shell/Scenes/transition_helper_ads.hpp"
#include "Spare/Shell/common/scene_languages.hpp"

namespace zr {

void register_spare_scenes(SceneManager& scenes, Services& services)
{
    // The init-capture runs once, at registration, so each scene built here is handed the same
    // record; made inside the body, it would start afresh on every visit.
    scenes.add("Scenes.Puzzle.old.scene-puzzle-pieces-clone",
               [&services, last = std::make_shared<OldPuzzleLastShown>()] {
                   return std::make_unique<OldPuzzleScene>(services, last);
               });
    scenes.add("Scenes.Puzzle.old.scene-puzzle-pieces_bkp",
               [&services] { return std::make_unique<OldConverterScene>(services); });
    scenes.add("Scenes.Puzzle.old.scene-settings",
               [&services] { return std::make_unique<OldDifficultyScene>(services); });
    scenes.add("Scenes.Jigsaw.jigsaw_old",
               [&services] { return std::make_unique<jigsaw::OldJigsawScene>(services); });
    scenes.add(spare::kAdsTransitionScene,
               [&services] { return std::make_unique<spare::AdsTransitionScene>(services); });
    // The flag starts false and is common to successive scenes: once one sets it through the
    // pointer, the next one finds it true.
    scenes.add(spare::kLandingGamesScene, [&services, pulsed = std::make_shared<bool>(false)] {
        return std::make_unique<spare::LandingGames>(services, pulsed);
    });
    scenes.add(spare::kOldLanguagesScene,
               [&services] { return std::make_unique<spare::OldLanguagesScene>(services); });
    scenes.add(spare::kMoreAppsScene,
               [&services] { return std::make_unique<spare::MoreAppsScene>(services); });
    scenes.add(spare::kInfoScene, [&services] { return std::make_unique<spare::InfoScene>(services); });
    scenes.add(spare::kRacingScene,
               [&services] { return std::make_unique<GameScene>(services, spare::racing_scene()); });
}

}  // namespace zr
