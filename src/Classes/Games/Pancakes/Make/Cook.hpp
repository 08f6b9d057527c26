#pragma once

#include "Classes/services.hpp"
#include "platform/core/signal.hpp"
#include "platform/display/picture.hpp"
#include "platform/display/shape.hpp"

#include <array>
#include <string>

// The batter: a mixing bowl at the bottom of the screen and seven kitchen tools that come one at a time,
// each waiting for one gesture of the child and changing what the bowl shows.
namespace zr::pancakes {

// The mixing bowl and what has gone into it.
class Dish : public Group {
public:
    explicit Dish(Services& services);
    void addFlour();
    void addEgg();
    void addButter();
    void addMix();
    void mixPancake();
    Circle* sensor = nullptr;
    Picture* front = nullptr;
    Picture* flour = nullptr;
    Picture* egg = nullptr;
    Picture* butter = nullptr;
    Picture* mix1 = nullptr;
    Picture* mix2 = nullptr;
    Signal<> onDishCompleted;

private:
    Services& services_;
};

class Cook;

// One tool. It reaches the bowl through the sequencer it lies in.
class Step : public Group {
public:
    Step(Services& services, std::string kind);
    const std::string kind;
    float tx = 0;
    bool used = false;  // the gesture has been accepted
    Signal<const std::string&> onDishAction;
    Signal<const std::string&> onActionComplete;
    // The piece a child moves or touches.
    Picture* handle() const { return handle_; }
    virtual void addMixtoPan() {}

protected:
    Dish& dish() const;
    Picture& piece(const char* frame, float x, float y, float ax = 0.5f, float ay = 0.5f);
    void wait(Ms time, std::function<void()> then);
    bool over_bowl(const Node& piece) const;
    Vec2 finger(const TouchEvent& e) const { return to_local(e.position); }
    Vec2 sensor_here() const;

    Services& services_;
    Picture* handle_ = nullptr;
};

// The sequencer: the bowl and the steps in their fixed order. The ladle stays with the game at the end.
class Cook : public Group {
public:
    explicit Cook(Services& services);
    void addMix();
    void removeLadle();
    Dish* dish = nullptr;
    Step* ladle = nullptr;
    Step* current() const { return current_alive_.alive() ? current_ : nullptr; }
    int index() const { return index_; }
    Signal<> onCookComplete;

    static constexpr std::array<const char*, 7> kSteps{"flour", "eggs", "sugar", "butter",
                                                       "milk",  "wisk", "ladle"};

private:
    void startStep();
    void dishAction(const std::string& type);
    void finished(Step& step);

    Services& services_;
    int index_ = 1;
    Step* current_ = nullptr;
    Watch current_alive_;
    Watch ladle_alive_;
};

}  // namespace zr::pancakes
