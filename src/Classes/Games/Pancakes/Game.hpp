#pragma once

#include "Classes/Games/Pancakes/PancakesSheet.hpp"
#include "Classes/Games/Pancakes/Plates.hpp"
#include "Classes/services.hpp"
#include "platform/anim/timers.hpp"
#include "platform/display/picture.hpp"
#include "platform/display/shape.hpp"

namespace zr::pancakes {

class Ponny;
class KitchenTable;
class Menu;
class Cook;
class Oven;
class Pancake;
class Spatula;
class Clock;
class Hand;

inline constexpr int kBurnTicks = 10;  // one tick a second; the eleventh burns the pancake
inline constexpr float ponnyScale = 1;

// The pancake game: a unicorn orders a pancake with six toppings; the child makes the batter, cooks and
// turns the pancake before it burns, and dresses it from four rows of plates. The stars say how close it
// came to the order; a burnt pancake ends the game with one.
class Game : public PancakeHolder {
public:
    // The end waits are timed overlays: from `wait` when given (they end with the scene), else the app's own.
    explicit Game(Services& services, OverlayWait wait = {});

    void pause() override;
    void resume() override;
    bool isPaused() const override { return paused_; }
    void clean() override;

    // What a player can see and reach.
    Menu* menu() const { return alive(menu_, menu_alive_); }
    Picture* menu_arrow() const { return alive(menu_arrow_, menu_arrow_alive_); }
    Cook* cook() const { return alive(cook_, cook_alive_); }
    Oven* oven() const { return alive(oven_, oven_alive_); }
    Pancake* raw_pancake() const { return alive(raw_, raw_alive_); }
    Spatula* spatula() const { return alive(spatula_, spatula_alive_); }
    Clock* clock() const { return alive(clock_, clock_alive_); }
    PlatesTable* plates() const { return alive(row_, row_alive_); }
    Pancake* cooked_pancake() const { return cooked_; }
    const Circle* spatula_aim() const { return aim_; }
    Picture& next_button() const { return *next_button_; }
    Ponny& ponny() const { return *ponny_; }
    const Recipe& order() const { return order_; }
    int stage() const { return stage_; }
    int ticks() const { return ticks_; }
    bool armed() const { return armed_; }
    bool flipped() const { return flipped_; }
    bool lifted() const { return lifted_; }
    bool burnt() const { return burnt_; }
    bool timer_running() const { return timer_running_; }
    int stars() const { return stars_; }
    bool finished() const { return finished_; }

private:
    template <class T> static T* alive(T* p, const Watch& w) { return w.alive() ? p : nullptr; }

    void zoomTable();
    void addMenu();
    void pulseArrow();
    void menuArrowPressed();
    void addOven();
    void addPancake();
    void addSpatula();
    void ovenSwitched(const std::string& state);
    void startpancakeTimer();
    void tick();
    void burn();
    void spatulaTouched(const TouchEvent& e);
    void afterFlip();
    void lift();
    void removeOven();
    void addPancakeForMake(float y);
    void addPlates();
    void removePlates();
    void completePancake();
    void showFinalMenu();
    void celebrate();
    void end_wait(Ms time);
    void wait(Ms time, std::function<void()> then);

    Services& services_;
    OverlayWait wait_;
    float W = 0, H = 0;
    Ponny* ponny_ = nullptr;
    KitchenTable* table_ = nullptr;
    Picture* next_button_ = nullptr;
    Menu* menu_ = nullptr;
    Watch menu_alive_;
    Picture* menu_arrow_ = nullptr;
    Watch menu_arrow_alive_;
    Cook* cook_ = nullptr;
    Watch cook_alive_;
    Oven* oven_ = nullptr;
    Watch oven_alive_;
    Pancake* raw_ = nullptr;
    Watch raw_alive_;
    Circle* aim_ = nullptr;
    Spatula* spatula_ = nullptr;
    Watch spatula_alive_;
    Vec2 rest_{};
    float rest_rotation_ = 0;
    Clock* clock_ = nullptr;
    Watch clock_alive_;
    Hand* hand_ = nullptr;
    Watch hand_alive_;
    Pancake* cooked_ = nullptr;
    PlatesTable* row_ = nullptr;
    Watch row_alive_;

    int stage_ = 1;
    int ticks_ = 0;
    TimerId timer_;
    bool timer_started_ = false, timer_running_ = false;
    bool hint_shown_ = false, armed_ = false, flipped_ = false, lifted_ = false, burnt_ = false;
    bool paused_ = false, finished_ = false;
    Recipe order_{};
    int stars_ = 0;
    bool exact_ = false;
};

}  // namespace zr::pancakes
