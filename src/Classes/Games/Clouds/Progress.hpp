#pragma once

#include "Classes/services.hpp"
#include "platform/display/container.hpp"
#include "platform/display/picture.hpp"
#include "platform/display/shape.hpp"

namespace zr::clouds {

// A small bar whose fill shows through a window that grows from the left: the scratch count-down and
// each cloud's taps.
class Progress : public Group {
public:
    explicit Progress(Services& services);

    // Shows the fraction p of the fill (nothing at 0 or less), over 100 ms or at once.
    void setPC(float p, bool immediate = false);
    void show() { set_alpha(1); }
    void hide() { set_alpha(0); }
    // A round marker at the end of the fill, replacing an earlier one.
    void setIcon();

    float shown() const { return window_->width(); }
    float full() const { return base_->width(); }

private:
    Services& services_;
    Picture* base_ = nullptr;
    Container* window_ = nullptr;
    Circle* marker_ = nullptr;
};

}  // namespace zr::clouds
