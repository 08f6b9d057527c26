// The clouds adventure's scene: the night sky behind the game, which is paused only once it has ended.
#include "Classes/Games/Clouds/Clouds.hpp"
#include "Classes/Games/Clouds/CloudsArt.hpp"
#include "Scenes/Games/game_scenes.hpp"
#include "platform/display/picture.hpp"

namespace zr {

GameSceneOptions clouds_scene()
{
    return {.name = "Scenes.Games.Pack2.scene-Clouds",
            .backdrop =
                [](Services& services, Group& view) {
                    auto& sky = view.add<Picture>(services.pictures.picture(clouds::kBackground),
                                                  services.layout.W, services.layout.H);
                    sky.name = "clouds-sky";
                    sky.set_position(0, 0);
                },
            .build = [](Services& services, Group& view, const OverlayWait& wait) -> MiniGame& {
                return view.add<clouds::Clouds>(services, wait);
            },
            .ends = {GameEnd::onGameOver},
            .fixed_stars = 3,
            .pause = GamePause::never,
            .pauses_on_end = true,
            .button_claims = true,
            .cleans_game = true,  // only to end a scratching sound still looping
            .top_left_anchor = true,
            .replays_current = true,
            .on_enter = [](MiniGame& game) { static_cast<clouds::Clouds&>(game).show(); }};
}

}  // namespace zr
