// The colour-flip game's scene: the painted meadow under the game, which runs on under the pause dialog
// and is stopped as the scene is left.
#include "Scenes/Games/game_scenes.hpp"

#include "Classes/Games/Color/Color.hpp"
#include "Classes/Games/Color/ColorSheet.hpp"
#include "platform/display/picture.hpp"

namespace zr {
namespace {

void meadow(Services& services, Group& view)
{
    auto& background = view.add<Picture>(services.pictures.picture(color::kColorBackground),
                                         services.layout.W, services.layout.H);
    background.name = "color-background";
    background.set_position(0, 0);
}

}  // namespace

GameSceneOptions color_scene()
{
    return {.name = "Scenes.Games.Pack2.scene-Color",
            .backdrop = meadow,
            .build = [](Services& services, Group& view, const OverlayWait& wait) -> MiniGame& {
                return view.add<color::Color>(services, wait);
            },
            .ends = {GameEnd::onGameEnd},
            .pause = GamePause::never,
            .pauses_on_end = true,
            .top_left_anchor = true,
            .replays_current = true};
}

}  // namespace zr
