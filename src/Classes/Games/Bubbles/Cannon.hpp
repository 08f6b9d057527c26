#pragma once

#include "Classes/services.hpp"
#include "platform/display/picture.hpp"

namespace zr::bubbles {

// A ball of the cannon: a glossy orb with a small sensor body. Rapid fire paints it in any of the colours.
class Ball : public Picture {
public:
    Ball(Services& services, SheetRef sheet, bool rapid);
    int colour() const { return colour_; }

private:
    int colour_;
};

// The cannon on its carriage: the barrel turns about the middle of the carriage's top edge and the two
// cogs turn with it. The group's origin is the carriage's top-left corner.
class Cannon : public Group {
public:
    Cannon(Services& services, SheetRef sheet);

    void moveRotate(float degrees);
    void fireAnimation();
    void stop();
    float getAngle() const;

    // Where balls leave the barrel, on its axis near the tip, in content units.
    Vec2 muzzle() const;

    Picture* ball = nullptr;  // the invisible muzzle marker, turning with the barrel
    Group* fire = nullptr;    // the barrel group

private:
    Services& services_;
    Picture* barrel_ = nullptr;
    Picture* cog1_ = nullptr;
    Picture* cog2_ = nullptr;
};

}  // namespace zr::bubbles
