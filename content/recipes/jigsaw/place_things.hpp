#pragma once

#include "kit/shapes.hpp"

// The small things the jigsaw's places are made of, each drawn at a spot of the 1024 x 768 design.
namespace zr::jigsaw_art {

enum class Thing {
    cloud,
    tree,
    apple_tree,
    far_tree,
    bush,
    flower,
    castle,
    star,
    moon,
    sun,
    shell,
    wave,
    rock,
    snowman,
    cupcake,
    heart,
    mushroom,
    pine,
    fish,
    candy_cane,
    bird,
    butterfly,
    tuft,
    bubble
};

struct Spot {
    Thing thing;
    double x, y, scale;
    const kit::Tone* tone = &kit::tone::pink;
};

// One thing at its spot.
kit::Drawing thing(const Spot& s);

}  // namespace zr::jigsaw_art
