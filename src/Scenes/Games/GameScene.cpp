#include "Scenes/Games/GameScene.hpp"

#include "Classes/Button.hpp"
#include "Classes/Fx/cartoon_fx.hpp"
#include "Classes/Games/Dialogs/CompletedDialog.hpp"
#include "Classes/Games/Dialogs/PauseDialog.hpp"
#include "Classes/Games/cartoon_fx.hpp"
#include "platform/data/log.hpp"
#include "platform/engine.hpp"

#include <algorithm>

namespace zr {
namespace {

constexpr float kBackButtonInset = 10;
constexpr const char* kTransitionScene = "Scenes.transition-helper";

}  // namespace

void GameScene::create(const std::any&)
{
    on_screen_ = true;
    leaving_ = false;
    pause_dialog_ = nullptr;
    game_over_ = nullptr;
    if (options_.top_left_anchor) services_.engine.stage.set_default_anchor(0, 0);
    // Bursts from the effects sheet come and go all through a game and close it. Held for the stay and
    // read now, it is decoded once, here, and not again in the middle of play each time the last burst
    // before has gone.
    effects_ = services_.pictures.sheet(games::kGamesEffectsSheet);
    if (effects_ && effects_->picture) effects_->picture->pixels();
    // The celebrations' own sheet, which only some games burst from, is held too but read at its first
    // burst.
    star_effects_ = services_.pictures.sheet(fx::kEffectsSheet);
    if (options_.backdrop) options_.backdrop(services_, view());
    const OverlayWait wait = [this](Ms time, std::function<void()> then, bool no_block) -> TimedOverlay& {
        return overlay_and_wait(time, std::move(then), no_block);
    };
    game_ = &options_.build(services_, view(), wait);
    game_alive_ = game_->watch();
    game_->ended.connect(view(), [this](const GameEndEvent& e) { show_game_over(e); });

    back_button_ = &constructFromSheet(
        services_, {.off = "button-back", .on = "button-back", .parent = &view(), .sc = 1.0f});
    back_button_->name = "back-button";
    back_button_->set_position(kBackButtonInset, kBackButtonInset);
    back_button_->set_touch([this](const TouchEvent& e) {
        if (e.phase == Phase::ended) open_pause();
        return options_.button_claims;
    });
    services_.ads.loadInterstitial();
}

void GameScene::entered(const std::any&)
{
    if (options_.on_enter && game_alive_.alive()) options_.on_enter(*game_);
}

void GameScene::leaving()
{
    if (options_.top_left_anchor) services_.engine.stage.set_default_anchor(0.5f, 0.5f);
    on_screen_ = false;
    pause_dialog_ = nullptr;
    game_over_ = nullptr;
    if (options_.cleans_game && game_alive_.alive()) game_->clean();
}

void GameScene::destroy()
{
    if (game_alive_.alive()) game_->remove();
    game_ = nullptr;
    game_alive_ = {};
    effects_.reset();
    star_effects_.reset();
}

// The back key: pause, or home while the pause dialog is open. It stays on the back stack while it pauses.
void GameScene::go_back()
{
    if (!on_screen_ || leaving_) return;  // a press between this scene's exit and the next scene's enter
    if (pause_dialog_) {
        go_home();
        return;
    }
    services_.backbutton.push([this, alive = watch()] {
        if (alive.alive()) go_back();
    });
    open_pause();
}

void GameScene::open_pause()
{
    if (!on_screen_) return;
    if (pause_dialog_) {
        log("GameScene", "go  back");
        return;
    }
    const bool holds = game_alive_.alive();
    if (holds && options_.pause == GamePause::before_dialog) game_->pause();
    auto& dialog = view().add<games::PauseDialog>(services_);
    pause_dialog_ = &dialog;
    dialog.show();
    if (holds && options_.pause == GamePause::after_show) game_->pause();
    dialog.selected.connect(dialog,
                            [this, &dialog](const games::DialogButtonEvent& e) { route(e, &dialog); });
}

void GameScene::show_game_over(const GameEndEvent& event)
{
    if (!on_screen_ || std::ranges::find(options_.ends, event.name) == options_.ends.end()) return;
    if (options_.pauses_on_end && game_alive_.alive()) game_->pause();
    auto& dialog = view().add<games::CompletedDialog>(services_, options_.fixed_stars.value_or(event.stars));
    game_over_ = &dialog;
    dialog.show();
    dialog.selected.connect(dialog, [this](const games::DialogButtonEvent& e) { route(e, nullptr); });
}

void GameScene::route(const games::DialogButtonEvent& event, games::PauseDialog* from)
{
    switch (event.section) {
    case games::DialogSection::Home:
        go_home();
        break;
    case games::DialogSection::Replay:
        replay();
        break;
    case games::DialogSection::Resume:
        if (!from || from != pause_dialog_ || leaving_) break;
        // A game that has ended stays as its end left it: a pause dialog opened over the completion
        // dialog must not wake the frozen game (its fireballs and their sounds) behind it.
        if (options_.pause != GamePause::never && game_alive_.alive() && !game_over_) game_->resume();
        from->remove();
        pause_dialog_ = nullptr;
        break;
    }
}

void GameScene::go_home()
{
    if (leaving_ || !on_screen_) return;
    leaving_ = true;
    services_.director.animateTopTo(services_.director.home);
}

void GameScene::replay()
{
    if (leaving_ || !on_screen_) return;
    leaving_ = true;
    std::string next = options_.replays_current ? services_.director.currentScene : options_.name;
    if (options_.replays_other) next = *options_.replays_other;
    services_.director.animateFadeTo(kTransitionScene, SceneParams{.next_scene = next});
}

}  // namespace zr
