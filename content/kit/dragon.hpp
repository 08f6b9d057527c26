#pragma once

#include "kit/shapes.hpp"

// The friendly dragon: flying in three-quarter view, and sitting from the front. It borrows the pony's eyes
// and mouths; its fire is a soft puff.
namespace zr::kit {

enum class DragonFace { calm, puffing, laughing, dizzy, sad, surprised };

// Room for each view about its origin.
inline constexpr Rect kFlyingDragonBounds{-200, -130, 330, 340};
inline constexpr Rect kSittingDragonBounds{-205, -340, 410, 360};
inline constexpr Rect kDragonHeadBounds{-135, -165, 275, 320};

// A scalloped wing, spreading left from its root at the origin.
Drawing dragon_wing();
// A little cream horn that leans left.
Drawing dragon_horn();
// The dragon in the air, facing right, with the origin at the centre of its head; without its wing for
// a figure that flaps wings of its own.
Drawing flying_dragon(bool wing = true);
// A soft puff of fire that blows to the right from the origin.
Drawing flame();
// The head from the front, about its centre.
Drawing dragon_head(DragonFace face);
// The dragon facing the child, with the origin on the ground. `flap` raises the wings.
Drawing sitting_dragon(DragonFace face = DragonFace::calm, double flap = 8);

}  // namespace zr::kit
