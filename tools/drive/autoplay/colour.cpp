// Plays the colour-flip game: in each grid it taps, one by one, the ponies that differ from most of the
// others, at a quick child's pace, until all twenty grids are done; then it waits for the completion
// dialog's buttons.
#include "Classes/Games/Color/Color.hpp"
#include "Classes/Games/Color/Grid.hpp"
#include "Scenes/Games/GameScene.hpp"
#include "app/app.hpp"
#include "autoplay.hpp"
#include "game_player.hpp"

#include <algorithm>

namespace zr::drive {
namespace {

constexpr Ms kAfterTap = 220ms;       // with the tap itself, about half a second a pony
constexpr Ms kLook = 100ms;           // between looks while nothing can be tapped
constexpr float kGrownEnough = 0.9f;  // a pony is tapped once it has nearly finished popping in

class ColourPlayer : public GamePlayer {
public:
    explicit ColourPlayer(App& app) : GamePlayer(app) {}

    bool play(Finger& finger) override
    {
        GameScene* scene = game_scene();
        if (!scene) {
            finger.wait(kLook);
            return true;
        }
        if (const auto won = settle_on_dialog(*scene, finger, stars_)) return *won;
        auto* game = dynamic_cast<color::Color*>(scene->game());
        if (!game || game->phase() != color::ColorPhase::playing) {
            finger.wait(kLook);
            return true;
        }
        const color::Animal* pony = odd_one_out(game->grid());
        if (!pony) {
            finger.wait(kLook);
            return true;
        }
        finger.tap(pony->screen_bounds().centre());
        finger.wait(kAfterTap);
        return true;
    }

private:
    // A grown pony, in reading order, whose colour is not the one most of the grid has.
    static const color::Animal* odd_one_out(const color::Grid& grid)
    {
        const auto& cells = grid.cells();
        const auto reds = std::ranges::count_if(
            cells, [](const color::Animal* c) { return c->color() == color::CellColour::r; });
        const color::CellColour most =
            2 * reds >= static_cast<long>(cells.size()) ? color::CellColour::r : color::CellColour::b;
        const color::Animal* pick = nullptr;
        for (const color::Animal* cell : cells) {
            if (cell->color() == most || !cell->visible() || cell->x_scale() < kGrownEnough) continue;
            if (!pick || cell->y() < pick->y() || (cell->y() == pick->y() && cell->x() < pick->x()))
                pick = cell;
        }
        return pick;
    }
};

const Autoplay registration{"Scenes.Games.Pack2.scene-Color",
                            [](App& app) { return std::make_unique<ColourPlayer>(app); }};

}  // namespace
}  // namespace zr::drive
