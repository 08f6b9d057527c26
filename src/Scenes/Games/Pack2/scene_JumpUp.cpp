// The jump-up game's scene: the sky under the cloud tower. The game runs on under the pause dialog and is
// not paused for its completion dialog.
#include "Scenes/Games/game_scenes.hpp"

#include "Classes/Games/JumpUp/JumpUpSheet.hpp"
#include "Classes/Games/JumpUp/Jumping.hpp"
#include "platform/display/picture.hpp"

namespace zr {
namespace {

void sky(Services& services, Group& view)
{
    auto& background = view.add<Picture>(services.pictures.picture(jumpup::kJumpUpBackground),
                                         services.layout.W, services.layout.H);
    background.name = "jumpup-background";
    background.set_position(0, 0);
}

}  // namespace

GameSceneOptions jumpup_scene()
{
    return {.name = "Scenes.Games.Pack2.scene-JumpUp",
            .backdrop = sky,
            .build = [](Services& services, Group& view, const OverlayWait& wait) -> MiniGame& {
                return view.add<jumpup::Jumping>(services, wait);
            },
            .ends = {GameEnd::onGameFinished},
            .pause = GamePause::never,
            .pauses_on_end = false,
            .cleans_game = false,
            .top_left_anchor = true,
            .replays_current = true};
}

}  // namespace zr
