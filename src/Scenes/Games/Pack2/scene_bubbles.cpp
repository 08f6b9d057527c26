// The bubble cannon's scene: a sky over the meadow under the board, the physics world running for the
// cannon's sensors, and the board frozen under either dialog. Each game plays one level, so Replay goes on
// to whichever level the board stored.
#include "Classes/Games/Bubbles/BubblesSheet.hpp"
#include "Classes/Games/Bubbles/Game.hpp"
#include "Scenes/Games/game_scenes.hpp"
#include "platform/display/picture.hpp"

namespace zr {

GameSceneOptions bubbles_scene()
{
    return {.name = "Scenes.Games.Pack2.scene-Bubbles",
            .backdrop =
                [](Services& services, Group& view) {
                    services.engine.physics.start();
                    auto& sky = view.add<Picture>(services.pictures.picture(bubbles::kBackground),
                                                  services.layout.W, services.layout.H);
                    sky.name = "bubbles-background";
                    sky.set_anchor(0, 0);
                    sky.set_position(0, 0);
                },
            .build = [](Services& services, Group& view, const OverlayWait& wait) -> MiniGame& {
                return view.add<bubbles::Game>(services, wait);
            },
            .ends = {GameEnd::onNextLevel, GameEnd::onGameEnd},
            .pause = GamePause::before_dialog,
            .pauses_on_end = true,
            .cleans_game = false,
            .top_left_anchor = true,
            .replays_current = true};
}

}  // namespace zr
