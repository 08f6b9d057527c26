#pragma once

#include "Classes/services.hpp"
#include "platform/core/signal.hpp"
#include "platform/display/picture.hpp"
#include "platform/display/shape.hpp"

#include <string>
#include <vector>

// The kitchen of the pancake game: the stove with its knob and pan, the pancake and its smoke, the spatula,
// the burn clock, the pointing hand, the counter and the unicorn who orders.
namespace zr::pancakes {

class Hand;

// A stove seen from the front. Its knob switches it on and off; after each switch the knob is silent
// until the game has answered and calls enableOven.
class Oven : public Group {
public:
    explicit Oven(Services& services);
    void changeState();
    void enableOven() { answers_ = true; }
    // Keeps touches off the knob, as while the batter's ladle is still in the child's hand.
    void disableOven() { answers_ = false; }
    bool running = false;
    Picture* pan = nullptr;
    Picture& knob() const { return *knob_; }
    bool answers() const { return answers_; }
    bool state_on() const { return running; }
    Signal<const std::string&> onOvenChangeState;  // "on" or "off"

private:
    Services& services_;
    Picture* knob_ = nullptr;
    bool answers_ = true;
    bool touched_ = false;
};

// The pancake: raw, turned and done, or burned, with puffs of smoke above it.
class Pancake : public Group {
public:
    Pancake(Services& services, bool cooked = false);
    void showRaw();
    void addSmoke(bool fast = false);
    void removeSmoke();
    void flip();
    void burned();
    Picture& picture() const { return *picture_; }
    std::size_t puffs() const { return puffs_.size(); }
    bool is_burned() const { return burned_; }

private:
    void playSmoke(Picture& puff, bool fast);

    Services& services_;
    Picture* picture_ = nullptr;
    Group* smoke_ = nullptr;
    std::vector<Picture*> puffs_;
    std::vector<int> order_{1, 2, 3, 4};
    bool burned_ = false;
};

// The spatula, its origin in its middle. It can also be dragged onto a target once activated; the game
// leaves that off and moves it itself.
class Spatula : public Group {
public:
    explicit Spatula(Services& services, Node* target = nullptr);
    void activate() { active_ = true; }
    void deactivate() { active_ = false; }
    Picture& picture() const { return *picture_; }
    float length() const { return picture_->height(); }
    float blade_width() const { return picture_->width(); }
    Signal<> onSpatulaOnPosition;

private:
    bool drag(const TouchEvent& e);

    Services& services_;
    Picture* picture_ = nullptr;
    Node* target_ = nullptr;
    Watch target_alive_;
    bool active_ = false, dragging_ = false;
    Vec2 start_{};
};

// The burn clock: a pale disc that a pie fills, green for the first half and red after.
class Clock : public Group {
public:
    Clock();
    void setTimeProgress(float percent);
    float percent() const { return percent_; }
    Node* pie() const { return pie_; }

private:
    Node* pie_ = nullptr;
    float percent_ = 0;
};

// A pointing hand that pulses five times and fades.
class Hand : public Group {
public:
    explicit Hand(Services& services);
    void showHand();
    void hideHand();
    Picture& picture() const { return *picture_; }

private:
    Services& services_;
    Picture* picture_ = nullptr;
};

// The counter: flat at the start, then tall with the unicorn behind it.
class KitchenTable : public Group {
public:
    explicit KitchenTable(Services& services);
    void zoom();
    void unzoom();
    bool tall() const { return tall_ != nullptr; }

private:
    Services& services_;
    Group* flat_ = nullptr;
    Group* tall_ = nullptr;
};

// The customer: her head over the counter with her hooves on its edge. She nods yes or shakes her head.
class Ponny : public Group {
public:
    explicit Ponny(Services& services);
    void playYes();
    void playNo();
    Picture& head() const { return *head_; }

private:
    Services& services_;
    Picture* head_ = nullptr;
    Picture* feet_ = nullptr;
    float feet_x_ = 0, head_y_ = 0;
};

}  // namespace zr::pancakes
