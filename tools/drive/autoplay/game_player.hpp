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

}  // namespace zr::drive
