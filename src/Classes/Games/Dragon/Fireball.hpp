#pragma once

#include "Classes/Games/Dragon/DragonSheet.hpp"

#include <optional>

namespace zr::dragon {

// Where a fireball comes down: r column steps (0 to 2) to side s (-1 or 1) of the middle column.
struct FirePosition {
    int actualPosition;    // the column, 3 + r x s
    int relativePosition;  // r
    int leftRight;         // s
};

// A ball of fire breathed from the far end of the course; it grows and brightens as it comes nearer, a
// little every frame and a lot at every hop.
class Fireball : public Group {
public:
    Fireball(Services& services, std::optional<FirePosition> position = std::nullopt);

    static FirePosition generatePosition(Services& services);
    // The width of the farthest row, on which the columns' steps are measured.
    static float LAST_PILLAR_WIDTH(float W) { return 0.35f * W; }

    // One frame's step.
    void move();
    // The step at a hop: nearer by 20 units over the next 300 ms.
    void onJump();
    int getPosition() const { return 3 + r_ * s_; }
    float getY() const { return object->y(); }

    Sprite* object = nullptr;
    float targetY = 0;

    float scale_value() const { return scale_; }
    float opacity_value() const { return opacity_; }

private:
    void show();

    float scale_ = 0.3f, opacity_ = 0.3f;
    int r_ = 0, s_ = 1;
    // What is left of the hops' pushes, spread evenly over their frames.
    struct Push {
        int frames;
        float y, scale, opacity;
    };
    std::vector<Push> pushes_;
};

}  // namespace zr::dragon
