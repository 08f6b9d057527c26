/*
 * Paints the pony from the front and from behind by joining SVG fragments back to front, so the
 * order of the additions is the order of depth. Constant tables hold outlines, limb poses and
 * expressions; enum values index several of them, so such a table and its enum must change
 * together. Small helpers build a head, an arm or one side's legs in coordinates of their own, and
 * the views place these about a ground origin. The front head comes in two layers, which the
 * sitting and upright views put at one point with the body between. Limbs and ears are drawn for
 * the right of the picture and mirrored for the left.
 */
#include "kit/views.hpp"

#include "kit/hair.hpp"

#include <array>

namespace zr::kit {
namespace {

// Each half runs from the top of the head down to the chin and starts and ends on x = 0, where
// symmetric() joins it to the other side. This half and the munching one share both ends, (0,-118)
// and (0,141), so one bulging cheek can meet one plain cheek. The gaping chin ends at y = 162 and
// would not meet a munching half.
constexpr std::string_view kHalfHead =
    "0,-118 74,-118 126,-74 130,-6 133,48 110,86 63,103 56,130 32,141 0,141";
constexpr std::string_view kHalfHeadGaping =
    "0,-118 74,-118 126,-74 130,-6 133,48 110,88 63,106 58,144 34,162 0,162";
constexpr std::string_view kHalfHeadMunching =
    "0,-118 74,-118 128,-74 130,-6 130,8 129,18 127,28 158,62 136,124 59,113 50,133 28,141 0,141";
// Reaches down to y = 180, below even the gaping chin at 162, so the head's outline, which clips
// it, decides where the muzzle ends.
constexpr std::string_view kHalfMuzzle = "0,63 30,63 56,72 63,98 72,140 50,180 0,180";
constexpr std::array<Brush, 2> kShakeLines{
    {{"52,-176 86,-186 120,-174", 7}, {"62,-200 90,-208 118,-198", 6}}};
constexpr std::string_view kColtBrow = "-86,-38 -66,-52 -42,-46";
struct Crumb {
    double x, y, size;
};
constexpr std::array<Crumb, 3> kCrumbs{{{-42, 122, 4.5}, {34, 128, 4}, {46, 116, 3}}};

// Open front mouths: a right half, and the tongue.
struct FrontOpening {
    std::string_view half;
    Point tongue;
    double radius;
};
// Rows follow FrontMouth from `happy` on: happy, gaping, laugh, chew_open. Each tongue is centred
// within one unit of its opening's lowest point (150 against 151 for gaping), so a reshaped mouth
// needs its tongue moved too.
constexpr std::array<FrontOpening, 4> kOpenings{{
    {"0,104 12,104 22,102 29,98 27,118 15,129 0,129", {0, 129}, 19},
    {"0,101 14,101 26,98 35,96 46,96 38,151 0,151", {0, 150}, 27},
    {"0,97 16,97 34,90 34,106 33,124 18,135 0,135", {0, 135}, 24},
    {"0,104 10,103 20,104 20,113 20,122 10,126 0,126", {0, 127}, 14},
}};
constexpr std::array<Brush, 3> kSmileLips{
    {{"-32,102 -18,124 18,124 32,102", 6}, {"-38,105 -34,100 -27,98", 4}, {"38,105 34,100 27,98", 4}}};
constexpr std::array<Brush, 2> kChewLeftLips{
    {{"-32,102 -24,122 2,124 14,110", 6.5}, {"-40,108 -35,100 -26,97", 4.5}}};
constexpr std::array<Brush, 2> kChewRightLips{
    {{"32,102 24,122 -2,124 -14,110", 6.5}, {"40,108 35,100 26,97", 4.5}}};
constexpr std::array<Brush, 2> kNoLips{{{"-22,119 -11,104 11,104 22,119", 6.5}, {"-8,124 0,121 8,124", 3.5}}};
constexpr std::array<Brush, 1> kWobblyLips{{{"-32,110 -22,126 -10,100 0,126 12,102 22,122 32,110", 6}}};

// A front expression, with the cheeks that bulge.
struct Face {
    Eye left_eye;
    Eye right_eye;
    FrontMouth mouth;
    double ears = 0;
    double tilt = 0;
    bool full_left = false;
    bool full_right = false;

