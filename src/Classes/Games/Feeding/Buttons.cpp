#include "Classes/Games/Feeding/Buttons.hpp"

#include "Classes/Games/Feeding/FeedingSheet.hpp"
#include "platform/engine.hpp"

namespace zr::feeding {
namespace {

constexpr float kButtonGap = 10;
constexpr float kRowTop = 0;  // every button's y in the row
constexpr float kWiggle = 10;
constexpr float kPulse = 1.25f;
constexpr Ms kPulseStep = 500ms;

}  // namespace

FoodButton::FoodButton(Services& services, SheetRef sheet, const std::string& frame, float x)
    : Picture(std::move(sheet), frame), rest_x(x), services_(services)
{
    name = frame;
    set_anchor(0, 0);
    set_x(x);
}

// Cancelling a pulse under way would leave the button stuck up to a quarter larger and out of line, so
// the wiggle's first swing also brings it back to its own size and row.
void FoodButton::no()
{
    services_.engine.tweens.cancel(*this);
    services_.engine.tweens.sequence(*this)
        .to({.x = rest_x - kWiggle, .y = kRowTop, .x_scale = 1.0f, .y_scale = 1.0f}, 300ms, Ease::out_expo)
        .to({.x = rest_x + kWiggle}, 300ms, Ease::out_expo)
        .to({.x = rest_x}, 300ms, Ease::out_expo);
}

Buttons::Buttons(Services& services) : services_(services)
{
    name = "food-buttons";
    const SheetRef sheet = services.pictures.sheet(kFeedingSheet);
    float x = 0;
    for (int i = 0; i < kFoods; ++i) {
        auto& b = add<FoodButton>(services, sheet, "bf" + std::to_string(i + 1), x);
        x += b.width() + kButtonGap;
        buttons_[static_cast<std::size_t>(i)] = &b;
        b.on_touch([this, &b](const TouchEvent& e) {
            if (e.phase == Phase::ended)
                onButtonSelection.emit(ButtonSelection{.value = b.name, .target = &b});
            return true;
        });
    }
}

FoodButton* Buttons::button(const std::string& food) const
{
    for (FoodButton* b : buttons_)
        if (b->name == "b" + food) return b;
    return nullptr;
}

Vec2 Buttons::getCoordinatesOf(const std::string& food) const
{
    const FoodButton* b = button(food);
    return b ? b->to_content({0, 0}) : Vec2{0, 0};
}

void Buttons::pop(const std::string& food)
{
    FoodButton* b = button(food);
    if (!b) return;
    // About the button's place in the row, not where a wiggle under way has taken it for the moment.
    const float dx = 0.125f * b->width(), dy = 0.125f * b->height();
    const float x = b->rest_x, y = kRowTop;
    services_.engine.tweens.sequence(*b)
        .to({.x = x - dx, .y = y - dy, .x_scale = kPulse, .y_scale = kPulse}, kPulseStep, Ease::out_sine)
        .to({.x = x, .y = y, .x_scale = 1.0f, .y_scale = 1.0f}, kPulseStep, Ease::out_sine)
        .to({.x = x - dx, .y = y - dy, .x_scale = kPulse, .y_scale = kPulse}, kPulseStep, Ease::out_sine)
        .to({.x = x, .y = y, .x_scale = 1.0f, .y_scale = 1.0f}, kPulseStep, Ease::out_sine);
}

}  // namespace zr::feeding
