#pragma once

#include "Classes/Common/MiniGame.hpp"
#include "Classes/services.hpp"
#include "platform/core/signal.hpp"

#include <array>
#include <string>

namespace zr {
class Blocker;
}

namespace zr::clouds {

class Pony;
class Dragon;
class PlayButton;

enum class DuelPhase { entrance, waiting, turn, won };

// The duel in the castle: the pony plays rock, paper and scissors against the dragon that guards the
// crown, one move button press a turn, until it wins (by the third turn at the latest). The dragon flies
// off, the crown floats onto the pony's head and the celebration ends the stage.
class Game : public Group {
public:
    // The closing wait comes from `wait`, so that it ends with the scene.
    Game(Services& services, OverlayWait wait);

    void disableButtons();
    void resetStage();
    void checkWinner(const std::string& pony_move, const std::string& dragon_move);
    void removeItemsWin();
    void startEndAnimation();

    Signal<> onGameEnd;

    DuelPhase phase() const { return phase_; }
    int lost_turns() const { return lost_; }
    const std::array<PlayButton*, 3>& buttons() const { return buttons_; }
    Pony& pony() const { return *pony_; }
    Dragon& dragon() const { return *dragon_; }
    Picture& crown() const { return *crown_; }
    int turns() const { return turns_; }

private:
    void entrance();
    void raise_buttons();
    void sink_buttons(std::function<void()> then);
    void turn(const std::string& move);
    void won();

    Services& services_;
    OverlayWait wait_;
    DuelPhase phase_ = DuelPhase::entrance;
    int lost_ = 0;
    int turns_ = 0;
    std::string dragon_move_;
    Picture* crown_ = nullptr;
    Picture* pillar_ = nullptr;
    Blocker* overlay_ = nullptr;
    Picture* dark_cloud_ = nullptr;
    Pony* pony_ = nullptr;
    Dragon* dragon_ = nullptr;
    std::array<PlayButton*, 3> buttons_{};
    float pony_x_ = 0, dragon_x_ = 0;
};

}  // namespace zr::clouds
