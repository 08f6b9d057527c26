#pragma once

#include "platform/core/signal.hpp"
#include "platform/display/picture.hpp"

namespace zr {

// An on/off switch: a tap turns it over and tells its listeners the new state.
class Switch : public Node {
public:
    Switch(PictureRef on, PictureRef off, bool state);

    bool on() const { return on_; }
    // Sets the state without telling anyone.
    void set_on(bool on);
    Signal<bool> changed;

private:
    Picture* on_picture_;
    Picture* off_picture_;
    bool on_;
};

}  // namespace zr
