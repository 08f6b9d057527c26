#pragma once

#include "Classes/Games/Color/ColorSheet.hpp"
#include "Classes/services.hpp"
#include "platform/core/signal.hpp"
#include "platform/display/picture.hpp"

namespace zr::color {

// One pony of a grid: two pictures of the same pony in its two colours, the second over the first. A touch
// flips it to the other colour with a splash of paint; the pictures swap once it has squeezed down.
class Animal : public Group {
public:
    Animal(Services& services, const PonyLook& pony);

    // The colour the cell has or is turning to; a touch changes it at once, the pictures 100 ms later.
    CellColour color() const { return color_; }
    // The colour the pictures show now.
    CellColour shown() const { return second_->visible() ? CellColour::b : CellColour::r; }
    // Shows the colour at once, quietly.
    void setColor(CellColour colour);
    void changeColor();

    // One switch for every cell of every grid, on from the start of the run: touches flip cells only while
    // it is on.
    static void disableClicks();
    static void enableClicks();

    Signal<> onAnimalClicked;  // a flip's pictures have swapped

private:
    bool touched(const TouchEvent& event);
    void splash(const std::string& tint);

    Services& services_;
    const PonyLook& pony_;
    CellColour color_ = CellColour::r;
    Picture* first_ = nullptr;
    Picture* second_ = nullptr;
};

}  // namespace zr::color
