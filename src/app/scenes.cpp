/*
 * Ties scene names to factories and lists the effects that start-up decodes ahead of use. App's
 * constructor calls register_scenes as its last act, when the services it passes are built;
 * App::start then goes to kHomeScene, and App::open refuses a name the manager does not know. The
 * factories read services through a reference, so they see what it holds when a scene is built,
 * not when it was registered, and it must outlive them.
 */
#include "app/scenes.hpp"

#include "Scenes/Games/game_scenes.hpp"
#include "Scenes/Jigsaw/JigsawBoard.hpp"
#include "Scenes/Jigsaw/JigsawMenu.hpp"
#include "Scenes/Memory/memory.hpp"
#include "Scenes/Puzzle/main_menu.hpp"
#include "Scenes/Puzzle/scene_puzzle_pieces.hpp"
#include "Scenes/Puzzle/scene_settings.hpp"
#include "Scenes/Shadow/main_menu.hpp"
#include "Scenes/Shadow/shadow.hpp"
#include "Scenes/SpinWheel/daily_spin.hpp"
#include "Scenes/landing.hpp"
#include "Scenes/scene_languages.hpp"
#include "Scenes/scene_parents.hpp"
#include "Scenes/scene_privacy.hpp"
#include "Scenes/transition_helper.hpp"
#include "Spare/spare_scenes.hpp"

namespace zr {
namespace {

// Serves scene classes whose constructor takes the services alone. The factory captures services
// but not name, so it does not depend on the temporary string that a literal argument creates for
// this call.
template <class S> void scene(SceneManager& scenes, Services& services, const std::string& name)
{
    scenes.add(name, [&services] { return std::make_unique<S>(services); });
}

}  // namespace

void register_scenes(SceneManager& scenes, Services& services)
{
    scene<Landing>(scenes, services, kHomeScene);
    scene<TransitionHelper>(scenes, services, "Scenes.transition-helper");
    scene<LanguagesScene>(scenes, services, "Scenes.scene-languages");
    scene<ParentsScene>(scenes, services, "Scenes.scene-parents");
    scene<PrivacyScene>(scenes, services, kPrivacyScene);
    // The games share the class GameScene and differ in the description passed as its second
    // argument, which the template above cannot supply. The description function is called inside
    // the lambda, so it runs again for each scene built, not once at registration.
    scenes.add("Scenes.Games.scene-feeding",
               [&services] { return std::make_unique<GameScene>(services, feeding_scene()); });
    scenes.add("Scenes.Games.scene-jumping",
               [&services] { return std::make_unique<GameScene>(services, jumping_scene()); });
    scenes.add("Scenes.Games.Pack2.scene-Color",
               [&services] { return std::make_unique<GameScene>(services, color_scene()); });
    scenes.add("Scenes.Games.Pack2.scene-Bubbles",
               [&services] { return std::make_unique<GameScene>(services, bubbles_scene()); });
    scenes.add("Scenes.Games.Pack2.scene-Dragon",
               [&services] { return std::make_unique<GameScene>(services, dragon_scene()); });
    // The dashes belong to the registered name, as they do for RunUp below; without them this
    // would be a different string.
    scenes.add("Scenes.Games.Pack2.--scene-Target",
               [&services] { return std::make_unique<GameScene>(services, target_scene()); });
    scenes.add("Scenes.Games.Pack2.scene-Clouds",
               [&services] { return std::make_unique<GameScene>(services, clouds_scene()); });
    scenes.add("Scenes.Games.Pack2.--scene-RunUp",
               [&services] { return std::make_unique<GameScene>(services, runup_scene()); });
    scenes.add("Scenes.Games.scene-cleaning",
               [&services] { return std::make_unique<GameScene>(services, cleaning_scene()); });
    scenes.add("Scenes.Games.Pack2.scene-DressUp",
               [&services] { return std::make_unique<GameScene>(services, dressup_scene()); });
    scenes.add("Scenes.Games.scene-running",
               [&services] { return std::make_unique<GameScene>(services, running_scene()); });
    scenes.add("Scenes.Games.Pack2.scene-JumpUp",
               [&services] { return std::make_unique<GameScene>(services, jumpup_scene()); });
    scenes.add("Scenes.Games.Pack2.scene-Pancakes",
               [&services] { return std::make_unique<GameScene>(services, pancakes_scene()); });
    scenes.add("Scenes.Games.Pack2.scene-Music",
               [&services] { return std::make_unique<GameScene>(services, music_scene()); });
    scene<MemoryScene>(scenes, services, kMemoryScene);
    scene<ShadowMenu>(scenes, services, "Scenes.Shadow.main-menu");
    scene<ShadowScene>(scenes, services, "Scenes.Shadow.shadow");
    scene<PuzzleMenu>(scenes, services, kPuzzleMenu);
    scene<PuzzlePlay>(scenes, services, kPuzzlePlay);
    scene<PuzzleSettings>(scenes, services, kPuzzleSettings);
    scene<jigsaw::JigsawMenu>(scenes, services, jigsaw::kMenuScene);
    scene<jigsaw::JigsawBoard>(scenes, services, jigsaw::kBoardScene);
    scene<jigsaw::JigsawReentry>(scenes, services, jigsaw::kReentryScene);
    scene<DailySpin>(scenes, services, kDailySpinScene);
    register_spare_scenes(scenes, services);
}

// App::start queues this map, and App::step works through it two effects at a time; only when none
// wait does it trim the heap and fix the mapping threshold, so more entries here delay that.
std::map<std::string, std::string> shared_effects()
{
    std::map<std::string, std::string> effects = interface_effects();
    // Insert leaves an existing key alone: if interface_effects() already held "star", its path
    // would stay and the one below would be dropped. A key need not match its file, as
    // "button-appearing" stands for slide.mp3.
    effects.insert({
        {"ending", "Assets/Ziroza/Games/Sounds/ending.mp3"},
        {"fireworks-pop", "Assets/Ziroza/Games/Sounds/fireworks-pop.mp3"},
        {"star", "Assets/Ziroza/Games/Sounds/star.mp3"},
        {"button-appearing", "Assets/Ziroza/Games/Sounds/slide.mp3"},
        {"aplauz", "Assets/Images/Games/Color/Sounds/aplauz.mp3"},
    });
    return effects;
}

}  // namespace zr
