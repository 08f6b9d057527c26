// Plays the feeding game: presses the button of the food on the current plate at a child's quick pace
// until the minute is up, then waits for the completion dialog's buttons.
#include "Classes/Games/Feeding/Feeding.hpp"
#include "Classes/Games/Feeding/Buttons.hpp"
#include "Classes/Games/Feeding/Table.hpp"
#include "Scenes/Games/GameScene.hpp"
#include "app/app.hpp"
#include "autoplay.hpp"
#include "game_player.hpp"

namespace zr::drive {
namespace {

constexpr Ms kBetweenPresses = 320ms;

class FeedingPlayer : public GamePlayer {
public:
    explicit FeedingPlayer(App& app) : GamePlayer(app) {}

    bool play(Finger& finger) override
    {
        GameScene* scene = game_scene();
        if (!scene) {
            finger.wait(100ms);
            return true;
        }
        if (const auto won = settle_on_dialog(*scene, finger, stars_)) return *won;
        auto* game = dynamic_cast<feeding::Feeding*>(scene->game());
        if (!game || game->phase() != feeding::FeedingPhase::playing) {
            finger.wait(200ms);
            return true;
        }
        const std::string food = game->table().getCurrentFoodName();
        const feeding::FoodButton* button = game->buttons().button(food);
        const Rect box = button->screen_bounds();
        finger.tap(box.centre());
        finger.wait(kBetweenPresses);
        return true;
    }
};

const Autoplay registration{"Scenes.Games.scene-feeding",
                            [](App& app) { return std::make_unique<FeedingPlayer>(app); }};

}  // namespace
}  // namespace zr::drive
