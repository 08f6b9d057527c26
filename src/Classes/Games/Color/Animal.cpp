/*
 * Shows a cell as two pictures laid over each other, one for each colour, and flips between them
 * on a touch. A flip squeezes the cell, swaps the pictures at its smallest, then grows it back,
 * while a tinted blot fades behind. The colour value changes at the touch, but the picture and the
 * signal wait for the end of the squeeze.
 */
#include "Classes/Games/Color/Animal.hpp"

#include "platform/engine.hpp"

#include <fmt/format.h>

namespace zr::color {
namespace {

bool clicks = true;  // lives for the whole run, shared by every cell

constexpr float kTouchedAlpha = 0.8f;
constexpr float kSqueeze = 0.8f;
constexpr Ms kSqueezeTime = 100ms, kGrowTime = 150ms;
constexpr int kStartsRedBelow = 50;  // of a draw from 1 to 100
constexpr Vec2 kSplashOffset{5, 5};
constexpr float kSplashScale = 2, kSplashFadeTo = 0.25f;
constexpr Ms kSplashFade = 200ms;

}  // namespace

Animal::Animal(Services& services, const PonyLook& pony) : services_(services), pony_(pony)
{
    name = "color-cell";
    const SheetRef sheet = services.pictures.sheet(kColorSheet);
    first_ = &add<Picture>(sheet, frame_of(pony, CellColour::r));
    second_ = &add<Picture>(sheet, frame_of(pony, CellColour::b));
    for (Picture* picture : {first_, second_}) {
        picture->set_anchor(0.5f, 0.5f);
        picture->on_touch([this](const TouchEvent& e) { return touched(e); });
    }
    setColor(services.engine.random.between(1, 100) < kStartsRedBelow ? CellColour::r : CellColour::b);
}

void Animal::setColor(CellColour colour)
{
    color_ = colour;
    // second_ was added last and covers first_, which stays visible all along, so showing or
    // hiding the upper one is enough.
    second_->set_visible(colour == CellColour::b);
}

// Every phase is taken, so nothing under a cell hears it; only a touch going down flips.
bool Animal::touched(const TouchEvent& event)
{
    if (event.phase == Phase::began && clicks) {
        services_.sound_controls.play_effect("splash");
        set_alpha(kTouchedAlpha);
        changeColor();
    }
    return true;
}

void Animal::changeColor()
{
    // Turning from what is shown, so a second touch before the swap turns it the same way again.
    const CellColour next = shown() == CellColour::b ? CellColour::r : CellColour::b;
    color_ = next;
    auto& tweens = services_.engine.tweens;
    // Drops a squeeze or growth still running. Two touches within 100 ms thus give a single swap
    // and one signal, from the later touch.
    tweens.cancel(*this);
    tweens.to(*this, {.x_scale = kSqueeze, .y_scale = kSqueeze},
              {.time = kSqueezeTime, .ease = Ease::out_expo, .on_complete = [this, next] {
                   second_->set_visible(next == CellColour::b);
                   services_.engine.tweens.to(*this, {.x_scale = 1, .y_scale = 1},
                                              {.time = kGrowTime, .ease = Ease::in_expo});
                   set_alpha(1);
                   onAnimalClicked.emit();
               }});
    splash(next == CellColour::b ? pony_.tint_to_b : pony_.tint_to_r);
}

void Animal::splash(const std::string& tint)
{
    const int kind = services_.engine.random.between(1, kSplashKinds);
    // Index 0 puts the blot behind both pictures. Its fade is a tween of its own, so the cancel in
    // changeColor doesn't end it, and it removes itself when done.
    auto& blot = add_at<Picture>(0, services_.pictures.sheet(kColorSheet), fmt::format("splash{}", kind));
    blot.name = "splash";
    blot.set_anchor(0.5f, 0.5f);
    blot.set_position(kSplashOffset.x, kSplashOffset.y);
    blot.set_scale(kSplashScale);
    blot.set_tint(Utils::hex2rgb(tint));
    services_.engine.tweens.to(
        blot, {.alpha = kSplashFadeTo},
        {.time = kSplashFade, .ease = Ease::in_expo, .on_complete = [&blot] { blot.remove(); }});
}

// The flag is shared, so this stops new flips in every cell at once; a flip under way still runs
// to its end.
void Animal::disableClicks()
{
    clicks = false;
}

void Animal::enableClicks()
{
    clicks = true;
}

}  // namespace zr::color
