#pragma once

#include "Classes/Common/MiniGame.hpp"
#include "Classes/Games/Target/Config.hpp"
#include "Classes/services.hpp"

#include <optional>
#include <string>
#include <vector>

namespace zr::common {
class Timer;
}

namespace zr::target {

class Pool;
class Platform;
class Target;
class Ponny;
class Sling;
class Score;
struct BallEvent;

inline constexpr int kGameSeconds = 90;
inline constexpr int kHitPoints = 2, kBonusPoints = 5;

// Stars for a final score: above 50 three, above 30 two, else one.
int stars_for(int score);

// The slingshot game: the ball is shot at the target board behind the pony's platform. A hit on the board
// scores, opens the platform's floor and drops the pony into the pool; a ball on the pony, the platform or
// into the water, or one that hits nothing, costs a point. After ninety seconds the pony cheers and the game
// ends with stars by the score.
class Game : public MiniGame {
public:
    Game(Services& services, OverlayWait wait);

    void pause() override;
    void resume() override;
    bool isPaused() const override { return paused_; }
    void clean() override;

    // Floats the points gained or lost over `at`.
    void showScore(int points, Vec2 at);
    // The points a target hit with the ball's centre at `ball` scores: the bonus near the sensor's centre.
    int target_points(Vec2 ball) const;

    const Config& config() const { return config_; }
    int score() const { return score_; }
    int target_hits() const { return hits_; }
    bool time_up() const { return time_up_; }
    Pool& pool() const { return *pool_; }
    Platform& platform() const { return *platform_; }
    Target& target() const { return *target_; }
    Ponny& pony() const { return *pony_; }
    Sling& sling() const { return *sling_; }
    Score& score_label() const { return *score_label_; }
    common::Timer& countdown() const { return *countdown_; }
    float pony_rest_y() const { return pony_rest_y_; }
    float sling_rest_y() const { return sling_rest_y_; }

private:
    void build();
    void start();
    void collide(const BallEvent& event);
    void flyOff(Picture& ball, bool on_target);
    void pony_down();
    void timeUp();
    void add_score(int points);
    void wait_blocking(Ms time, std::function<void()> then);

    Services& services_;
    OverlayWait wait_;
    const Config& config_;
    Pool* pool_ = nullptr;
    Platform* platform_ = nullptr;
    Target* target_ = nullptr;
    Ponny* pony_ = nullptr;
    Sling* sling_ = nullptr;
    Score* score_label_ = nullptr;
    common::Timer* countdown_ = nullptr;
    float pony_rest_y_ = 0, sling_rest_y_ = 0;
    int score_ = 0, hits_ = 0;
    bool paused_ = false, time_up_ = false, ended_ = false, cleaned_ = false;
    std::optional<int> music_;
    std::vector<std::pair<TimedOverlay*, Watch>> waits_;
};

}  // namespace zr::target
