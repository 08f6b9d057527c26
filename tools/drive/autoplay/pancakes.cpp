// Plays the pancake game as a child would: waits for the order card's arrow and presses it, makes the batter
// by dragging the flour, an egg and the milk into the bowl and touching the other tools, switches the stove
// on, turns the pancake and lifts it out when the hand shows, puts one piece of each ordered topping on the
// pancake, uses the ordered syrup and moves on with the arrow after each row.
#include "Classes/Games/Pancakes/Game.hpp"
#include "Classes/Games/Pancakes/Kitchen.hpp"
#include "Classes/Games/Pancakes/Make/Cook.hpp"
#include "Classes/Games/Pancakes/Plates.hpp"
#include "Classes/Games/Pancakes/RecipeStore.hpp"
#include "Scenes/Games/GameScene.hpp"
#include "app/app.hpp"
#include "autoplay.hpp"
#include "game_player.hpp"

#include <array>

namespace zr::drive {
namespace {

using namespace pancakes;

constexpr Ms kLook = 400ms;  // a child's pause before each move
constexpr Ms kDrag = 700ms;  // one drag across the screen
constexpr Ms kPoll = 100ms;

class PancakesPlayer : public GamePlayer {
public:
    explicit PancakesPlayer(App& app) : GamePlayer(app) {}

    bool play(Finger& finger) override
    {
        GameScene* scene = game_scene();
        if (!scene) return idle(finger);
        if (const auto won = settle_on_dialog(*scene, finger, stars_)) return *won;
        auto* game = dynamic_cast<Game*>(scene->game());
        if (!game || game->finished()) return idle(finger);

        if (Picture* arrow = game->menu_arrow(); arrow && arrow->alpha() >= 1 && arrow->has_touch_listeners())
            return tap(finger, *arrow);
        if (Cook* cook = game->cook(); cook && !game->oven()) return batter(finger, *cook);
        if (Oven* oven = game->oven(); oven && !game->lifted()) return stove(finger, *game, *oven);
        if (PlatesTable* row = game->plates()) return toppings(finger, *game, *row);
        return idle(finger);
    }

private:
    bool idle(Finger& finger, Ms time = kPoll)
    {
        finger.wait(time);
        return true;
    }

    bool tap(Finger& finger, const Node& node)
    {
        finger.wait(kLook);
        finger.tap(node.screen_bounds().centre());
        return true;
    }

    bool batter(Finger& finger, Cook& cook)
    {
        Step* step = cook.current();
        if (!step || step->used || step->x() != step->tx || !step->handle()) return idle(finger);
        const std::string kind = step->kind;
        if (kind == "flour" || kind == "milk" || kind == "egg") {
            finger.wait(kLook);
            finger.drag(step->handle()->screen_bounds().centre(), cook.dish->sensor->screen_bounds().centre(),
                        kDrag);
            return true;
        }
        return tap(finger, *step->handle());
    }

    bool stove(Finger& finger, Game& game, Oven& oven)
    {
        const Spatula* spatula = game.spatula();
        if (!spatula || spatula->alpha() < 1) return idle(finger);
        if (!oven.running && oven.answers()) return tap(finger, oven.knob());
        if (game.armed()) return tap(finger, spatula->picture());
        return idle(finger);
    }

    bool toppings(Finger& finger, Game& game, PlatesTable& row)
    {
        if (!row.ready() || row.leaving()) return idle(finger);
        const Recipe placed = read_recipe(app_.services.preference, "currentRecipe");
        for (Plate* plate : row.plates()) {
            const auto slot = static_cast<std::size_t>(plate->slot() - 1);
            if (game.order()[slot] != 1 || placed[slot] == 1) continue;
            if (Node* tool = plate->tool()) {
                if (busy_tool_ == plate->slot()) return idle(finger);
                busy_tool_ = plate->slot();
                auto* honey = dynamic_cast<Honey*>(tool);
                auto* maple = dynamic_cast<Maple*>(tool);
                return tap(finger, honey ? static_cast<const Node&>(honey->stick()) : maple->bottle());
            }
            for (Piece* piece : plate->pieces()) {
                if (piece->on_pancake) continue;
                // Each topping goes to a place of its own on the pancake, round the middle.
                static constexpr std::array<Vec2, 6> kSpots{
                    {{-45, -6}, {0, -10}, {45, -6}, {-25, 10}, {25, 10}, {0, 2}}};
                const Vec2 spot = kSpots[placed_ % kSpots.size()];
                ++placed_;
                finger.wait(kLook);
                finger.drag(piece->screen_bounds().centre(), game.pancake->screen_bounds().centre() + spot,
                            kDrag);
                return true;
            }
        }
        if (game.next_button().visible()) {
            busy_tool_ = 0;
            return tap(finger, game.next_button());
        }
        return idle(finger);
    }

    int busy_tool_ = 0;
    std::size_t placed_ = 0;
};

const Autoplay registration{"Scenes.Games.Pack2.scene-Pancakes",
                            [](App& app) { return std::make_unique<PancakesPlayer>(app); }};

}  // namespace
}  // namespace zr::drive
