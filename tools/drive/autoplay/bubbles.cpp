// Plays the bubble cannon through its five levels: taps above the cannon in the direction of the lowest
// monster, leading it by how far it will have moved when the next ball reaches it, and after each cleared
// level takes Replay to the next one. It stops at the last level's completion dialog.
#include "Classes/Button.hpp"
#include "Classes/Games/Bubbles/Falling.hpp"
#include "Classes/Games/Bubbles/Game.hpp"
#include "Classes/Games/Dialogs/CompletedDialog.hpp"
#include "Scenes/Games/GameScene.hpp"
#include "app/app.hpp"
#include "autoplay.hpp"
#include "game_player.hpp"

#include <algorithm>
#include <cmath>
#include <map>

namespace zr::drive {
namespace {

constexpr Ms kBetweenTaps = 260ms;    // with the tap itself, a little over two taps a second
constexpr float kTouchReach = 150;    // how far along the aim the finger goes down
constexpr float kBandSlack = 8;       // the touch band reaches a little below the muzzle
constexpr double kLeadSeconds = 0.3;  // half a shot interval, on average, before the next ball leaves
constexpr int kLastLevel = 5;

class BubblesPlayer : public GamePlayer {
public:
    explicit BubblesPlayer(App& app) : GamePlayer(app) {}

    bool play(Finger& finger) override
    {
        GameScene* scene = game_scene();
        auto* game = scene ? dynamic_cast<bubbles::Game*>(scene->game()) : nullptr;
        if (!game) {
            finger.wait(100ms);
            return true;
        }
        if (games::CompletedDialog* done = scene->game_over()) return after_level(finger, *game, *done);
        if (game->phase() != bubbles::BoardPhase::playing) {
            finger.wait(200ms);
            return true;
        }
        aim(finger, *game, *scene);
        return true;
    }

private:
    bool after_level(Finger& finger, const bubbles::Game& game, games::CompletedDialog& done)
    {
        stars_ = done.stars();
        const Picture* replay = done.button(games::DialogSection::Replay);
        if (!replay || replay->alpha() < 1 || replay->y() != 0) {
            finger.wait(200ms);
            return true;
        }
        if (game.phase() == bubbles::BoardPhase::won && game.level() == kLastLevel) return false;
        finger.tap(replay->screen_bounds().centre());
        finger.wait(1500ms);
        seen_.clear();
        return true;
    }

    // The lowest live monster, led by its own recent motion and the ball's flight.
    void aim(Finger& finger, const bubbles::Game& game, const GameScene& scene)
    {
        const Ms now = app_.engine.now();
        const Vec2 muzzle = game.to_content(game.muzzle());
        const float W = app_.services.layout.W;
        const float ball_speed = W / 2 / static_cast<float>(game.flight_time().count() / 1000.0);
        const bubbles::Falling* target = nullptr;
        for (const bubbles::Falling* piece : game.pieces()) {
            if (piece->completed || piece->name != bubbles::kMonster || piece->y() < 0) continue;
            if (std::hypot(piece->x() - muzzle.x, piece->y() - muzzle.y) > W / 2) continue;
            if (!target || piece->y() > target->y()) target = piece;
        }
        std::map<int, Seen> seen;
        for (const bubbles::Falling* piece : game.pieces()) seen[piece->index] = {piece->position(), now};
        if (!target) {
            seen_ = std::move(seen);
            finger.wait(150ms);
            return;
        }
        Vec2 velocity{};
        if (auto it = seen_.find(target->index); it != seen_.end() && now > it->second.at) {
            const float dt = static_cast<float>((now - it->second.at).count() / 1000.0);
            velocity = (target->position() - it->second.where) * (1 / dt);
        }
        seen_ = std::move(seen);
        const Vec2 at = game.to_content(target->position());
        const float reach = std::hypot(at.x - muzzle.x, at.y - muzzle.y);
        const auto lead = static_cast<float>(kLeadSeconds + reach / ball_speed);
        const Vec2 aim_at = at + velocity * lead;
        Vec2 way = aim_at - muzzle;
        const float length = std::hypot(way.x, way.y);
        if (length < 1) {
            finger.wait(100ms);
            return;
        }
        way = way * (1 / length);
        float along = std::min(length, kTouchReach);
        if (way.y > 0) along = std::min(along, kBandSlack / way.y);
        Vec2 touch = muzzle + way * along;
        if (const SheetButton* back = scene.back_button(); back && back->screen_bounds().contains(touch))
            touch = muzzle + way * (along / 2);
        finger.tap(touch);
        finger.wait(kBetweenTaps);
    }

    struct Seen {
        Vec2 where;
        Ms at;
    };
    std::map<int, Seen> seen_;
};

const Autoplay registration{"Scenes.Games.Pack2.scene-Bubbles",
                            [](App& app) { return std::make_unique<BubblesPlayer>(app); }};

}  // namespace
}  // namespace zr::drive
