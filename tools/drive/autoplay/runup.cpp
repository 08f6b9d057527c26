// Plays the run-up: looks at what is coming down the road and, as a child would, swipes sideways out of the
// way of an obstacle near the pony and into the lane of a star, one stroke at a time, waiting for each lane
// change to settle; then waits for the completion dialog's buttons.
#include "Classes/Games/Dialogs/CompletedDialog.hpp"
#include "Classes/Games/RunUp/EnemyManager.hpp"
#include "Classes/Games/RunUp/Game.hpp"
#include "Classes/Games/RunUp/Player.hpp"
#include "Scenes/Games/GameScene.hpp"
#include "app/app.hpp"
#include "autoplay.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace zr::drive {
namespace {

constexpr Ms kStroke = 180ms;     // a quick flick of the finger
constexpr Ms kSettle = 400ms;     // the lane change's 350 ms and a blink
constexpr float kLook = 330;      // how far above the pony a child watches the road
constexpr float kLength = 160;    // the stroke's length
constexpr float kTooClose = 110;  // nearer than this, a lane change comes too late

class RunUpPlayer : public Autoplayer {
public:
    explicit RunUpPlayer(App& app) : app_(app) {}

    bool play(Finger& finger) override
    {
        auto* scene = dynamic_cast<GameScene*>(app_.engine.scenes.current_scene());
        if (!scene) {
            finger.wait(100ms);
            return true;
        }
        if (games::CompletedDialog* done = scene->game_over()) {
            stars_ = done->stars();
            const Picture* replay = done->button(games::DialogSection::Replay);
            if (replay && replay->alpha() >= 1 && replay->y() == 0) return false;
            finger.wait(200ms);
            return true;
        }
        auto* game = dynamic_cast<runup::Game*>(scene->game());
        if (!game || !game->started() || !game->input() || game->player().moving()) {
            finger.wait(60ms);
            return true;
        }
        const int lane = static_cast<int>(game->player().lane());
        const Look look = survey(*game);
        const Rect area = game->screen_bounds();
        const Vec2 from{area.x + area.w / 2, area.y + area.h * 0.7f};
        // Something about to reach the pony in its lane: hop over it when there is no time to step aside.
        if (look.closest[static_cast<std::size_t>(lane + 1)] < kTooClose && !game->player().jumping()) {
            finger.drag(from, {from.x, from.y - kLength}, kStroke);
            finger.wait(kSettle);
            return true;
        }
        const int target = best_lane(look, lane);
        if (target == lane) {
            finger.wait(60ms);
            return true;
        }
        const float dx = target < lane ? -kLength : kLength;
        finger.drag(from, {from.x + dx, from.y}, kStroke);
        finger.wait(kSettle);
        return true;
    }

    std::optional<int> stars() const override { return stars_; }

private:
    struct Look {
        std::array<float, 3> danger{0, 0, 0}, reward{0, 0, 0};
        std::array<float, 3> closest{1e9f, 1e9f, 1e9f};  // the nearest obstacle above the pony, by lane
    };

    // Where each thing will cross the pony's row: things in the middle lane come straight down, the others
    // drift outwards from the start.
    Look survey(runup::Game& game) const
    {
        Look look;
        const runup::Player& pony = game.player();
        const float cx = app_.services.layout.W / 2;
        for (const auto& child : game.spawner().children()) {
            auto* thing = dynamic_cast<runup::RoadObject*>(child.get());
            if (!thing || !thing->active) continue;
            const float above = pony.y() - thing->y();
            if (above > kLook || above < -50) continue;
            const float offset = thing->x() - cx;
            const int at = std::abs(offset) < 1 ? 0 : (offset < 0 ? -1 : 1);
            const auto slot = static_cast<std::size_t>(at + 1);
            const float weight = 1 + 3 * (kLook - above) / kLook;
            if (thing->name == "star") {
                look.reward[slot] += weight;
            } else {
                look.danger[slot] += weight;
                look.closest[slot] = std::min(look.closest[slot], above);
            }
        }
        return look;
    }

    // The safest lane, reached one swipe at a time; a lane in the way must be clear enough to cross.
    static int best_lane(const Look& look, int lane)
    {
        auto score = [&](int l) {
            const auto i = static_cast<std::size_t>(l + 1);
            return look.reward[i] * 0.5f - look.danger[i] * 2.0f -
                   static_cast<float>(std::abs(l - lane)) * 0.2f;
        };
        int best = lane;
        for (const int l : {-1, 0, 1})
            if (score(l) > score(best) + 0.05f) best = l;
        if (best == lane) return lane;
        const int step = lane + (best < lane ? -1 : 1);
        if (step != best && look.closest[static_cast<std::size_t>(step + 1)] < kTooClose * 2) return lane;
        return step;
    }

    App& app_;
    std::optional<int> stars_;
};

const Autoplay registration{"Scenes.Games.Pack2.--scene-RunUp",
                            [](App& app) { return std::make_unique<RunUpPlayer>(app); }};

}  // namespace
}  // namespace zr::drive
