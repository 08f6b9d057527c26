#pragma once

#include "Classes/Common/MiniGame.hpp"
#include "Classes/services.hpp"
#include "platform/anim/timers.hpp"

namespace zr::dressup {

class Pony;
class Clothes;
struct DropEvent;

enum class DressPhase { arriving, dressing, hopping, celebrating, ended };

// Dressing the pony: she slides in and waves, then nine turns offer three variants of one kind each; a
// piece dropped close to where it belongs is put on, any other drop sends it back. After the ninth the
// pony hops, the screen celebrates and the game ends with three stars. No score, no time limit, no loss.
class DressUp : public MiniGame {
public:
    // The celebration's wait is a timed overlay: from `wait` when given, else the app's own.
    explicit DressUp(Services& services, OverlayWait wait = {});

    void show();
    void showNextClothes();
    void startEndAnimation();
    void countTimer();
    void pause() override;
    void resume() override;
    bool isPaused() const override { return paused_; }
    void clean() override;

    static float pony_scale_for(double aspect_ratio);
    // Whether a dropped piece is close enough to its spot: the threshold is in content units.
    static float threshold_for(const std::string& kind);

    DressPhase phase() const { return phase_; }
    int seconds() const { return seconds_; }
    float ponyScale() const { return pony_scale_; }
    Pony& pony() const { return *pony_; }
    Clothes& clothes() const { return *clothes_; }
    // Where the piece's top-left corner must go for a drop to be taken, in content units.
    Vec2 spot_on_screen(const std::string& kind, int variant) const;

private:
    void dropped(const DropEvent& e);

    Services& services_;
    OverlayWait wait_;
    DressPhase phase_ = DressPhase::arriving;
    float pony_scale_;
    bool paused_ = false;
    int seconds_ = 0;
    TimerId seconds_timer_;
    Pony* pony_ = nullptr;
    Clothes* clothes_ = nullptr;
    TimedOverlay* end_wait_ = nullptr;
    Watch end_wait_alive_;
};

}  // namespace zr::dressup
