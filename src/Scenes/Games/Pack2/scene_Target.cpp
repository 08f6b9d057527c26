// The slingshot game's scene: the clouds picture under the game, which runs on under the pause dialog and is
// held once it is over.
#include "Scenes/Games/game_scenes.hpp"

#include "Classes/Games/Target/Game.hpp"
#include "platform/display/picture.hpp"

namespace zr {

GameSceneOptions target_scene()
{
    return {.name = "Scenes.Games.Pack2.--scene-Target",
            .backdrop =
                [](Services& services, Group& view) {
                    auto& picture = view.add<Picture>(
                        services.pictures.picture("Assets/Images/Games/Clouds/clouds-bg.jpg"),
                        services.layout.W, services.layout.H);
                    picture.name = "target-scene-background";
                    picture.set_anchor(0, 0);
                    picture.set_position(0, 0);
                },
            .build = [](Services& services, Group& view, const OverlayWait& wait) -> MiniGame& {
                return view.add<target::Game>(services, wait);
            },
            .ends = {GameEnd::onGameOver},
            .pause = GamePause::never,
            .pauses_on_end = true,
            .cleans_game = true,
            .top_left_anchor = true,
            .replays_current = true};
}

}  // namespace zr