    // -1 is the left of the picture and 1 the right, the same signs that front_skull multiplies x
    // by.
    bool full(int side) const { return side < 0 ? full_left : full_right; }
    bool munching() const { return full_left || full_right; }
};
// One row for each FrontFace, in enum order; fields left out stay zero or false. `ears` is added
// to a resting angle of 30, so -8 in the `open` row gives 22 and 26 in the last row gives 56.
constexpr std::array<Face, 9> kFaces{{
    {Eye::open, Eye::open, FrontMouth::smile},
    {Eye::open, Eye::open, FrontMouth::happy},
    {Eye::open, Eye::wink, FrontMouth::happy, 0, 6},
    {Eye::open, Eye::open, FrontMouth::gaping, -8},
    {Eye::smiling, Eye::smiling, FrontMouth::chew_left, 4, -3, true, false},
    {Eye::smiling, Eye::smiling, FrontMouth::chew_open, -2, 0, true, true},
    {Eye::smiling, Eye::smiling, FrontMouth::chew_right, 4, 3, false, true},
    {Eye::wink, Eye::wink, FrontMouth::no, 22, -10},
    {Eye::dizzy, Eye::dizzy, FrontMouth::wobbly, 26, 7},
}};

constexpr std::string_view kSittingBody =
    "0,-240 30,-240 52,-224 58,-192 68,-160 82,-124 82,-80 82,-36 50,-20 0,-20";
constexpr std::string_view kHaunch = "M56,-118C94,-138 138,-112 138,-70C138,-46 124,-30 100,-24L40,-20Z";
constexpr Bones kSittingLeg{62, 48, 52, .74, {2, 4}};
constexpr Point kSittingShoulder{38, -138};
constexpr Point kSittingHead{0, -306};

constexpr std::string_view kUprightBody =
    "0,-330 26,-330 46,-314 54,-284 62,-244 82,-204 82,-158 82,-108 44,-88 0,-88";
constexpr std::string_view kTummy = "0,-244 28,-244 48,-196 48,-160 48,-124 28,-110 0,-110";
constexpr Point kUprightHead{0, -432};
constexpr Point kUprightHip{36, -140};
constexpr Point kShoulder{54, -268};
constexpr Bones kStandingLeg{66, 44, 70, .8, {3, 4}};
constexpr Bones kArm{60, 50, 52, .74, {3, 2}};
constexpr double kArmScale = .82;  // forelegs as arms are shorter than legs
// Arm poses as (shoulder, elbow) for the arm on the right of the picture; the other arm is its mirror.
constexpr std::array<Joint, 4> kArms{{{-52, 4}, {-60, -16}, {-72, -52}, {-58, -42}}};

constexpr std::string_view kRump = "0,-212 56,-222 108,-192 108,-138 108,-92 62,-70 0,-76";
constexpr std::string_view kWithers =
    "0,-310 30,-310 48,-296 54,-266 60,-246 80,-226 80,-186 80,-140 40,-120 0,-120";
constexpr std::string_view kSkull = "0,-118 74,-118 126,-74 130,-6 133,66 80,110 0,110";
constexpr Bones kRearLeg{62, 44, 92, .8, {3, 6}};
constexpr Point kRearHip{59, -134};
constexpr Point kRearShoulder{32, -172};
constexpr Point kRearHead{0, -352};
constexpr Point kRearTailRoot{0, -166};
constexpr std::string_view kSole = "0,-29 18,-29 30,-16 30,2 30,20 16,31 0,31";
constexpr std::string_view kCuff = "-26,-14 -10,-27 10,-27 26,-14 30,6 0,20 -30,6";
constexpr std::string_view kHorseshoe = "M-11,-13C-24,6 -13,19 0,19C13,19 24,6 11,-13";
constexpr std::array<Point, 3> kNails{{{14, -4}, {15, 7}, {6, 17}}};
// A finished path, unlike the bare point lists above, so it goes to underline() and shaded() as it
// is, without symmetric().
constexpr std::string_view kKickedThigh =
    "M14,-140C14,-190 106,-190 108,-136C108,-112 102,-94 96,-76C84,-50 50,-52 "
    "40,-78C30,-96 14,-110 14,-140Z";
constexpr std::array<Crumb, 3> kRearDapples{{{68, -176, 8}, {86, -156, 5.5}, {64, -152, 4.5}}};

// The bare head, with its muzzle, blush and any bulging cheeks.
Drawing front_skull(const Pony& pony, const Face& face)
{
    const std::string_view half = face.mouth == FrontMouth::gaping ? kHalfHeadGaping : kHalfHead;
    const std::string outline =
        symmetric(face.full(1) ? kHalfHeadMunching : half, face.full(-1) ? kHalfHeadMunching : half);
    const std::string muzzle = symmetric(kHalfMuzzle);
    // The muzzle is painted twice: all in shade, then in its lit colour using the whole head's
    // shape raised by 8 and cut to the muzzle. The part left uncovered is a rim of shade along the
    // chin.
    Drawing inside =
        fill(muzzle, pony.muzzle.shade) + clip(muzzle, place(fill(outline, pony.muzzle.fill), 0, -8));
    for (const int side : {-1, 1})
        inside += face.full(side) ? cheek(side * 102, 74, 1) : cheek(side * 90, 66, .8);
    const Drawing nose =
        pair(oval(21, 84, 3.6, 5.2, nostril_colour(pony), 24)) + shine("-9,73 2,69 13,72", 4, .7);
    return form(outline, pony.coat, {0, -10}, inside) + nose;
}

// The shade that the head throws on the chest.
Drawing chin_shadow(const Pony& pony, Point centre)
{
    // Uses the plain head whatever the expression, lowered by 16 so that it shows below the chin.
    // It is wider than the neck, so callers must cut it to the body: sitting_pony with clip(),
    // upright_pony by passing it to form() as `inside`.
    return place(fill(symmetric(kHalfHead), pony.coat.shade), centre.x, centre.y + 16);
}

// A winged pony's two wings, the left one rooted at (x, y).
Drawing both_wings(const Pony& pony, double x, double y)
{
    return pony.wing ? pair(place(wing(*pony.wing), x, y, .95, -14)) : Drawing{};
}

// The side view's tail, peeping out on the right.
Drawing side_tail(const Pony& pony, double x, double y, double scale, double angle)
{
    // The flip comes before the turn, so `angle` acts on the tail as already mirrored.
    return place(draw_hair(side_mane(pony.mane).tail, pony),
                 {.x = x, .y = y, .scale = scale, .angle = angle, .flip = true});
}

// A hoof pointing at the child, showing its sole and shoe.
Drawing hoof_sole(const Pony& pony, bool toe_up = false)
{
    Drawing shoe = stroke(kHorseshoe, mix(pony.hoof.fill, colour::white, .7), 10);
    Drawing nails;
    for (const Point nail : kNails) nails += oval(nail.x, nail.y, 1.7, 1.7, pony.hoof.shade);
    shoe += pair(nails);
    const Drawing cuff = form(puff(kCuff), pony.sock.with_line(pony.coat.line), {0, -5}, {}, 4);
    // The cuff goes first so that the sole overlaps it. `toe_up` turns only the shoe and its
    // nails, bringing the closed end of the horseshoe from the bottom to the top; the sole keeps
    // its outline.
    return place(cuff, 0, -10) +
           form(symmetric(kSole), pony.hoof, {3, -6}, place(shoe, 0, 0, 1, toe_up ? 180 : 0), 4);
}

// A foreleg as the arm on the right of the picture: under the body and over it.
Layers arm(const Pony& pony, ArmPose pose, const Drawing& sleeve, const Drawing& held)
{
    const Joint angles = kArms[static_cast<int>(pose)];
    const Leg limb = leg(pony, kArm, {0, 0}, angles);
    // The held thing lies under the limb, so the hoof covers part of it. The sleeve goes on last
    // and turns with the shoulder angle alone, so it follows the upper arm and ignores the elbow.
    const Drawing over =
        place(held, limb.ankle.x, limb.ankle.y) + limb.art + place(sleeve, 0, 0, 1, angles.hip);
    // The arm is built with its shoulder at the origin, then scaled and moved, so sleeve and held
    // thing shrink with it. An ankle at (10, 50) would land at (54 + 8.2, -268 + 41) = (62.2,
    // -227).
    return {place(limb.line, kShoulder.x, kShoulder.y, kArmScale),
            place(over, kShoulder.x, kShoulder.y, kArmScale)};
}

// The back of the head about its centre; the mane swings away from the tail.
Drawing rear_head(const Pony& pony, bool swing_right)
{
    const Drawing back_of_ear = form(kEar, pony.coat, {7, -2}, ink("0,-52 3,-30 0,-6", 4, pony.coat.shade));
    // Horn and ears come before the skull, which covers whatever part of them falls inside its
    // outline.
    Drawing art = pony.horn ? place(horn(), 0, -128, 1.02) : Drawing{};
    art += pair(place(back_of_ear, 84, -90, .95, 28)) + form(symmetric(kSkull), pony.coat, {0, -14});
    art += oval(0, -60, 30, 52, pony.hair[0].shade);
    return art + place(draw_hair(back_mane(pony.mane), pony), At{.flip = swing_right});
}

// One side's legs from behind, in three layers: foreleg, hind outline, hind leg.
std::array<Drawing, 3> rear_legs(const Pony& pony, int side, int kick)
{
    // `side` is -1 or 1, so a `kick` of 0 matches neither test and both sides stand. With `kick`
    // 1, the right hind leg becomes the kicked thigh and sole, and the left foreleg, its diagonal
    // partner, gets .55 in place of 1.
    const Leg fore = leg(pony, kForeleg, kRearShoulder, {0, 0}, true, side == -kick ? .55 : 1);
    Drawing line, hind;
    if (side == kick) {
        line = underline(kKickedThigh, pony.coat.line);
        hind = shaded(kKickedThigh, pony.coat, {0, -14}) + place(hoof_sole(pony), 72, -80, 1.1, -10);
    } else {
        const Leg rear = leg(pony, kRearLeg, kRearHip, {-4, 4});
        line = rear.line;
        hind = rear.art;
    }
    const At facing{.flip = side < 0};
    // rear_pony reads these by index and paints the rump between the second and the third, so
    // their order matters.
    return {place(place(fore.line + fore.art, 0, -2, .86), facing), place(line, facing), place(hind, facing)};
}

}  // namespace

Drawing front_mouth(FrontMouth kind, Colour line)
{
    switch (kind) {
    case FrontMouth::happy:
    case FrontMouth::gaping:
    case FrontMouth::laugh:
    case FrontMouth::chew_open: {
        // `happy` is 1 and `chew_open` is 4, so chew_open reads row 3. These four enumerators must
        // stay adjacent and in table order.
        const FrontOpening& opening = kOpenings[static_cast<int>(kind) - static_cast<int>(FrontMouth::happy)];
        return open_mouth(symmetric(opening.half), opening.tongue, opening.radius, line);
    }
    case FrontMouth::smile:
        return brush_lines(kSmileLips, line);
    case FrontMouth::chew_left:
        return brush_lines(kChewLeftLips, line);
    case FrontMouth::chew_right:
        return brush_lines(kChewRightLips, line);
    case FrontMouth::no:
        return brush_lines(kNoLips, line);
    case FrontMouth::wobbly:
        return brush_lines(kWobblyLips, line);
    }
    // Reached only by a value outside the enum, for which nothing is painted.
    return {};
}

Layers front_head(const Pony& pony, FrontFace expression, const Drawing& worn, bool show_horn)
{
    const Face& face = kFaces[static_cast<int>(expression)];
    const Mane& mane = front_mane(pony.mane);
    Drawing art = front_skull(pony, face);
    art += place(eye_pair(face.left_eye, face.right_eye, pony.iris, pony.coat, 62, 1, pony.lashes), 0, 16);
    if (!pony.lashes) art += pair(ink(kColtBrow, 7, pony.coat.line));
    art += front_mouth(face.mouth, lip_colour(pony.coat));
    // A crumb's x doubles as its angle, so each lies differently: the one at x = -42 is turned by
    // -42.
    if (face.munching())
        for (const Crumb& crumb : kCrumbs)
            art += oval(crumb.x, crumb.y, crumb.size, crumb.size * .8, tone::biscuit.shade, crumb.x);
    // Side and crown locks cover the face, the ears then cover those locks, and the forelock waits
    // until after the horn so that it falls over it.
    art += draw_hair(mane.side, pony) + draw_hair(mane.crown, pony);
    art += pair(place(ear(pony.coat), 88, -92, .95, 30 + face.ears));
    if (pony.horn && show_horn) art += place(horn(), 0, -122, 1.12);
    art += draw_hair(mane.forelock, pony);
    if (pony.ear_flower) art += place(ear_flowers(*pony.ear_flower), -94, -74, .9);
    if (face.mouth == FrontMouth::wobbly) art += dizzy_stars();
    if (face.mouth == FrontMouth::no) art += pair(brush_lines(kShakeLines, pony.coat.line));
    // Both layers turn by the same angle about the head's centre, so the mane still fits the skull
    // when a body is painted between them. `worn` is added before the turn and tilts with the
    // head.
    return {place(draw_hair(mane.back, pony), 0, 0, 1, face.tilt), place(art + worn, 0, 0, 1, face.tilt)};
}

// Builds the head untilted, with all pieces in the same head-centred coordinates, so they fit when
// placed at one point. The expression sets the eyes, mouth, cheeks and ear angle; crumbs, shake
// lines and stars are not added. Ears and horn belong to `head`, so hair painted after it covers
// them.
FrontHeadParts front_head_parts(const Pony& pony, FrontFace expression)
{
    const Face& face = kFaces[static_cast<int>(expression)];
    const Mane& mane = front_mane(pony.mane);
    Drawing art = front_skull(pony, face);
    art += place(eye_pair(face.left_eye, face.right_eye, pony.iris, pony.coat, 62, 1, pony.lashes), 0, 16);
    art += front_mouth(face.mouth, lip_colour(pony.coat));
    art += pair(place(ear(pony.coat), 88, -92, .95, 30 + face.ears));
    if (pony.horn) art += place(horn(), 0, -122, 1.12);
    Drawing locks = draw_hair(mane.crown, pony) + draw_hair(mane.forelock, pony);
    if (pony.ear_flower) locks += place(ear_flowers(*pony.ear_flower), -94, -74, .9);
    return {.back_hair = draw_hair(mane.back, pony),
            .head = art,
            .side_hair = draw_hair(mane.side, pony),
            .front_hair = locks,
            .skull = symmetric(face.mouth == FrontMouth::gaping ? kHalfHeadGaping : kHalfHead)};
}

Drawing sitting_pony(const Pony& pony, FrontFace expression)
{
    const Layers head = front_head(pony, expression);
    const Leg foreleg = leg(pony, kSittingLeg, kSittingShoulder, {1, -1});
    const std::string body = symmetric(kSittingBody);
    Drawing art = ground_shadow(0, 176) + side_tail(pony, 112, -78, .66, -20);
    art += place(head.back, kSittingHead.x, kSittingHead.y) + both_wings(pony, -56, -130);
    // The haunches and soles precede the body, which therefore overlaps their inner edges.
    art += pair(form(kHaunch, pony.coat, {-4, -12}) + place(hoof_sole(pony, true), 116, -36, 1, 22));
    const Drawing belly = oval(0, -40, 44, 62, pony.coat.shade);
    art += form(body, pony.coat, {0, -10}, belly) + pair(foreleg.art);
    // The shadow follows the forelegs so that it darkens them too, wherever they lie within the
    // body's outline.
    return art + clip(body, chin_shadow(pony, kSittingHead)) +
           place(head.front, kSittingHead.x, kSittingHead.y);
}

Drawing upright_pony(const Pony& pony, const Outfit& outfit, Arms arms, FrontFace expression)
{
    const Layers head = front_head(pony, expression, outfit.head, !outfit.covers_horn);
    const Leg hind = leg(pony, kStandingLeg, kUprightHip, {-3, 3});
    // arm() draws a right arm for either side, and the left one is mirrored when painted. Whatever
    // is in `left_hand` therefore appears reversed in the picture.
    const Layers left = arm(pony, arms.left, outfit.sleeve, outfit.left_hand);
    const Layers right = arm(pony, arms.right, outfit.sleeve, outfit.right_hand);
    Drawing art = ground_shadow(0, 130) + side_tail(pony, 62, -124, .66, -6);
    art += place(head.back, kUprightHead.x, kUprightHead.y) + both_wings(pony, -40, -250);
    // Hind legs and the arms' outlines go under the body, which hides where they join it.
    art += pair(hind.line + hind.art) + mirrored(left.back) + right.back;
    const Drawing markings = fill(symmetric(kTummy), pony.muzzle.fill) + chin_shadow(pony, kUprightHead);
    art += form(symmetric(kUprightBody), pony.coat, {0, -12}, markings);
    // Clothes cover the body but not the arms, whose front layers carry their own sleeves and held
    // things.
    art += outfit.body + mirrored(left.front) + right.front;
    return art + place(head.front, kUprightHead.x, kUprightHead.y);
}

Drawing rear_pony(const Pony& pony, Stride stride)
{
    const auto left = rear_legs(pony, -1, stride.kick);
    const auto right = rear_legs(pony, 1, stride.kick);
    Drawing art =
        left[0] + right[0] + both_wings(pony, -44, -214) + form(symmetric(kWithers), pony.coat, {0, 50});
    // The whole figure is rolled at the end, so turning the head by twice the roll the other way
    // leaves it leaning opposite to the body: a roll of 4 gives 4 - 8 = -4.
    art += place(rear_head(pony, stride.kick > 0), kRearHead.x, kRearHead.y, .92, -stride.roll * 2);
    art += left[1] + right[1] + form(symmetric(kRump), pony.coat, {0, -14}) + left[2] + right[2];
    Drawing dapples;
    for (const Crumb& dapple : kRearDapples)
        dapples += oval(dapple.x, dapple.y, dapple.size, dapple.size * .85, pony.sock.fill);
    art += pair(dapples);
    // The tail is squeezed while upright, then turned. The turn has its own place() because a
    // single At would mirror first and turn afterwards, swinging the tail the same way for either
    // kick; mirroring the turned tail reverses the swing.
    const Drawing tail =
        place(stretch(draw_hair(side_mane(pony.mane).tail, pony), .74, .68), 0, 0, 1, stride.tail);
    art += place(tail, {.x = kRearTailRoot.x, .y = kRearTailRoot.y, .flip = stride.kick <= 0});
    // The shadow stays outside the lift and roll, so it remains on the ground while the pony rises
    // by `air`.
    return ground_shadow(0, 126) + place(art, 0, -stride.air, 1, stride.roll);
}

}  // namespace zr::kit
