/*
 * Puts a plain background, the difficulty chooser and a close picture on one screen. The picture's
 * touch and the back key both slide to the director's previous scene; the touch also plays a
 * sound.
 */
#include "Scenes/Puzzle/scene_settings.hpp"

#include "Classes/Background.hpp"
#include "Classes/Puzzle/difficulty_chooser.hpp"
#include "platform/display/picture.hpp"
#include "platform/input/touch.hpp"

namespace zr {

void PuzzleSettings::create(const std::any&)
{
    view().add<Background>(services_, Background::Kind::plain);
    chooser_ = &view().add<DifficultyChooser>(services_);
    const float gs = services_.layout.globalScale;
    auto& close =
        view().add<Picture>(services_.pictures.picture("Assets/Interface/close.png"), 40 * gs, 39 * gs);
    close.name = "close";
    close.set_anchor(0.5f, 0.5f);
    // The picture is anchored at its middle, so its centre stays 40 units from both edges whatever
    // globalScale does.
    close.set_position(services_.layout.W - 40, 40);
    close.on_touch([this](const TouchEvent& e) {
        if (e.phase == Phase::ended) {
            services_.sound_controls.play_effect("button");
            services_.director.animateBottomTo(services_.director.previousScene);
        }
        return true;
    });
}

void PuzzleSettings::go_back()
{
    services_.director.animateBottomTo(services_.director.previousScene);
}

}  // namespace zr
