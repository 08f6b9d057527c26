/*
 * Provides the parts that the concrete dialogs assemble: the backdrop, the panel, scaled pictures
 * and buttons with their entrance. A derived constructor fills the panel through frame and
 * add_button; its show then calls lower_buttons, fades the dialog in and calls raise_button for
 * each button it has. The buttons_ array ties these calls together, indexed by section.
 */
#include "Classes/Games/Dialogs/GameDialog.hpp"

#include "platform/display/shape.hpp"
#include "platform/engine.hpp"

namespace zr::games {
namespace {

constexpr float kButtonDrop = 40;  // how far below its place a button waits to rise
constexpr Ms kButtonRise = 400ms;

// Dark brown, a little lighter in the middle than at the edges.
constexpr gfx::RadialGradient kBackdropShade{.centre = {0.5f, 0.5f},
                                             .radius_inner = 0.5f,
                                             .radius_outer = 0.75f,
                                             .colour1 = {0x4b / 255.f, 0x36 / 255.f, 0x20 / 255.f, 0.75f},
                                             .colour2 = {0x4b / 255.f, 0x36 / 255.f, 0x20 / 255.f, 1}};

}  // namespace

GameDialog::GameDialog(Services& services)
    : services_(services), sheet_(services.pictures.sheet(kDialogsSheet)), scale_(services.layout.globalScale)
{
    name = "game-dialog";
    // The backdrop is added before the panel, so the panel's pictures lie over it and the buttons
    // can be reached.
    auto& backdrop = add<RectShape>(services.layout.W, services.layout.H);
    backdrop.name = "dialog-backdrop";
    backdrop.set_anchor(0, 0);
    backdrop.set_effect(kBackdropShade);
    backdrop.set_blend(Blend::multiply);
    backdrop.set_hit_testable(true);
    backdrop.on_touch([](const TouchEvent&) { return true; });
    backdrop.on_tap([](const TapEvent&) { return true; });
    panel_ = &add<Group>();
    panel_->name = "dialog-panel";
    set_alpha(0);
}

Picture* GameDialog::button(DialogSection section) const
{
    // Null for a section the dialog never added, such as Resume on the completion dialog. The
    // enum's values are the indices, so a new section needs a larger array.
    return buttons_[static_cast<int>(section)];
}

Picture& GameDialog::frame(Node& parent, const std::string& name, float x, float y)
{
    auto& picture = parent.add<Picture>(sheet_, name);
    picture.name = name;
    picture.set_anchor(0, 0);
    picture.set_scale(scale_);
    picture.set_position(x, y);
    return picture;
}

Picture& GameDialog::add_button(Node& row, DialogSection section, const std::string& frame_name, float x)
{
    Picture& picture = frame(row, frame_name, x, 0);
    picture.on_touch([this, section](const TouchEvent& e) {
        if (e.phase != Phase::ended) return false;
        Services& services = services_;  // the listener may remove this dialog
        selected.emit(DialogButtonEvent{section});
        services.sound_controls.play_effect("button");
        return false;
    });
    // Registered here so that lower_buttons and raise_button can find it; a second button for the
    // same section would take the first one's place.
    buttons_[static_cast<int>(section)] = &picture;
    return picture;
}

void GameDialog::lower_buttons()
{
    for (Picture* b : buttons_) {
        if (!b) continue;
        b->set_alpha(0);
        // This is an absolute position, and raise_button ends at 0, so both rely on the buttons
        // resting at the top of their row, where add_button puts them.
        b->set_y(kButtonDrop);
    }
}

void GameDialog::raise_button(DialogSection section, Ms delay)
{
    Picture* b = button(section);
    if (!b) return;
    services_.engine.tweens.to(
        *b, {.y = 0.0f, .alpha = 1.0f},
        {.time = kButtonRise, .delay = delay, .ease = Ease::out_expo, .on_start = [this] {
             // Played as the tween starts, so the sound waits out the delay along with the button.
             services_.sound_controls.play_effect("button-appearing");
         }});
}

}  // namespace zr::games
