/*
 * Lays out the pause panel with its three buttons and brings it in with a short fade. The buttons
 * are lowered first and rise one after another once the fade is complete, starting 400, 550 and
 * 700 ms after the call to show.
 */
#include "Classes/Games/Dialogs/PauseDialog.hpp"

#include "platform/engine.hpp"

namespace zr::games {
namespace {

constexpr float kTitleTop = 30, kButtonsTop = 103;
constexpr float kButtonGap = 20;    // not scaled
constexpr float kPanelDrop = 0.6f;  // of the free height above the panel: a little below the middle
constexpr Ms kFadeIn = 400ms;
constexpr Ms kRiseStep = 150ms;

}  // namespace

PauseDialog::PauseDialog(Services& services) : GameDialog(services)
{
    name = "pause-dialog";
    Picture& background = frame(panel(), "pausedbg");
    Picture& title = frame(panel(), "Paused");
    title.set_x((background.width() - title.width()) / 2 * scale_);
    title.set_y(kTitleTop);

    auto& buttons = panel().add<Group>();
    buttons.set_y(kButtonsTop);
    Picture& home = add_button(buttons, DialogSection::Home, "btn-tomenu", 0);
    // Picture widths are unscaled, so each is scaled before the fixed gap is added: with buttons
    // 100 wide at scale 0.5, Replay stands at 70 and Resume at 140.
    const float replay_x = home.width() * scale_ + kButtonGap;
    Picture& replay = add_button(buttons, DialogSection::Replay, "btn-replay", replay_x);
    add_button(buttons, DialogSection::Resume, "btn-play", replay_x + replay.width() * scale_ + kButtonGap);
    buttons.set_x((background.width() * scale_ - buttons.width()) / 2);

    // The panel is measured last, with its contents in place. Of 200 units of free height, 120 go
    // above it and 80 below.
    panel().set_position((services.layout.W - panel().width()) / 2,
                         (services.layout.H - panel().height()) * kPanelDrop);
}

void PauseDialog::show()
{
    lower_buttons();
    services_.engine.tweens.to(*this, {.alpha = 1.0f},
                               {.time = kFadeIn, .ease = Ease::out_expo, .on_complete = [this] {
                                    raise_button(DialogSection::Home, 0ms);
                                    raise_button(DialogSection::Replay, kRiseStep);
                                    raise_button(DialogSection::Resume, kRiseStep * 2);
                                }});
}

}  // namespace zr::games
