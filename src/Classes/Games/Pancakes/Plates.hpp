#pragma once

#include "Classes/Common/MiniGame.hpp"
#include "Classes/services.hpp"
#include "platform/core/signal.hpp"
#include "platform/display/picture.hpp"

#include <string>
#include <vector>

// The toppings: four rows of plates, one at a time, whose pieces the child drags onto the pancake, and in
// the last row the honey and maple tools that dress it with one touch.
namespace zr::pancakes {

// The game as the plates see it: the group that holds the rows and the cooked pancake's topping target.
class PancakeHolder : public MiniGame {
public:
    Node* pancake = nullptr;
};

class Plate;

// A piece of one topping.
class Piece : public Picture {
public:
    Piece(SheetRef sheet, const std::string& frame, int number) : Picture(sheet, frame), number(number)
    {
        name = frame;
    }
    const int number;
    bool on_pancake = false;
    Vec2 home{}, drag_start{};
    bool drag_started = false;
};

class Plate : public Group {
public:
    Plate(Services& services, const std::vector<std::string>& items, int stage, int number);
    int slot() const { return slot_; }
    const std::vector<Piece*>& pieces() const { return pieces_; }
    Node* tool() const { return tool_; }
    Signal<int> onFoodInPlace;

private:
    bool touch(Piece& piece, Watch alive, const TouchEvent& e);
    void drop(Piece& piece, Vec2 at);
    void take_off(Piece& piece);
    PancakeHolder* game() const;
    bool leaving() const;

    Services& services_;
    int slot_ = 0;
    std::vector<Piece*> pieces_;
    Node* tool_ = nullptr;
    bool over_pancake_ = false;
};

// One stage's row of plates: they come in from the left one by one and leave the same way.
class PlatesTable : public Group {
public:
    PlatesTable(Services& services, int stage);
    void remove_plates();  // the plates slide out; the game takes the row away later
    bool leaving() const { return leaving_; }
    const std::vector<Plate*>& plates() const { return plates_; }
    bool ready() const { return ready_; }
    Signal<int> onFoodInPlace;
    Signal<> onPlatesReady;

private:
    Services& services_;
    std::vector<Plate*> plates_;
    bool leaving_ = false;
    bool ready_ = false;
};

// The honey pot: its stick dips in the honey and goes over the pancake.
class Honey : public Group {
public:
    explicit Honey(Services& services);
    Picture& stick() const { return *stick_; }
    Signal<const std::string&> onPancakeActionCompleted;

private:
    void act();
    void lift_honey();
    void drip();
    Services& services_;
    Picture* pot_ = nullptr;
    Picture* stick_ = nullptr;
    Picture* dipped_ = nullptr;
    Vec2 start_{};
    bool used_ = false;
};

// The maple bottle: it tips over the pancake and pours.
class Maple : public Group {
public:
    explicit Maple(Services& services);
    Picture& bottle() const { return *bottle_; }
    Signal<const std::string&> onPancakeActionCompleted;

private:
    void act();
    Services& services_;
    Picture* bottle_ = nullptr;
    Picture* spill_ = nullptr;
    Picture* stream_ = nullptr;
    bool used_ = false;
};

// The topping target's top-left corner, in the coordinates of `here`: the honey and maple aim at it.
Vec2 target_corner(const Node& here);

}  // namespace zr::pancakes
