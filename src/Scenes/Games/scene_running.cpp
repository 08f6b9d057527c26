// The race's scene: the game alone under the back button, held still under the pause dialog.
#include "Scenes/Games/game_scenes.hpp"

#include "Classes/Games/Running/Running.hpp"

namespace zr {

GameSceneOptions running_scene()
{
    return {.name = "Scenes.Games.scene-running",
            .build = [](Services& services, Group& view, const OverlayWait& wait) -> MiniGame& {
                return view.add<running::Running>(services, wait);
            },
            .ends = {GameEnd::onGameOver},
            .pause = GamePause::after_show};
}

}  // namespace zr
