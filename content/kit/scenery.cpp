/*
 * Builds the stage from separate pieces. Clouds, towers, trees, bushes and flowers are each drawn
 * about their own origin, and sky, distance, meadow and foreground place them at stage coordinates
 * taken from the tables below. Each layer returns markup in painting order, so within a layer the
 * later pieces hide the earlier ones, and the layers themselves rely on being stacked in that
 * order to cover one another's lower edges. The outlines, clips and tapered strokes come from the
 * shape functions.
 */
#include "kit/scenery.hpp"

#include <array>
#include <fmt/format.h>

namespace zr::kit {
namespace {

constexpr std::array<std::string_view, 2> kCloudCreases{"-50,-44 -42,-36 -40,-24", "50,-42 44,-36 42,-26"};
// No line colour is given because shaded, unlike form, never draws one.
constexpr Tone kCloudTone{colour::white, {0xDDE6FB}};

constexpr Tone kWall{{0xFFF6F0}, {0xF3DCE8}, {0xC79BC4}};
// Seven merlons of 22 and six gaps of 11 make 220, which carries the wall from -110 to 110.
// Changing a width or a count means moving the start as well.
constexpr std::string_view kKeep =
    "M-110,0V-118h22v14h11v-14h22v14h11v-14h22v14h11v-14h22v14h11v-14h22v14h11v-14"
    "h22v14h11v-14h22V0Z";
constexpr std::array<Point, 5> kKeepBricks{{{-84, -60}, {-72, -50}, {58, -80}, {66, -36}, {54, -26}}};
constexpr std::string_view kPennant = "M0,-30C12,-38 20,-22 38,-28C28,-12 14,-18 0,-12Z";
constexpr Colour kGiltLine{0xDDA548};
constexpr Colour kBrick{0xEBCDDF};

constexpr Tone kBark{{0xD2A078}, {0xB98360}, {0x96644C}};
constexpr std::string_view kTrunk =
    "M-36,0C-16,-14 -14,-70 -20,-110L-52,-160L-34,-168L-2,-132L26,-174L44,-164L18,-108"
    "C12,-60 16,-16 38,0Q0,10 -36,0Z";
constexpr std::string_view kCanopy =
    "-112,-166 -130,-226 -92,-286 -26,-318 50,-308 108,-262 126,-196 84,-146 20,-144 -48,-140";
constexpr std::array<Point, 4> kCanopyRipples{{{-90, -214}, {-10, -188}, {44, -232}, {-44, -268}}};
constexpr std::array<Brush, 3> kCanopyGloss{
    {{"-14,-322 20,-340 46,-312", 9}, {"66,-304 98,-298 104,-268", 8}, {"-84,-290 -70,-318 -40,-316", 7}}};
constexpr std::array<Point, 6> kFruitSpots{
    {{-84, -180}, {-74, -252}, {-14, -226}, {62, -186}, {84, -244}, {-10, -292}}};
constexpr std::string_view kFarTrunk = "M-10,0L-7,-90H7L10,0Z";
constexpr std::string_view kFarCanopy = "-70,-90 -80,-160 -36,-222 36,-222 80,-160 70,-90 0,-72";
// An open edge from left to right; bush closes it with a curve back to -80,0, so the first point
// here and that curve must agree.
constexpr std::string_view kBushTop = "-80,0 -66,-42 -18,-64 36,-54 76,-22 82,2";
constexpr std::string_view kGrass =
    "M-12,0Q-14,-12 -22,-20Q-8,-16 -4,-6Q-5,-20 1,-30Q7,-18 5,-6Q10,-16 22,-19Q14,-10 "
    "13,0Z";

constexpr std::string_view kLilacHills =
    "M0,480C90,410 190,420 290,480C380,520 450,440 560,450C700,470 900,470 "
    "1040,460C1140,440 1200,510 1300,480C1420,410 1510,400 1600,450V700H0Z";
constexpr std::string_view kTealHills =
    "M0,540C140,480 300,520 420,540C700,560 1000,560 1180,530C1340,480 1480,500 1600,530V720H0Z";
constexpr std::string_view kCastleHill = "M330,640C520,600 620,482 810,482C1000,482 1100,590 1330,640Z";
// The sides and bottom lie beyond the 1600 x 900 stage, so the bright rim that meadow strokes
// along this outline shows only at the top.
constexpr std::string_view kMeadow = "M-20,600C200,560 420,590 640,612C900,636 1240,560 1620,590V930H-20Z";
constexpr std::string_view kFarPath =
    "M786,500C770,530 850,540 820,570C800,590 738,596 724,630H880C880,606 900,590 "
    "890,566C878,532 820,528 834,500Z";
constexpr std::string_view kNearPath =
    "M730,600C700,660 820,690 790,760C770,820 660,850 620,910H1020C1040,840 1040,780 "
    "980,720C930,672 870,660 882,600Z";

struct CloudSpot {
    double x, y, scale;
    bool flip;
    double opacity;
};
constexpr std::array<CloudSpot, 5> kClouds{{{470, 120, .72, false, 1},
                                            {960, 62, .46, true, 1},
                                            {1530, 214, .44, false, .9},
                                            {1230, 450, 1.05, false, 1},
                                            {360, 460, 1, true, 1}}};
// size is a scale for the far trees but a radius for the pebbles.
struct Spot {
    double x, y, size;
};
constexpr std::array<Spot, 5> kFarTrees{
    {{80, 535, .3}, {1290, 545, .27}, {1350, 535, .33}, {610, 548, .3}, {1420, 545, .26}}};
constexpr std::array<Spot, 6> kPebbles{
    {{800, 650, 11}, {870, 712, 15}, {900, 730, 8}, {830, 820, 18}, {930, 850, 12}, {770, 868, 10}}};
constexpr std::array<Point, 7> kGrassTufts{{{106.4, 726.4},
                                            {1171, 835.1},
                                            {195.4, 854.3},
                                            {1543.2, 698.6},
                                            {1287, 869.3},
                                            {181.8, 644.9},
                                            {58.9, 690.8}}};
// stem is the height before scaling: the first flower stands 84 * 1.1 = 92.4 tall. It also sets
// how far the blossom is turned.
struct CornerFlower {
    double x, y;
    Tone tone;
    double scale, stem;
};
constexpr std::array<CornerFlower, 5> kCornerFlowers{{{50, 890, tone::pink, 1.1, 84},
                                                      {130, 905, tone::snow, 1, 62},
                                                      {215, 905, tone::lilac, .85, 56},
                                                      {1130, 908, tone::gold, .7, 52},
                                                      {1190, 912, tone::pink, .85, 62}}};

// A few bricks to suggest a whole wall.
template <std::size_t N> Drawing bricks(const std::array<Point, N>& spots)
{
    Drawing art;
    for (const Point spot : spots) art += fill(rounded_box(spot.x, spot.y, 15, 7, 3), kBrick);
    return art;
}

// A tiled, flared cone with a pennant, resting on the origin.
Drawing roof(double width, const Tone& tone)
{
    // All measures follow from the width. At 48 the cone is 64.8 high and its eaves reach 35 to
    // either side, 11 beyond the wall.
    const double half = width / 2, height = width * 1.35, eave = half + 11;
    const std::string outline = fmt::format("M{},0C{},{} {},{} 0,{}C{},{} {},{} {},0Q0,18 {},0Z", -eave,
                                            -half * .5, -height * .35, -half * .2, -height * .7, -height,
                                            half * .2, -height * .7, half * .5, -height * .35, eave, -eave);
    Drawing tiles;
    for (const int row : {1, 2, 3}) {
        // Odd rows start 8 further left, half of a 16-wide tile, so the joints are staggered.
        std::string path = fmt::format("M{},{}", -eave - row % 2 * 8, -height * .2 * row - 4);
        // Eight tiles span 128. On the widest roof used here, 72, an odd row runs from -55 to 73
        // and so passes the eaves at 47 on both sides; form trims the rest.
        for (int i = 0; i < 8; ++i) path += "q8,12 16,0";
        tiles += stroke(path, mix(tone.shade, tone.line, .2), 1.8);
    }
    // The mast starts at the tip and rises 30. The cone is painted after it and the gold knob
    // last, which hides the joint.
    Drawing art = stroke(fmt::format("M0,{}v-30", -height), Colour{0xC79B6A}, 3);
    art += place(fill(kPennant, tone::gold.fill, {kGiltLine, 2}), 0, -height);
    art += form(outline, tone.with_line(mix(tone.shade, tone.line, .5)), {width * .16, 0}, tiles, 2.5);
    return art + oval(0, -height, 4.5, 4.5, tone::gold.fill);
}

// A round tower with one window.
Drawing tower(double x, double y, double width, double height, const Tone& roof_tone)
{
    // The wall is 3 wider on each side at the foot than at the top, and its lower edge bulges
    // slightly to look round. The bricks start at 30 per cent of the height.
    const double half = width / 2, course = -height * .3;
    const std::string outline =
        fmt::format("M{},0L{},{}H{}L{},0Q0,8 {},0Z", -half - 3, -half, -height, half, half + 3, -half - 3);
    Drawing inside = bricks(std::array<Point, 3>{{{2, course}, {-12, course + 10}, {6, course + 20}}});
    // This is the shadow under the roof. Its reach of half + 11 equals the eave in roof, so the
    // two should change together; the clip keeps only the part that falls on the wall.
    inside += oval(0, -height, half + 11, 16, kWall.shade);
    Drawing art = form(outline, kWall, {width * .22, 0}, inside, 2.5);
    // Window and sill are measured from the top, so they stay the same distance below the roof
    // whatever the tower's height.
    art += fill(archway(2, 58 - height, 19, 32), Colour{0x8FC8F2}, {kWall.line, 2.5});
    art += fill(rounded_box(-11, 57 - height, 26, 5, 2), tone::gold.fill, {Colour{0xD9A659}, 1.5});
    return place(art + place(roof(width, roof_tone), 0, -height), x, y);
}

}  // namespace

Drawing tint_wash(std::string_view outline, Point top, double radius_x, double radius_y)
{
    constexpr double kLineWash = .45, kBodyWash = .67, kTopWash = .6;
    // The stroke is moved down by 1, close to the .9 by which underline drops a shape's line, so
    // that the wash lies over that line.
    Drawing art = place(stroke(outline, colour::white, 4.5), {.y = 1, .opacity = kLineWash});
    // White at .67 leaves a third of the tint beneath. At the middle of the glow another .6 is
    // laid on, so about .33 * .4 = .13 of the tint remains there.
    art += fill(outline, colour::white, {}, kBodyWash);
    return art + clip(outline, glow(top.x, top.y, radius_x, radius_y, colour::white, kTopWash, .25));
}

Drawing cloud()
{
    Drawing creases;
    // The creases use the shade colour and go in as inside, which keeps them above the lit area
    // and within the cloud.
    for (const auto spine : kCloudCreases) creases += ink(spine, 4, kCloudTone.shade);
    return shaded(kCloud, kCloudTone, {6, -13}, creases);
}

Drawing castle()
{
    // The three rear towers stand 40 above the ground line, so the keep painted next hides their
    // feet. The pink one comes last of the three because its wider roof overlaps its neighbours.
    Drawing art = tower(-66, -40, 48, 150, tone::sky) + tower(70, -40, 48, 130, tone::sky) +
                  tower(0, -40, 72, 185, tone::pink);
    art += form(kKeep, kWall, {8, -8}, bricks(kKeepBricks), 2.5);
    // A larger arch in the wall's shade forms the door frame and the smaller one the door. The
    // stroke then splits it into two leaves, and the heart covers the middle of that split.
    art += fill(archway(0, 0, 76, 88), kWall.shade, {kWall.line, 2.5});
    art += fill(archway(0, 0, 58, 78), tone::lilac.fill, {tone::lilac.shade, 3}) +
           stroke("M0,-76V0", tone::lilac.shade, 3);
    art += place(fill(kHeart, tone::gold.fill, {kGiltLine, 2}), 0, -44, .7);
    // The front towers reach in to 98 from the centre and cover the ends of the keep at 110, so
    // they have to be painted last.
    return art + tower(-128, 4, 60, 136, tone::lilac) + tower(128, 4, 60, 136, tone::lilac);
}

Drawing tree(const Tone& leaves, bool apples)
{
    // The faint oval is the shadow on the ground, painted first so that the trunk stands on it.
    Drawing art = oval(0, 0, 70, 11, Colour{0x3E9A62}, 0, .2);
    art += form(kTrunk, kBark, {11, 0}, ink("2,-20 6,-50 2,-84", 3, Colour{0xB07A58}), 3);
    Drawing inside;
    for (const Point ripple : kCanopyRipples)
        inside += stroke(fmt::format("M{},{}q9,14 20,3q10,12 20,-2", ripple.x, ripple.y), leaves.shade, 3.5);
    for (const Brush& gloss : kCanopyGloss)
        inside += ink(gloss.spine, gloss.width, mix(leaves.fill, colour::white, .5));
    // The canopy follows the trunk to cover the tops of its branches. Ripples and highlights are
    // passed as inside, so they cannot spill over the leaves' edge.
    art += form(puff(kCanopy, .6), leaves, {12, -20}, inside, 3);
    // Fruit and blossom share the same spots, and are added after the canopy so that its clip does
    // not cut them.
    for (const Point spot : kFruitSpots) {
        if (apples) {
            const Drawing gloss = oval(6, -3, 2.5, 3.5, colour::white, 0, .7);
            const Drawing fruit = form(kSmallApple, tone::red.with_line(Colour{0xC04A58}), {2, -3}, gloss, 2);
            art += place(fruit + ink("0,-8 0,-14 4,-18", 3, kBark.line), spot.x, spot.y);
        } else {
            // The x position doubles as the angle in degrees, so the blossoms differ in turn yet
            // come out the same on every run.
            art += place(flower({colour::white, {0xFFEAF3}, leaves.shade}), spot.x, spot.y, .42, spot.x);
        }
    }
    return art;
}

Drawing far_tree()
{
    return fill(kFarTrunk, Colour{0xC9A68C}) + shaded(puff(kFarCanopy), {{0x93D9A6}, {0x7AC89E}}, {14, -18});
}

Drawing bush(const Tone& leaves)
{
    // scallops gives the open top edge; the added curve returns to its first point and closes the
    // outline with a slightly rounded base.
    return form(scallops(kBushTop, .6) + "Q0,10 -80,0Z", leaves, {6, -10}, {}, 2.5);
}

Drawing stemmed_flower(const Tone& petals, double height)
{
    // The stem ends at 2,-height, the very point where the blossom is placed.
    Drawing art = stroke(fmt::format("M0,0Q-6,{} 2,{}", -height / 2, -height), Colour{0x3F9F5E}, 5);
    // The two leaves have a fixed size and reach up to 34, so a stem should be clearly taller than
    // that; the shortest one used here is 52. Opposite side values put their shade on opposite
    // edges.
    art += lock("-1,-4 -14,-30 -40,-34", 18, tone::leaf,
                {.peak = .5, .side = -1, .root = .1, .weight = 2, .glossy = false});
    art += lock("0,-4 14,-22 38,-24", 16, tone::leaf,
                {.peak = .5, .side = 1, .root = .1, .weight = 2, .glossy = false});
    // The height is also used as the angle, so stems of different lengths carry blossoms turned
    // differently.
    return art + place(flower(petals), 2, -height, 1, height);
}

Drawing sky()
{
    // The sky stops at 640 because the hills and the meadow cover everything below.
    Drawing art =
        box(0, 0, 1600, 640, Gradient{kSkyTopDown}) + glow(800, 470, 560, 380, colour::white, .55, .2);
    for (std::size_t i = 0; i < kRainbow.size(); ++i) {
        // Bands share the centre 800,590 and step inwards by 25: radius 470, then 445. Each is
        // 25.6 wide, and the overlap of .6 keeps hairline gaps from showing between colours.
        const double radius = 470 - 25.0 * i;
        art += stroke(fmt::format("M{},590A{},{} 0 0 1 {},590", 800 - radius, radius, radius, 800 + radius),
                      kRainbow[i], 25.6);
    }
    for (const CloudSpot& spot : kClouds)
        art += place(
            cloud(),
            {.x = spot.x, .y = spot.y, .scale = spot.scale, .flip = spot.flip, .opacity = spot.opacity});
    return art;
}

Drawing distance()
{
    Drawing art = fill(kLilacHills, Colour{0xCDC4F4}) + fill(kTealHills, Colour{0xAEE0DC});
    art += fill(kCastleHill, Gradient{Colour{0xC6F0B0}, Colour{0x9FE0A8}});
    // Trees come before the castle, so its towers stand in front wherever they meet.
    for (const Spot& spot : kFarTrees) art += place(far_tree(), spot.x, spot.y, spot.size);
    art += place(castle(), 810, 500, .86);
    // The bushes stand 138 to either side of the castle's centre at 810. The second is flipped so
    // the pair looks symmetrical.
    art += place(bush(tone::far_leaf), 672, 516, .45) +
           place(bush(tone::far_leaf), {.x = 948, .y = 516, .scale = .45, .flip = true});
    // The path starts at the foot of the castle door, and is painted last so that it lies over the
    // hill and the bushes.
    return art + fill(kFarPath, Colour{0xFBEBCB});
}

Drawing meadow()
{
    // The clip below keeps only the inner half of this 12-wide stroke, a light rim 6 deep along
    // the crest. The path is laid over the rim.
    Drawing surface =
        stroke(kMeadow, Colour{0xD3F5A6}, 12) + fill(kNearPath, Colour{0xFFEDC4}, {Colour{0xEBD49C}, 5});
    // Flattening the pebbles to .42 of their width makes them lie on the ground: a size of 11
    // gives a height radius of about 4.6.
    for (const Spot& pebble : kPebbles)
        surface += oval(pebble.x, pebble.y, pebble.size, pebble.size * .42, Colour{0xF1D8A4});
    Drawing art = fill(kMeadow, Gradient{Colour{0xB9EC8E}, Colour{0x8BD877}, Colour{0x74CB74}}) +
                  clip(kMeadow, surface);
    for (const Point tuft : kGrassTufts)
        art += place(fill(kGrass, Colour{0x68C06C}), tuft.x, tuft.y, .45 + (tuft.y - 620) / 420);
    art += place(flower({{0xFFD9E8}, {0xF3E6EE}, {0x6DBF70}}), 74.1, 780.3, .349, 74.1);
    art += place(tree(tone::leaf, true), 96, 660, 1.2) + place(tree(tone::blossom_leaf), 1520, 650, 1.08);
    // The side bushes come last, in front of the framing trees.
    return art + place(bush(tone::leaf), 10, 690, .9) + place(bush(tone::leaf), 1580, 684, .8);
}

Drawing foreground()
{
    // The bases lie below the stage's edge at 900, so the closed undersides of the bushes are
    // never seen.
    Drawing art = place(bush(tone::near_leaf), 50, 915, 1.5) + place(bush(tone::near_leaf), 210, 925, .95);
    art += place(bush(tone::near_leaf), {.x = 1570, .y = 915, .scale = 1.4, .flip = true});
    // Flowers follow the bushes so that they rise in front of them.
    for (const CornerFlower& spot : kCornerFlowers)
        art += place(stemmed_flower(spot.tone, spot.stem), spot.x, spot.y, spot.scale);
    return art;
}

}  // namespace zr::kit
