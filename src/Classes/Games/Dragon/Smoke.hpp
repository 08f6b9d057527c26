#pragma once

#include "Classes/Games/Dragon/DragonSheet.hpp"

namespace zr::dragon {

// The puff of dust that rises where the pony drops through a gap; the game places it.
class Smoke : public Group {
public:
    explicit Smoke(Services& services);
    // Plays the puff once from its first frame; it ends on an empty frame.
    void play();
    Sprite& sprite() const { return *sprite_; }

private:
    Sprite* sprite_ = nullptr;
};

}  // namespace zr::dragon
