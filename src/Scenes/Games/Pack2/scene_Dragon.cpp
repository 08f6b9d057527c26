// The dragon hop's scene: the clouds picture under the game, the game held under both dialogs.
#include "Scenes/Games/game_scenes.hpp"

#include "Classes/Games/Dragon/Dragon.hpp"
#include "platform/display/picture.hpp"

namespace zr {
namespace {

// The same picture path also backs the slingshot scene.
constexpr const char* kBackground = "Assets/Images/Games/Clouds/clouds-bg.jpg";

void clouds(Services& services, Group& view)
{
    auto& picture =
        view.add<Picture>(services.pictures.picture(kBackground), services.layout.W, services.layout.H);
    picture.name = "dragon-background";
    // With the anchor in the corner, position (0, 0) puts the picture's top-left on the view's,
    // and its W by H size then covers the whole layout.
    picture.set_anchor(0, 0);
    picture.set_position(0, 0);
}

}  // namespace

// Setting ends replaces the default list, so onGameEnd is not answered here. With fixed_stars left
// empty, the stars come from the end event.
GameSceneOptions dragon_scene()
{
    return {.name = "Scenes.Games.Pack2.scene-Dragon",
            .backdrop = clouds,
            .build = [](Services& services, Group& view, const OverlayWait& wait) -> MiniGame& {
                return view.add<dragon::Dragon>(services, wait);
            },
            .ends = {GameEnd::onGameOver},
            .pause = GamePause::before_dialog,
            .pauses_on_end = true,
            .cleans_game = true,
            .top_left_anchor = true,
            .replays_current = true};
}

}  // namespace zr
