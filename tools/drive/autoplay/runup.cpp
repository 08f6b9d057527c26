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

constexpr Ms kStroke = 180ms;   // a quick flick of the finger
constexpr Ms kSettle = 400ms;   // the lane change's 350 ms and a blink
constexpr float kLook = 330;    // how far above the pony a child watches the road
constexpr float kLength = 160;  // the stroke's length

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
        const int target = choose(*game, lane);
        if (target == lane) {
            finger.wait(60ms);
            return true;
        }
        const Rect area = game->screen_bounds();
        const Vec2 from{area.x + area.w / 2, area.y + area.h * 0.7f};
        const float dx = target < lane ? -kLength : kLength;
        finger.drag(from, {from.x + dx, from.y}, kStroke);
        finger.wait(kSettle);
        return true;
    }

    std::optional<int> stars() const override { return stars_; }

private:
    // The lane of each thing coming near the pony, by where it will cross the pony's row.
    int choose(runup::Game& game, int lane) const
    {
        const runup::Player& pony = game.player();
        const float cx = app_.services.layout.W / 2;
        std::array<float, 3> danger{0, 0, 0}, reward{0, 0, 0};
        for (const auto& child : game.spawner().children()) {
            auto* thing = dynamic_cast<runup::RoadObject*>(child.get());
            if (!thing || !thing->active) continue;
            const float above = pony.y() - thing->y();
            if (above > kLook || above < -40) continue;
            const float offset = (thing->x() - cx) / runup::kLaneSpacing;
            const int at = std::clamp(static_cast<int>(std::lround(offset)), -1, 1);
            const float weight = 1 + (kLook - above) / kLook;
            (thing->name == "star" ? reward : danger)[static_cast<std::size_t>(at + 1)] += weight;
        }
        auto score = [&](int l) {
            return reward[l + 1] * 0.5f - danger[l + 1] * 2.0f - std::abs(l - lane) * 0.1f;
        };
        int best = lane;
        for (const int l : {lane - 1, lane + 1})  // one lane at a time, as the swipe moves
            if (l >= -1 && l <= 1 && score(l) > score(best) + 0.05f) best = l;
        return best;
    }

    App& app_;
    std::optional<int> stars_;
};

const Autoplay registration{"Scenes.Games.Pack2.--scene-RunUp",
                            [](App& app) { return std::make_unique<RunUpPlayer>(app); }};

}  // namespace
}  // namespace zr::drive
