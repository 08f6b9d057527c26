#pragma once

#include "Classes/services.hpp"
#include "platform/core/signal.hpp"
#include "platform/display/picture.hpp"

#include <string>

namespace zr::jumpup {

// The unicorn who climbs the clouds: standing or leaping, facing either way, and the smoke she is left in
// when a storm cloud bursts under her. Her pictures are centred on her origin.
class Animal : public Group {
public:
    explicit Animal(Services& services);

    // A new goal picture in `parent`, for the tower's top cloud.
    static Picture& lastObject(Services& services, Node& parent);

    // The leaping picture for half a second.
    void play();
    void lookLeft();
    void lookRight();
    bool looksLeft() const { return standing_->x_scale() < 0; }
    // Shakes, drops below the screen and says so with onAnimalDown.
    void fallDown();
    void showSmoke();
    // A spray of puffs tinted `colour` (RRGGBB) from under her feet, into her parent.
    void makePuff(const std::string& colour);
    void hide();

    Signal<> onAnimalDown;
    Signal<> onSmokeCompleted;

    Picture& standing() const { return *standing_; }
    Picture& leaping() const { return *leaping_; }
    Picture& smoke() const { return *smoke_; }

private:
    void face(float sign);

    Services& services_;
    Picture* standing_ = nullptr;
    Picture* leaping_ = nullptr;
    Picture* goal_ = nullptr;
    Picture* smoke_ = nullptr;
    int leaps_ = 0;  // leaps under way; the standing picture comes back when the last one ends
};

// How many puffs one spray throws.
int puff_count(Services& services);
// One of the little puffs in `parent`, tinted `colour` (RRGGBB), at a random size and alpha 0.8, anchored by
// its top-left corner; drift() sends it to `to`, fading, and removes it there.
Picture& new_puff(Services& services, Node& parent, const std::string& colour);
void drift(Services& services, Picture& puff, Vec2 to);

}  // namespace zr::jumpup
