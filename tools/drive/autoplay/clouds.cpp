// Plays the clouds adventure by touch: rubs the cover away in strokes along the hidden grid, taps the
// clouds that hide key pieces, drags each offered piece onto its place and the key onto the castle's
// door, then presses move buttons in the duel until the crown is won.
#include "Classes/Games/Clouds/Clouds.hpp"
#include "Classes/Button.hpp"
#include "Classes/Games/Clouds/Castle.hpp"
#include "Classes/Games/Clouds/Cloud.hpp"
#include "Classes/Games/Clouds/Duelists.hpp"
#include "Classes/Games/Clouds/Game.hpp"
#include "Classes/Games/Clouds/Objects.hpp"
#include "Classes/Games/Clouds/Paper.hpp"
#include "Classes/Games/Clouds/Puzzle.hpp"
#include "Classes/Games/Clouds/Scratch.hpp"
#include "Scenes/Games/GameScene.hpp"
#include "app/app.hpp"
#include "autoplay.hpp"
#include "game_player.hpp"

#include <algorithm>

namespace zr::drive {
namespace {

constexpr Ms kLook = 250ms;         // a glance between moves
constexpr Ms kBetweenTaps = 650ms;  // a cloud springs back before it takes the next tap
constexpr Ms kThinking = 900ms;     // before a move button is chosen

// The middle of the part of a node that is on screen.
Vec2 visible_middle(const Node& node, Vec2 screen)
{
    const Rect b = node.screen_bounds();
    const float left = std::max(b.x, 2.0f), right = std::min(b.x + b.w, screen.x - 2);
    const float top = std::max(b.y, 2.0f), bottom = std::min(b.y + b.h, screen.y - 2);
    return {(left + right) / 2, (top + bottom) / 2};
}

class CloudsPlayer : public GamePlayer {
public:
    explicit CloudsPlayer(App& app) : GamePlayer(app) {}

    bool play(Finger& finger) override
    {
        GameScene* scene = game_scene();
        if (!scene) {
            finger.wait(100ms);
            return true;
        }
        if (const auto won = settle_on_dialog(*scene, finger, stars_)) return *won;
        auto* game = dynamic_cast<clouds::Clouds*>(scene->game());
        if (!game) {
            finger.wait(200ms);
            return true;
        }
        const Vec2 screen{app_.engine.stage.content_width(), app_.engine.stage.content_height()};
        if (scene->back_button()) scene_back_ = scene->back_button()->screen_bounds();
        switch (game->stage()) {
        case clouds::CloudsStage::scratch:
            scratch(finger, *game);
            break;
        case clouds::CloudsStage::collect:
            collect(finger, *game);
            break;
        case clouds::CloudsStage::puzzle:
        case clouds::CloudsStage::castle:
            puzzle(finger, *game, screen);
            break;
        case clouds::CloudsStage::duel:
            duel(finger, *game);
            break;
        default:
            finger.wait(kLook);
        }
        return true;
    }

private:
    // A stroke from the first circle left along its row to the last one of that row.
    void scratch(Finger& finger, clouds::Clouds& game)
    {
        clouds::Scratch* cover = game.scratch();
        const auto& circles = game.circles();
        if (!cover || circles.empty() || game.share() > clouds::Clouds::kThreshold) {
            finger.wait(kLook);
            return;
        }
        // A child keeps clear of the back button in the corner.
        const Rect corner = scene_back_;
        auto clear = [&](const Node* c) {
            return c->x() > corner.x + corner.w + 30 || c->y() > corner.y + corner.h + 30;
        };
        const auto first = std::ranges::find_if(circles, clear);
        if (first == circles.end()) {
            finger.wait(kLook);
            return;
        }
        const Vec2 from = (*first)->position();
        Vec2 to = from;
        for (const Node* c : circles)
            if (std::abs(c->y() - from.y) < 1 && c->x() > to.x) to = c->position();
        finger.drag(from, to, 120ms * static_cast<int>(1 + (to.x - from.x) / 60));
        finger.wait(kLook);
    }

    void collect(Finger& finger, clouds::Clouds& game)
    {
        clouds::Objects* field = game.field();
        if (!field) {
            finger.wait(kLook);
            return;
        }
        for (clouds::Cloud* cloud : field->clouds()) {
            if (!cloud->bone || cloud->state() != clouds::CloudState::ready) continue;
            if (finger.tap(cloud->picture().screen_bounds().centre())) {
                finger.wait(kBetweenTaps);
                return;
            }
        }
        finger.wait(kLook);
    }

    void puzzle(Finger& finger, clouds::Clouds& game, Vec2 screen)
    {
        clouds::Puzzle* puzzle = game.puzzle();
        if (!puzzle) {
            finger.wait(kLook);
            return;
        }
        if (puzzle->state() == clouds::PuzzleState::placing) {
            const clouds::KeyPiece* piece = puzzle->offered();
            if (!piece || piece->picture->alpha() < 1) {
                finger.wait(kLook);
                return;
            }
            const Vec2 from = visible_middle(*piece->picture, screen);
            const Vec2 to = puzzle->key().to_content(piece->snap);
            finger.drag(from, to, 700ms);
            finger.wait(kLook);
            return;
        }
        if (puzzle->state() == clouds::PuzzleState::key_ready && game.castle && game.castle->door) {
            const Vec2 from = puzzle->key().screen_bounds().centre();
            const Vec2 to = game.castle->door->screen_bounds().centre();
            finger.drag(from, to, 900ms);
        }
        finger.wait(kLook);
    }

    void duel(Finger& finger, clouds::Clouds& game)
    {
        clouds::Game* duel = game.duel();
        if (!duel || duel->phase() != clouds::DuelPhase::waiting) {
            finger.wait(kLook);
            return;
        }
        const auto& buttons = duel->buttons();
        clouds::PlayButton* choice = buttons[static_cast<std::size_t>(presses_++ % 3)];
        if (!choice->enabled()) {
            finger.wait(kLook);
            return;
        }
        finger.wait(kThinking);
        finger.tap(choice->screen_bounds().centre());
    }

    int presses_ = 0;
    Rect scene_back_{0, 0, 80, 80};
};

const Autoplay registration{"Scenes.Games.Pack2.scene-Clouds",
                            [](App& app) { return std::make_unique<CloudsPlayer>(app); }};

}  // namespace
}  // namespace zr::drive
