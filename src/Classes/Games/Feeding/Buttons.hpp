#pragma once

#include "Classes/services.hpp"
#include "platform/core/signal.hpp"
#include "platform/display/picture.hpp"

#include <array>
#include <string>

namespace zr::feeding {

// One food button of the row.
class FoodButton : public Picture {
public:
    FoodButton(Services& services, SheetRef sheet, const std::string& frame, float rest_x);

    // A wiggle: the food is not the one on the plate.
    void no();
    const float rest_x;

private:
    Services& services_;
};

struct ButtonSelection {
    std::string value;  // "bf1" to "bf6"
    FoodButton* target;
};

// The six food buttons along the bottom edge: "bf3" is the right answer to the food "f3".
class Buttons : public Group {
public:
    explicit Buttons(Services& services);

    // On each release over a button, wherever the touch began.
    Signal<const ButtonSelection&> onButtonSelection;

    // The top-left corner in content units of the button for a food ("f1" to "f6"); (0, 0) for another key.
    Vec2 getCoordinatesOf(const std::string& food) const;
    // Pulses the button of a food twice.
    void pop(const std::string& food);
    FoodButton* button(const std::string& food) const;

private:
    Services& services_;
    std::array<FoodButton*, 6> buttons_{};
};

}  // namespace zr::feeding
