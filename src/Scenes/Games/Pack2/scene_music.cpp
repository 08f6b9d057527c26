// The music game's scene: the concert hall under the game, which plays on under the pause dialog and is
// held when it reports its end.
#include "Scenes/Games/game_scenes.hpp"

#include "Classes/Games/Music/Config.hpp"
#include "Classes/Games/Music/Game.hpp"
#include "platform/display/picture.hpp"

namespace zr {
namespace {

void hall(Services& services, Group& view)
{
    auto& background = view.add<Picture>(services.pictures.picture(music::kMusicBackground),
                                         services.layout.W, services.layout.H);
    background.name = "music-background";
    background.set_position(0, 0);
}

}  // namespace

GameSceneOptions music_scene()
{
    return {.name = "Scenes.Games.Pack2.scene-Music",
            .backdrop = hall,
            .build = [](Services& services, Group& view, const OverlayWait& wait) -> MiniGame& {
                return view.add<music::Game>(services, wait);
            },
            .ends = {GameEnd::onGameOver},
            .pause = GamePause::never,
            .pauses_on_end = true,
            .cleans_game = false,
            .top_left_anchor = true,
            .replays_current = true};
}

}  // namespace zr
