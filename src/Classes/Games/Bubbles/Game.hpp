#pragma once

#include "Classes/Common/MiniGame.hpp"
#include "Classes/services.hpp"

#include <utility>
#include <vector>

namespace zr::graphics {
class StyledText;
}

namespace zr::bubbles {

class Cannon;
class SideCannon;
class SideCannonTarget;
class Falling;
class Ponny;
class Lives;
class Storm;
struct Level;

enum class BoardPhase { intro, playing, won, lost };

// The bubble cannon: the cannon fires by itself at a steady rate and the child aims it by touching above
// the muzzle. Monsters and bonus bubbles come down from the top; a ball bursts the first live monster it
// meets and sets off every bonus it passes. A monster at the bottom costs a heart. The level is won when
// every piece has come and gone, lost with the last heart; the stored level says which of five to play.
class Game : public MiniGame {
public:
    explicit Game(Services& services, OverlayWait wait = {});

    // Stops hearing collisions and freezes every running tween of the app; resume undoes both.
    void pause() override;
    void resume() override;
    bool isPaused() const override { return paused_; }
    // Ends play: no more shots, spawns or checks, collisions unheard, pieces frozen, the list emptied.
    void clean() override;

    // The level stored for the next board: a whole number from 1 to 5, anything else counting as 1.
    static int stored_level(const Preferences& preference);

    Ms enemySpeed;  // the pieces' current step, which each reads at every step

    int level() const { return level_; }
    BoardPhase phase() const { return phase_; }
    bool running() const { return running_; }
    bool listening() const;
    int spawned() const { return next_index_ - 1; }
    int still_to_spawn() const { return to_spawn_; }
    Ms shot_interval() const { return shot_interval_; }
    bool rapid_fire() const { return rapid_; }
    bool electrified() const { return electricity_; }
    // The pieces in the list that are still on the board.
    std::vector<Falling*> pieces() const;
    Vec2 muzzle() const;
    float aim_angle() const { return aim_angle_; }
    // How long the next ball will take over its half screen width of flight.
    Ms flight_time() const;
    Cannon& cannon() const { return *cannon_; }
    Ponny& ponny() const { return *ponny_; }
    Lives& lives() const { return *lives_; }
    Storm& storm() const { return *storm_; }
    Node& touch_band() const { return *band_; }
    graphics::StyledText& caption() const { return *caption_; }

    // A side cannon that nothing in play calls up: aim sweeps without end, and a pipe at the right edge
    // that, while it is shown, fires side balls across to its mouth at the left edge.
    void moveLeft();
    void moveRight();
    void showSidePipe();
    void generateSideBall();
    SideCannon* side_cannon() const { return side_alive_.alive() ? side_cannon_ : nullptr; }
    SideCannonTarget* side_target() const { return target_alive_.alive() ? side_target_ : nullptr; }
    bool side_balls() const { return side_balls_; }

private:
    void layout();
    void add_caption();
    void add_touch_band();
    void intro();
    void start_play();
    std::pair<float, float> calculateTarget(float degrees);
    void aim_at(Vec2 touch);
    void generateBall();
    void generateEnemy();
    void checkLiveLost();
    void checkCompleted();
    void win();
    void lose();
    void collide(Node* a, Node* b);
    void destroyEnemy(Falling& piece);
    void activateBomb();
    void activateStar();
    void activateClock();
    void showElecticity();
    void checkElectrified(int storm);
    void listen();
    void unlisten();
    void end_with(Ms wait, GameEndEvent event);
    void delay(Ms time, std::function<void()> then);
    Falling* listed(const Node* node) const;
    bool hit_side_target(Node* ball, Node* other);
    void sweep(float step, const std::string& tag);
    bool is_ball(const Node* node) const;

    Services& services_;
    OverlayWait wait_;
    SheetRef sheet_;
    int level_ = 1;
    const Level* config_ = nullptr;
    Ms shot_interval_{};
    int to_spawn_ = 0;
    int pattern_ = 0, pattern_at_ = 0;
    std::vector<std::pair<Falling*, Watch>> pieces_;
    int next_index_ = 1;
    BoardPhase phase_ = BoardPhase::intro;
    bool running_ = false, finished_ = false, paused_ = false;
    bool rapid_ = false, electricity_ = false;
    int storms_ = 0;
    float aim_angle_ = 0, aim_cos_ = 1, aim_sin_ = 0;
    float reach_ = 1;  // the reference length D of the flight times
    Cannon* cannon_ = nullptr;
    Ponny* ponny_ = nullptr;
    Lives* lives_ = nullptr;
    Storm* storm_ = nullptr;
    Node* band_ = nullptr;
    Node* electric_band_ = nullptr;
    graphics::StyledText* caption_ = nullptr;
    float side_aim_ = 0;
    bool side_balls_ = false;
    SideCannon* side_cannon_ = nullptr;
    SideCannonTarget* side_target_ = nullptr;
    Watch side_alive_, target_alive_;
    Node* listener_ = nullptr;  // owns the collision listening; removed to stop it
    Watch listener_alive_;
};

}  // namespace zr::bubbles
