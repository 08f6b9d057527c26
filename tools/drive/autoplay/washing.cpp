// Plays the washing game by touch: picks up each tool, rubs it over the pony from one bit of dirt to the
// next at a child's pace (a little scrub at each), lets go once the stage is done, then drags each thing
// to wear onto its outline, and waits for the completion dialog's buttons.
#include "Classes/Games/Cleaning/Accessories.hpp"
#include "Classes/Games/Cleaning/Cleaning.hpp"
#include "Classes/Games/Cleaning/Tool.hpp"
#include "Scenes/Games/GameScene.hpp"
#include "app/app.hpp"
#include "autoplay.hpp"
#include "game_player.hpp"

#include <cmath>
#include <limits>

namespace zr::drive {
namespace {

using cleaning::Cleaning;
using cleaning::Dirt;
using cleaning::StageState;
using cleaning::WashPhase;

constexpr float kReach = 450;  // content units a hand travels in a second
constexpr Ms kShortestSlide = 250ms;
constexpr Ms kScrub = 560ms;  // a little longer than a tool's move window
constexpr float kScrubSize = 8;
constexpr Ms kWearDrag = 900ms;

float distance(Vec2 a, Vec2 b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

Dirt dirt_of(WashPhase phase)
{
    switch (phase) {
    case WashPhase::wind:
        return Dirt::leaves;
    case WashPhase::sponge:
        return Dirt::stains;
    case WashPhase::rain:
        return Dirt::foam;
    default:
        return Dirt::drops;
    }
}

class WashingPlayer : public GamePlayer {
public:
    explicit WashingPlayer(App& app) : GamePlayer(app) {}

    bool play(Finger& finger) override
    {
        GameScene* scene = game_scene();
        if (!scene) {
            finger.wait(100ms);
            return true;
        }
        if (scene->game_over() && finger.down()) finger.lift();
        if (const auto won = settle_on_dialog(*scene, finger, stars_)) return *won;
        auto* game = dynamic_cast<Cleaning*>(scene->game());
        if (!game) {
            finger.wait(200ms);
            return true;
        }
        switch (game->phase()) {
        case WashPhase::wind:
        case WashPhase::sponge:
        case WashPhase::rain:
        case WashPhase::sun:
            wash(finger, *game);
            break;
        case WashPhase::accessories:
            dress(finger, *game);
            break;
        default:
            finger.wait(200ms);
            break;
        }
        return true;
    }

private:
    void wash(Finger& finger, Cleaning& game)
    {
        cleaning::Tool* tool = game.tool();
        if (!tool || !tool->sensor) {
            finger.wait(200ms);
            return;
        }
        if (game.stage_state() == StageState::vanishing) {
            finger.wait(200ms);
            return;
        }
        if (!finger.down()) {
            // Wait for the tool to finish growing in, then take it.
            if (tool->picture().alpha() < 1 || tool->alpha() < 1 || !tool->picture().visible()) {
                finger.wait(150ms);
                return;
            }
            finger.press(tool->to_content({0, 0}));
            return;
        }
        if (game.stage_state() == StageState::finished) {
            finger.lift();  // the stage is done: letting go makes the tool vanish
            finger.wait(300ms);
            return;
        }
        // The sensor rides at a fixed offset from the finger; bring it over the nearest bit of dirt.
        const Vec2 sensor = tool->sensor->screen_bounds().centre();
        const Vec2 offset = sensor - finger.where();
        const auto items = game.pony().item_points(dirt_of(game.phase()));
        Vec2 goal = finger.where();
        float nearest = std::numeric_limits<float>::max();
        for (const Vec2 item : items) {
            if (distance(item, sensor) < nearest) {
                nearest = distance(item, sensor);
                goal = item - offset;
            }
        }
        if (!items.empty()) {
            const Ms travel = std::max(kShortestSlide, Ms{1000.0 * distance(goal, finger.where()) / kReach});
            finger.slide(goal, travel);
        }
        scrub(finger);
    }

    // Small rubs about where the finger is, long enough for the tool to check once.
    static void scrub(Finger& finger)
    {
        const Vec2 at = finger.where();
        const std::array<Vec2, 4> rub{{{kScrubSize, 0}, {-kScrubSize, kScrubSize}, {0, -kScrubSize}, {0, 0}}};
        for (const Vec2 step : rub) finger.slide(at + step, kScrub / static_cast<double>(rub.size()));
    }

    void dress(Finger& finger, Cleaning& game)
    {
        if (finger.down()) finger.lift();
        cleaning::Accessories* wear = game.accessories();
        cleaning::Accessory* piece = wear ? wear->offered() : nullptr;
        if (!piece || !piece->visible() || piece->x_scale() < 1.49f) {
            finger.wait(200ms);
            return;
        }
        const Vec2 from = piece->parent()->to_content(piece->position());
        const Vec2 to = piece->outline->parent()->to_content(piece->outline->position());
        finger.drag(from, to, kWearDrag);
        finger.wait(400ms);
    }
};

const Autoplay registration{"Scenes.Games.scene-cleaning",
                            [](App& app) { return std::make_unique<WashingPlayer>(app); }};

}  // namespace
}  // namespace zr::drive
