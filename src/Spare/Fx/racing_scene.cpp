/*
 * Describes the racing screen as options: its build function adds a Running game to the view and
 * returns it as the screen's game.
 */
#include "Spare/Fx/racing_scene.hpp"

#include "Classes/Games/Running/Running.hpp"

namespace zr::spare {

GameSceneOptions racing_scene()
{
    return {.name = kRacingScene,
            .build = [](Services& services, Group& view, const OverlayWait& wait) -> MiniGame& {
                return view.add<running::Running>(services, wait);
            },
            .ends = {},
            .replays_other = "Scenes.Games.scene-feeding"};
}

}  // namespace zr::spare
