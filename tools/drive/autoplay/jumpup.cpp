// Plays the jump-up game: once the unicorn stands still it presses the arrow on the side of the next cloud,
// at a child's pace, until she is at the top; then it waits for the completion dialog's buttons.
#include "Classes/Games/JumpUp/Jumping.hpp"
#include "Classes/Graphics/Button.hpp"
#include "Scenes/Games/GameScene.hpp"
#include "app/app.hpp"
#include "autoplay.hpp"
#include "game_player.hpp"

namespace zr::drive {
namespace {

constexpr Ms kThink = 350ms;  // a child looks where the next cloud is before pressing
constexpr Ms kLook = 100ms;

class JumpUpPlayer : public GamePlayer {
public:
    explicit JumpUpPlayer(App& app) : GamePlayer(app) {}

    bool play(Finger& finger) override
    {
        GameScene* scene = game_scene();
        if (!scene) {
            finger.wait(kLook);
            return true;
        }
        if (const auto won = settle_on_dialog(*scene, finger, stars_)) return *won;
        auto* game = dynamic_cast<jumpup::Jumping*>(scene->game());
        if (!game || game->isAnimating()) {
            finger.wait(kLook);
            return true;
        }
        finger.wait(kThink);
        const graphics::SheetButton& arrow = game->arrow(game->right_arrow());
        finger.tap(arrow.off->screen_bounds().centre());
        return true;
    }
};

const Autoplay registration{"Scenes.Games.Pack2.scene-JumpUp",
                            [](App& app) { return std::make_unique<JumpUpPlayer>(app); }};

}  // namespace
}  // namespace zr::drive
