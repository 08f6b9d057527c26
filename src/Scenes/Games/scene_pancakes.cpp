// The pancake game's scene: the clouds' sky under the game, which runs on under the pause dialog and is
// held only when it reports its end.
#include "Classes/Games/Clouds/CloudsArt.hpp"
#include "Classes/Games/Pancakes/Game.hpp"
#include "Scenes/Games/game_scenes.hpp"
#include "platform/display/picture.hpp"

namespace zr {

GameSceneOptions pancakes_scene()
{
    return {.name = "Scenes.Games.Pack2.scene-Pancakes",
            .backdrop =
                [](Services& services, Group& view) {
                    auto& sky = view.add<Picture>(services.pictures.picture(clouds::kBackground),
                                                  services.layout.W, services.layout.H);
                    sky.name = "pancakes-background";
                    sky.set_anchor(0, 0);
                },
            .build = [](Services& services, Group& view, const OverlayWait& wait) -> MiniGame& {
                return view.add<pancakes::Game>(services, wait);
            },
            .ends = {GameEnd::onGameOver},
            .pause = GamePause::never,
            .pauses_on_end = true,
            .top_left_anchor = true,
            .replays_current = true};
}

}  // namespace zr
