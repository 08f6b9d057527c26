// The feeding game's scene: the kitchen under the game, and the game paused under the pause dialog.
#include "Scenes/Games/game_scenes.hpp"

#include "Classes/Games/Feeding/Feeding.hpp"
#include "Classes/Games/Feeding/FeedingSheet.hpp"
#include "platform/display/picture.hpp"

namespace zr {
namespace {

constexpr float kBackgroundWidth = 2048, kBackgroundHeight = 768;
// The lamp's centre sits 50 above the top edge, so just the part reaching further down than that
// shows.
constexpr float kLightTop = -50, kLightScale = 1.25f;

void kitchen(Services& services, Group& view)
{
    // Wall and lamp share one group, added before the game so that both lie under it; the lamp
    // follows the wall to be drawn over it.
    auto& decor = view.add<Group>();
    decor.name = "feeding-kitchen";
    auto& wall = decor.add<Picture>(services.pictures.picture(feeding::kFeedingBackground), kBackgroundWidth,
                                    kBackgroundHeight);
    wall.set_anchor(0.5f, 0.5f);
    // The wall keeps its own size instead of stretching to the layout. Centred, it overhangs
    // evenly: at a layout width of 1024 it runs from -512 to 1536.
    wall.set_position(services.layout.W / 2, services.layout.H / 2);
    auto& light = decor.add<Picture>(services.pictures.sheet(feeding::kFeedingSheet), "topLight");
    light.name = "topLight";
    light.set_anchor(0.5f, 0.5f);
    light.set_position(services.layout.W / 2, kLightTop);
    light.set_scale(kLightScale);
}

}  // namespace

// Stars are taken from the event, and Replay re-enters this scene, as both options keep their
// defaults.
GameSceneOptions feeding_scene()
{
    return {.name = "Scenes.Games.scene-feeding",
            .backdrop = kitchen,
            .build = [](Services& services, Group& view, const OverlayWait& wait) -> MiniGame& {
                return view.add<feeding::Feeding>(services, wait);
            },
            .ends = {GameEnd::onGameEnd},
            .pause = GamePause::after_show};
}

}  // namespace zr
