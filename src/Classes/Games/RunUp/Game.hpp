#pragma once

#include "Classes/Common/MiniGame.hpp"
#include "Classes/Games/RunUp/Config.hpp"
#include "Classes/services.hpp"
#include "platform/display/picture.hpp"

#include <array>

namespace zr::common {
class ProgressIndicator;
}

namespace zr::runup {

class Road;
class Sky;
class Player;
class EnemyManager;

// Three hearts in a row; a knock empties the rightmost full one.
class Lives : public Group {
public:
    Lives(Services& services, int count);
    void decrease();
    int getLivesCount() const { return count_ - lost_; }

private:
    std::vector<std::pair<Picture*, Picture*>> hearts_;  // empty, full
    int count_, lost_ = 0;
};

enum class RunMode { normal, turbo };

// The run-up: the pony runs up a three-lane road to the horizon. Swipes change lane or jump; things on the
// road cost a heart, stars give a turbo. The end of the road gives a star a heart left (at least one),
// losing the last heart none.
class Game : public MiniGame {
public:
    Game(Services& services, OverlayWait wait);
    ~Game() override;

    void pause() override;
    void resume() override;
    bool isPaused() const override { return paused_; }
    void clean() override;

    void starMode();
    void playerHit();
    void continue_();

    Road& road() const { return *road_; }
    Sky& sky() const { return *sky_; }
    Player& player() const { return *player_; }
    EnemyManager& spawner() const { return *spawner_; }
    Lives& lives() const { return *lives_; }
    bool started() const { return started_; }
    bool input() const { return input_; }
    bool harmless() const { return harmless_; }
    RunMode mode() const { return mode_; }
    bool listening() const { return listening_; }
    const Config& config() const { return config_; }

private:
    void start();
    void add_listeners();
    void remove_listeners();
    bool touched(const TouchEvent& e);
    void contact(Node& a, Node& b);
    void progress(int current);
    void finished();

    Services& services_;
    OverlayWait wait_;
    const Config& config_;
    Road* road_ = nullptr;
    Sky* sky_ = nullptr;
    Player* player_ = nullptr;
    EnemyManager* spawner_ = nullptr;
    Lives* lives_ = nullptr;
    common::ProgressIndicator* bar_ = nullptr;
    Group* contacts_ = nullptr;  // owns the contact connection while it is wanted
    bool started_ = false, input_ = true, harmless_ = false, paused_ = false, listening_ = false;
    bool over_ = false;
    RunMode mode_ = RunMode::normal;
};

}  // namespace zr::runup
