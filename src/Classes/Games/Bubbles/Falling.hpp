#pragma once

#include "Classes/services.hpp"
#include "platform/display/sprite.hpp"

#include <functional>

namespace zr::bubbles {

// Where a falling piece reads the length of its next step: the board's current pace while it is on the
// board, else the pace it was made with.
using Pace = std::function<Ms()>;

// How one kind of falling piece moves and bursts.
struct Fall {
    float zigzag_below;  // a zigzag when a draw from 1 to 100 is below this
    float swing;         // how far a zigzag goes left of the start column
    float entry_depth;   // the entry drop ends at this many heights from the top
    float step;          // the fall of each step
    int jitter;          // a random extra of up to this, either way, on steps after the first
};

// A monster or a bonus bubble: it drops in from above the screen, steps down (in a zigzag for some) at
// the board's pace and pulses while it does; `destroy` bursts it. Its origin is its centre.
class Falling : public Group {
public:
    void move();
    void dance();
    virtual void destroy() = 0;

    bool completed = false;
    bool dancing = false;
    int index = 0;
    bool zigzag() const { return zigzag_; }
    float piece_width() const { return size_.x; }
    float piece_height() const { return size_.y; }
    Sprite& burst() const { return *burst_; }

protected:
    Falling(Services& services, const Fall& fall, Ms pace, SheetRef burst_sheet, Sequence burst);
    // Measures the piece and gives it its sensor body, once its pictures are in.
    void finish_building();
    virtual void first_move() {}

    Services& services_;
    Fall fall_;
    Sprite* burst_ = nullptr;
    bool destroyed_ = false;

private:
    Ms pace() const;
    void pulse(std::size_t phase);

    Ms own_pace_;
    bool zigzag_;
    bool left_next_ = true;
    bool moved_ = false;
    Vec2 size_{};

public:
    Pace board_pace;  // set by the board that holds the piece
};

// A monster: one of five bodies with one of five faces. It calls out as it starts to fall.
class Enemy : public Falling {
public:
    Enemy(Services& services, Ms pace);
    void destroy() override;
    int body() const { return body_; }
    int face() const { return face_; }

private:
    void first_move() override;
    int body_, face_;
    Picture* body_picture_ = nullptr;
    Picture* face_picture_ = nullptr;
};

// A bonus bubble: a bomb, rapid fire, slow time or a storm, inside a bubble that a ball passes through.
class Extras : public Falling {
public:
    Extras(Services& services, Ms pace);
    void destroy() override;
    Picture& icon() const { return *icon_; }
    Picture& wrapper() const { return *wrapper_; }

private:
    Picture* icon_ = nullptr;
    Picture* wrapper_ = nullptr;
};

inline constexpr const char* kMonster = "monster";
inline constexpr const char* kMovingTag = "enemyMoving";

}  // namespace zr::bubbles
