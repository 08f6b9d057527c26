// The washing game's scene: the game draws its own meadow and runs on under the pause dialog.
#include "Scenes/Games/game_scenes.hpp"

#include "Classes/Games/Cleaning/Cleaning.hpp"

namespace zr {

GameSceneOptions cleaning_scene()
{
    return {.name = "Scenes.Games.scene-cleaning",
            .build = [](Services& services, Group& view, const OverlayWait& wait) -> MiniGame& {
                return view.add<cleaning::Cleaning>(services, wait);
            },
            .ends = {GameEnd::onGameEnd},
            .pause = GamePause::never};
}

}  // namespace zr
