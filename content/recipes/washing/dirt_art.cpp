// What the pony gets dirty with: splashes of mud, blobs of soap foam and fallen leaves in autumn colours.
#include "washing_art.hpp"

#include "kit/props.hpp"

#include <array>

namespace zr::washing_art {
namespace {

using namespace kit;

constexpr Tone kMud{{0xA9795A}, {0x8E5F45}, {0x6E4634}};
constexpr Tone kSuds{{0xFFFFFF}, {0xDDEEFB}, {0x8DBBE0}};

// Mud splashes: a blob's scalloped outline and the little drops flung round it.
struct Splash {
    std::string_view corners;
    // Order counts here: stain() gives the first drop a radius of 3.2, the next 2.6 and the last
    // 2.
    std::array<Point, 3> drops;
};
// The length is tied to the 8 in stain()'s remainder, so both change together.
constexpr std::array<Splash, 8> kSplashes{{
    {"-14,-12 4,-16 16,-6 14,10 -2,14 -16,6", {{{-20, -16}, {22, -12}, {4, 20}}}},
    {"-16,-6 -4,-16 12,-12 16,4 4,14 -12,10", {{{20, 14}, {-20, 14}, {2, -21}}}},
    {"-12,-14 8,-14 16,2 8,14 -10,12 -16,0", {{{-20, 4}, {18, -16}, {14, 18}}}},
    {"-18,-2 -8,-14 10,-14 18,-2 10,12 -8,12", {{{0, -19}, {-20, 12}, {22, 10}}}},
    {"-14,-10 0,-16 14,-10 14,8 0,14 -14,8", {{{-20, -14}, {20, 14}, {-10, 20}}}},
    {"-16,-4 -6,-14 8,-16 16,-4 12,12 -6,14", {{{22, -6}, {-18, 14}, {10, -22}}}},
    {"-12,-12 6,-16 16,-2 10,14 -8,14 -16,2", {{{-20, -6}, {16, 18}, {18, -16}}}},
    {"-16,-8 -2,-16 14,-10 16,6 2,14 -14,10", {{{0, 20}, {-22, -10}, {22, 4}}}},
}};

// Leaves of the meadow's trees, turned as they fell: a spine, a width, a colour.
struct FallenLeaf {
    std::string_view spine;
    double width;
    Tone tone;
};
constexpr Tone kAutumnRed{{0xFF8F6B}, {0xEE6C52}, {0xB0463A}};
constexpr Tone kAutumnGold{{0xFFCF5C}, {0xF5AE3A}, {0xB9741E}};
constexpr Tone kAutumnOrange{{0xFFA65C}, {0xF4863C}, {0xB3562A}};
constexpr Tone kGreen{{0x9BE07E}, {0x6EC66C}, {0x3E8F52}};
// Every spine stays between x = -18 and 18, which leaves 4 units at each side of the 44-wide leaf
// frame with its origin at 22. The length is tied to the 9 in leaf().
constexpr std::array<FallenLeaf, 9> kLeaves{{{"-16,8 -4,0 8,-6 18,-8", 16, kGreen},
                                             {"-16,6 -6,-2 6,-6 18,-4", 18, kAutumnGold},
                                             {"-18,4 -6,2 6,-4 16,-10", 15, kAutumnRed},
                                             {"-16,10 -6,2 4,-4 16,-6", 17, kAutumnOrange},
                                             {"-18,2 -6,-2 6,-2 18,2", 16, kGreen},
                                             {"-14,12 -4,2 6,-6 14,-14", 15, kAutumnGold},
                                             {"-18,8 -8,0 6,-4 18,-2", 18, kAutumnRed},
                                             {"-16,4 -4,-4 8,-6 16,-2", 16, kAutumnOrange},
                                             {"-16,10 -4,4 8,-2 18,-10", 17, kGreen}}};

}  // namespace

// Kinds count from 1 and wrap: 1 and 9 both pick the first splash. A kind below 1 breaks the rule,
// because % keeps the minus sign and 0 would give index -1.
Drawing stain(int kind)
{
    const Splash& s = kSplashes[static_cast<std::size_t>((kind - 1) % 8)];
    Drawing art = form(puff(s.corners, .5), kMud, {3, -4}, {}, 3);
    art += oval(-4, -5, 4, 2.6, mix(kMud.fill, colour::white, .35), -20, .8);
    for (std::size_t i = 0; i < s.drops.size(); ++i) {
        const double r = 3.2 - static_cast<double>(i) * .6;
        // The dark disc goes down first, 1.2 wider and .8 lower than the fill, so the rim shows 2
        // units thick below and .4 above.
        art += oval(s.drops[i].x, s.drops[i].y + .8, r + 1.2, r + 1.2, kMud.line) +
               oval(s.drops[i].x, s.drops[i].y, r, r, kMud.fill);
    }
    return art;
}

Drawing foam(int kind)
{
    // Three to five round suds, each a different size, heaped together.
    constexpr std::array<std::array<double, 3>, 5> kSuds0{
        {{-8, 2, 10}, {8, 0, 12}, {0, -8, 9}, {-12, -8, 6}, {13, -10, 6}}};
    Drawing art;
    // Kinds 1, 2 and 3 give 4, 5 and 3 suds. The count never passes the table's five entries, so
    // no sud is used twice in one heap.
    const int count = 3 + kind % 3;
    for (int i = 0; i < count; ++i) {
        // Starting at a different entry varies the heap. Counts repeat every 3 kinds and starts
        // every 5, so no pairing returns within 15 kinds.
        const auto& [x, y, r] = kSuds0[static_cast<std::size_t>((i + kind) % 5)];
        // The factor runs from .85 to 1.05. For kind 1 the first sud is entry 1 with radius 12: 7
        // % 5 is 2, so it is drawn at 12 * .95 = 11.4.
        const double size = r * (.85 + .05 * ((kind * 7 + i * 3) % 5));
        art += bead(x, y, size, kSuds);
    }
    return art;
}

Drawing leaf(int kind)
{
    const FallenLeaf& l = kLeaves[static_cast<std::size_t>((kind - 1) % 9)];
    Drawing art =
        lock(l.spine, l.width, l.tone, {.peak = .5, .side = 1, .root = .25, .weight = 3, .glossy = false});
    // The vein follows the very spine that shaped the blade, so it stays in the middle however the
    // leaf bends.
    return art + ink(l.spine, 1.8, l.tone.line, .7);
}

}  // namespace zr::washing_art
