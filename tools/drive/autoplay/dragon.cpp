// Plays the dragon hop: looks at the rows ahead and the fireball, and taps the side of the band that keeps
// the pony on pillars and out of the fire, pausing between hops as a child would.
#include "Classes/Games/Dragon/Dragon.hpp"
#include "Classes/Games/Dragon/Fireball.hpp"
#include "Classes/Games/Dragon/Pillars.hpp"
#include "Classes/Games/Dragon/Pony.hpp"
#include "Scenes/Games/GameScene.hpp"
#include "app/app.hpp"
#include "autoplay.hpp"
#include "game_player.hpp"

#include <algorithm>
#include <cstdlib>

namespace zr::drive {
namespace {

constexpr Ms kThink = 380ms;  // between the rows settling and the next touch
constexpr Ms kLook = 60ms;
// How far a fireball may come, from the touch until the pony can hop on again, for its column to be safe:
// the hop's own push, about forty frames of falling and the next hop's push.
constexpr float kFireMargin = 20 + 0.8f * 45 + 20;

struct Choice {
    dragon::Hop side;
    int column;
};

class DragonPlayer : public GamePlayer {
public:
    explicit DragonPlayer(App& app) : GamePlayer(app) {}

    bool play(Finger& finger) override
    {
        GameScene* scene = game_scene();
        if (!scene) {
            finger.wait(100ms);
            return true;
        }
        if (const auto won = settle_on_dialog(*scene, finger, stars_)) return *won;
        auto* game = dynamic_cast<dragon::Dragon*>(scene->game());
        if (!game || game->over() || scene->pause_dialog()) {
            finger.wait(200ms);
            return true;
        }
        if (!game->settled() || !game->ready()) {
            finger.wait(kLook);
            return true;
        }
        const auto choice = choose(*game);
        if (!choice) {
            finger.wait(kLook);  // the fire is in the way of both hops and not in ours: let it pass
            return true;
        }
        finger.wait(kThink);
        const float W = app_.services.layout.W, H = app_.services.layout.H;
        finger.tap({choice->side == dragon::Hop::left ? W / 4 : 3 * W / 4, H - 80});
        return true;
    }

private:
    // How many rows past the next one the pony can go from `column` on row `index` of the list.
    static int reach(const dragon::Dragon& game, std::size_t index, int column)
    {
        const auto& rows = game.rows();
        if (index + 1 >= rows.size()) return 0;
        int best = -1;
        for (const int next : {std::max(1, column - 1), std::min(dragon::kColumns, column + 1)})
            if (rows[index + 1]->has(next)) best = std::max(best, 1 + reach(game, index + 1, next));
        return best < 0 ? 0 : best;
    }

    static bool fire_near(const dragon::Dragon& game, int column, float margin)
    {
        const dragon::Fireball* fire = game.fireball();
        return fire && fire->getPosition() == column && fire->getY() + margin > game.config().dangerY;
    }

    // The hop that leads farthest over the rows in sight, kept clear of the fire. When the fire stands in the
    // way of the better hop and not in the pony's own column, the pony waits for it to pass.
    std::optional<Choice> choose(const dragon::Dragon& game) const
    {
        const int here = game.column();
        const auto& rows = game.rows();
        auto worth = [&](int column) {
            const bool pillar = rows.size() < 2 || rows[1]->has(column);
            return pillar ? 10 * (1 + reach(game, 1, column)) - std::abs(column - 3) : -100;
        };
        std::optional<Choice> clear, any;
        int clear_worth = -1000, any_worth = -1000;
        for (const Choice c : {Choice{dragon::Hop::left, std::max(1, here - 1)},
                               Choice{dragon::Hop::right, std::min(dragon::kColumns, here + 1)}}) {
            const int w = worth(c.column);
            if (w > any_worth) any_worth = w, any = c;
            if (!fire_near(game, c.column, kFireMargin) && w > clear_worth) clear_worth = w, clear = c;
        }
        const bool stay_safe = !fire_near(game, here, kFireMargin);
        if (stay_safe && (!clear || clear_worth < any_worth - 5)) return std::nullopt;
        return clear ? clear : any;
    }
};

const Autoplay registration{"Scenes.Games.Pack2.scene-Dragon",
                            [](App& app) { return std::make_unique<DragonPlayer>(app); }};

}  // namespace
}  // namespace zr::drive
