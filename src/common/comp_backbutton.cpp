#include "common/comp_backbutton.hpp"

namespace zr {

void BackButton::lock()
{
    locked_ = true;
    lock_end_ = pausing() ? std::optional(pause_end_) : std::nullopt;
}

bool BackButton::locked() const
{
    return locked_ && (!lock_end_ || !is_due(*lock_end_, timers_.now()));
}

bool BackButton::on_key(const KeyEvent& e)
{
    if (pausing() || locked()) return true;
    if (e.key != Key::back) return false;  // volume keys go to the system
    if (e.phase == KeyPhase::down) {
        down_seen_ = true;
        return true;
    }
    if (!down_seen_) return false;
    pause_end_ = timers_.now() + kBackPause;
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
