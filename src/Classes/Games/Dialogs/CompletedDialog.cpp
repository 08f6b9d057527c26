/*
 * Lays out the panel of a finished game and plays its entrance. The constructor puts everything in
 * its final place, with the earned stars still empty; show then runs sound, confetti, fade, stars
 * and buttons on overlapping delays. The stars are timed from the call to show, while the buttons
 * are timed from the end of the fade, so changing the fade's length shifts only the buttons.
 */
#include "Classes/Games/Dialogs/CompletedDialog.hpp"

#include "Classes/Games/cartoon_fx.hpp"
#include "platform/engine.hpp"

#include <algorithm>

namespace zr::games {
namespace {

struct SlotPlace {
    float angle, y;
};
// From left to right: the outer slots lean 15 degrees away from each other and sit 10 lower than
// the upright middle one.
constexpr std::array kSlotPlaces{SlotPlace{-15, 10}, SlotPlace{0, 0}, SlotPlace{15, 10}};
constexpr float kSlotGap = 25;
constexpr float kTitleTop = 30, kStarsTop = 140, kButtonsTop = 250;
constexpr float kStarRowShift = 10;  // the row sits a little right of the middle
constexpr float kButtonGap = 20;

constexpr Ms kFadeIn = 1000ms;
constexpr Ms kHomeRise = 1200ms, kReplayRise = 1400ms;  // after the fade-in
constexpr Ms kFirstStar = 1000ms, kStarStep = 200ms;

}  // namespace

CompletedDialog::CompletedDialog(Services& services, int stars)
    : GameDialog(services), stars_(std::clamp(stars, 0, 3))
{
    name = "completed-dialog";
    background_ = &frame(panel(), "completedBg");
    const float panel_width = background_->width();
    Picture& title = frame(panel(), "Completed");
    // Both widths are unscaled, so the margin is scaled afterwards: a panel of 400 and a title of
    // 300 at scale 0.5 give 25. The button row below holds scaled pictures, so its width is used
    // as it is.
    title.set_x((panel_width - title.width()) / 2 * scale_);
    title.set_y(kTitleTop);
    build_stars();

    auto& buttons = panel().add<Group>();
    buttons.set_y(kButtonsTop);
    Picture& home = add_button(buttons, DialogSection::Home, "btn-tomenu", 0);
    add_button(buttons, DialogSection::Replay, "btn-replay", (home.width() + kButtonGap) * scale_);
    buttons.set_x((panel_width * scale_ - buttons.width()) / 2);

    panel().set_position((services.layout.W - panel().width()) / 2,
                         (services.layout.H - panel().height()) / 2);
}

void CompletedDialog::build_stars()
{
    auto& row = panel().add<Group>();
    row.name = "star-row";
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        auto& slot = row.add<Group>();
        slot.set_scale(scale_);
        auto star = [&](const char* frame_name) -> Picture& {
            auto& p = slot.add<Picture>(sheet_, frame_name);
            p.name = frame_name;
            p.set_anchor(0.5f, 0.5f);  // turned about its middle, whatever a scene's default anchor is
            p.set_x(p.width() / 2);
            return p;
        };
        Picture& empty = star("star-empty");
        Picture& full = star("star-full");
        Picture& glow = star("star-full");
        // The full star and its glow lie in every slot from the start, at zero alpha; a slot that
        // is not earned simply never has them raised.
        full.set_alpha(0);
        glow.set_alpha(0);
        glow.set_blend(Blend::add);
        // Spaced by the upright slot's width, so the three stand evenly whichever way they lean; the row's
        // shift to the right then brings the middle star onto the panel's middle.
        slot.set_position(static_cast<float>(i) * (slot.width() + kSlotGap), kSlotPlaces[i].y);
        for (Picture* p : {&empty, &full, &glow}) p->set_rotation(kSlotPlaces[i].angle);
        slots_[i] = Slot{&slot, &empty, &full, &glow, kSlotPlaces[i].angle};
    }
    row.set_position((background_->width() * scale_ - row.width()) / 2 + kStarRowShift, kStarsTop);
}

void CompletedDialog::show()
{
    services_.sound_controls.play_effect("ending");
    const Rect edges = background_->screen_bounds();
    CartoonFx(services_).emitConfettiAround(*this, edges.x, edges.x + edges.w, edges.y, edges.y + edges.h);
    // The buttons were built at full alpha and in place, so they must be lowered before the fade
    // or they would appear along with the panel.
    lower_buttons();
    services_.engine.tweens.to(*this, {.alpha = 1.0f},
                               {.time = kFadeIn, .ease = Ease::out_expo, .on_complete = [this] {
                                    // Counted from the call to show, Home starts to rise at 2200
                                    // ms and Replay at 2400, just as a third star settles.
                                    raise_button(DialogSection::Home, kHomeRise);
                                    raise_button(DialogSection::Replay, kReplayRise);
                                }});
    // The stars start at 1200, 1400 and 1600 ms. With two earned, the third slot stays empty; with
    // none, the loop does not run.
    for (int i = 0; i < stars_; ++i)
        fill_star(slots_[static_cast<std::size_t>(i)], kFirstStar + kStarStep * (i + 1));
}

// The full star spins up into its slot while a glow behind it flares and fades.
void CompletedDialog::fill_star(const Slot& slot, Ms delay)
{
    auto& tweens = services_.engine.tweens;
    // Both start tiny and turned back 50 degrees: in the left slot the star turns from -65 to -15,
    // while its glow carries on to 15.
    for (Picture* p : {slot.full, slot.glow}) {
        p->set_scale(0.1f);
        p->set_rotation(slot.angle - 50);
    }
    tweens.to(*slot.full, {.x_scale = 1.0f, .y_scale = 1.0f, .rotation = slot.angle, .alpha = 1.0f},
              {.time = 800ms, .delay = delay, .ease = Ease::out_back, .on_start = [this] {
                   services_.sound_controls.play_effect("star");
               }});
    tweens.to(*slot.glow, {.x_scale = 1.4f, .y_scale = 1.4f, .rotation = slot.angle + 30},
              {.time = 1200ms, .delay = delay, .ease = Ease::out_expo});
    // The glow's alpha has its own two tweens because it must rise and fall while the glow is
    // still growing. It peaks at 500 ms and is gone at 900, before the growth ends at 1200.
    tweens.to(*slot.glow, {.alpha = 0.3f}, {.time = 500ms, .delay = delay, .ease = Ease::out_expo});
    tweens.to(*slot.glow, {.alpha = 0.0f}, {.time = 400ms, .delay = delay + 500ms, .ease = Ease::out_expo});
}

}  // namespace zr::games
