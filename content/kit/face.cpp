/*
 * Draws eyes, cheeks and mouths as SVG fragments, choosing shapes from small tables by expression.
 * An open or sad eye is layered: the white, the eyeball clipped to it, then lids and lashes.
 * Smiling, sleeping and winking eyes are brush lines alone, and a dizzy one is a spiral. eye_pair
 * gets both eyes from the same left-hand art by flipping the second. Side mouths join an opening,
 * lip strokes or both, depending on the kind.
 */
#include "kit/face.hpp"

#include <array>
#include <vector>

namespace zr::kit {
namespace {

constexpr std::string_view kUpperLid =
    "M-34,12C-41,-22 -22,-44 1,-43C21,-42 34,-24 33,0C29,-22 18,-35 0,-35C-20,-35 -32,-18 -34,12Z";
// Three closed lashes in one path, all pointing left, which is why the right eye of a pair has to
// be flipped.
constexpr std::string_view kLashes = "M-34,-2Q-44,-2 -49,-9Q-41,-7 -33,-10Z"
                                     "M-31,-16Q-42,-18 -46,-27Q-38,-22 -28,-23Z"
                                     "M-23,-29Q-33,-32 -36,-41Q-29,-35 -18,-35Z";
constexpr std::string_view kLowerGlint = "M-13,21Q3,35 19,21Q3,28 -13,21Z";
// The flat bottom at y 40 is not meant as an edge: eye adds the tears to the ball before clipping,
// so the eye's outline decides where they end.
constexpr std::string_view kWellingTears = "M-34,24Q0,34 34,22V40H-34Z";
constexpr std::string_view kDroopingLid = "M-36,4C-30,-18 -2,-24 14,-38L0,-42L-36,-30Z";
constexpr Colour kTear{0xBDEBFF};
constexpr std::array<Point, 3> kFreckles{{{-12, -3}, {-1, 5}, {7, -4}}};

// The brush lines of a closed or half-closed eye: first the lids, then the lashes.
struct EyeLines {
    std::span<const Brush> lids;
    std::span<const Brush> lashes;
};
constexpr std::array<Brush, 1> kSmilingLids{{{"-31,14 -22,-22 20,-22 30,14", 11}}};
constexpr std::array<Brush, 2> kSmilingLashes{{{"-24,2 -34,0 -42,-7", 6}, {"-17,-6 -27,-11 -32,-20", 6}}};
constexpr std::array<Brush, 1> kAsleepLids{{{"-32,6 -20,32 18,32 30,8", 10}}};
constexpr std::array<Brush, 3> kAsleepLashes{
    {{"-25,15 -33,20 -41,19", 6}, {"-16,22 -21,30 -29,33", 6}, {"-4,25 -6,33 -12,39", 5}}};
constexpr std::array<Brush, 2> kSadLids{{{"-35,16 -32,-16 -2,-22 14,-38", 8}, {"10,-37 28,-28 33,0", 5}}};
constexpr std::array<Brush, 2> kSadLashes{{{"-31,4 -40,8 -48,5", 6}, {"-28,-6 -38,-5 -46,-11", 6}}};
constexpr std::array<Brush, 2> kWinkLids{{{"-33,4 -12,-16 14,-10 30,10", 11}, {"-16,20 8,8 30,10", 7}}};
constexpr std::array<Brush, 2> kWinkLashes{{{"-25,-2 -35,-3 -43,-10", 6}, {"-16,-6 -25,-13 -29,-22", 6}}};

EyeLines eye_lines(Eye kind)
{
    switch (kind) {
    case Eye::smiling:
        return {kSmilingLids, kSmilingLashes};
    case Eye::asleep:
        return {kAsleepLids, kAsleepLashes};
    case Eye::sad:
        return {kSadLids, kSadLashes};
    case Eye::wink:
        return {kWinkLids, kWinkLashes};
    // Open and dizzy eyes have no tables, because eye draws them by other means; here they give
    // empty spans.
    default:
        return {};
    }
}

// side_opening picks these rows by number, so their order is fixed: happy, laugh, open.
constexpr std::array<Opening, 3> kSideOpenings{{
    {"M60,78C78,88 100,90 118,85C112,102 100,110 87,109C72,107 63,94 60,78Z", {84, 109}, 19},
    {"M54,73C76,83 104,85 124,79C120,102 104,115 86,114C66,112 56,94 54,73Z", {84, 112}, 24},
    {"M66,88C68,72 84,72 94,74C108,73 120,78 118,92C116,108 104,115 91,115C76,114 65,104 66,88Z",
     {90, 114},
     21},
}};
constexpr std::array<Brush, 2> kSmileLips{{{"58,78 70,100 104,104 122,89", 6.5}, {"51,82 55,76 63,74", 4.5}}};
constexpr std::array<Brush, 1> kHappyLips{{{"52,81 57,75 65,74", 4.5}}};
constexpr std::array<Brush, 1> kLaughLips{{{"46,77 51,70 60,68", 4.5}}};
constexpr std::array<Brush, 1> kSadLips{{{"70,100 80,85 102,85 113,99", 6.5}}};
constexpr std::array<Brush, 1> kRestLips{{{"72,88 82,99 100,100 111,91", 6}}};
constexpr std::array<Brush, 1> kWobblyLips{{{"56,86 66,106 78,80 90,110 104,84 114,102 124,90", 6.5}}};

// The span refers to constexpr tables at namespace scope, so it stays valid after the call.
std::span<const Brush> side_lips(SideMouth kind)
{
    switch (kind) {
    case SideMouth::smile:
        return kSmileLips;
    case SideMouth::happy:
        return kHappyLips;
    case SideMouth::laugh:
        return kLaughLips;
    case SideMouth::sad:
        return kSadLips;
    case SideMouth::rest:
        return kRestLips;
    case SideMouth::wobbly:
        return kWobblyLips;
    case SideMouth::open:
        break;
    }
    return {};
}

const Opening* side_opening(SideMouth kind)
{
    switch (kind) {
    case SideMouth::happy:
        return &kSideOpenings[0];
    case SideMouth::laugh:
        return &kSideOpenings[1];
    case SideMouth::open:
        return &kSideOpenings[2];
    default:
        return nullptr;
    }
}

// A spiral of two and a quarter turns on the white.
Drawing dizzy_eye(bool lashes)
{
    Line spiral;
    // Over 37 points the radius grows from 2 to 26 while the angle advances 36 * 22.5 = 810
    // degrees. Writing 24.0 keeps the division out of whole numbers, which would make the radius
    // grow in jumps.
    for (int i = 0; i <= 36; ++i) spiral.push_back(rotate({2 + 24.0 * i / 36, 0}, 22.5 * i + 130));
    return fill(kEyeOutline, colour::white, {colour::ink, 4.5}) + stroke(through(spiral), colour::ink, 5.5) +
           (lashes ? fill(kLashes, colour::ink, {colour::ink, 1.6}) : "");
}

}  // namespace

Drawing eyeball(Colour iris)
{
    const Gradient colours{colour::ink, mix(iris, colour::ink, .55), iris, mix(iris, colour::white, .35)};
    // Painted from the largest oval inward: the ink one is left as a rim 3 wide around the iris,
    // and the highlights come last so that the pupil does not cover them.
    return oval(3, -1, 30.5, 37, colour::ink) + oval(3, -1, 27.5, 34, colours) +
           oval(4, -5, 20, 24, colour::pupil) + fill(kLowerGlint, colour::white, {}, .5) +
           oval(12, -15, 11, 11.5, colour::white) + oval(-9, 9, 5.2, 5.2, colour::white) +
           sparkle(15, 7, 4.6);
}

Drawing eye(Eye kind, Colour iris, const Tone& coat, EyeLook look)
{
    if (kind == Eye::dizzy) return dizzy_eye(look.lashes);
    Drawing lines;
    if (kind == Eye::open) {
        lines = fill(kUpperLid, colour::ink) +
                (look.lashes ? fill(kLashes, colour::ink, {colour::ink, 1.6}) : "");
    } else {
        const EyeLines table = eye_lines(kind);
        lines = brush_lines(table.lids, colour::ink) +
                (look.lashes ? brush_lines(table.lashes, colour::ink) : "");
    }
    // The remaining kinds show no ball, so iris and coat have no effect on them.
    if (kind != Eye::open && kind != Eye::sad) return lines;
    Drawing ball = eyeball(iris);
    if (kind == Eye::sad) {
        ball += fill(kWellingTears, kTear, {}, .85);
        // The coat-coloured lid goes beneath the lid strokes but over the ball, hiding the top of
        // the white.
        lines = fill(kDroopingLid, coat.fill) + lines;
    }
    // Flipping the ball beforehand keeps the highlights on the same side in both eyes.
    ball = place(ball, At{.x = look.gaze + (look.mirrored ? 2 : 0), .flip = look.mirrored});
    // Only the ball is clipped: gaze may push it past the outline, while lashes have to reach
    // beyond it.
    return fill(kEyeOutline, colour::white) + clip(kEyeOutline, ball) + lines;
}

Drawing eye_pair(Eye left, Eye right, Colour iris, const Tone& coat, double apart, double scale, bool lashes)
{
    // An apart of 44 puts the centres 88 from each other. The right eye's ball is flipped twice,
    // once by mirrored and once on placing, so its highlights keep their side; lids and lashes are
    // flipped once. Its gaze of 4 plus the 2 for mirrored makes a shift of 6.
    return place(eye(left, iris, coat, {.lashes = lashes}), -apart, 0, scale) +
           place(eye(right, iris, coat, {.mirrored = true, .lashes = lashes, .gaze = 4}),
                 At{.x = apart, .scale = scale, .flip = true});
}

Drawing cheek(double x, double y, double scale)
{
    Drawing freckles;
    for (const Point spot : kFreckles) freckles += oval(spot.x, spot.y, 2.8, 2.8, colour::white, 0, .9);
    return place(glow(0, 0, 38, 25, colour::blush, .6) + freckles, x, y, scale);
}

Drawing open_mouth(std::string_view outline, Point tongue, double radius, Colour line)
{
    // The tongue is centred near the lower lip, so the clip leaves mostly its top: for happy, 109
    // - 19 * .7 puts that at y 95.7. The outline is stroked last to cover the clipped edge.
    return fill(outline, colour::mouth) +
           clip(outline, oval(tongue.x, tongue.y, radius, radius * .7, colour::tongue)) +
           stroke(outline, mix(line, Colour{0x7A2448}, .7), 4);
}

Drawing side_mouth(SideMouth kind, Colour line)
{
    Drawing art;
    if (const Opening* opening = side_opening(kind))
        art = open_mouth(opening->outline, opening->tongue, opening->tongue_radius, line);
    return art + brush_lines(side_lips(kind), line);
}

Colour lip_colour(const Tone& coat)
{
    return mix(coat.line, Colour{0x6A2444}, .6);
}

}  // namespace zr::kit
