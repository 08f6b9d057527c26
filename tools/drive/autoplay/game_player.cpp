/*
 * Finds the running game scene and reads its completion dialog, the part of a turn that
 * autoplayers have in common.
 */
#include "game_player.hpp"

#include "Classes/Games/Dialogs/CompletedDialog.hpp"
#include "Scenes/Games/GameScene.hpp"

namespace zr::drive {

// Empty means no dialog, so the caller plays on; otherwise the value is what play should return.
std::optional<bool> settle_on_dialog(const GameScene& scene, Finger& finger, std::optional<int>& stars,
                                     Ms pause)
{
    const games::CompletedDialog* done = scene.game_over();
    if (!done) return std::nullopt;
    stars = done->stars();
    const Picture* replay = done->button(games::DialogSection::Replay);
    if (replay && replay->alpha() >= 1 && replay->y() == 0) return false;
    finger.wait(pause);
    return true;
}

GameScene* GamePlayer::game_scene() const
{
    return dynamic_cast<GameScene*>(app_.engine.scenes.current_scene());
}

}  // namespace zr::drive
