/*
 * Holds two pictures and shows the one that matches the state. A tap changes the state and the
 * pictures first, then tells the listeners.
 */
#include "platform/widgets/switch.hpp"

#include "platform/input/touch.hpp"

namespace zr {

Switch::Switch(PictureRef on, PictureRef off, bool state) : on_(state)
{
    on_picture_ = &add<Picture>(std::move(on));
    off_picture_ = &add<Picture>(std::move(off));
    set_on(state);
    on_tap([this](const TapEvent&) {
        set_on(!on_);
        changed.emit(on_);
        return true;
    });
}

void Switch::set_on(bool on)
{
    on_ = on;
    on_picture_->set_visible(on);
    off_picture_->set_visible(!on);
}

}  // namespace zr
