// The batter sheet (the bowl and its fillings, flour, eggs, sugar, butter, milk, whisk and ladle), the order
// card's sheet and the game's single pictures.
#include "kit/curves.hpp"
#include "kit/palette.hpp"
#include "kit/props.hpp"
#include "pancakes_art.hpp"
#include "recipes/effects/effects_art.hpp"

#include <fmt/format.h>

namespace zr::pancakes_art {
namespace {

using namespace kit;

// The two sheets and the pictures go under this folder, save the pointing hand, which carries its
// own full path.
constexpr const char* kFolder = "Assets/Images/Games/burgers/";
// In each of these tones the three colours run from light to dark. Some art repeats their hex
// values as literals (the bowl's inside uses 0xA8DDF7 again), so a change of colour here has to be
// carried over there by hand.
constexpr Tone kBowl{{0xA8DDF7}, {0x7CC2EC}, {0x3C7EB4}};
constexpr Tone kBag{{0xFFF4DA}, {0xF1DCB4}, {0xA88050}};
constexpr Tone kCarton{{0xFFFFFF}, {0xDCE8F8}, {0x6C86B8}};
constexpr Tone kEgg{{0xFFF6E4}, {0xF2DEC0}, {0xB08A5E}};
constexpr Tone kBox{{0xF2C88C}, {0xDDAA6A}, {0x9A6A38}};
constexpr Tone kButter{{0xFFF0A0}, {0xF5D96A}, {0xB09030}};
constexpr Tone kSteel{{0xDDE4F2}, {0xAEB8D6}, {0x5C6690}};
constexpr Tone kBatter{{0xFFF0C2}, {0xF5DB9A}, {0xC09A50}};
constexpr Tone kWood{{0xE8B27A}, {0xCF8E55}, {0x8A5530}};
constexpr Colour kShadow{0x6A4A9A};

// Takes the full width and height and halves them, since oval wants radii. The callers ask for 4
// less than their frame each way, for example 96 by 14 in a frame of 100 by 18, which leaves a
// margin of 2 on each side.
Drawing shadow_oval(double w, double h)
{
    return oval(0, 0, w / 2, h / 2, kShadow, 0, .22);
}

// The bowl's back (its far rim and inside) and its front (the near wall), drawn as one and cut apart at
// the front's top edge, 63 below the back's top.
Drawing bowl_back()
{
    // The outline is a whole shape in the line colour with a lighter one laid over it, 6 further
    // in at the top and sides. Both end at y 110, so the foot has no line. In the front's
    // coordinates that foot is at 110 - 63 = 47, while the front's top edge runs between 4 and 18,
    // so the back carries on behind the front and no gap opens along the rim.
    Drawing art = fill("M4,40C4,14 70,4 160,4C250,4 316,14 316,40L316,110L4,110Z", kBowl.line);
    art += fill("M10,40C10,18 74,10 160,10C246,10 310,18 310,40L310,110L10,110Z",
                Gradient{Colour{0xD8F0FC}, Colour{0xA8DDF7}});
    // The path is left open on purpose: a fill closes it with a straight line from end to end,
    // which gives the shaded hollow below y 40.
    art += fill("M10,40C10,56 74,66 160,66C246,66 310,56 310,40", Colour{0x8CCBEE}, {}, .35);
    return art;
}

Drawing bowl_front()
{
    // The first curve, from 2,4 to 318,4, is the rim. The white stroke below repeats it point for
    // point, so a change to one needs the same change to the other.
    Drawing art = form("M2,4C40,14 100,18 160,18C220,18 280,14 318,4C316,70 260,128 160,128C60,128 4,70 2,4Z",
                       kBowl, {60, -20}, {}, 4);
    art += stroke("M2,4C40,14 100,18 160,18C220,18 280,14 318,4", Colour{0xFFFFFF}, 5);
    // Five hearts at x 60, 110, 160, 210 and 260. The odd ones sit 10 lower (y 62, 72, 62, 72,
    // 62), so the row zigzags.
    for (int i = 0; i < 5; ++i)
        art +=
            place(fill(std::string(kHeart), Colour{0xFFFFFF}, {}, .8), 60 + 50.0 * i, 62 + (i % 2) * 10, .22);
    art += shine("30,30 60,80", 6, .4);
    return art;
}

// Both states share the same foot and nearly the same sides and differ at the top: the open bag
// has a torn, pointed edge that rises to -76, the closed one a straight edge at -62. The label,
// heart and shine are common to both, so they stay in place on the bag whichever is drawn.
Drawing bag(bool open)
{
    Drawing art = form(open ? "M-48,-58L-40,-74L-20,-60L0,-76L20,-60L40,-74L48,-58L52,60C52,68 -52,68 -52,60Z"
                            : "M-46,-62L46,-62L52,60C52,68 -52,68 -52,60Z",
                       kBag, {20, -30}, {}, 4);
    // The closed bag gets a folded band across its top edge. The open one gets white flour
    // instead, whose zigzag follows the torn edge from lower down, so that the bag's own colour
    // still shows as a rim above it.
    if (!open)
        art += form("M-46,-62L46,-62L44,-50L-44,-50Z", kBag, {4, -2}, {}, 3);
    else
        art += fill("M-40,-64L-20,-52L0,-66L20,-52L40,-64L40,-54L-40,-54Z", Colour{0xFFFFFF});
    art += fill(rounded_box(-34, -20, 68, 50, 10), Colour{0xFFB3CB});
    art += place(fill(std::string(kHeart), Colour{0xFFFFFF}), 0, 4, .45);
    art += shine("-40,-40 -42,40", 5, .5);
    return art;
}

// As with the bag, only the top depends on the state: the closed gable is flat at -66, while the
// open one rises to a spout at 8,-76. The body is drawn first, and the top meets it along the line
// y = -40.
Drawing carton(bool open)
{
    Drawing art = form("M-36,-40L36,-40L36,70C36,74 -36,74 -36,70Z", kCarton, {16, -30},
                       fill(rounded_box(-28, -10, 56, 56, 10), Colour{0x9BCDF2}), 4);
    art += form(open ? "M-36,-40L0,-70L8,-76L36,-40Z" : "M-36,-40L-12,-66L12,-66L36,-40Z", kCarton, {4, -6},
                {}, 3.5);
    art += place(fill(std::string(kHeart), Colour{0xFFFFFF}), 0, 18, .45);
    art += shine("-28,-30 -28,50", 5, .5);
    return art;
}

// The widest part lies at y 8, below the middle, so the narrow end points up. The shape runs from
// -27 to 28 and nearly fills the height of its frame of 56.
Drawing egg()
{
    return form("M0,-27C14,-27 21,-6 21,8C21,22 12,28 0,28C-12,28 -21,22 -21,8C-21,-6 -14,-27 0,-27Z", kEgg,
                {6, -12}, shine("-10,-8 -6,-18", 4, .8), 3);
}

// Drawn upright about x 0 with the wires' tip at -4, then shifted by -40,-4, because its frame has
// its origin in the bottom right corner. The tip thus lands at 50,162 in the frame of 90 by 170
// and the handle's top at y 6.
Drawing wisk()
{
    Drawing art = form(rounded_box(-8, -160, 16, 70, 8), tone::rose, {3, -10}, {}, 3);
    // Each wire is one stroke, down the left side to the tip and up the right. The widths are
    // control points, not the reach: with w = 36 the curve bows out to 0.75 * 36 + 0.75, about 28.
    // A wider whisk must be checked against the frame by that sum.
    for (const double w : {12.0, 24.0, 36.0})
        art += stroke(fmt::format("M-6,-92C{},-70 {},-20 0,-4C{},-20 {},-70 6,-92", -w, -w, w, w),
                      kSteel.line, 3.2);
    return place(art, -40, -4);
}

// The cup's middle lies 44 left of the ladle's middle, where the game puts the batter that fills it and the
// stream that pours out of it.
Drawing ladle()
{
    // The order matters: the handle comes first so that the cup covers its lower end, then the
    // dark mouth goes over the cup, and the grip goes over the handle's top.
    Drawing art = form("M20,-96C24,-100 30,-98 30,-92L-12,50L-22,46Z", kSteel, {4, -10}, {}, 3);
    art += form("M-79,48C-79,32 -9,32 -9,48C-9,118 -79,118 -79,48Z", kSteel, {14, -8}, {}, 3.5);
    art += fill("M-75,48C-75,40 -13,40 -13,48C-13,52 -75,52 -75,48Z", Colour{0x8E98BC});
    art += form(rounded_box(16, -104, 18, 30, 9), tone::rose, {3, -6}, {}, 3);
    return art;
}

// Gathers the frames in one vector and hands it to the registry at the end. In a frame call the
// two numbers are its size and the pair is the point where the drawing's 0,0 falls: {0, 0} for art
// drawn from the top left corner, as the bowl is, and half the size for art drawn about its
// middle. If the size of a centred frame changes, its pair has to change too.
void add_mix_sheet(bake::Registry& registry)
{
    std::vector<bake::FrameRecipe> f;
    f.push_back(frame("butter-pice", 44, 26, {0, 0}, [] {
        return form(rounded_box(2, 2, 40, 22, 5), kButter, {6, -4}, {}, 2.5);
    }));
    f.push_back(frame("butter-shadow", 100, 18, {50, 9}, [] { return shadow_oval(96, 14); }));
    // The white dish is added before the butter, so the butter stands on it: they overlap between
    // y -10 and 12.
    f.push_back(frame("butter", 96, 56, {48, 28}, [] {
        return fill(rounded_box(-46, -10, 92, 36, 8), Colour{0xFFFFFF}, {Colour{0xA8A0C8}, 3}) +
               form(rounded_box(-36, -24, 72, 36, 6), kButter, {10, -8}, {}, 3);
    }));
    f.push_back(frame("dish-back", 320, 110, {0, 0}, bowl_back));
    f.push_back(frame("dish-front", 320, 130, {0, 0}, bowl_front));
    f.push_back(frame("dish-shadow", 300, 30, {150, 15}, [] { return shadow_oval(296, 26); }));
    f.push_back(frame("egg-box-back", 200, 80, {100, 40}, [] {
        return form(rounded_box(-98, -36, 196, 74, 14), kBox, {30, -20}, {}, 3.5);
    }));
    // The front wall of the box carries three darker dents, at x -62, 0 and 62, one step of 62
    // apart.
    f.push_back(frame("egg-box-front", 210, 50, {105, 25}, [] {
        Drawing art = form("M-103,-22L103,-22L96,20C95,24 -95,24 -96,20Z", kBox, {30, -10}, {}, 3.5);
        for (int i = 0; i < 3; ++i) art += oval(-62 + 62.0 * i, -6, 22, 10, kBox.shade, 0, .8);
        return art;
    }));
    f.push_back(frame("egg-box-middle", 90, 30, {45, 15}, [] {
        return form(rounded_box(-43, -13, 86, 26, 8), kBox, {6, -4}, {}, 3);
    }));
    f.push_back(frame("egg-box-shadow", 210, 20, {105, 10}, [] { return shadow_oval(206, 16); }));
    f.push_back(frame("egg-broken-content", 70, 40, {35, 20}, [] {
        return fill("M-32,2C-34,-14 34,-14 32,2C30,16 -30,16 -32,2Z", Colour{0xFFFFFF},
                    {Colour{0xD8D0E8}, 2}) +
               form(circle(11), tone::gold, {3, -4}, shine("-5,-4 -2,-7", 2.5, .8), 2.5);
    }));
    f.push_back(frame("egg-broken-part1", 40, 32, {20, 16}, [] {
        return form("M-18,-14C-10,-16 8,-10 16,-2L8,4L2,-2L-4,6L-10,0L-18,6Z", kEgg, {4, -6}, {}, 2.5);
    }));
    // The other half of the shell is the first one with the sign of each x turned round. Keep the
    // two paths in step, or the halves no longer mirror each other.
    f.push_back(frame("egg-broken-part2", 40, 32, {20, 16}, [] {
        return form("M18,-14C10,-16 -8,-10 -16,-2L-8,4L-2,-2L4,6L10,0L18,6Z", kEgg, {4, -6}, {}, 2.5);
    }));
    f.push_back(frame("egg-in-plate", 80, 44, {40, 22}, [] {
        return fill("M-36,2C-38,-16 38,-16 36,2C34,18 -34,18 -36,2Z", Colour{0xFFFFFF},
                    {Colour{0xD8D0E8}, 2}) +
               form(circle(12), tone::gold, {3, -4}, shine("-5,-4 -2,-7", 2.5, .8), 2.5);
    }));
    f.push_back(frame("egg-single", 44, 56, {22, 28}, egg));
    f.push_back(frame("flour-flake1", 6, 6, {3, 3}, [] { return oval(0, 0, 2.6, 2.6, Colour{0xFFFFFF}); }));
    f.push_back(frame("flour-flake2", 8, 8, {4, 4}, [] { return oval(0, 0, 3.4, 3, Colour{0xFFF8EE}); }));
    f.push_back(frame("flour-inbowl", 180, 40, {90, 20}, [] {
        return fill(puff("-86,16 -60,-4 -30,-14 0,-18 30,-14 60,-4 86,16"), Colour{0xFFFFFF},
                    {Colour{0xE0D6EA}, 3});
    }));
    // The two bags are scaled differently because the open one is taller. Its points at -76 * .84
    // come to about -64, which fits the 67 above the origin, while the closed bag's top at -62 *
    // .88 is about -55 and fits below 63.
    f.push_back(frame("flour-open", 100, 130, {50, 67}, [] { return place(bag(true), 0, 0, .84); }));
    f.push_back(frame("flour-shadow", 100, 22, {50, 11}, [] { return shadow_oval(96, 18); }));
    f.push_back(frame("flour", 100, 124, {50, 63}, [] { return place(bag(false), 0, 0, .88); }));
    f.push_back(frame("knife-shadow", 120, 16, {60, 8}, [] { return shadow_oval(116, 12); }));
    f.push_back(frame("knife", 130, 26, {65, 13}, [] {
        return form("M-62,-4C-62,-10 -10,-10 8,-8L8,8L-56,8C-62,8 -62,2 -62,-4Z", kSteel, {6, -4}, {}, 2.5) +
               form(rounded_box(6, -9, 56, 18, 9), tone::rose, {4, -4}, {}, 2.5);
    }));
    // The origin is the middle of the bottom edge here and the middle of the top edge in the
    // stream's frame below. Both are 56 wide and drawn about x 0, so the batter and the stream
    // share one centre line, which has to be that of the ladle's cup.
    f.push_back(frame("ladle-fill", 56, 24, {28, 24}, [] {
        return fill("M-26,-14C-26,-22 26,-22 26,-14C26,-2 -26,-2 -26,-14Z",
                    Gradient{Colour{0xFFF0C2}, Colour{0xF5DB9A}}, {Colour{0xC09A50}, 2});
    }));
    f.push_back(frame("ladle-mix-spill", 56, 220, {28, 0}, [] {
        return fill("M-9,0C-10,40 -6,150 -5,204C-4,220 4,220 5,204C6,150 10,40 9,0Z",
                    Gradient{Colour{0xFFF0C2}, Colour{0xF5DB9A}}, {Colour{0xC09A50}, 2});
    }));
    f.push_back(frame("ladle", 170, 200, {85, 100}, ladle));
    // The game puts the stream's box where the carton stood; the tipped carton's spout lies 101 left of its
    // top and 88 below, so the milk falls from there into the bowl.
    f.push_back(frame("milk-liquid", 240, 150, {120, 0}, [] {
        return fill("M-106,84C-108,96 -104,114 -104,122C-104,128 -98,128 -98,122C-98,114 -94,96 -96,84Z",
                    Colour{0xFFFFFF}, {Colour{0xC8D4EC}, 2}) +
               fill("M-116,126C-112,118 -90,118 -86,126C-94,132 -108,132 -116,126Z", Colour{0xFFFFFF},
                    {Colour{0xC8D4EC}, 2});
    }));
    // The open carton's frame is 10 taller and its origin 4 lower, which makes room for the spout:
    // its tip at -76 lands at y 6, while the closed top at -66 lands at y 12.
    f.push_back(frame("milk-open", 80, 160, {40, 82}, [] { return carton(true); }));
    f.push_back(frame("milk-shadow", 90, 20, {45, 10}, [] { return shadow_oval(86, 16); }));
    f.push_back(frame("milk", 80, 150, {40, 78}, [] { return carton(false); }));
    f.push_back(frame("mix1", 280, 60, {140, 30}, [] {
        return fill("M-136,0C-136,-24 136,-24 136,0C136,24 -136,24 -136,0Z",
                    Gradient{Colour{0xFFF6D8}, Colour{0xF5E2B0}}, {}, .95);
    }));
    // Has the same outline, size and origin as the frame before it, so the one can take the
    // other's place without a jump. The pale stroke adds a swirl.
    f.push_back(frame("mix2", 280, 60, {140, 30}, [] {
        return fill("M-136,0C-136,-24 136,-24 136,0C136,24 -136,24 -136,0Z",
                    Gradient{Colour{0xFFE9A8}, Colour{0xF5D080}}) +
               stroke("M-60,-2C-30,-12 30,8 60,-4", Colour{0xFFF6D8}, 4);
    }));
    // The three spoon frames draw the same spoon, with the same size and the origin at the top of
    // the handle, so the spoon keeps its place when one is swapped for another. They differ in the
    // sugar alone: none here, two falling grains in the next and a heap in the third. A change to
    // the spoon's shape must be made three times.
    f.push_back(frame("sugar-empty", 36, 100, {18, 0}, [] {
        return form(rounded_box(-4, 0, 8, 70, 4), kSteel, {2, -4}, {}, 2.2) +
               form("M-14,76C-14,64 14,64 14,76C14,94 -14,94 -14,76Z", kSteel, {4, -4}, {}, 2.4);
    }));
    f.push_back(frame("sugar-shadow", 110, 20, {55, 10}, [] { return shadow_oval(106, 16); }));
    f.push_back(frame("sugar-spoon-2", 36, 100, {18, 0}, [] {
        return form(rounded_box(-4, 0, 8, 70, 4), kSteel, {2, -4}, {}, 2.2) +
               form("M-14,76C-14,64 14,64 14,76C14,94 -14,94 -14,76Z", kSteel, {4, -4}, {}, 2.4) +
               oval(4, 94, 3, 3, Colour{0xFFFFFF}) + oval(-4, 98, 2.5, 2.5, Colour{0xFFFFFF});
    }));
    f.push_back(frame("sugar-spoon", 36, 100, {18, 0}, [] {
        return form(rounded_box(-4, 0, 8, 70, 4), kSteel, {2, -4}, {}, 2.2) +
               form("M-14,76C-14,64 14,64 14,76C14,94 -14,94 -14,76Z", kSteel, {4, -4}, {}, 2.4) +
               fill(puff("-13,72 -6,64 0,62 6,64 13,72"), Colour{0xFFFFFF}, {Colour{0xD8D0E8}, 1.5});
    }));
    // The heap's lower edge lies on the bowl's rim at y -16, and it is added after the bowl, so it
    // covers the middle of the rim's outline.
    f.push_back(frame("sugar", 110, 80, {55, 40}, [] {
        return form("M-50,-16L50,-16C50,20 30,36 0,36C-30,36 -50,20 -50,-16Z", tone::blossom, {16, -10}, {},
                    3.5) +
               fill(puff("-46,-16 -30,-30 -10,-34 10,-34 30,-30 46,-16"), Colour{0xFFFFFF},
                    {Colour{0xD8D0E8}, 2.5}) +
               place(fill(std::string(kHeart), Colour{0xFFFFFF}), 0, 10, .35);
    }));
    f.push_back(frame("wisk", 90, 170, {90, 170}, wisk));
    // kFolder is a plain character pointer, which cannot be joined to a literal with +, hence the
    // std::string. The vector is moved out here, so no frame may be added after this line.
    registry.add(
        bake::SheetRecipe{.path = std::string(kFolder) + "pancakes-mix.png", .frames = std::move(f)});
}

// Calls the piece with 1, 2 and 3 to get three drawings, and sets two side by side with one above.
// Number 2 is joined last so that it lies over the other two. The spread is the distance of the
// outer pieces from the middle, before the caller's scale is applied.
Drawing topping_group(const std::function<Drawing(int)>& piece, double spread)
{
    return place(piece(1), -spread, 6) + place(piece(3), spread, 6) + place(piece(2), 0, -8);
}

void add_menu_sheet(bake::Registry& registry)
{
    std::vector<bake::FrameRecipe> f;
    // The entries for the menu share one square frame with the origin in its middle, so they line
    // up wherever they are shown. The check, the cross, the circle and the stack of pancakes need
    // other sizes and are added directly.
    auto item = [&](const char* name, std::function<Drawing()> art) {
        f.push_back(frame(name, 96, 96, {48, 48}, std::move(art)));
    };
    // Spread and scale are chosen together. The outer pieces end up between 18 and 21 from the
    // middle: 16 * 1.3 = 20.8 here, 13 * 1.5 = 19.5 for the berries, 10 * 1.8 = 18 for the
    // raisins. That leaves about 27 to 30 for half a piece before the frame of 96 cuts it off.
    item("menu--banana", [] { return place(topping_group(banana, 16), 0, 0, 1.3); });
    item("menu-berry-1", [] { return place(topping_group(blueberry, 13), 0, 0, 1.5); });
    item("menu-berry-2", [] { return place(topping_group(raspberry, 13), 0, 0, 1.5); });
    item("menu-berry-3", [] { return place(topping_group(blackberry, 13), 0, 0, 1.5); });
    // A disc of radius 18 with a line of 3 reaches 19.5, just inside the 20 from the middle to the
    // top edge. The cross further down uses the same disc and frame, so the two marks are
    // interchangeable.
    f.push_back(frame("menu-check", 44, 40, {22, 20}, [] {
        return fill(circle(18), Colour{0x43BE62}, {Colour{0x23864A}, 3}) +
               stroke("M-9,0L-2,8L10,-8", Colour{0xFFFFFF}, 5.5);
    }));
    item("menu-chocolate", [] { return place(topping_group(chocolate, 15), 0, 0, 1.3); });
    f.push_back(frame("menu-circle", 112, 112, {56, 56}, [] {
        return fill(circle(52), Gradient{Colour{0xFFF4DA}, Colour{0xFFE1A8}}, {Colour{0xF5A623}, 4});
    }));
    item("menu-honey", [] { return place(honey_pot(false), 0, 4, .95); });
    item("menu-icecream", [] { return place(ice_cream(), 0, 2, 1.35); });
    item("menu-maple", [] { return place(maple_bottle(), 0, 0, .9); });
    item("menu-nuts", [] { return place(topping_group(nut, 15), 0, 0, 1.3); });
    f.push_back(frame("menu-pancakes", 300, 110, {150, 60}, [] {
        Drawing art;
        // Stacked from the bottom up, at y 26, 10 and -6, so that each pancake covers part of the
        // one below. A pancake is 18 high, as its curves reach 9 above and below the middle, and
        // the step is 16, so they overlap by 2 and no gap shows.
        for (int i = 0; i < 3; ++i)
            art += place(fill("M-70,0C-70,-12 70,-12 70,0C70,12 -70,12 -70,0Z", Colour{0xF7C26E},
                              {Colour{0x9E6226}, 3}),
                         0, 26 - 16.0 * i);
        art += fill("M-20,-30C-24,-14 -10,-8 -16,10C-4,4 -6,-12 -8,-30Z", Colour{0xFFC94A},
                    {Colour{0xB06E12}, 2});
        art += place(strawberry(2), 0, -30, 1.4);
        art += place(oval(0, 34, 110, 10, Colour{0xFFFFFF}), 0, 0);
        return place(art, 0, 0, .9);
    }));
    item("menu-raisens", [] { return place(topping_group(raisin, 10), 0, 0, 1.8); });
    item("menu-strawberry", [] { return place(topping_group(strawberry, 15), 0, 0, 1.2); });
    f.push_back(frame("menu-x", 44, 40, {22, 20}, [] {
        return fill(circle(18), Colour{0xF26C66}, {Colour{0xB5434B}, 3}) +
               stroke("M-7,-7L7,7M7,-7L-7,7", Colour{0xFFFFFF}, 5.5);
    }));
    registry.add(
        bake::SheetRecipe{.path = std::string(kFolder) + "pancakes-menu.png", .frames = std::move(f)});
}

// The front of the counter: a row of drawers over a row of doors, on a soft plinth. It is stretched to the
// screen's width (up to about twice across), so it holds nothing round: the handles are bars, the panels
// long rounded boxes.
constexpr int kCounterW = 512, kCounterH = 360, kCounterBays = 6;
constexpr Colour kCounterLine{0xE3A9C6};

// Lays out the fixed bands first, then the six bays over them. From the top, the drawers take y 18
// to 80, the doors 90 to 324 and the plinth 334 to 360, which leaves 10 between neighbouring
// bands.
Drawing counter_front()
{
    // The cast keeps the division from being done in whole numbers: a bay is 85.33 wide, where 512
    // / 6 would give 85 and leave 2 over at the right end.
    constexpr double bay = static_cast<double>(kCounterW) / kCounterBays, gap = 6;
    Drawing art = box(0, 0, kCounterW, kCounterH, Gradient{Colour{0xFFF1F6}, Colour{0xF8D8E6}});
    art += box(0, 0, kCounterW, 8, Colour{0xE8B4CB}, 0);  // the shade under the worktop
    art += box(0, kCounterH - 26, kCounterW, 26, Gradient{Colour{0xF3C3D7}, Colour{0xE6A7C2}});
    art += box(0, kCounterH - 26, kCounterW, 3, kCounterLine);
    // Draws one drawer or door into art, from back to front: the drop, the panel, its inner line,
    // the gloss and then the handle with its own drop and glint. handle_y counts from the panel's
    // top, and the handle, 32 wide, is centred on the panel whatever its width.
    const auto front = [&art](double x, double y, double w, double h, double handle_y) {
        art += fill(rounded_box(x, y + 2, w, h, 12), Colour{0xD993B4}, {}, .35);  // its soft drop
        art += fill(rounded_box(x, y, w, h, 12), Gradient{Colour{0xFFFFFF}, Colour{0xFBE3EE}},
                    {kCounterLine, 3.5});
        art += stroke(rounded_box(x + 9, y + 9, w - 18, h - 18, 8), Colour{0xF6D3E2}, 3);
        art +=
            fill(rounded_box(x + 5, y + 6, 4, h - 12, 2), Colour{0xFFFFFF}, {}, .9);  // gloss down one side
        art += fill(rounded_box(x + w / 2 - 16, y + handle_y + 2, 32, 9, 4.5), Colour{0xC97FA4}, {}, .4);
        art += fill(rounded_box(x + w / 2 - 16, y + handle_y, 32, 9, 4.5),
                    Gradient{Colour{0xFFB3CB}, Colour{0xE88AAE}}, {Colour{0xB8437F}, 2});
        art += fill(rounded_box(x + w / 2 - 11, y + handle_y + 2, 16, 2.5, 1.2), Colour{0xFFFFFF}, {}, .8);
    };
    for (int i = 0; i < kCounterBays; ++i) {
        // Half the gap goes on each side of a panel, so neighbours stand 6 apart and the outer
        // ones 3 from the edges: the first starts at x 3 and the last ends at 509.
        const double x = bay * i + gap / 2, w = bay - gap;
        // The handle is 9 high and starts 26 down, which puts it in the middle of a drawer 62
        // high. On the doors it sits near the top, 22 down.
        front(x, 18, w, 62, 26);
        // The 126 is the 90 above the doors, the 10 below them and the plinth's 26. If one of
        // these changes, this number has to follow.
        front(x, 90, w, kCounterH - 126, 22);
    }
    return art;
}

std::string doc(int w, int h, const Drawing& d)
{
    return document(w, h, d);
}

// Each picture states its size twice, in the recipe and again in the call of doc, and the art is
// drawn to that size from the top left corner. Change them together.
void add_pictures(bake::Registry& registry)
{
    // Made a std::string once, so that the file names below can be joined to it with +.
    const std::string folder = kFolder;
    registry.add(bake::PictureRecipe{
        .path = folder + "menu-bg.png", .width = 482, .height = 590, .svg = [] {
            // The shadow goes under the panel and ends at y 584, while the panel with its outline
            // ends at 581, so a thin strip shows below it. The outline is 6 wide and centred on
            // the edge, which brings it to within 1 of the picture's left and right sides.
            Drawing art = fill(rounded_box(6, 10, 470, 574, 36), kShadow, {}, .2);
            art += fill(rounded_box(4, 4, 474, 574, 36), Gradient{Colour{0xFFFFFF}, Colour{0xFFF1F6}},
                        {Colour{0xC89ACB}, 6});
            // The dashed line runs 16 inside the panel on each side: 474 - 32 = 442 and 574 - 32 =
            // 542.
            art += stroke(rounded_box(20, 20, 442, 542, 26), Colour{0xFFB3CB}, 4, "round", "10 12");
            return doc(482, 590, art);
        }});
    registry.add(bake::PictureRecipe{
        .path = folder + "arrow.png", .width = 115, .height = 96, .svg = [] {
            // The pill button calls the function with a colour, so the arrow takes its colour from
            // the button and not from here.
            return doc(115, 96, effects_art::pill_button(tone::green, 115, 96, [](Colour c) {
                           return place(effects_art::arrow_symbol(c), 0, 0, 1.2);
                       }));
        }});
    registry.add(bake::PictureRecipe{
        .path = "Assets/Images/Games/common/hand-gesture-click.png", .width = 70, .height = 140, .svg = [] {
            return doc(70, 140, place(pointing_glove(), 2, 2, 1.1));
        }});
    registry.add(bake::PictureRecipe{
        .path = folder + "counter-top.jpg",
        .width = 512,
        .height = 83,
        .svg =
            [] {
                // The background covers the whole picture, which a JPEG needs because it cannot
                // hold transparency. The same goes for the counter's front further down.
                Drawing art = box(0, 0, 512, 83, Gradient{Colour{0xFFF4E8}, Colour{0xF3DCCB}});
                // Eight slanted stripes, 512 / 8 = 64 apart, each running 30 to the left on its
                // way down. The first goes from x 20 to -10, so the picture's edge cuts its foot.
                for (int i = 0; i < 8; ++i)
                    art += stroke(fmt::format("M{},0L{},83", 64 * i + 20, 64 * i - 10), Colour{0xFFFFFF}, 6);
                return doc(512, 83, art);
            },
        .jpeg = true});
    registry.add(bake::PictureRecipe{
        .path = folder + "counter-board.png", .width = 512, .height = 30, .svg = [] {
            return doc(512, 30,
                       box(0, 0, 512, 30, Gradient{Colour{0xFFB3CB}, Colour{0xE88AAE}}) +
                           box(0, 0, 512, 5, Colour{0xFFFFFF}, 0) + box(0, 26, 512, 4, Colour{0xB8437F}));
        }});
    registry.add(bake::PictureRecipe{.path = folder + "counter.jpg",
                                     .width = kCounterW,
                                     .height = kCounterH,
                                     .svg = [] { return doc(kCounterW, kCounterH, counter_front()); },
                                     .jpeg = true});
}

// The functions above are private to this file and reach the registry through this object alone,
// so a new group of recipes has to be called from here to be added.
const bake::Recipes sheets([](bake::Registry& registry) {
    add_mix_sheet(registry);
    add_menu_sheet(registry);
    add_pictures(registry);
});

}  // namespace
}  // namespace zr::pancakes_art
