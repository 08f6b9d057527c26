#pragma once

#include "Classes/services.hpp"
#include "platform/display/picture.hpp"

namespace zr::cleaning {

// A thing stuck on the pony: a leaf, a stain, a foam blob or a drop.
class Spot : public Picture {
public:
    using Picture::Picture;
    bool isRemoved = false;
};

// One leaf caught on the pony; the wind lifts it off and it drifts away bobbing, shrinking and fading.
class Leaf : public Spot {
public:
    Leaf(Services& services, SheetRef sheet);

    void fly();

private:
    Services& services_;
};

}  // namespace zr::cleaning
