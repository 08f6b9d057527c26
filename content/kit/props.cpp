/*
 * Draws small objects as SVG markup text, layer by layer: whatever is appended later paints over
 * what came before. prop picks one builder by its kind. The builder passes the outlines and tones
 * from the tables below through form, which gives a shape its line, shade and lit area, and may
 * then turn or shift the whole. leaf and bead are shared by the builders and open to other code.
 * Nothing is cached, so each call builds its drawing again and takes fresh clip ids from the
 * counter behind next_id.
 */
#include "kit/props.hpp"

#include "kit/controls.hpp"
#include "kit/scenery.hpp"

namespace zr::kit {
namespace {

// Line weight of the main shapes. A line scales with the group it stands in, so a part that is
// scaled by s but must match the rest is given kLine / s, as in rain_cloud and key.
constexpr double kLine = 3.5;
constexpr Tone kGreens = tone::leaf.with_line(Colour{0x358552});
// The three colours of a Tone are its fill, shade and line, in that order. Borrowing a line from
// another tone, as here, keeps the outlines of related props alike.
constexpr Tone kFrosting{{0xFFC4DD}, {0xF9A3C9}, tone::pink.line};
constexpr Tone kBerry{{0xFF6F86}, {0xEA5272}, {0xB0365A}};
constexpr Tone kSuds{colour::white, {0xDDEEFB}, {0x6FA8D6}};
constexpr Tone kSyrup{{0xD98A3D}, {0xC2722E}, {0x94521F}};
constexpr Tone kRainGrey{{0xD3DCF5}, {0xB0BDE6}, {0x7481B0}};
constexpr Tone kPlate{{0xEAF6FF}, {0xBFE0F7}, tone::sky.line};
constexpr Tone kButter{{0xFFF3A8}, tone::gold.fill, tone::gold.line};

// Outlines passed to symmetric hold the right half only. They start and end on x = 0, and a first
// or last point moved off that axis would break the join between the halves.
constexpr std::string_view kApple = "0,-30 22,-48 54,-34 54,2 54,32 32,58 14,54 8,53 4,51 0,51";
constexpr std::string_view kCarrot =
    "M-24,-26C-24,-46 24,-46 24,-26C24,6 12,46 4,64Q0,70 -4,64C-12,46 -24,6 -24,-26Z";
// Each Brush is a spine and its greatest width; ink thins both ends.
constexpr std::array<Brush, 3> kCarrotRings{
    {{"-25,-14 -14,-10 -4,-12", 3.5}, {"22,6 12,10 2,8", 3.5}, {"-15,28 -8,31 0,30", 3}}};
constexpr std::array<std::string_view, 3> kCarrotTops{"-4,-36 -12,-54 -32,-66", "4,-36 12,-54 32,-66",
                                                      "0,-36 -3,-58 3,-80"};
constexpr std::string_view kStrawberry = "0,-36 24,-44 50,-34 48,-6 46,24 18,58 0,58";
constexpr std::string_view kStrawberryCap =
    "M0,-44Q22,-52 38,-34Q28,-30 20,-32Q26,-22 22,-12Q10,-16 6,-25Q4,-16 "
    "-2,-10Q-9,-18 -8,-26Q-16,-16 -27,-16Q-27,-26 -21,-32Q-30,-30 -38,-34"
    "Q-22,-52 0,-44Z";
// Seed centres on the strawberry. The x value also sets each seed's tilt, so moving a seed
// sideways turns it too.
constexpr std::array<Point, 8> kSeeds{
    {{-32, -4}, {-11, 4}, {11, 4}, {-21, 22}, {0, 24}, {21, 22}, {-8, 41}, {9, 41}}};
constexpr std::string_view kCakeCase = "M-44,6H44L33,52Q0,62 -33,52Z";
constexpr std::string_view kIcing =
    "M-42,-12C-62,-4 -54,18 -34,14Q-18,24 0,16Q18,24 34,14C54,18 62,-6 41,-14C44,-28 "
    "34,-34 24,-35C22,-52 -20,-52 -24,-33C-38,-32 -46,-24 -42,-12Z";
constexpr std::array<Brush, 2> kIcingFolds{{{"-42,-13 -14,-2 22,-10", 4}, {"-24,-33 -6,-25 14,-30", 3.5}}};
// x and y place the middle of the dash. The angle is in degrees and turns clockwise when positive,
// because SVG's y axis points down.
struct Sprinkle {
    double x, y, angle;
    Colour colour;
};
constexpr std::array<Sprinkle, 7> kSprinkles{{{-38, 2, 30, colour::white},
                                              {-12, 7, -30, tone::gold.fill},
                                              {16, 6, 40, tone::sky.fill},
                                              {40, -1, -40, colour::white},
                                              {-26, -20, -30, tone::sky.fill},
                                              {4, -18, 20, colour::white},
                                              {28, -23, 60, tone::gold.fill}}};
constexpr std::string_view kCone = "M-30,0H30L5,64Q0,72 -5,64Z";
// The lines run past the slanted sides of kCone on purpose of coverage; form clips them to the
// cone, so they need not end exactly on its edge.
constexpr std::string_view kWaffle =
    "M-30,4L14,48M-10,2L22,32M12,2L28,16M30,4L-14,48M10,2L-22,32M-12,2L-28,16";
constexpr std::string_view kScoop =
    "M-34,-14C-44,-70 44,-70 34,-14C48,-4 36,12 24,5C20,22 2,20 2,8C-6,16 -18,14 -22,5"
    "C-36,12 -48,-4 -34,-14Z";
constexpr std::string_view kPlateHalf = "0,-8 38,-8 68,4 68,20 68,36 38,48 0,48";
constexpr std::string_view kPancake = "0,-24 28,-24 50,-14 50,0 50,18 28,25 0,25";
constexpr std::string_view kSyrupPool =
    "M-34,-16C-30,-32 30,-32 35,-16C37,-8 28,-6 26,-2C26,16 13,16 13,2C6,-2 -4,0 "
    "-8,2C-8,11 -19,11 -20,0C-24,-6 -36,-8 -34,-16Z";
constexpr std::string_view kButterPat = "M-13,-26L2,-32L15,-26V-18L0,-12L-13,-18Z";
constexpr std::string_view kPanBowl = "M-66,-4C-66,-38 30,-38 30,-4C30,18 8,28 -18,28C-44,28 -66,18 -66,-4Z";
constexpr std::string_view kPanHandle = "M22,-12L52,-36C64,-44 75,-29 63,-21L28,2Z";
constexpr std::string_view kSponge =
    "M-44,-26Q-20,-36 0,-30Q22,-36 44,-28C60,-22 52,-6 53,4C58,24 54,38 38,38"
    "Q18,43 0,38Q-22,44 -42,37C-58,32 -52,14 -53,4C-56,-10 -56,-22 -44,-26Z";
constexpr std::string_view kSpongePad = "M-60,18Q-30,26 0,21Q30,26 60,18V50H-60Z";
// size is half the width. sponge squashes the height of a hole to .85 of that, while kBubbles uses
// the same field as a full radius for bead.
struct Hole {
    double x, y, size;
};
constexpr std::array<Hole, 7> kSpongeHoles{
    {{-38, -10, 4}, {-22, 4, 5}, {-40, 10, 3}, {-2, 10, 3.5}, {18, 6, 4.5}, {38, 8, 3.5}, {-14, -14, 3}}};
constexpr std::array<Hole, 3> kBubbles{{{-34, -48, 9}, {-14, -60, 5}, {56, -56, 6}}};
constexpr std::string_view kFoam = "4,-28 12,-44 34,-48 50,-34 48,-16 26,-18";
constexpr std::string_view kSunRay = "M-11,-40Q-8,-54 -3,-62Q0,-66 3,-62Q8,-54 11,-40Z";
constexpr std::array<Point, 3> kRainDrops{{{-32, 36}, {0, 48}, {32, 36}}};
constexpr std::string_view kKeyShaft =
    "M-7,-14H7V24H24Q28,29 24,34H16V42H26Q30,48 26,54H7Q6,64 0,64Q-7,64 -7,56Z";
constexpr std::string_view kBigHeart = "0,-24 12,-54 58,-50 57,-12 56,18 22,38 4,52 2,53 1,54 0,54";
constexpr std::string_view kCrown =
    "0,-40 6,-22 14,-8 25,-2 36,-6 46,-14 54,-26 54,-2 50,18 45,36 30,42 14,44 0,44";
constexpr std::string_view kCrownBand = "M-48,22Q0,34 48,22L45,40Q0,52 -45,40Z";
// Each pearl sits 3 above a tip of kCrown: the tip at 0,-40 has its pearl at 0,-43 and the one at
// 54,-26 at 54,-29. Move them together.
constexpr std::array<Point, 2> kCrownPearls{{{0, -43}, {54, -29}}};
constexpr std::string_view kRock =
    "M-55,20Q-58,14 -56,8L-45,-20Q-43,-26 -37,-29L-10,-44Q-4,-47 3,-45L30,-37Q36,-35 "
    "39,-29L56,4Q59,10 57,16L51,32Q48,40 40,41Q0,46 -38,41Q-45,40 -48,34Z";
constexpr std::string_view kRockFacet = "M-46,-24L-4,-50L38,-36L20,-22L-22,-18Z";
constexpr std::array<Brush, 2> kRockCracks{{{"-57,10 -42,10 -38,24", 3.5}, {"57,10 44,12 40,26", 3.5}}};
constexpr std::string_view kPaper =
    "M-36,-52H18L42,-28V48Q42,54 36,54H-36Q-42,54 -42,48V-46Q-42,-52 -36,-52Z";
// The fold starts at 18,-52 and ends at 42,-28, the two ends of the cut corner in kPaper. A change
// to one path needs the same change in the other.
constexpr std::string_view kPaperFold = "M18,-52V-34Q18,-28 24,-28H42Z";
constexpr std::string_view kPaperRules = "M-28,-34H4M-28,-18H26M-28,40H26";
constexpr std::string_view kBlade = "M-7,16C-14,-14 -10,-46 -1,-66Q2,-70 4,-65C9,-40 9,-10 7,16Z";
constexpr std::string_view kFingerLoop = "M0,14V26C24,26 24,62 0,62C-24,62 -24,26 0,26";

// Indexed by the value of PropKind, so the order must match the enum exactly. A name left out
// would still compile and leave an empty view at the end.
constexpr std::array<std::string_view, kPropCount> kNames{
    "apple", "carrot",     "strawberry", "cupcake", "ice cream", "pancakes", "pan",   "sponge",
    "sun",   "rain cloud", "key",        "heart",   "crown",     "rock",     "paper", "scissors"};

Drawing apple()
{
    // The stem goes first so that the body hides its foot: it starts at y = -28, just inside the
    // apple's top at -30. The leaf goes last and lies over both.
    Drawing art = stroke("M0,-28Q0,-44 -8,-54", tone::cocoa.fill, 7);
    art += form(symmetric(kApple), tone::red, {5, -9}, shine("22,-28 40,-22 42,-2", 8), kLine);
    return art + leaf("0,-38 12,-58 38,-56", 18);
}

Drawing carrot()
{
    const Drawing marks = brush_lines(kCarrotRings, tone::orange.line) + shine("10,-32 16,-22 14,-6", 5);
    const Drawing root = form(kCarrot, tone::orange, {7, -3}, marks, kLine);
    Drawing tops;
    // The leaves are gathered apart from the root and painted before it, so the root's shoulder
    // covers the ends where they meet.
    for (const auto spine : kCarrotTops) tops += leaf(spine, 19);
    // The final place scales first, then turns the upright carrot 28 degrees clockwise, then moves
    // it down by 4.
    return place(tops + root, 0, 4, .95, 28);
}

Drawing strawberry()
{
    Drawing seeds;
    // Half the x value serves as the tilt in degrees. The seed at x = -32 turns by -16 and the one
    // at 21 by 10.5, so the tops lean outwards and the seeds follow the narrowing fruit.
    for (const Point seed : kSeeds) seeds += oval(seed.x, seed.y, 2.4, 3.8, tone::cream.fill, seed.x / 2);
    Drawing art =
        form(symmetric(kStrawberry), kBerry, {5, -8}, seeds + shine("34,-20 40,-6 33,10", 6), kLine);
    // The stem is painted after the fruit but before the cap, which hides its lower end.
    art += stroke("M0,-40Q0,-52 6,-58", kGreens.line, 7);
    return art + form(kStrawberryCap, kGreens, {1, -4}, {}, 3);
}

Drawing cupcake()
{
    // Only the right-hand pleats are drawn; pair adds the left ones. They are passed to form as
    // inside, so the case's outline cuts them off.
    const Drawing pleats = pair(ink("9,18 8,38 7,56", 4, tone::aqua.line, .5) +
                                ink("27,18 24,38 21,54", 4, tone::aqua.line, .5));
    Drawing art = form(kCakeCase, tone::aqua, {7, -3}, pleats, kLine);
    art += form(kIcing, kFrosting, {4, -6}, brush_lines(kIcingFolds, kFrosting.line), kLine);
    // The dash runs from -3 to 3 about the origin, so each sprinkle turns about its own middle
    // before it is moved into place.
    for (const Sprinkle& sprinkle : kSprinkles)
        art += place(stroke("M-3,0H3", sprinkle.colour, 4), sprinkle.x, sprinkle.y, 1, sprinkle.angle);
    return art + bead(0, -52, 10, tone::red);
}

Drawing ice_cream()
{
    Drawing art = form(kCone, tone::biscuit, {7, -2}, stroke(kWaffle, Colour{0xD39550}, 2.5), kLine);
    // The scoop hangs below y = 0, where the cone begins, so it must follow the cone to drip over
    // its rim. The cherry then sits on top.
    return art + form(kScoop, tone::jade, {4, -7}, shine("8,-46 22,-42 27,-28", 6), kLine) +
           bead(-4, -59, 8, tone::red);
}

Drawing pancakes()
{
    Drawing art = form(symmetric(kPlateHalf), kPlate, {0, -6}, {}, kLine);
    // The stack is painted from the bottom up, 12 apart. Each pancake covers the upper part of the
    // one below and leaves its front edge showing; the reverse order would hide the stack's depth.
    for (const double y : {10.0, -2.0, -14.0})
        art += place(form(symmetric(kPancake), tone::biscuit, {0, -8}, {}, 3), 0, y);
    // Syrup and butter share one group, so a single shift of -6 sets both on the top pancake.
    const Drawing top = form(kSyrupPool, kSyrup, {1, -3}, shine("18,-22 27,-18 28,-12", 3.5), 1.5);
    return art + place(top + form(kButterPat, kButter, {0, -6}, {}, 2), 0, -6);
}

Drawing pan()
{
    // The handle comes before the bowl, which then covers its root.
    const Drawing art = form(kPanHandle, tone::coral, {0, -4}, oval(58, -29, 3, 3, tone::coral.line), kLine);
    // The second oval is 5 narrower and 4 lower in radius than the first, so a lilac rim stays
    // visible around the dark hollow. The third, set 4 further down, lightens the pan's floor.
    Drawing hollow = oval(-18, -6, 47, 24, tone::lilac.fill) + oval(-18, -6, 42, 20, tone::plum.line);
    hollow += oval(-18, -2, 36, 15, tone::plum.shade) + shine("-8,7 5,5 12,-3", 3.5, .6);
    return place(art + form(kPanBowl, tone::plum, {3, -4}, hollow, kLine), 0, 12);
}

Drawing sponge()
{
    Drawing holes;
    for (const Hole& hole : kSpongeHoles)
        holes += oval(hole.x, hole.y, hole.size, hole.size * .85, Colour{0xE5A233});
    // The pad is wider and deeper than the sponge, so the clip in form removes its sides and
    // bottom edge together with their stroke. What remains is a coloured lower layer with a line
    // along its wavy top.
    Drawing art = form(kSponge, tone::gold, {4, -4},
                       holes + fill(kSpongePad, tone::aqua.fill, {tone::aqua.shade, 3}), kLine);
    art += form(puff(kFoam), kSuds, {2, -4}, {}, 2.6);
    for (const Hole& bubble : kBubbles) art += bead(bubble.x, bubble.y, bubble.size, kSuds);
    return place(art, 0, 8);
}

Drawing sun()
{
    Drawing rays;
    // Ten rays at 36 degrees fill the circle. kSunRay points up from about 40 above the origin, so
    // a plain turn about the origin spreads the rays.
    for (int i = 0; i < 10; ++i) rays += place(form(kSunRay, tone::orange, {3, 0}, {}, 3), 0, 0, 1, 36.0 * i);
    // The disc with its line reaches 39 + 3.5 = 42.5 from its centre, enough to cover the flat
    // feet of the rays, so it must follow them.
    const Drawing disc = form(circle(39), tone::gold, {3, -6}, shine("10,-30 23,-25 29,-13", 5), kLine);
    return rays + disc + place(little_face(), 0, 0, 1.15);
}

Drawing rain_cloud()
{
    // The outline is drawn at about 7.95 so that scaling by .44 brings it back to 3.5. The light
    // offset shrinks as well, from 8,-18 to about 3.5,-7.9.
    Drawing art = place(form(kCloud, kRainGrey, {8, -18}, {}, kLine / .44), 0, -10, .44);
    art += place(little_face(), 0, -16);
    // One drop is built and its text placed three times. The copies repeat the same clip id with
    // the same outline, so a reference finds the right shape whichever copy defines it.
    const Drawing drop = form(kDrop, tone::sky, {2, -3}, oval(3, 5, 2, 3.2, colour::white), 3);
    for (const Point spot : kRainDrops) art += place(drop, spot.x, spot.y, .85);
    return art;
}

Drawing key()
{
    const Drawing jewel = place(fill(kHeart, tone::rose.fill, {tone::gold.line, 4}), 0, 1, .42);
    Drawing art = form(kKeyShaft, tone::gold, {4, -2}, {}, kLine);
    // The heart is doubled in size, hence kLine / 2. Being painted after the shaft, it covers the
    // shaft wherever the two overlap.
    art += place(form(kHeart, tone::gold, {1, -2}, jewel + shine("8,-15 13,-13 14,-7", 2), kLine / 2), 0, -30,
                 2);
    return place(art, 0, 0, 1, -32);
}

Drawing heart()
{
    return form(symmetric(kBigHeart), tone::rose, {5, -9},
                shine("22,-32 42,-32 45,-12", 8) + oval(42, 0, 3, 3.6, colour::white), kLine);
}

Drawing crown()
{
    Drawing art = form(symmetric(kCrown), tone::gold, {5, -4}, shine("45,-8 44,4 41,14", 4.5), kLine);
    art += form(kCrownBand, tone::rose, {0, -5}, {}, 3);
    Drawing pearls;
    // pair mirrors the group, so the pearl at 54 gains a partner at -54 while the middle one lands
    // on its own place.
    for (const Point pearl : kCrownPearls) pearls += bead(pearl.x, pearl.y, 7, tone::gold);
    return art + pair(pearls) + bead(0, 8, 9, tone::aqua);
}

Drawing rock()
{
    const Drawing marks =
        fill(kRockFacet, colour::white, {}, .35) + brush_lines(kRockCracks, tone::stone.line);
    // The face is added outside form, so the rock's outline does not clip it and it stays above
    // the facet and cracks.
    return form(kRock, tone::stone, {6, -10}, marks, kLine) + place(little_face(), 1, 6);
}

Drawing paper()
{
    const Drawing art = form(kPaper, tone::snow, {5, -5}, stroke(kPaperRules, Colour{0xBFE0F7}, 3.5), kLine);
    // Sheet, fold and face are joined before the turn, so all three tilt together by 8 degrees
    // anticlockwise.
    return place(art + fill(kPaperFold, tone::snow.shade, {tone::snow.line, 3}) + place(little_face(), 0, 6),
                 0, 0, 1, -8);
}

Drawing scissors()
{
    // The loop is stroked twice along one path, 15 wide and then 8.5, which leaves a border of
    // 3.25 on either side of the lighter colour.
    Drawing half = form(kBlade, tone::steel, {4, 0}, {}, 3) + stroke(kFingerLoop, tone::coral.line, 15);
    half += stroke(kFingerLoop, tone::coral.fill, 8.5);
    // Turning one half by -33 about the origin sends its blade left and its loop right. The
    // mirrored half crosses it there, and the gold pin covers the crossing.
    return pair(place(half, 0, 2, 1, -33)) + bead(0, 1, 4.5, tone::gold);
}

}  // namespace

// The width is the greatest width, reached halfway along the spine; the root starts at a quarter
// of it and the tip closes to nothing.
Drawing leaf(std::string_view spine, double width)
{
    return lock(spine, width, kGreens, {.peak = .5, .side = 1, .root = .25, .weight = 3, .glossy = false});
}

// The highlight and the light offset grow with the radius, but the line stays at 2.6. For a radius
// of 10 the highlight is 2.6 in radius, centred at 3,-3.5 from the middle.
Drawing bead(double x, double y, double radius, const Tone& tone)
{
    const Drawing gloss = oval(radius * .3, -radius * .35, radius * .26, radius * .26, colour::white, 0, .9);
    return place(form(circle(radius), tone, {1, -radius / 4}, gloss, 2.6), x, y);
}

Drawing prop(PropKind kind)
{
    // There is no default case, so compilers that check enum switches can report a kind left out.
    // A value outside the enum falls through to an empty drawing.
    switch (kind) {
    case PropKind::apple:
        return apple();
    case PropKind::carrot:
        return carrot();
    case PropKind::strawberry:
        return strawberry();
    case PropKind::cupcake:
        return cupcake();
    case PropKind::ice_cream:
        return ice_cream();
    case PropKind::pancakes:
        return pancakes();
    case PropKind::pan:
        return pan();
    case PropKind::sponge:
        return sponge();
    case PropKind::sun:
        return sun();
    case PropKind::rain_cloud:
        return rain_cloud();
    case PropKind::key:
        return key();
    case PropKind::heart:
        return heart();
    case PropKind::crown:
        return crown();
    case PropKind::rock:
        return rock();
    case PropKind::paper:
        return paper();
    case PropKind::scissors:
        return scissors();
    }
    return {};
}

std::string_view prop_name(PropKind kind)
{
    // The index is not checked, so the kind must be one of the named values.
    return kNames[static_cast<int>(kind)];
}

Drawing pointing_glove()
{
    constexpr std::string_view kGlove = "M26,8C26,3 33,3 33,8V30C35,27 41,27 41,32C43,29 49,29 49,34C51,32 "
                                        "56,33 56,38V48C56,56 50,62 42,62H30"
                                        "C24,62 20,58 17,52L10,40C8,36 12,33 16,36L26,44Z";
    // Unlike the props, the glove is not centred on the origin, so a caller has to allow for its
    // offset when placing or turning it.
    return fill(kGlove, Gradient{Colour{0xFFFFFF}, Colour{0xE8E0F4}}, {Colour{0x5A3A6A}, 2.4}) +
           stroke("M33,30V40M41,32V42M49,34V44", Colour{0xB8A8CC}, 1.6);
}

}  // namespace zr::kit
