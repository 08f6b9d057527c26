// Plays the jumping game: looks at the platform after the unicorn's and taps one step when it is there,
// two steps over the gap when it is not, waiting for each hop and the row's slide to settle as a child
// would; then waits for the completion dialog's buttons.
#include "Classes/Games/Jumping/Jumping.hpp"
#include "Classes/Games/Jumping/Pony.hpp"
#include "Classes/Games/Jumping/Stage.hpp"
#include "Scenes/Games/GameScene.hpp"
#include "app/app.hpp"
#include "autoplay.hpp"
#include "game_player.hpp"

namespace zr::drive {
namespace {

constexpr Ms kLook = 250ms;  // between a hop's end and the next tap, on top of the row's slide
constexpr Ms kSettle = jumping::kJumpTime;

class JumpingPlayer : public GamePlayer {
public:
    explicit JumpingPlayer(App& app) : GamePlayer(app) {}

    bool play(Finger& finger) override
    {
        GameScene* scene = game_scene();
        if (!scene) {
            finger.wait(100ms);
            return true;
        }
        if (const auto won = settle_on_dialog(*scene, finger, stars_)) return *won;
        auto* game = dynamic_cast<jumping::Jumping*>(scene->game());
        if (!game || game->finished() || !game->input() || !game->pony().canJump()) {
            finger.wait(100ms);
            return true;
        }
        const auto& field = game->stage().field();
        const auto next = static_cast<std::size_t>(game->stage().position());  // index of the next place
        const bool step_is_safe = next < field.size() && field[next] != nullptr;
        const auto kind = step_is_safe ? jumping::JumpKind::one_step : jumping::JumpKind::two_steps;
        finger.tap(game->button(kind).face().screen_bounds().centre());
        finger.wait(kSettle + kLook);
        return true;
    }
};

const Autoplay registration{"Scenes.Games.scene-jumping",
                            [](App& app) { return std::make_unique<JumpingPlayer>(app); }};

}  // namespace
}  // namespace zr::drive
