// The jumping game's scene: the game draws its own sky, and it runs on under the pause dialog, whose
// backdrop keeps the child's taps from it.
#include "Classes/Games/Jumping/Jumping.hpp"
#include "Scenes/Games/game_scenes.hpp"

namespace zr {

GameSceneOptions jumping_scene()
{
    return {.name = "Scenes.Games.scene-jumping",
            .build = [](Services& services, Group& view, const OverlayWait& wait) -> MiniGame& {
                return view.add<jumping::Jumping>(services, wait);
            },
            .ends = {GameEnd::onGameOver},
            .pause = GamePause::never};
}

}  // namespace zr
