/*
 * Turns tables of hair pieces into one drawing for a given pony. The pieces are constants that
 * hold positions and colour indices, and the real tones are looked up in the pony while drawing.
 * draw_hair walks a table from first to last, so a later piece covers an earlier one, and it calls
 * itself for braid links and mirrored groups. side_mane, front_mane and back_mane pick a table by
 * casting the style to an index, which ties the row order of all three to the values of ManeStyle.
 */
#include "kit/hair.hpp"

#include <array>
#include <fmt/format.h>

namespace zr::kit {
namespace {

// Three cubic curves laid end to end: a start, then three points for each curve. The last point
// repeats the first, so the outline closes without a straight edge.
constexpr std::array<Point, 10> kCoil{{{-34, -16},
                                       {-12, -8},
                                       {14, -30},
                                       {28, -20},
                                       {44, -8},
                                       {38, 12},
                                       {16, 22},
                                       {-14, 34},
                                       {-48, 16},
                                       {-34, -16}}};
constexpr std::array<Point, 3> kCoilGloss{{{-12, 10}, {10, 10}, {26, -4}}};
// The lock in colour 0 crosses over the one in colour 1. Both lie around (0, 0), so a Plait's
// scale and angle act near the middle of the link.
constexpr auto kPlaitLink = std::to_array<Piece>(
    {Lock{"20,-22 20,6 -12,34", 36, 1, .45, -1, .6}, Lock{"-18,-32 -22,-4 14,22", 38, 0, .45, -1, .6}});

// The side view.
constexpr auto kWavesBack = std::to_array<Piece>({
    Lock{"-50,-40 -90,30 -64,90 -64,132 -104,140", 72, 1, .55, -1},
    Lock{"-20,-100 -120,-124 -166,-50 -152,14 -176,48 -204,30", 76, 1, .48, -1},
});
constexpr auto kWavesSide = std::to_array<Piece>({
    Lock{"-84,-76 -146,-40 -132,36 -104,90 -120,138 -160,130", 66, 2, .45, -1},
    Lock{"-84,-74 -122,-40 -108,10 -110,54 -134,70", 40, 0, .42, -1},
});
// Named apart from its table because kRingletsCrown starts with the same lock.
constexpr Lock kWavesCrownBack{"40,-110 -10,-146 -70,-116 -100,-60", 58, 1, .45, -1};
constexpr auto kWavesCrown = std::to_array<Piece>({
    kWavesCrownBack,
    Lock{"50,-112 80,-122 112,-92 112,-58 138,-52", 52, 2, .42, 1, .6},
});
constexpr auto kWavesForelock = std::to_array<Piece>({
    Lock{"62,-112 62,-78 36,-50 -2,-50", 54, 1, .42, -1},
    Lock{"66,-116 34,-118 -4,-98 -36,-54 -88,-44 -114,-68", 66, 0, .4, -1, .08},
});
// Every tail lock starts at 0,0, the root, so a whole tail can be placed by that one point. These
// three also make up kBraidTail, beneath its bow.
constexpr Lock kWavesTail0{"0,0 -22,-42 -72,-26 -54,60 -60,124 -108,136", 58, 2, .54, -1, .25};
constexpr Lock kWavesTail1{"0,0 -20,-90 -120,-110 -138,-20 -136,34 -176,48 -190,16", 70, 1, .45, -1};
constexpr Lock kWavesTail2{"0,0 -16,-58 -92,-66 -104,30 -96,100 -142,120 -160,86", 70, 0, .52, -1, .22};
constexpr auto kWavesTail = std::to_array<Piece>({kWavesTail0, kWavesTail1, kWavesTail2});

// Here and in the side and tail tables the coil comes before the lock that ends near its top, so
// the hair seems to run into it: this lock ends at -150,10 and the coil hangs from (-160, -10).
constexpr auto kRingletsBack = std::to_array<Piece>({
    Ringlet{-160, -10, .95, 10, 1},
    Lock{"-20,-100 -120,-128 -176,-60 -150,10", 72, 1, .55, -1},
});
constexpr auto kRingletsSide = std::to_array<Piece>({
    Ringlet{-122, 6, 1, -6, 0},
    Lock{"-84,-80 -136,-62 -134,-10 -96,14", 60, 0, .5, -1},
});
constexpr auto kRingletsCrown = std::to_array<Piece>({
    kWavesCrownBack,
    Lock{"50,-112 92,-128 126,-88 118,-52 96,-52 96,-68", 48, 1, .36, 1, .6},
});
constexpr auto kRingletsForelock = std::to_array<Piece>({
    Lock{"20,-108 -16,-104 -44,-60 -92,-50 -112,-76", 54, 1, .45, -1},
    Lock{"-10,-108 40,-132 84,-96 66,-48 18,-44 4,-72 24,-80", 52, 0, .34, 1, .1},
});
constexpr auto kRingletsTail = std::to_array<Piece>({
    Ringlet{-92, -6, 1.25, 4, 0},
    Lock{"0,0 -20,-90 -120,-100 -146,-30 -110,6", 60, 1, .5, -1},
    Lock{"0,0 -24,-62 -96,-72 -112,-14 -66,8", 62, 0, .55, -1},
});

constexpr auto kBraidBack =
    std::to_array<Piece>({Lock{"-20,-100 -120,-124 -160,-40 -126,50", 72, 1, .5, -1}});
// Painted from the bottom up: the loose end, then links at y 120, 88, 52 and 14, each overlapping
// the one below. The lock from the head then hides the top of the braid, and the bow comes last to
// cover the joint where the loose end starts at -84,156.
constexpr auto kBraidSide = std::to_array<Piece>({
    Lock{"-84,156 -104,186 -90,216 -62,222", 40, 0, .4, -1, .6},
    Plait{-94, 120, .76},
    Plait{-106, 88, .84},
    Plait{-118, 52, .92},
    Plait{-124, 14, 1},
    Lock{"-84,-76 -140,-50 -140,0 -108,30", 58, 0, .5, -1},
    Tie{bow, -84, 154, .8, -18},
});
constexpr auto kBraidTail =
    std::to_array<Piece>({kWavesTail0, kWavesTail1, kWavesTail2, Tie{bow, -20, -34, .85, -30}});

// The roots climb from y 90 to y -76 through the table, so a higher lock lies over a lower one.
constexpr auto kTuftBack = std::to_array<Piece>({
    Lock{"-50,90 -80,140 -126,130", 48, 0, .4, -1, .7},
    Lock{"-70,50 -110,104 -162,82", 56, 1, .4, -1, .7},
    Lock{"-80,0 -130,54 -188,18", 62, 0, .4, -1, .7},
    Lock{"-80,-40 -144,-6 -194,-54", 64, 1, .4, -1, .7},
    Lock{"-60,-76 -134,-64 -166,-122", 60, 0, .4, -1, .7},
});
constexpr auto kTuftCrown = std::to_array<Piece>({
    Lock{"-40,-92 -40,-150 0,-176 34,-170", 46, 2, .4, 1, .6},
    Lock{"-44,-94 0,-154 60,-124 100,-150", 58, 1, .45, 1, .6},
});
constexpr auto kTuftForelock = std::to_array<Piece>({
    Lock{"-84,-68 -56,-84 -40,-50 0,-46", 38, 1, .45, 1, .6},
    Lock{"-86,-70 -40,-116 14,-106 56,-62 108,-64 126,-90", 60, 0, .45, 1, .4},
});
constexpr auto kTuftTail = std::to_array<Piece>({
    Lock{"0,0 -40,-20 -70,50 -124,50", 46, 2, .5, -1},
    Lock{"0,0 -20,-80 -96,-70 -134,-104", 52, 1, .5, -1},
    Lock{"0,0 -40,-60 -100,0 -156,-34", 62, 0, .5, -1},
});

constexpr auto kPonytailBack = std::to_array<Piece>({
    Lock{"-50,-40 -90,30 -70,110 -74,140 -106,148", 66, 1, .55, -1},
    Lock{"-96,-70 -130,-150 -210,-120 -200,-40 -208,-6 -240,-10", 58, 1, .45, -1},
    Lock{"-96,-66 -130,-120 -186,-80 -166,10 -168,62 -210,66", 62, 0, .5, -1},
});
constexpr auto kPonytailSide = std::to_array<Piece>({
    Lock{"-84,-80 -126,-44 -122,20 -100,50", 44, 0, .42, -1},
    Tie{flower, -126, -66, 1.05},
});
constexpr auto kPonytailCrown =
    std::to_array<Piece>({Lock{"34,-116 -20,-142 -80,-110 -104,-50", 54, 1, .45, -1}});
constexpr auto kPonytailForelock = std::to_array<Piece>({
    Lock{"34,-118 84,-126 116,-80 116,-46 134,-34", 54, 0, .42, 1},
    Lock{"34,-118 0,-112 -40,-66 -90,-56 -116,-20", 60, 0, .42, -1},
    Lock{"36,-120 52,-90 34,-56 -6,-48", 46, 1, .45, -1},
});

// One row per ManeStyle value, in the order of those values; a new style needs a row here, in
// kFrontManes and in kBackManes. The entries are spans over static tables, so rows can share them,
// as the braid does with the waves' crown and forelock. An empty entry draws nothing.
constexpr std::array<Mane, 5> kSideManes{{
    {kWavesBack, kWavesSide, kWavesCrown, kWavesForelock, kWavesTail},
    {kRingletsBack, kRingletsSide, kRingletsCrown, kRingletsForelock, kRingletsTail},
    {kBraidBack, kBraidSide, kWavesCrown, kWavesForelock, kBraidTail},
    {kTuftBack, {}, kTuftCrown, kTuftForelock, kTuftTail},
    {kPonytailBack, kPonytailSide, kPonytailCrown, kPonytailForelock, kWavesTail},
}};

// From the front.
constexpr auto kFrontCrown = std::to_array<Piece>({
    Lock{"6,-116 -40,-150 -104,-112 -124,-50", 58, 1, .45, -1},
    Lock{"-6,-116 40,-150 104,-112 124,-50", 56, 1, .45, 1},
});
constexpr auto kFrontForelock = std::to_array<Piece>({
    Lock{"14,-118 52,-126 88,-92 100,-56 132,-50", 54, 2, .42, 1, .4},
    Lock{"26,-116 40,-84 22,-54 -10,-46", 50, 1, .42, -1},
    Lock{"32,-120 0,-124 -34,-104 -62,-58 -110,-46 -136,-68", 64, 0, .4, -1, .08},
});
// The first two locks are mirror images that part at 0,-120. The third starts just above, at
// 0,-122, and covers the parting.
constexpr auto kPartedForelock = std::to_array<Piece>({
    Lock{"0,-120 50,-122 84,-70 118,-56 134,-18", 58, 0, .42, 1},
    Lock{"0,-120 -50,-122 -84,-70 -118,-56 -134,-18", 58, 0, .42, -1},
    Lock{"0,-122 20,-92 12,-58 -20,-44", 46, 1, .45, -1},
});
constexpr Ringlet kFrontRingletCoil{-142, 10, 1, 2, 0};
constexpr Lock kFrontRingletLock{"-90,-84 -146,-66 -156,-10 -122,16", 56, 0, .5, -1};
// A table of its own, because Mirrored holds a pointer and a count and needs pieces in static
// storage to point at. kFrontRingletsSide paints these two pieces as they stand and then flipped
// for the other side.
constexpr auto kFrontRinglet = std::to_array<Piece>({kFrontRingletCoil, kFrontRingletLock});

constexpr auto kFrontWavesBack = std::to_array<Piece>({
    Lock{"80,-84 156,-60 150,20 130,70 146,104 180,92", 62, 0, .45, 1},
    Lock{"-60,-96 -156,-104 -182,-30 -168,24 -186,56 -212,42", 70, 1, .48, -1},
    Lock{"-70,0 -116,60 -92,110 -98,146 -130,150", 60, 0, .55, -1},
    Lock{"-96,-76 -164,-44 -158,30 -134,80 -146,122 -182,114", 58, 2, .45, -1},
});
constexpr auto kFrontRingletsSide = std::to_array<Piece>({
    kFrontRingletCoil,
    kFrontRingletLock,
    Mirrored{kFrontRinglet.data(), kFrontRinglet.size()},
});
constexpr auto kFrontRingletsForelock = std::to_array<Piece>({
    Lock{"10,-116 62,-128 104,-92 104,-50 132,-48", 50, 1, .4, 1, .4},
    Lock{"-6,-114 -42,-108 -66,-62 -112,-50 -132,-74", 54, 1, .45, -1},
    Lock{"-40,-110 10,-136 56,-100 38,-50 -10,-46 -24,-74 -4,-82", 52, 0, .34, 1, .1},
});
constexpr auto kFrontBraidBack =
    std::to_array<Piece>({Lock{"70,-90 150,-70 146,10 128,50 150,74", 56, 1, .45, 1}});
constexpr auto kFrontBraidSide = std::to_array<Piece>({
    Lock{"-128,140 -134,168 -150,188 -178,180", 38, 0, .4, -1, .6},
    Plait{-134, 108, .76, -8},
    Plait{-142, 78, .84, -8},
    Plait{-150, 44, .92, -6},
    Plait{-152, 8, 1, -2},
    Lock{"-96,-84 -160,-62 -168,-8 -138,24", 56, 0, .5, -1},
    Tie{bow, -128, 138, .8, -14},
});
constexpr auto kFrontTuftBack = std::to_array<Piece>({
    Lock{"-50,80 -86,134 -130,122", 48, 0, .4, -1, .7},
    Lock{"-80,30 -120,86 -170,62", 56, 1, .4, -1, .7},
    Lock{"-80,-30 -134,24 -184,-10", 60, 0, .4, -1, .7},
});
constexpr auto kFrontTuftCrown = std::to_array<Piece>({
    Lock{"-40,-96 -40,-150 0,-176 34,-170", 46, 2, .4, 1, .6},
    Lock{"-44,-98 0,-156 50,-128 84,-156", 56, 1, .45, 1, .6},
});
constexpr auto kFrontTuftForelock = std::to_array<Piece>({
    Lock{"-76,-84 -50,-98 -34,-62 4,-56", 38, 1, .45, 1, .6},
    Lock{"-78,-86 -36,-128 14,-114 52,-72 102,-72 120,-96", 58, 0, .45, 1, .4},
});
constexpr auto kFrontPonytailBack = std::to_array<Piece>({
    Lock{"-100,-60 -140,-130 -216,-104 -206,-26 -212,8 -242,6", 56, 1, .45, -1},
    Lock{"-100,-56 -136,-104 -192,-66 -172,24 -174,76 -214,80", 60, 0, .5, -1},
});
constexpr auto kFrontPonytailSide = std::to_array<Piece>({Tie{flower, -138, -56, 1.05}});

// The tails are the side view's own tables, so a change to a tail shows in both views.
constexpr std::array<Mane, 5> kFrontManes{{
    {kFrontWavesBack, {}, kFrontCrown, kFrontForelock, kWavesTail},
    {{}, kFrontRingletsSide, kFrontCrown, kFrontRingletsForelock, kRingletsTail},
    {kFrontBraidBack, kFrontBraidSide, kFrontCrown, kFrontForelock, kBraidTail},
    {kFrontTuftBack, {}, kFrontTuftCrown, kFrontTuftForelock, kTuftTail},
    {kFrontPonytailBack, kFrontPonytailSide, kFrontCrown, kPartedForelock, kWavesTail},
}};

// From behind.
constexpr Lock kBackCapLeft{"0,-122 -76,-122 -102,-50 -84,10 -112,40", 70, 1, .45, -1, .1};
// Mirror image of kBackCapLeft: x and side change sign and nothing else does. The inner pair
// follows the same rule, so a change to one lock must be made to its partner to keep the cap even.
constexpr Lock kBackCapRight{"0,-122 76,-122 102,-50 84,10 112,40", 70, 1, .45, 1, .1};
constexpr Lock kBackCapInnerLeft{"0,-122 -46,-90 -48,-10 -20,50", 72, 0, .5, -1, .1};
constexpr Lock kBackCapInnerRight{"0,-122 46,-90 48,-10 20,50", 72, 0, .5, 1, .1};

constexpr auto kBackWaves = std::to_array<Piece>({
    Lock{"0,-122 70,-122 92,-60 78,-4 106,22", 62, 1, .45, 1, .1},
    Lock{"0,-122 -70,-122 -92,-50 -78,14 -104,52 -136,40", 66, 1, .42, -1, .1},
    Lock{"0,-124 56,-90 50,-10 10,50 16,92 44,100", 72, 2, .42, 1, .1},
    Lock{"4,-128 -44,-90 -10,-10 -8,70 -46,140 -100,130", 88, 0, .42, -1, .06},
});
// The ringlets come before the cap, so that the locks fall over the tops of the coils. In
// kBackBraid and kBackPonytail the cap comes first and the gathered hair lies on it.
constexpr auto kBackRinglets = std::to_array<Piece>({
    Ringlet{-86, 16, 1, 6, 1},
    Ringlet{86, 16, 1, -6, 1},
    Ringlet{0, 30, .9, 0, 0},
    kBackCapLeft,
    kBackCapRight,
    kBackCapInnerLeft,
    kBackCapInnerRight,
    Lock{"0,-126 -14,-70 -8,0 20,34", 64, 0, .5, -1, .06},
});
constexpr auto kBackBraid = std::to_array<Piece>({
    kBackCapLeft,
    kBackCapRight,
    kBackCapInnerLeft,
    kBackCapInnerRight,
    Lock{"-30,118 -50,146 -84,142", 34, 0, .4, -1, .6},
    Plait{-12, 88, .86, 20},
    Plait{0, 52, 1, 8},
    Lock{"0,-126 -12,-70 -8,0 8,50", 64, 0, .5, -1, .06},
    Tie{bow, -28, 116, .7, 30},
});
constexpr auto kBackTuft = std::to_array<Piece>({
    Lock{"0,40 10,100 -34,134", 54, 0, .4, 1, .7},
    Lock{"0,-10 -14,50 34,92", 62, 1, .4, -1, .7},
    Lock{"0,-60 14,0 -40,40", 68, 0, .4, 1, .7},
    Lock{"0,-104 -16,-44 44,-8", 70, 1, .4, -1, .7},
    Lock{"10,-90 20,-150 -34,-172", 50, 2, .4, -1, .7},
    Lock{"0,-124 -40,-124 -56,-84 -92,-82", 46, 1, .45, -1},
    Lock{"0,-124 40,-124 56,-84 92,-82", 46, 1, .45, 1},
    Lock{"10,-140 14,-76 -48,-50", 66, 0, .45, 1, .1},
});
constexpr auto kBackPonytail = std::to_array<Piece>({
    kBackCapLeft,
    kBackCapRight,
    kBackCapInnerLeft,
    kBackCapInnerRight,
    Lock{"0,-84 40,-60 40,10 34,60 68,84", 56, 1, .5, 1},
    Lock{"0,-84 -36,-60 -6,10 -4,90 -50,116", 74, 1, .45, -1},
    Tie{flower, 0, -90, 1.1},
});
constexpr std::array<Pieces, 5> kBackManes{kBackWaves, kBackRinglets, kBackBraid, kBackTuft, kBackPonytail};

// The hair tone of a ringlet or lock, lined in the colour that all of the pony's locks share.
Tone hair_tone(const Pony& pony, int colour)
{
    // draw_hair gives plain locks the same line colour through their options. Both must stay on
    // hair[0], or ringlets and locks in one mane would be lined differently.
    return pony.hair[colour].with_line(pony.hair[0].line);
}

// One coil's outline at a size.
std::string coil_outline(double size)
{
    std::string data;
    for (std::size_t i = 0; i < kCoil.size(); ++i) {
        // Index 0 moves to the start; 1, 4 and 7 open a cubic with C, and the other points follow
        // after a space. At size .85 the path begins M-28.9,-13.6 C-10.2,-6.8.
        const char* lead = i == 0 ? "M" : i % 3 == 1 ? " C" : " ";
        data += fmt::format("{}{:g},{:g}", lead, kCoil[i].x * size, kCoil[i].y * size);
    }
    return data + 'Z';
}

// Paints from the tip up, so that each coil overlaps the one below.
Drawing draw_ringlet(const Ringlet& ringlet, const Pony& pony)
{
    const Tone tone = hair_tone(pony, ringlet.colour);
    // The final place scales the line along with the shape, so dividing first keeps it at 4: a
    // ringlet at scale 1.25 is lined at 3.2 here. The scale must not be zero.
    const double weight = 4 / ringlet.scale;
    Drawing coils;
    double y = 0;
    // y advances by 33 times the size just drawn, which keeps the overlap in proportion: the coils
    // sit at 0, 33, 61.05 and 84.15, and y ends at 102.3. Each new coil is put before the markup
    // so far, because SVG paints what comes first underneath.
    for (const double size : {1.0, .85, .7, .55}) {
        Line gloss_spine;
        for (const Point point : kCoilGloss) gloss_spine.push_back({point.x * size, point.y * size});
        const Drawing gloss = ink(gloss_spine, 6 * size, gleam(tone));
        coils = place(form(coil_outline(size), tone, {4, -9 * size}, gloss, weight), 0, y) + coils;
        y += 33 * size;
    }
    // Uses the y left by the loop, so the tip starts at 78.3, within the height of the last coil,
    // and flicks out below it.
    const Line tip_spine{{2, y - 24}, {-14, y}, {-2, y + 22}, {18, y + 10}};
    const Drawing tip =
        lock(tip_spine, 20, tone, {.peak = .3, .side = -1, .root = .7, .weight = weight, .glossy = false});
    return place(tip + coils, ringlet.x, ringlet.y, ringlet.scale, ringlet.angle);
}

}  // namespace

Drawing draw_hair(Pieces pieces, const Pony& pony)
{
    Drawing art;
    for (const Piece& piece : pieces) {
        std::visit(
            [&](const auto& part) {
                using Part = std::decay_t<decltype(part)>;
                if constexpr (std::is_same_v<Part, Lock>) {
                    art += lock(
                        part.spine, part.width, pony.hair[part.colour],
                        {.peak = part.peak, .side = part.side, .root = part.root, .line = pony.hair[0].line});
                } else if constexpr (std::is_same_v<Part, Ringlet>) {
                    art += draw_ringlet(part, pony);
                } else if constexpr (std::is_same_v<Part, Plait>) {
                    // kPlaitLink holds nothing but locks, so this call goes one level deep.
                    art += place(draw_hair(kPlaitLink, pony), part.x, part.y, part.scale, part.angle);
                } else if constexpr (std::is_same_v<Part, Tie>) {
                    art += place(part.ornament(pony.hair_tie), part.x, part.y, part.scale, part.angle);
                } else {
                    // What remains is Mirrored. Its table is drawn in its own order and flipped as
                    // a whole, and it must not lead back to itself or the recursion would not end.
                    // A further type in Piece's variant would also land here, and would not
                    // compile without pieces and count.
                    art += mirrored(draw_hair(Pieces{part.pieces, part.count}, pony));
                }
            },
            piece.shape);
    }
    return art;
}

const Mane& side_mane(ManeStyle style)
{
    // The style's value must lie from 0 to 4, the rows of the table. The reference is to static
    // storage, so a caller may keep it.
    return kSideManes[static_cast<int>(style)];
}
const Mane& front_mane(ManeStyle style)
{
    return kFrontManes[static_cast<int>(style)];
}
Pieces back_mane(ManeStyle style)
{
    // Copies a span and not the pieces; the table it views lives as long as the program.
    return kBackManes[static_cast<int>(style)];
}

}  // namespace zr::kit
