#pragma once

#include "kit/shapes.hpp"

#include <span>

// Eyes and the three-quarter mouths. An eye is drawn with its outer corner on the left.
namespace zr::kit {

enum class Eye { open, smiling, wink, asleep, sad, dizzy };
enum class SideMouth { smile, happy, laugh, open, sad, rest, wobbly };

inline constexpr std::string_view kEyeOutline =
    "M-33,4C-33,-22 -19,-38 0,-38C20,-38 32,-20 32,4C32,25 19,36 0,36C-19,36 -33,25 -33,4Z";

// Iris, pupil and highlights.
Drawing eyeball(Colour iris);

struct EyeLook {
    bool mirrored = false;  // set if the caller will flip the eye
    bool lashes = true;
    double gaze = 0;
};
// One eye about its centre.
Drawing eye(Eye kind, Colour iris, const Tone& coat, EyeLook look = {});
// Two eyes seen from the front, each `apart` from the middle, both looking at the child.
Drawing eye_pair(Eye left, Eye right, Colour iris, const Tone& coat, double apart, double scale = 1,
                 bool lashes = true);
// A soft blush with three white freckles.
Drawing cheek(double x, double y, double scale = 1);

// A dark opening with a tongue low inside it. No teeth.
struct Opening {
    std::string_view outline;
    Point tongue;
    double tongue_radius;
};
Drawing open_mouth(std::string_view outline, Point tongue, double radius, Colour line);
// A three-quarter mouth, centred near (88, 90).
Drawing side_mouth(SideMouth kind, Colour line);
// The line colour of a mouth on this coat.
Colour lip_colour(const Tone& coat);

}  // namespace zr::kit
