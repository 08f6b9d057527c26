#pragma once

#include "Classes/services.hpp"
#include "platform/core/signal.hpp"
#include "platform/display/picture.hpp"

namespace zr {

// A check box: a touch area with an "on" or "off" mark. A tap switches a box that is off on and leaves one
// that is on as it is, then says so.
class CheckBox : public Group {
public:
    static constexpr float kSize = 200;
    explicit CheckBox(Services& services);

    void on();
    void off();
    void toggle();
    bool is_on() const { return on_; }

    Signal<> onStateChanged;

private:
    Picture* mark_on_;
    Picture* mark_off_;
    bool on_ = false;
};

// The difficulty chooser: a dark veil and a panel with two boxes, easy and hard. Choosing sets the run's
// difficulty and stores it.
class DifficultyChooser : public Group {
public:
    explicit DifficultyChooser(Services& services);

    CheckBox& easy() const { return *easy_; }
    CheckBox& hard() const { return *hard_; }

private:
    void choose(const char* difficulty);

    Services& services_;
    CheckBox* easy_;
    CheckBox* hard_;
};

}  // namespace zr
