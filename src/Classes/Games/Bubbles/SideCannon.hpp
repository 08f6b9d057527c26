#pragma once

#include "Classes/services.hpp"
#include "platform/display/picture.hpp"

namespace zr::bubbles {

// A pipe that slides in from the right edge and, once in place, has a muzzle marker to fire side balls
// from. The board can show it with its target for a while; nothing in play asks it to.
class SideCannon : public Group {
public:
    SideCannon(Services& services, SheetRef sheet);

    // The muzzle marker, once the slide-in has ended; null before.
    Picture* ball() const { return ball_; }

private:
    void appear();

    Services& services_;
    SheetRef sheet_;
    Picture* pipe_ = nullptr;
    Picture* ball_ = nullptr;
};

// The pipe's mouth half inside the left edge: a solid round body that a ball stops against.
class SideCannonTarget : public Picture {
public:
    SideCannonTarget(Services& services, SheetRef sheet);

private:
    void appear(Services& services);
};

}  // namespace zr::bubbles
