// Plays the race: looks at what lies in the pony's lane ahead and taps the up and down buttons, one tap at
// a time and no faster than a child would, to catch every star and keep clear of logs and stones.
#include "Classes/Games/Running/Pony.hpp"
#include "Classes/Games/Running/Running.hpp"
#include "Classes/Games/Running/Stage.hpp"
#include "Scenes/Games/GameScene.hpp"
#include "app/app.hpp"
#include "autoplay.hpp"
#include "game_player.hpp"

#include <cmath>
#include <cstdlib>

namespace zr::drive {
namespace {

constexpr Ms kLook = 100ms;      // how often the player looks at the road
constexpr Ms kAfterTap = 200ms;  // a rest between two taps
constexpr float kSameLane = 30;  // elements stand within this of their lane's place

using running::ElementType;
using running::TrackElement;

class RacePlayer : public GamePlayer {
public:
    explicit RacePlayer(App& app) : GamePlayer(app) {}

    bool play(Finger& finger) override
    {
        GameScene* scene = game_scene();
        if (!scene) {
            finger.wait(kLook);
            return true;
        }
        if (const auto won = settle_on_dialog(*scene, finger, stars_)) return *won;
        auto* game = dynamic_cast<running::Running*>(scene->game());
        if (!game || game->pony().hasEnded) {
            finger.wait(kLook);
            return true;
        }
        const int lane = game->stage().lane();
        const int wanted = wanted_lane(*game);
        const running::Pony& pony = game->pony();
        if (wanted == lane || !pony.canJump() || !pony.canMove) {
            finger.wait(kLook);
            return true;
        }
        const Picture& button = wanted < lane ? game->up_button() : game->down_button();
        finger.tap(button.screen_bounds().centre());
        finger.wait(kAfterTap);
        return true;
    }

private:
    struct Seen {
        ElementType type;
        int lane;
        bool live;  // a star not yet caught, or an obstacle
    };

    static std::optional<Seen> seen(const running::Stage& stage, std::size_t index)
    {
        const auto& list = stage.elements();
        if (index == 0 || index >= list.size() || !list[index]) return std::nullopt;
        const TrackElement& e = *list[index];
        int lane = 0;
        for (int l = 1; l <= running::kLanes; ++l)
            if (std::abs(e.y() - stage.element_y(l)) < kSameLane) lane = l;
        return Seen{e.type, lane, e.type != ElementType::star || e.visible()};
    }

    // The lane for the element still to be met in this segment, with an eye on the next one.
    static int wanted_lane(const running::Running& game)
    {
        const running::Stage& stage = game.stage();
        const int lane = stage.lane();
        const auto index =
            static_cast<std::size_t>(std::max(0, running::Stage::segment_of(stage.distance())));
        const auto now = seen(stage, index), next = seen(stage, index + 1);
        auto clear_of = [lane](int blocked, int toward) {
            if (lane != blocked) return lane;
            if (toward != 0 && toward != blocked) return lane + (toward > lane ? 1 : -1);
            return lane == 1 ? 2 : lane == running::kLanes ? lane - 1 : 2 + (blocked == 2 ? 1 : 0);
        };
        const int next_star = next && next->type == ElementType::star && next->live ? next->lane : 0;
        if (now && now->live && now->type == ElementType::star) return now->lane;
        if (now && now->type == ElementType::obs) {
            if (next_star && next_star != now->lane) {
                // Go for the next star, but never through the obstacle's lane in one step onto it.
                const int step = lane + (next_star > lane ? 1 : next_star < lane ? -1 : 0);
                return step == now->lane && lane != now->lane ? lane : next_star;
            }
            return clear_of(now->lane, 0);
        }
        if (next_star) return next_star;
        if (next && next->type == ElementType::obs) return clear_of(next->lane, 0);
        return lane;
    }
};

const Autoplay registration{"Scenes.Games.scene-running",
                            [](App& app) { return std::make_unique<RacePlayer>(app); }};

}  // namespace
}  // namespace zr::drive
