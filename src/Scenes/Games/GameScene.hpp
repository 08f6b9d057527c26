#pragma once

#include "Classes/Common/MiniGame.hpp"
#include "Scenes/activity_scene.hpp"
#include "platform/display/picture_data.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zr {

class SheetButton;
namespace games {
class PauseDialog;
class CompletedDialog;
struct DialogButtonEvent;
}  // namespace games

// When a game scene holds its game around a dialog.
enum class GamePause {
    never,          // the game runs on under the pause dialog
    after_show,     // paused once the pause dialog is shown, resumed by Resume
    before_dialog,  // paused before the pause dialog is built (the game freezes all tweens), then resumed
};

// What one game scene is: the frame's parts it fills in and the ways it differs. Every game scene is a
// GameScene with one of these.
struct GameSceneOptions {
    std::string name;  // the scene's own dotted name
    // Builds what lies under the game (a background, decorations), then the game itself, into the view.
    std::function<void(Services&, Group& view)> backdrop;
    std::function<MiniGame&(Services&, Group& view, const OverlayWait&)> build;
    std::vector<GameEnd> ends{GameEnd::onGameEnd};  // the end events the scene answers
    std::optional<int> fixed_stars;                 // stars shown whatever the event says
    GamePause pause = GamePause::never;
    bool pauses_on_end = false;    // the game is paused before the completion dialog
    bool button_claims = false;    // the back button keeps its touch from what lies beneath
    bool cleans_game = true;       // the game's clean() runs as the scene is left
    bool top_left_anchor = false;  // new pictures and shapes are anchored top-left during the stay
    bool replays_current = false;  // Replay re-enters the director's current scene rather than this one
    std::optional<std::string> replays_other;  // Replay opens this scene instead
    std::function<void(MiniGame&)> on_enter;
};

// The frame every mini-game plays in: the game under an on-screen back button, the back key and the button
// opening the pause dialog (the key goes home while it is open), the completion dialog with the stars the
// game reports, and the routes home or into a fresh copy of the scene through the transition scene.
class GameScene : public ActivityScene {
public:
    GameScene(Services& services, GameSceneOptions description)
        : ActivityScene(services), options_(std::move(description))
    {
    }

    void create(const std::any& params) override;
    void destroy() override;

    MiniGame* game() const { return game_; }
    games::PauseDialog* pause_dialog() const { return pause_dialog_; }
    games::CompletedDialog* game_over() const { return game_over_; }
    SheetButton* back_button() const { return back_button_; }

protected:
    void entered(const std::any& params) override;
    void leaving() override;
    void go_back() override;

private:
    void open_pause();
    void show_game_over(const GameEndEvent& event);
    void route(const games::DialogButtonEvent& event, games::PauseDialog* from);
    void go_home();
    void replay();

    GameSceneOptions options_;
    SheetRef effects_;       // the games' effects sheet, held from create to destroy
    SheetRef star_effects_;  // and the celebrations' one
    MiniGame* game_ = nullptr;
    Watch game_alive_;
    games::PauseDialog* pause_dialog_ = nullptr;
    games::CompletedDialog* game_over_ = nullptr;
    SheetButton* back_button_ = nullptr;
    bool on_screen_ = false;  // from create to exit: the handlers act only then
    bool leaving_ = false;    // a route was taken: further Home, Replay and back presses do nothing
};

}  // namespace zr
