// Plays the slingshot game: watches the board, works out where its bull's-eye will be when a ball shot now
// would reach it, and pulls the pouch down and across by touch to send the ball there, pausing between shots
// as a child would.
#include "Classes/Games/Target/Game.hpp"
#include "Classes/Games/Target/Pieces.hpp"
#include "Classes/Games/Target/Sling.hpp"
#include "Scenes/Games/GameScene.hpp"
#include "app/app.hpp"
#include "autoplay.hpp"
#include "game_player.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace zr::drive {
namespace {

constexpr Ms kLook = 50ms;
constexpr Ms kFlight = 500ms;                                   // from letting go to the ball's highest point
constexpr float kSwingLimit = 75, kSwingSpeed = 150.0f / 3500;  // degrees, degrees a millisecond
constexpr Ms kSwingHold = 500ms;
constexpr float kReach = 138;  // how far across a pull may go and still be safe from the clamp

class TargetPlayer : public GamePlayer {
public:
    explicit TargetPlayer(App& app) : GamePlayer(app) {}

    bool play(Finger& finger) override
    {
        GameScene* scene = game_scene();
        if (!scene) {
            finger.wait(100ms);
            return true;
        }
        if (const auto won = settle_on_dialog(*scene, finger, stars_)) return *won;
        auto* game = dynamic_cast<target::Game*>(scene->game());
        if (!game || game->time_up() || scene->pause_dialog() || !ready(*game)) {
            finger.wait(100ms);
            return true;
        }
        if (!thought_) {
            finger.wait(Ms(350 + 70 * (shots_ % 5)));  // a moment to look before each pull
            thought_ = true;
            return true;
        }
        // Two looks at the board tell which way it swings and how fast.
        const float before = game->target().rotation();
        finger.wait(kLook);
        if (!ready(*game)) return true;
        const float now = game->target().rotation();
        const Ms pull = Ms(600 + 50 * (shots_ % 4));
        const Ms ahead = pull + kStepTime * 2 + kFlight;
        const std::optional<float> angle = forecast(*game, before, now, ahead);
        if (!angle) return true;  // held still for a moment: look again
        const auto aim = pull_for(*game, game->target().sensor_at(*angle));
        if (!aim) return true;  // out of reach this time round: wait for the board to come back
        target::Sling& sling = game->sling();
        const Vec2 grab = sling.to_content({0, -40});
        const Vec2 to = sling.to_content(*aim);
        thought_ = false;
        ++shots_;
        finger.drag(grab, to, pull);
        return true;
    }

private:
    static constexpr Ms kStepTime = 17ms;

    static bool ready(const target::Game& game)
    {
        const target::Sling& sling = game.sling();
        return sling.active && sling.ball() && std::abs(sling.y() - game.sling_rest_y()) < 0.5f &&
               sling.pouch().x() == 0 && sling.pouch().y() == 0;
    }

    // The board's angle `ahead` from now, from two looks `kLook` apart; none while it holds still in a swing.
    static std::optional<float> forecast(const target::Game& game, float before, float now, Ms ahead)
    {
        if (!game.target().rotateEnabled) return now;
        const float speed = (now - before) / static_cast<float>(kLook.count());
        if (std::abs(speed) < 1e-4f) return std::nullopt;
        const float dir = speed > 0 ? 1.0f : -1.0f;
        float left = static_cast<float>(ahead.count());
        const float to_end = (dir * kSwingLimit - now) / speed;
        if (left <= to_end) return now + speed * left;
        left -= to_end + static_cast<float>(kSwingHold.count());
        if (left <= 0) return dir * kSwingLimit;
        return dir * kSwingLimit - dir * kSwingSpeed * left;
    }

    // The pouch's place, in the slingshot's units, that sends the ball's highest point to `spot`.
    std::optional<Vec2> pull_for(const target::Game& game, Vec2 spot) const
    {
        const target::Sling& sling = game.sling();
        const float W = app_.services.layout.W;
        const float px = W / 2 - spot.x;
        const float base = game.platform().y();
        const float py = target::Sling::kPullDown *
                         (1 - (spot.y - sling.ball_height() * game.config().slingReleaseScale) / base);
        if (std::abs(px) > kReach || py < 0 || py > target::Sling::kPullDown) return std::nullopt;
        return Vec2{px, py};
    }

    bool thought_ = false;
    int shots_ = 0;
};

const Autoplay registration{"Scenes.Games.Pack2.--scene-Target",
                            [](App& app) { return std::make_unique<TargetPlayer>(app); }};

}  // namespace
}  // namespace zr::drive
