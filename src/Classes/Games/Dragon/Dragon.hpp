#pragma once

#include "Classes/Common/MiniGame.hpp"
#include "Classes/Games/Dragon/Config.hpp"
#include "Classes/services.hpp"

#include <deque>
#include <optional>
#include <vector>

namespace zr::common {
class Lives;
class ProgressIndicator;
}  // namespace zr::common

namespace zr::dragon {

class Pillars;
class Pony;
class Fireball;
class Smoke;
class TheDragon;
class Buttons;
enum class Hop;
struct FirePosition;

// The dragon hop: the pony hops row by row along sixty rows of pillars towards the dragon, one column to
// the side of each touch, past gaps and the fireballs the dragon breathes down the columns. Reaching the
// last row it leaps onto the dragon: three stars, two with one heart left; with no heart left, one.
class Dragon : public MiniGame {
public:
    // The end waits are timed overlays from `wait`, which ends them with the scene.
    Dragon(Services& services, OverlayWait wait);

    // Holds every tween of the app running now, and the game's own frame step.
    void pause() override;
    void resume() override;
    bool isPaused() const override { return paused_; }
    void clean() override;

    const Config& config() const { return config_; }
    int hop_count() const { return hop_; }  // the row the pony is on, from 1
    int column() const { return column_; }
    bool settled() const { return settled_; }
    bool ready() const { return recovering_ == 0; }
    bool over() const { return over_; }
    bool won() const { return win_; }
    bool approaching() const { return approach_; }
    int launch_interval() const { return interval_; }
    const std::deque<Pillars*>& rows() const { return rows_; }
    Fireball* fireball() const { return fireball_; }
    Pony& pony() const { return *pony_; }
    TheDragon& dragon() const { return *dragon_; }
    common::Lives& lives() const { return *lives_; }
    common::ProgressIndicator& bar() const { return *bar_; }
    Buttons& buttons() const { return *buttons_; }
    Smoke& smoke() const { return *smoke_; }

private:
    void build_background();
    Pillars& add_row(bool gaps, std::size_t slot);
    void place(Node& row, const Slot& slot) const;
    void hop(Hop direction);
    void advance_rows();
    void landed(int position);
    void fall();
    void burn();
    void step();
    void launch();
    void begin_approach();
    void begin_win();
    void leap();
    void lost();
    void remove_fireball();
    void finish(int stars);
    void end_wait(Ms time, std::function<void()> then);

    Services& services_;
    OverlayWait wait_;
    Config config_;
    Group* dragon_layer_ = nullptr;
    Group* pillar_layer_ = nullptr;
    Group* fire_layer_ = nullptr;
    std::deque<Pillars*> rows_;
    Pony* pony_ = nullptr;
    Smoke* smoke_ = nullptr;
    TheDragon* dragon_ = nullptr;
    common::Lives* lives_ = nullptr;
    common::ProgressIndicator* bar_ = nullptr;
    Buttons* buttons_ = nullptr;
    Fireball* fireball_ = nullptr;

    int hop_ = 1;
    int column_ = 3;
    bool settled_ = true;
    int recovering_ = 0;
    bool over_ = false, win_ = false, approach_ = false, paused_ = false, ended_ = false;
    int launch_count_ = 0;
    int interval_ = 0;
    std::uint64_t frame_step_ = 0;
    std::vector<std::pair<TimedOverlay*, Watch>> end_waits_;
};

}  // namespace zr::dragon
