/*
 * Grows the castle picture from almost nothing to full size one second after it is built, and on
 * openDoor() waits another second before it shows the open door and emits onCastleReady. Clouds
 * takes that signal as its cue to zoom in.
 */
#include "Classes/Games/Clouds/Castle.hpp"

#include "Classes/Games/Clouds/CloudsArt.hpp"

namespace zr::clouds {
namespace {

constexpr float kCastleWidth = 443, kCastleHeight = 612.5f;
constexpr float kDoorInset = 30, kDoorDrop = 36;  // the open door's centre from the castle's
constexpr float kTiny = 0.001f;

}  // namespace

Castle::Castle(Services& services) : services_(services)
{
    name = "clouds-castle";
    picture_ = &add<Picture>(services.pictures.picture(kCastle), kCastleWidth, kCastleHeight);
    picture_->name = "castle";
    picture_->set_anchor(0.5f, 0.5f);
    picture_->set_scale(kTiny);
    // A sibling of the castle picture, not its child, so the picture's growth does not scale it.
    door = &add<Picture>(services.pictures.sheet(kTreasureSheet), "castle-dor-open");
    door->name = "door";
    door->set_anchor(0.5f, 0.5f);
    // For a door 100 high, its centre lies 186 below the castle's.
    door->set_position(door->width() / 2 - kDoorInset, 1.5f * door->height() + kDoorDrop);
    door->set_visible(false);
    services.engine.tweens.wait(*this, 1000ms, [this] {
        services_.sound_controls.play_effect("castle-show");
        services_.engine.tweens.to(*picture_, {.x_scale = 1, .y_scale = 1},
                                   {.time = 1000ms, .ease = Ease::in_cubic});
    });
}

void Castle::openDoor()
{
    services_.engine.tweens.wait(*this, 1000ms, [this] {
        services_.sound_controls.play_effect("castle-door");
        door->set_visible(true);
        onCastleReady.emit();
    });
}

}  // namespace zr::clouds
