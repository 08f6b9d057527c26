#pragma once

#include "Classes/Fx/emitter.hpp"

#include <array>

namespace zr {
class Physics;
}

namespace zr::spare {

// Three more emitters of the star burst's family: made with the same settings, switched on and off the
// same way, and each `emit` makes one particle that belongs to the group it was emitted into and removes
// itself. An emission does nothing while the emitter is off or without an x; an x of 0 still emits.

// Soft puffs that drift out from the point in a random direction and turn a little as they go. Without a
// picture a puff is a square of `thickness` at `initAlpha`. It takes no colour.
class CloudEmitter : public fx::Emitter {
public:
    using Emitter::Emitter;
    void emit(Node& group, std::optional<float> x, float y);
};

// A shower of paper strips and dots in sixty bright colours that start above the top edge, anywhere across
// the screen, and fall through the physics world at 0.4 of its gravity, spinning; the point only switches it
// on. The colour set by setColor is kept but not used.
class ConfettiEmitter : public fx::Emitter {
public:
    ConfettiEmitter(Services& services, fx::EmitterOptions options, Physics& physics);
    void emit(Node& group, std::optional<float> x, float y);

    Physics& physics;
};

// White crumbs that drop from just about the point, 120 to 150 below it and up to 50 to either side,
// fading to `endAlpha`. The colour set by setColor is kept but not used.
class CrumbsEmitter : public fx::Emitter {
public:
    using Emitter::Emitter;
    void emit(Node& group, std::optional<float> x, float y);
};

// The confetti's colours, drawn from uniformly.
extern const std::array<const char*, 60> kConfettiColours;

}  // namespace zr::spare
