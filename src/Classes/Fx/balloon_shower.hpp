#pragma once

#include "Classes/Fx/emitter.hpp"

#include <string>
#include <vector>

namespace zr::fx {

// The balloons to choose from and the size each is drawn at.
struct BalloonTheme {
    std::vector<std::string> pictures;
    float width = 0, height = 0;

    // The theme configuration's balloons.
    static BalloonTheme configured();
};

inline constexpr const char* kBalloonPop = "baloon_pop";

// Closes a solved picture or level: balloons drop from above the top edge through the physics world, turn
// slowly as they go and pop with a sound when a finger touches them. The users start the world with no
// gravity, so the balloons move only by the velocities given here. Each balloon, its body and its tween
// belong to the balloon's node and end with it or with the group it was emitted into.
class BalloonShower : public Emitter {
public:
    BalloonShower(Services& services, EmitterOptions options, Physics& physics,
                  BalloonTheme theme = BalloonTheme::configured());

    // One balloon in `group`, at a random place above the screen; the point only switches it on (no x, no
    // balloon).
    void emit(Node& group, std::optional<float> x, float y);

    Physics& physics;
    BalloonTheme theme;

private:
    static void pop(Services& services, Physics& world, Picture& balloon);

    // Every colour, read from its file when the shower begins, in a frame that does much else anyway:
    // decoded as each first came down, they made six slow frames in a row.
    std::vector<PictureRef> colours_;
};

}  // namespace zr::fx
