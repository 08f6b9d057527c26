// The pancake game's sheets and pictures: the kitchen sheet (stove, pan, pancakes, smoke, spatula, plate,
// toppings, honey and maple, the unicorn), the batter sheet (bowl and tools), the order card's sheet, the
// card, the arrow, the hand, and the counter.
#include "kit/curves.hpp"
#include "kit/framing.hpp"
#include "kit/palette.hpp"
#include "kit/scenery.hpp"
#include "kit/views.hpp"
#include "pancakes_art.hpp"
#include "recipes/effects/effects_art.hpp"

#include <fmt/format.h>

namespace zr::pancakes_art {
namespace {

using namespace kit;

// Draws the pieces of the kitchen scene and registers them as the frames of one sheet,
// `pancakes.png`. Each helper returns a Drawing in its own coordinates, painted from back to
// front, so the order of the `+=` lines decides what covers what. `add_kitchen_sheet` pairs each
// drawing with a frame name, a box size and the point of that box where the drawing's origin
// falls, so a shape and its box have to change together. The toppings come from the functions
// declared in `pancakes_art.hpp`. The constant at the end hands `add_kitchen_sheet` to the baker
// when it is constructed.
constexpr const char* kFolder = "Assets/Images/Games/burgers/";

// These tones run from light through middle to dark, and the helpers take `.shade` and `.line`
// from them for rims, rings and hubs, so a swapped pair would turn the shading inside out.
constexpr Tone kSteel{{0xC9D3E8}, {0x9EAACB}, {0x5C6690}};
constexpr Tone kPanTone{{0x6E6A8A}, {0x4E4A6A}, {0x2E2A48}};
constexpr Tone kStove{{0xFFFFFF}, {0xE4DDF2}, {0x8C7AB0}};
constexpr Tone kBatter{{0xFFF0C2}, {0xF5DB9A}, {0xC09A50}};
constexpr Tone kCooked{{0xF7C26E}, {0xE49E48}, {0x9E6226}};
constexpr Tone kBurnt{{0x7A5A4A}, {0x5A3E34}, {0x33221E}};
constexpr Tone kBowl{{0x9FD8F5}, {0x72BCE8}, {0x3C7EB4}};
constexpr Tone kFlourBag{{0xFFF4DA}, {0xF1DCB4}, {0xA88050}};
constexpr Tone kMilkTone{{0xFFFFFF}, {0xDCE8F8}, {0x6C86B8}};
constexpr Tone kEggTone{{0xFFF6E4}, {0xF2DEC0}, {0xB08A5E}};
constexpr Tone kCardboard{{0xF2C88C}, {0xDDAA6A}, {0x9A6A38}};
constexpr Tone kButterTone{{0xFFF0A0}, {0xF5D96A}, {0xB09030}};
constexpr Tone kWoodTone{{0xE8B27A}, {0xCF8E55}, {0x8A5530}};
// The shadow ovals lay this down at .18 to .25 opacity, so what lies beneath still shows through.
constexpr Colour kShadow{0x6A4A9A};

// Takes full width and height and halves them, since `oval` wants radii: 56 by 16 becomes radii 28
// and 8, which leaves 2 units free on each side of the 60 by 20 frame.
Drawing shadow_oval(double w, double h)
{
    return oval(0, 0, w / 2, h / 2, kShadow, 0, .22);
}

// Pancakes seen a little from above: a soft flat disc with a rim.
Drawing pancake_disc(const Tone& t, bool browned, bool burnt)
{
    // The two ovals sit lower than the top face and are painted first, so only their front edges
    // show, as the rim. The face ends at y 14, the shade at 21 and the dark edge at 24, which is
    // exactly the room the 50-high frame has below its origin at 26.
    Drawing art = oval(0, 6, 106, 18, t.line, 0, 1);
    art += oval(0, 4, 104, 17, t.shade);
    art +=
        form("M-104,0C-104,-16 -50,-22 0,-22C50,-22 104,-16 104,0C104,10 50,14 0,14C-50,14 -104,10 -104,0Z",
             t, {20, -12}, {}, 3);
    // Each entry is x, y and a horizontal radius; the vertical one is .35 of it, so a spot of 16
    // is 5.6 high and lies flat on the disc. `burnt` picks the spot colour only when `browned` is
    // set too.
    if (browned)
        for (const auto& [x, y, r] : std::array<std::tuple<double, double, double>, 6>{
                 {{-50, -6, 12}, {-10, -10, 16}, {36, -4, 13}, {66, -10, 8}, {-74, -2, 7}, {10, 2, 9}}})
            art += oval(x, y, r, r * .35, burnt ? Colour{0x2A1A16} : Colour{0xD9893A}, 0, .55);
    if (!burnt) art += shine("-70,-10 -30,-16", 4, .55);
    return art;
}

// A soft grey-lilac puff, pale in the middle, so it reads over the white stove and the pink kitchen.
Drawing puff_of_smoke(int variant)
{
    // Variants 1 to 4 give -7.5, -2.5, 2.5 and 7.5, so the four puffs lean evenly to both sides.
    // The 2.5 is the middle of that range and has to follow if the number of smoke frames changes.
    const double lean = (variant - 2.5) * 5;
    Drawing art;
    const std::array<std::array<double, 3>, 4> blobs{
        {{lean * .6, 22, 16}, {-lean * .4 + 4, 0, 13}, {lean, -20, 10}, {lean * 1.3 + 3, -34, 6}}};
    for (const auto& [x, y, r] : blobs) art += oval(x, y, r, r * .9, Colour{0xB8AECB}, 0, .75);
    // A second pass, so that no darker blob covers the pale heart of its neighbour. The hearts are
    // smaller and moved up and left, which leaves the darker colour as an edge at the lower right.
    for (const auto& [x, y, r] : blobs)
        art += oval(x - r * .15, y - r * .2, r * .7, r * .6, Colour{0xF4F0FA}, 0, .8);
    return art;
}

// Drawn from its top left corner at 0,0; the frame puts that point at 2,2 to leave room for the
// body's 4-wide outline.
Drawing stove()
{
    Drawing art = box(-6, 10, 432, 148, kShadow, 20);
    art = fill(rounded_box(0, 6, 420, 144, 22), kStove.line, {}, .25);
    art += form(rounded_box(0, 0, 420, 146, 22), kStove, {60, -30}, {}, 4);
    art += form(rounded_box(10, 8, 400, 22, 10), kSteel, {20, -6}, {}, 3);
    // The oven window is two nested boxes, the inner one 8 units in on each side, so the dark one
    // remains as an even frame.
    art += fill(rounded_box(24, 44, 250, 86, 16), Colour{0x3C3460});
    art += fill(rounded_box(32, 52, 234, 70, 12), Gradient{Colour{0x5E5488}, Colour{0x443C6C}});
    art += shine("44,62 120,60", 5, .35);
    art += place(fill(std::string(kHeart), Colour{0xFF8FB1}, {Colour{0xB8436F}, 3}), 380, 32, .3);
    return art;
}

// The knob, with one fat pointer: mirrored, it points the other way.
Drawing knob()
{
    Drawing art = oval(0, 3, 22, 22, kShadow, 0, .25);
    art += form(circle(21), kSteel, {6, -8}, {}, 3);
    art += form("M-3,-2L-14,-15C-16,-18 -12,-20 -9,-18L4,-8C8,-4 1,2 -3,-2Z", tone::rose, {2, -3}, {}, 2.5);
    // The hub goes on last because it hides the root of the pointer, which starts just beside the
    // centre.
    art += oval(0, 0, 5, 5, kSteel.line);
    return art;
}

// Both states draw the same 5.5 disc about the same centre, so swapping the frames changes the
// light without moving it. The glow's radius of 8 still fits the 9 units the box has each way.
Drawing indicator(bool on)
{
    if (on) return glow(0, 0, 8, 8, Colour{0xFF5A4A}, 1, .5) + form(circle(5.5), tone::red, {2, -2}, {}, 2);
    return form(circle(5.5), tone::stone, {2, -2}, {}, 2);
}

// The bowl spans x 27 to 273, evenly about 150, the middle of the 300-wide frame. The handle has
// to end before 300: a longer one would need a wider box, and the bowl would no longer be centred.
Drawing pan()
{
    // The pan's middle is the frame's middle, where the game centres the pancake; the handle is short.
    Drawing art = form(rounded_box(266, 10, 32, 14, 7), kWoodTone, {4, -3}, {}, 3);
    // Painted after the handle, so the bowl covers the handle's inner end, from 266 to about 269.
    art += form("M31,14C31,44 65,60 150,60C235,60 269,44 269,14Z", kPanTone, {30, -6}, {}, 3.5);
    art += fill("M27,14C27,4 85,0 150,0C215,0 273,4 273,14C273,24 215,28 150,28C85,28 27,24 27,14Z",
                kPanTone.line);
    // The inside is 8 units narrower than the dark ellipse at either end, which leaves that
    // ellipse visible as the pan's rim.
    art += fill("M35,14C35,7 87,4 150,4C213,4 265,7 265,14C265,21 213,24 150,24C87,24 35,21 35,14Z",
                Gradient{Colour{0x3A3658}, Colour{0x5A5680}});
    art += shine("55,44 115,52", 4, .35);
    return art;
}

Drawing spatula()
{
    Drawing art =
        form("M-26,-116C-26,-120 26,-120 26,-116L24,-40C24,-30 14,-26 6,-24L6,-20L-6,-20L-6,-24C-14,-26 "
             "-24,-30 -24,-40Z",
             kSteel, {8, -20}, stroke("M-12,-104L-12,-48M0,-104L0,-48M12,-104L12,-48", kSteel.line, 3), 3);
    // The handle starts at -22 and the blade's neck ends at -20, so the two overlap and no gap
    // shows between them.
    art += form(rounded_box(-8, -22, 16, 138, 8), tone::rose, {3, -10}, {}, 3);
    art += oval(0, 100, 3, 3, tone::rose.line);
    art += shine("-2,-10 -2,70", 3, .5);
    return art;
}

Drawing plate()
{
    Drawing art = oval(100, 40, 98, 22, kShadow, 0, .18);
    art += form("M2,26C2,12 46,4 100,4C154,4 198,12 198,26C198,44 154,56 100,56C46,56 2,44 2,26Z", tone::snow,
                {40, -10}, {}, 3);
    art += fill("M24,24C24,16 60,12 100,12C140,12 176,16 176,24C176,34 140,40 100,40C60,40 24,34 24,24Z",
                Gradient{Colour{0xF1ECFA}, Colour{0xFFFFFF}}, {Colour{0xD8CCEE}, 2});
    // The dash pattern draws 4 units and skips 6, giving a dotted pink trim along the front of the
    // rim.
    art += stroke("M14,34C40,48 160,48 186,34", Colour{0xFFB3CB}, 2.5, "round", "4 6");
    return art;
}

// Neck, napkin and head are stacked in that order, so even the head's back layer lies over the
// napkin. The drawing is far larger than its frame; `add_kitchen_sheet` scales it by .34 and moves
// it down 96, which brings the neck's lower end from 230 to about 174 in a 184-high box.
Drawing unicorn_head()
{
    // She has tied on a spotted napkin for her pancake.
    const Layers head = front_head(cast::hero, FrontFace::happy);
    Drawing neck =
        form("M-70,60C-80,120 -90,170 -96,230L96,230C90,170 80,120 70,60Z", tone::milk, {30, -40}, {}, 4.5);
    // The spots come from a lambda called on the spot, because a loop cannot stand in an argument
    // list. Nine spots run from x -84 to 84 in steps of 21, the even ones at y 170 and the odd
    // ones at 200.
    Drawing napkin = form(
        "M-100,120C-60,150 60,150 100,120L112,230L-112,230Z", tone::snow, {40, -20},
        [] {
            Drawing dots;
            for (int i = 0; i < 9; ++i)
                dots += oval(-84 + 21.0 * i, 170 + (i % 2) * 30, 8, 8, Colour{0xFF94C2});
            return dots;
        }(),
        4.5);
    napkin += form("M0,122L-46,96C-56,92 -62,112 -52,118L-6,132ZM0,122L46,96C56,92 62,112 52,118L6,132Z",
                   tone::pink, {6, -8}, {}, 4);
    // The knot comes after the two loops of the bow to cover the point where they meet.
    napkin += place(form(circle(14), tone::pink, {4, -6}, {}, 4), 0, 124);
    return neck + place(napkin, 0, 0) + head.back + head.front;
}

// One hoof is drawn about x 0 and placed at 56 and 154, which is 49 either side of 105, the middle
// of the 210-wide frame.
Drawing hooves()
{
    // Two front hooves on the counter's edge, either side of her neck.
    Drawing one =
        form("M-17,-22C-17,-30 17,-30 17,-22L18,6C18,12 -18,12 -18,6Z", tone::milk, {5, -8}, {}, 3.5);
    one += form("M-19,2C-19,-3 19,-3 19,2L19,10C19,17 -19,17 -19,10Z", tone::lilac, {3, -3}, {}, 3);
    return place(one, 56, 26) + place(one, 154, 26);
}

// A topping plate's pieces drawn into a frame of their own size.
void add_piece(std::vector<bake::FrameRecipe>& frames, const std::string& name, int w, int h,
               std::function<Drawing()> art)
{
    // The origin is the middle of the box, so pieces have to be drawn about 0,0. Dividing by 2.0
    // keeps the half unit if a size is ever odd.
    frames.push_back(frame(name, w, h, {w / 2.0, h / 2.0}, std::move(art)));
}

void add_kitchen_sheet(bake::Registry& registry)
{
    std::vector<bake::FrameRecipe> frames;
    frames.push_back(
        frame("menu-selection", 40, 40, {20, 20}, [] { return stroke(circle(17), Colour{0xFF8FB1}, 4); }));
    // The lambdas copy `v`, because they are stored in the frames and must not refer to a loop
    // variable that is gone. Spellings such as `p-choklet` and `p-raisens` are part of the frame
    // names, so correcting one renames the frame in the sheet.
    for (int v = 1; v <= 3; ++v) {
        const std::string n = std::to_string(v);
        add_piece(frames, "p-banana-" + n, 40, 40, [v] { return banana(v); });
        add_piece(frames, "p-berry1-" + n, 30, 30, [v] { return blueberry(v); });
        add_piece(frames, "p-berry2-" + n, 30, 32, [v] { return raspberry(v); });
        add_piece(frames, "p-berry3-" + n, 30, 34, [v] { return blackberry(v); });
        add_piece(frames, "p-choklet-" + n, 40, 38, [v] { return chocolate(v); });
        add_piece(frames, "p-nuts-" + n, 36, 36, [v] { return nut(v); });
        add_piece(frames, "p-raisens-" + n, 24, 24, [v] { return raisin(v); });
        add_piece(frames, "p-strawberry-" + n, 38, 44, [v] { return strawberry(v); });
    }
    frames.push_back(frame("p-honey-oppen", 84, 84, {42, 44}, [] { return honey_pot(true); }));
    // Both stick frames have the same box and origin, so the stick stays put when it is dipped.
    // The origin is above the middle, 60 over and 72 under it, because the honey drips below the
    // wood.
    frames.push_back(frame("p-honey-stick-diped", 32, 132, {16, 60}, [] { return honey_stick(true); }));
    frames.push_back(frame("p-honey-stick", 32, 132, {16, 60}, [] { return honey_stick(false); }));
    add_piece(frames, "p-icecream", 64, 56, ice_cream);
    // The bottle tips over the pancake with its spout 76 left of its middle and 15 below it; the stream,
    // whose box the game puts 112 left of the bottle's middle and 35 above it, starts right there.
    frames.push_back(frame("p-maple-spill-fx", 100, 200, {50, 0}, [] {
        return fill("M31,50C30,80 33,150 34,184C35,196 39,196 40,184C41,150 44,80 43,50Z",
                    Gradient{Colour{0xD9782E}, Colour{0xB85A1E}}, {Colour{0x7A3612}, 1.5}) +
               oval(37, 188, 9, 5, Colour{0xB85A1E});
    }));
    // The cap's top at 0,-64 shrinks to -57.6, and the turn of -105 degrees carries it to about
    // -56,15. With the shift of -20 it ends at -76,15, the spout position the stream relies on, so
    // scale, angle and shift have to change together with the stream.
    frames.push_back(
        frame("p-maple-spill", 250, 130, {125, 65}, [] { return place(maple_bottle(), -20, 0, .9, -105); }));
    frames.push_back(frame("p-maple", 64, 132, {32, 66}, maple_bottle));
    frames.push_back(frame("p-shadow", 60, 20, {30, 10}, [] { return shadow_oval(56, 16); }));
    frames.push_back(frame("pan", 300, 64, {0, 0}, pan));
    // The burned, done and raw frames share one box and origin, so the pancake can change its
    // state without jumping.
    frames.push_back(
        frame("pancake-burned", 220, 50, {110, 26}, [] { return pancake_disc(kBurnt, true, true); }));
    frames.push_back(
        frame("pancake-done", 220, 50, {110, 26}, [] { return pancake_disc(kCooked, true, false); }));
    frames.push_back(
        frame("pancake-raw", 220, 50, {110, 26}, [] { return pancake_disc(kBatter, false, false); }));
    frames.push_back(frame("plate", 200, 64, {0, 0}, plate));
    for (int v = 1; v <= 4; ++v)
        frames.push_back(
            frame("smoke-" + std::to_string(v), 56, 84, {28, 44}, [v] { return puff_of_smoke(v); }));
    frames.push_back(frame("spatula", 64, 240, {32, 120}, spatula));
    frames.push_back(frame("stove-indicator-on", 18, 18, {9, 9}, [] { return indicator(true); }));
    frames.push_back(frame("stove-indicator", 18, 18, {9, 9}, [] { return indicator(false); }));
    frames.push_back(frame("stove-knob", 48, 48, {24, 24}, knob));
    frames.push_back(frame("stove", 424, 154, {2, 2}, stove));
    frames.push_back(frame("unicorn-feet", 210, 46, {0, 2}, hooves));
    frames.push_back(
        frame("unicorn-head", 180, 184, {90, 0}, [] { return place(unicorn_head(), 0, 96, .34); }));
    // The folder is made a std::string first, since two C strings cannot be joined with `+`.
    // `frames` is moved from here, so frames have to be added above this line.
    registry.add(
        bake::SheetRecipe{.path = std::string(kFolder) + "pancakes.png", .frames = std::move(frames)});
}

const bake::Recipes kitchen(add_kitchen_sheet);

}  // namespace

}  // namespace zr::pancakes_art
