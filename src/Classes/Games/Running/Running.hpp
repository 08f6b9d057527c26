#pragma once

#include "Classes/Common/MiniGame.hpp"
#include "Classes/services.hpp"

#include <optional>

namespace zr::running {

class Stage;
class Pony;
class ProgressIndicator;

// The race: the unicorn gallops along a three-lane road by itself while the child moves it up or down a
// lane to dodge logs and stones and to catch stars, each worth five seconds of extra speed. The time to the
// finish gives one to three stars.
class Running : public MiniGame {
public:
    // The wait after the celebration is a timed overlay: from `wait` when given, else the app's own.
    explicit Running(Services& services, OverlayWait wait = {});

    void pause() override;
    void resume() override;
    bool isPaused() const override { return paused_; }
    void clean() override;

    // Stars for a race of that many whole seconds.
    static int stars_for(int seconds);
    // The time of a race in whole seconds, halves rounded up.
    static int seconds_of(Ms time);

    Stage& stage() const { return *stage_; }
    Pony& pony() const { return *pony_; }
    ProgressIndicator& bar() const { return *bar_; }
    // The arrows of the lane buttons (each answers over a wider area around it).
    Picture& down_button() const { return *down_; }
    Picture& up_button() const { return *up_; }
    std::optional<int> time_played() const { return time_played_; }

private:
    void build_buttons();
    Picture& lane_button(Group& row, const char* frame, bool up);
    void step();
    void start_step();
    void stop_step();
    void finished();
    void celebrate();

    Services& services_;
    OverlayWait wait_;
    bool paused_ = false;
    Ms start_{}, paused_at_{};
    std::optional<int> time_played_;
    Stage* stage_ = nullptr;
    Pony* pony_ = nullptr;
    ProgressIndicator* bar_ = nullptr;
    Picture *down_ = nullptr, *up_ = nullptr;
    std::uint64_t step_ = 0;
    TimedOverlay* end_wait_ = nullptr;
    Watch end_wait_alive_;
};

inline constexpr int kThreeStarsBelow = 55, kTwoStarsBelow = 65;

}  // namespace zr::running
