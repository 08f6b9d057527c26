#pragma once

#include "kit/pony.hpp"

#include <array>

// The pony from the front (sitting or upright) and from behind. Origins are on the ground; heads are drawn
// about their centres.
namespace zr::kit {

enum class FrontMouth { smile, happy, gaping, laugh, chew_open, chew_left, chew_right, no, wobbly };
// Front expressions. Chewing bulges the left cheek, both, then the right; "no" squeezes the eyes shut.
enum class FrontFace { smile, happy, wink, open, chew_1, chew_2, chew_3, no, dizzy };
enum class ArmPose { down, out, wave, carry };

// One of the front mouths, centred near (0, 108).
Drawing front_mouth(FrontMouth kind, Colour line);

// The head from the front in two layers; `worn` goes on top, and a hat may hide the horn.
// Room for each view, about its origin, for any of the cast and any face.
inline constexpr Rect kFrontHeadBounds{-250, -240, 460, 470};
inline constexpr Rect kSittingPonyBounds{-250, -550, 490, 570};
inline constexpr Rect kUprightPonyBounds{-250, -690, 500, 710};
inline constexpr Rect kRearPonyBounds{-225, -570, 450, 590};

Layers front_head(const Pony& pony, FrontFace face, const Drawing& worn = {}, bool show_horn = true);

// The same head taken apart, for a figure that wears its hair as a piece of its own: the mane behind the
// skull, the bare head (skull, face, ears and horn), the locks at its sides, the crown and forelock over
// it, and the skull's outline.
struct FrontHeadParts {
    Drawing back_hair;
    Drawing head;
    Drawing side_hair;
    Drawing front_hair;
    std::string skull;
};
FrontHeadParts front_head_parts(const Pony& pony, FrontFace face);

// Sitting and facing the child: forelegs together, hind soles showing.
Drawing sitting_pony(const Pony& pony, FrontFace face = FrontFace::smile);

// Drawings worn by the upright pony; the wardrobe makes them. Body pieces use the ground origin, head pieces
// the head's centre, held things the hoof.
struct Outfit {
    Drawing body;
    Drawing sleeve;
    Drawing head;
    Drawing left_hand;
    Drawing right_hand;
    bool covers_horn = false;
};

// Arms as (left, right) in the picture.
struct Arms {
    ArmPose left = ArmPose::down;
    ArmPose right = ArmPose::down;
};
// Standing on its hind legs and facing the child.
Drawing upright_pony(const Pony& pony, const Outfit& outfit = {}, Arms arms = {},
                     FrontFace face = FrontFace::happy);

// A frame seen from behind. `kick` is the side whose hind hoof is up: -1, 1, or 0 for neither.
struct Stride {
    int kick = 0;
    double roll = 0;
    double air = 0;
    double tail = 0;
};
namespace stride {
inline constexpr Stride stand{};
// A run is two mirrored frames.
inline constexpr Stride run_1{-1, 4, 4, 20};
inline constexpr Stride run_2{1, -4, 4, 20};
}  // namespace stride

// Seen from behind. Diagonal legs move together, and the tail swings clear of the raised hoof.
Drawing rear_pony(const Pony& pony, Stride stride = stride::stand);

}  // namespace zr::kit
