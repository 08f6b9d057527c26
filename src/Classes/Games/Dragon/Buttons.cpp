/*
 * Lays two arrows and two invisible touch areas along the bottom of the screen and turns the start
 * of a touch into a signal. The areas do the work, and the arrows are just pictures beneath them.
 * The game listens to leftBtn and rightBtn and decides itself whether a hop is allowed.
 */
#include "Classes/Games/Dragon/Buttons.hpp"

#include "Classes/Common/Lives.hpp"
#include "platform/display/picture.hpp"
#include "platform/display/shape.hpp"
#include "platform/input/touch.hpp"

namespace zr::dragon {
namespace {

constexpr float kBandHeight = 200;
constexpr float kArrowInset = 100, kArrowLift = 60, kArrowScale = 1.4f;

}  // namespace

Buttons::Buttons(Services& services)
{
    name = "dragon-buttons";
    const float W = services.layout.W, H = services.layout.H;
    const SheetRef ui = services.pictures.sheet(common::kGamesUi);
    auto arrow = [&](const char* frame, float x) {
        auto& picture = add<Picture>(ui, frame);
        picture.name = frame;
        picture.set_anchor(0.5f, 0.5f);
        picture.set_position(x, H - kArrowLift);
        picture.set_scale(kArrowScale);
    };
    // Each area reaches far below the screen; only the bottom of the screen shows it.
    auto area = [&](float x, float width, Signal<>& says) -> Node& {
        auto& rect = add<RectShape>(width, H);
        rect.set_anchor(0, 0);
        rect.set_position(x, H - kBandHeight);
        rect.set_alpha(0);
        rect.set_hit_testable(true);
        // Emitting on the began phase gives one signal per touch, however long the finger stays or
        // moves.
        rect.on_touch([&says](const TouchEvent& e) {
            if (e.phase == Phase::began) says.emit();
            return false;
        });
        return rect;
    };
    arrow("btn-arr-left", kArrowInset);
    left_ = &area(0, W / 2, leftBtn);
    left_->name = "left-area";
    arrow("btn-arr-right", W - kArrowInset);
    // Starts at the middle and is W wide, so its right half lies beyond the screen edge.
    right_ = &area(W / 2, W, rightBtn);
    right_->name = "right-area";
}

}  // namespace zr::dragon
