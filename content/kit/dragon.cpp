/*
 * Builds the dragon from SVG fragments joined back to front: later pieces paint over earlier ones,
 * so the order of the joins is what hides the roots of spikes and horns. The tables hold outlines
 * about local origins, and place sets each piece at its spot, scale and angle. The flying and
 * sitting figures share the wing, horn, tail tip and belly bands. The flying one has a
 * three-quarter head of its own, while the sitting one uses dragon_head, which can also stand
 * alone and takes its eyes and mouth from the expression.
 */
#include "kit/dragon.hpp"

#include "kit/face.hpp"
#include "kit/pony.hpp"
#include "kit/views.hpp"

#include <array>

namespace zr::kit {
namespace {

constexpr Tone kBelly{{0xFFF3CF}, {0xF8DDA6}, {0xD09A58}};
constexpr Colour kIris{0x3FB58A};
constexpr Colour kCheek{0xFF6F8F};
constexpr Colour kSnout{0xFFD3A1};
// The tip is at y -30 and the base at y 8, below the origin, so a spike set on an edge has its
// foot covered by the shape drawn after it. Angles turn it clockwise from upright: -90 points it
// left.
constexpr std::string_view kSpike = "M-16,8C-16,-10 -8,-24 2,-30C12,-20 17,-6 16,8Z";
constexpr std::string_view kHorn = "M-13,8C-16,-14 -14,-32 -20,-48C0,-42 14,-18 14,8Z";
constexpr std::string_view kWing =
    "M0,0C-6,-50 -50,-92 -108,-84C-122,-60 -128,-40 -124,-18Q-104,-32 -90,-8Q-70,-22 "
    "-54,4Q-30,-8 -14,20Z";
constexpr std::array<Brush, 2> kWingRibs{{{"-100,-78 -96,-40 -90,-10", 4}, {"-98,-78 -66,-44 -55,2", 4}}};

constexpr std::string_view kSideHead =
    "M0,-90C50,-90 82,-60 86,-20C104,-14 118,0 116,22C112,54 70,64 20,62C-40,62 "
    "-82,40 -82,-14C-82,-60 -46,-90 0,-90Z";
struct Freckle {
    double x, y, radius;
};
constexpr std::array<Freckle, 3> kSideSpots{{{-4, -70, 7}, {14, -74, 4.5}, {10, -60, 4}}};
constexpr std::string_view kSideBody =
    "M-30,20C-40,60 -62,90 -58,126C-52,176 66,184 74,124C78,90 56,60 50,20Z";
constexpr std::string_view kSideBelly = "M22,40C-4,80 -6,140 22,176L90,170L80,40Z";
constexpr std::string_view kSideLeg =
    "M-24,-24C-30,0 -22,26 -12,36C0,46 36,44 36,28C36,18 26,14 20,12C28,-6 20,-34 "
    "-2,-38Q-20,-38 -24,-24Z";
constexpr std::string_view kFarArm = "M44,78C66,86 84,84 98,74C114,64 126,82 114,94C98,110 68,114 48,108Z";
constexpr std::string_view kNearArm = "M-24,92C-20,112 0,122 16,116C30,110 26,94 14,92C6,90 2,84 0,78";
// Spikes as (x, y, scale, angle).
struct SpikeSpot {
    double x, y, scale, angle;
};
constexpr std::array<SpikeSpot, 2> kSideTailSpikes{{{-84, 142, .7, -14}, {-120, 146, .55, 10}}};
constexpr std::array<SpikeSpot, 3> kSideHeadSpikes{
    {{-78, -8, .8, -90}, {-68, -50, .9, -55}, {8, -92, .9, 0}}};

// The front outlines that begin at x 0 are right halves for symmetric: a start on the axis, then
// cubic triples ending on the axis. The head has 1 + 9 points, so three curves; adding or dropping
// a single point breaks the grouping.
constexpr std::string_view kFrontHead = "0,-92 52,-92 86,-62 90,-18 104,-4 108,18 100,36 86,66 44,74 0,74";
constexpr std::string_view kFrontSnout = "0,8 26,8 56,14 56,38 56,62 28,70 0,70";
constexpr std::array<Freckle, 3> kFrontSpots{{{-6, -70, 7}, {12, -74, 4.5}, {9, -59, 4}}};
constexpr std::array<SpikeSpot, 1> kFrontHeadSpikes{{{0, -94, .95, 0}}};
constexpr std::array<SpikeSpot, 2> kFrontFrills{{{76, -52, .8, 52}, {88, -26, .62, 74}}};
constexpr std::string_view kFrontBody =
    "0,-170 24,-170 42,-160 48,-138 56,-110 76,-88 76,-54 76,-16 40,-6 0,-6";
constexpr std::string_view kFrontBelly =
    "0,-150 18,-150 28,-136 32,-118 38,-98 48,-80 48,-54 48,-24 26,-14 0,-14";
constexpr std::string_view kFrontThigh = "M46,-76C76,-92 106,-68 102,-36C100,-14 78,-4 52,-8Z";
constexpr std::string_view kFrontSole = "0,-32 18,-32 28,-18 27,0 26,18 14,28 0,28";
constexpr std::array<Point, 3> kFrontToes{{{-14, -14}, {0, -21}, {14, -14}}};
constexpr std::string_view kFrontArm =
    "M50,-136C74,-120 70,-84 40,-78C20,-74 12,-98 26,-104C36,-108 40,-112 40,-120";
constexpr std::string_view kFrontTail = "30,-48 100,-18 180,-18 174,-90";
constexpr std::array<SpikeSpot, 2> kFrontTailSpikes{{{124, -48, .55, -8}, {150, -56, .45, -42}}};
// Low enough for the head to cover the neck: the chin at y 74 lands at -206 + 74 = -132, while the
// body starts at -170.
constexpr Point kFrontHeadCentre{0, -206};
constexpr std::string_view kFlame =
    "M0,0C14,-10 30,-34 58,-38C72,-40 84,-48 88,-58C100,-46 100,-34 96,-26C112,-24 "
    "126,-28 136,-36C138,-12 126,2 112,8C120,14 128,16 138,16C124,36 100,42 74,38C40,34 "
    "20,12 0,0Z";
constexpr std::array<DizzyStar, 3> kDizzyStars{
    {{-112, -96, 17, -14}, {-28, -146, 13, 10}, {108, -108, 18, 18}}};
// The pony's eyes and front mouth for each face; puffing purses the lips instead.
struct Look {
    Eye eyes;
    std::optional<FrontMouth> mouth;
};
// Indexed by the value of DragonFace, so the rows must keep the enum's order. Row 1 is puffing,
// and its missing mouth sends dragon_head to the branch with the flame.
constexpr std::array<Look, 6> kFaces{{{Eye::open, FrontMouth::smile},
                                      {Eye::open, std::nullopt},
                                      {Eye::smiling, FrontMouth::laugh},
                                      {Eye::dizzy, FrontMouth::wobbly},
                                      {Eye::sad, FrontMouth::wobbly},
                                      {Eye::open, FrontMouth::gaping}}};
constexpr Point kTear{-52, 8};

// Soft spikes.
template <std::size_t N> Drawing spikes(const std::array<SpikeSpot, N>& rows)
{
    Drawing art;
    for (const SpikeSpot& spot : rows)
        art += place(form(kSpike, tone::aqua, {4, -2}, {}, 4), spot.x, spot.y, spot.scale, spot.angle);
    return art;
}

// Forehead freckles.
Drawing spots(const std::array<Freckle, 3>& rows)
{
    Drawing art;
    for (const Freckle& spot : rows)
        art += oval(spot.x, spot.y, spot.radius, spot.radius * .8, tone::dragon.shade);
    return art;
}

// The heart on the end of the tail.
Drawing tail_tip()
{
    return form(kHeart, tone::aqua, {2, -3}, {}, 2.6);
}

// A dangling hind leg with two pale toes.
Drawing side_leg(const Tone& tone)
{
    return form(kSideLeg, tone, {5, -6}, oval(16, 35, 4, 5, kBelly.fill) + oval(27, 31, 4, 5, kBelly.fill));
}

// The three-quarter head about its centre.
Drawing side_head()
{
    Drawing art = spikes(kSideHeadSpikes) + place(dragon_horn(), 48, -76, .85, 28) +
                  place(dragon_horn(), -34, -76, 1, -8);
    art += form(kSideHead, tone::dragon, {4, -9}, glow(-38, 32, 27, 18, kCheek, .6) + spots(kSideSpots));
    art += place(eye(Eye::open, kIris, tone::dragon), -16, -12, .72);
    // The far eye: -.74 both flips and narrows it for the turned head, and mirrored flips the
    // eyeball beforehand, so the highlights fall on the same side as in the near eye.
    art += place(stretch(eye(Eye::open, kIris, tone::dragon, {.mirrored = true}), -.74, .94), 56, -26, .7);
    art += oval(76, 8, 3, 4.5, tone::dragon.line, -20) + oval(100, 4, 2.6, 4, tone::dragon.line, 15);
    // The mouth is drawn around (88, 90). The inner place brings that point to the origin, so the
    // outer one scales the mouth about its own middle.
    return art + place(place(side_mouth(SideMouth::happy, tone::dragon.line), -88, -90), 56, 33, .85);
}

// A thigh and a foot that shows its sole, on the right of the picture.
Drawing front_leg()
{
    Drawing pads = oval(0, 7, 14, 12, kBelly.fill);
    for (const Point toe : kFrontToes) pads += oval(toe.x, toe.y, 5, 6, kBelly.fill);
    return place(form(symmetric(kFrontSole), tone::dragon, {3, -6}, pads), 74, -30, 1, 20);
}

// Three pale bands across the belly.
Drawing belly_bands(std::array<std::array<Point, 3>, 3> bands)
{
    Drawing art;
    for (const auto& band : bands) art += ink(Line(band.begin(), band.end()), 3.5, kBelly.line);
    return art;
}

}  // namespace

Drawing dragon_wing()
{
    // The root is the origin, so turning the wing through place leaves it attached at the same
    // spot.
    return form(kWing, tone::aqua, {4, -7}, brush_lines(kWingRibs, tone::aqua.line));
}

Drawing dragon_horn()
{
    return form(kHorn, kBelly, {5, 0}, {}, 4);
}

Drawing flying_dragon(bool wing)
{
    const Tone& coat = tone::dragon;
    Drawing art = (wing ? place(dragon_wing(), -40, 74, 1, -6) : Drawing{}) + spikes(kSideTailSpikes);
    art += lock("-10,130 -60,176 -150,186 -174,120", 62, coat,
                {.peak = .08, .side = 1, .root = .9, .weight = 4.5, .glossy = false});
    // Sits at the tail's last control point, (-174, 120), so the two must move together.
    art += place(tail_tip(), -172, 116, 1.4, 155);
    // The far limbs go in before the body and in a flat shade, so they read as behind it; the near
    // ones follow after it in full colour.
    art += place(side_leg(flat_shade(coat)), 48, 150, .9, -22) + form(kFarArm, flat_shade(coat));
    std::array<std::array<Point, 3>, 3> bands{};
    for (int i = 0; i < 3; ++i) {
        // Gives y 86, 110 and 134; the middle point lies 14 lower, so each band sags.
        const double y = 86 + 24.0 * i;
        bands[i] = {{{4, y}, {40, y + 14}, {78, y - 2}}};
    }
    const Drawing belly = fill(kSideBelly, kBelly.fill) + belly_bands(bands);
    // The faint oval is the head's shadow: it reaches y 50 + 22 = 72, past the chin at about 62,
    // so a strip stays visible once the head is drawn.
    art += form(kSideBody, coat, {8, -8}, belly + oval(10, 50, 70, 22, coat.line, 0, .18));
    art += place(side_leg(coat), -22, 156, 1, 8) + fill(kNearArm, coat.fill, {coat.line, 4.5});
    return art + side_head();
}

Drawing flame()
{
    // One outline at scales 1, .78 and .46 makes nested layers of coral, gold and cream. With
    // their shifts of 5 and 8, the inner tips reach about x 113 and 71, short of the outer 138.
    return form(kFlame, tone::coral, {0, -6}, {}, 3.5) + place(fill(kFlame, tone::gold.fill), 5, 1, .78) +
           place(fill(kFlame, kBelly.fill), 8, 1, .46);
}

Drawing dragon_head(DragonFace expression)
{
    const Look look = kFaces[static_cast<int>(expression)];
    const Tone& coat = tone::dragon;
    Drawing art =
        spikes(kFrontHeadSpikes) + pair(spikes(kFrontFrills) + place(dragon_horn(), -48, -78, 1, -12));
    const Drawing inside =
        fill(symmetric(kFrontSnout), kSnout) + pair(glow(74, 26, 25, 18, kCheek, .6)) + spots(kFrontSpots);
    art += form(symmetric(kFrontHead), coat, {3, -8}, inside) + pair(oval(16, 21, 3, 4.4, coat.line, 20));
    art += place(eye_pair(look.eyes, look.eyes, kIris, coat, 44, .72), 0, -22);
    if (look.mouth) {
        art += place(place(front_mouth(*look.mouth, coat.line), 0, -108), 0, 41, .86);
    } else {
        // Pursed lips: a smaller mouth-coloured oval over a line-coloured one leaves a rim of 3.5.
        // The flame is drawn last, so it comes out over the lips.
        art += ink("-24,32 -34,46 -24,60", 4, coat.line) + oval(0, 46, 16, 15, coat.line);
        art += oval(0, 46, 12.5, 11.5, colour::mouth) + place(flame(), 0, 46, 1, 38);
    }
    // The tear and the stars follow the eyes, not the expression, so another face given sad eyes
    // would get the tear too.
    if (look.eyes == Eye::sad)
        art += place(form(kDrop, tone::sky, {2, -3}, shine("-3,-6 -4,2", 2.5), 2.5), kTear.x, kTear.y);
    return art + (look.eyes == Eye::dizzy ? dizzy_stars(kDizzyStars) : Drawing{});
}

Drawing sitting_dragon(DragonFace face, double flap)
{
    const Tone& coat = tone::dragon;
    // A larger flap turns the left wing further clockwise about its root, which lifts its tip.
    Drawing art =
        ground_shadow(10, 140) + pair(place(dragon_wing(), -56, -118, 1.16, flap)) + spikes(kFrontTailSpikes);
    art += lock(kFrontTail, 56, coat, {.peak = .08, .side = 1, .root = .9, .weight = 4.5, .glossy = false});
    art += place(tail_tip(), 174, -94, 1.2, 186) + pair(form(kFrontThigh, coat));
    std::array<std::array<Point, 3>, 3> bands{};
    constexpr std::array<Point, 3> kRows{{{34, -110}, {45, -82}, {46, -52}}};
    // Mirrors each row about the axis and lowers the middle by 14: (34, -110) gives (-34, -110),
    // (0, -96) and (34, -110).
    for (int i = 0; i < 3; ++i)
        bands[i] = {{{-kRows[i].x, kRows[i].y}, {0, kRows[i].y + 14}, {kRows[i].x, kRows[i].y}}};
    const Drawing belly = fill(symmetric(kFrontBelly), kBelly.fill) + belly_bands(bands);
    // The oval ends at -142 + 22 = -120, 12 below the chin, and that strip shows as the head's
    // shadow.
    art += form(symmetric(kFrontBody), coat, {4, -8}, belly + oval(0, -142, 70, 22, coat.line, 0, .18));
    art += pair(front_leg() + fill(kFrontArm, coat.fill, {coat.line, 4.5}));
    return art + place(dragon_head(face), kFrontHeadCentre.x, kFrontHeadCentre.y);
}

}  // namespace zr::kit
