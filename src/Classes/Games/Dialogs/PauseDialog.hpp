#pragma once

#include "Classes/Games/Dialogs/GameDialog.hpp"

namespace zr::games {

// The dialog of a paused game: a smaller panel, its ribbon, and Home, Replay and Resume.
class PauseDialog : public GameDialog {
public:
    explicit PauseDialog(Services& services);

    void show();
};

}  // namespace zr::games
