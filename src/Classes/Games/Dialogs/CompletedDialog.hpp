#pragma once

#include "Classes/Games/Dialogs/GameDialog.hpp"

#include <array>

namespace zr::games {

// The dialog of a finished game: a panel with its ribbon, a row of three star slots of which the earned
// ones fill one after another, confetti round the panel, and Home and Replay rising in last.
class CompletedDialog : public GameDialog {
public:
    // 0 to 3 stars; more fill three.
    CompletedDialog(Services& services, int stars = 3);

    void show();

    int stars() const { return stars_; }

    struct Slot {
        Group* group;
        Picture *empty, *full, *glow;
        float angle;
    };
    const std::array<Slot, 3>& slots() const { return slots_; }
    Picture* background() const { return background_; }

private:
    void build_stars();
    void fill_star(const Slot& slot, Ms delay);

    int stars_;
    Picture* background_ = nullptr;
    std::array<Slot, 3> slots_{};
};

}  // namespace zr::games
