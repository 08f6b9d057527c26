#pragma once

#include "autoplay.hpp"

namespace zr {
class GameScene;
}

namespace zr::drive {

// How every mini-game's play ends: once the completion dialog is up the player keeps its stars, and has won
// as soon as the dialog's Replay button has settled. Without a dialog this gives nothing; with one it gives
// what `play` returns, having waited `pause` while the button settles.
std::optional<bool> settle_on_dialog(const GameScene& scene, Finger& finger, std::optional<int>& stars,
                                     Ms pause = 200ms);

// What every mini-game's player keeps: the app it reads and the stars of the completion dialog.
class GamePlayer : public Autoplayer {
public:
    explicit GamePlayer(App& app) : app_(app) {}
    std::optional<int> stars() const override { return stars_; }

protected:
    // The game scene on screen, if one is.
    GameScene* game_scene() const;

    App& app_;
    std::optional<int> stars_;
};

}  // namespace zr::drive
