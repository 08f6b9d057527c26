#include "common/comp_backbutton.hpp"

namespace zr {

bool BackButton::on_key(const KeyEvent& e)
{
    if (swallowing_) return true;
    if (e.key != Key::back) return false;  // volume keys go to the system
    if (e.phase == KeyPhase::down) {
        down_seen_ = true;
        return true;
    }
    if (!down_seen_) return false;
    swallowing_ = true;
    timers_.after(life_, kBackPause, [this](const TimerTick&) { swallowing_ = false; });
    if (stack_.empty()) {
        if (quit_) quit_();
        return true;
    }
    // The callback may push; whatever is on top once it returns is what goes.
    const Callback top = stack_.back();
    top();
    pop();
    return true;
}

}  // namespace zr
