#pragma once

#include "Classes/Common/MiniGame.hpp"
#include "Classes/services.hpp"

#include <optional>

namespace zr::feeding {

class Table;
class Unicorn;
class Chef;
class PieClock;
class ProgressIndicator;
class Buttons;
struct ButtonSelection;

enum class FeedingPhase { playing, time_up };

// One minute of feeding the unicorn: the child presses the food button that matches the leftmost plate.
// Right presses fill the bar; when the minute is up the finale plays and the game ends with one to three
// stars by the number of right presses.
class Feeding : public MiniGame {
public:
    // The wait after time up is a timed overlay: from `wait` when given, else the app's own.
    explicit Feeding(Services& services, OverlayWait wait = {});

    void pause() override;
    void resume() override;
    bool isPaused() const override { return paused_; }
    void clean() override;

    static int score_for(int right_answers);

    FeedingPhase phase() const { return phase_; }
    int right_answers() const { return right_answers_; }
    Table& table() const { return *table_; }
    Unicorn& unicorn() const { return *unicorn_; }
    Chef& chef() const { return *chef_; }
    PieClock& clock() const { return *clock_; }
    ProgressIndicator& bar() const { return *bar_; }
    Buttons& buttons() const { return *buttons_; }

private:
    void place_pieces();
    void tick();
    void press(const ButtonSelection& selection);
    void time_up();
    void hint();
    Ms wall_clock() const;

    Services& services_;
    OverlayWait wait_;
    FeedingPhase phase_ = FeedingPhase::playing;
    bool paused_ = false;
    int right_answers_ = 0;
    Ms start_{}, paused_at_{};
    Table* table_ = nullptr;
    Unicorn* unicorn_ = nullptr;
    Chef* chef_ = nullptr;
    PieClock* clock_ = nullptr;
    ProgressIndicator* bar_ = nullptr;
    Buttons* buttons_ = nullptr;
    Group* presses_ = nullptr;  // owns the listening to the buttons: removed when the time is up
    TimedOverlay* end_wait_ = nullptr;
    Watch end_wait_alive_;
};

inline constexpr int kFullBar = 45, kTwoStars = 30, kFirstMark = 20;
inline constexpr int kPlaySeconds = 60;

}  // namespace zr::feeding
