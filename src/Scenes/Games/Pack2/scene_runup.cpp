// The run-up's scene: the evening sky behind the game, the physics world running for its sensors, and the
// game paused once it has ended. No menu leads here; it opens by name.
#include "Classes/Games/Clouds/CloudsArt.hpp"
#include "Classes/Games/RunUp/Game.hpp"
#include "Scenes/Games/game_scenes.hpp"
#include "platform/display/picture.hpp"
#include "platform/engine.hpp"

namespace zr {

GameSceneOptions runup_scene()
{
    return {.name = "Scenes.Games.Pack2.--scene-RunUp",
            .backdrop =
                [](Services& services, Group& view) {
                    services.engine.physics.start();
                    auto& sky = view.add<Picture>(services.pictures.picture(clouds::kBackground),
                                                  services.layout.W, services.layout.H);
                    sky.name = "runup-sky";
                    sky.set_position(0, 0);
                },
            .build = [](Services& services, Group& view, const OverlayWait& wait) -> MiniGame& {
                return view.add<runup::Game>(services, wait);
            },
            .ends = {GameEnd::onGameOver},
            .pause = GamePause::never,
            .pauses_on_end = true,
            .cleans_game = true,
            .top_left_anchor = true,
            .replays_current = true};
}

}  // namespace zr
