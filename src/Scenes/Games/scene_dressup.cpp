// The dress-up game's scene: the dressing room under the game, three stars always, the game paused as it
// reports its end; Replay re-enters the director's current scene.
#include "Scenes/Games/game_scenes.hpp"

#include "Classes/Games/DressUp/DressUp.hpp"
#include "Classes/Games/DressUp/DressUpConfig.hpp"
#include "platform/display/picture.hpp"

namespace zr {
namespace {

void dressing_room(Services& services, Group& view)
{
    auto& room = view.add<Picture>(services.pictures.picture(dressup::kBackground), services.layout.W,
                                   services.layout.H);
    room.name = "dressup-room";
    room.set_anchor(0, 0);
    room.set_position(0, 0);
}

}  // namespace

GameSceneOptions dressup_scene()
{
    return {.name = "Scenes.Games.Pack2.scene-DressUp",
            .backdrop = dressing_room,
            .build = [](Services& services, Group& view, const OverlayWait& wait) -> MiniGame& {
                return view.add<dressup::DressUp>(services, wait);
            },
            .ends = {GameEnd::onGameOver},
            .fixed_stars = 3,
            .pauses_on_end = true,
            .top_left_anchor = true,
            .replays_current = true};
}

}  // namespace zr
