// The bubble cannon's main sheet: bonus icons and their bubble, the cannon with its cogs and prop, the
// balls, monster bodies and faces, hearts, the ground, the pony's five poses and the spare pieces.
#include "bubbles_art.hpp"

#include "kit/framing.hpp"
#include "kit/monsters.hpp"
#include "kit/pony.hpp"
#include "kit/props.hpp"

#include <array>
#include <fmt/format.h>

namespace zr::bubbles_art {
namespace {

using namespace kit;

// Builds the frames of one picture sheet from vector shapes and registers them under a single
// path. The small functions return drawings in their own fixed coordinates, most centred on 0,0
// and a few laid out from the top left corner. add_sheet pairs each with a name, a size and the
// point of the frame where 0,0 lands, so these have to agree with the drawing. The constant called
// sheet hands add_sheet to the baker.
constexpr std::array<Tone, 6> kOrbTones{tone::sky,  tone::pink,  tone::lime,
                                        tone::gold, tone::lilac, tone::coral};
constexpr Tone kBrass{{0xFFD877}, {0xEBB04A}, {0xA8702C}};
constexpr Tone kWood{{0xE9A66F}, {0xC98250}, {0x8A5232}};
constexpr Tone kBarrel{{0x9AD8FF}, {0x6CB6F0}, {0x3A74B8}};
constexpr Tone kBomb{{0x7C6A9E}, {0x5E4E82}, {0x3A2C5C}};
constexpr Tone kGrey{{0xD9D3E4}, {0xBFB7CF}, {0x8C84A2}};
constexpr Tone kWater{{0xFFFFFF}, {0xCFEFFF}, {0x7CC4EA}};

// A ten-toothed cog about its centre.
Drawing cog(double radius, const Tone& tone)
{
    Drawing teeth;
    // Ten teeth 36 degrees apart make the full turn. Each reaches from .65 to 1.05 of the radius,
    // so the disc of .82 laid over them hides their inner ends. A cog of 12.5 therefore reaches
    // about 13.1, just inside the 14 that its frame allows.
    for (int i = 0; i < 10; ++i)
        teeth +=
            place(fill(rounded_box(-radius * .18, -radius * 1.05, radius * .36, radius * .4, 2), tone.line),
                  0, 0, 1, 36.0 * i);
    Drawing art = teeth + form(circle(radius * .82), tone, {1, -2}, {}, 2.5);
    art +=
        oval(0, 0, radius * .32, radius * .32, tone.line) + oval(0, 0, radius * .18, radius * .18, tone.fill);
    return art;
}

// The barrel pointing up, about its pivot: the mouth is at the top, on the axis.
Drawing barrel(double length, double width)
{
    // For length 92 and width 40 the tube runs from y -38 to 40 and widens from 16.4 to 20 each
    // side of the axis. Its rounded end bulges to 45, halfway to the curve's control point at 50.
    const double w = width / 2, top = -length / 2, bottom = length / 2;
    const std::string tube = fmt::format("M{0},{1}L{2},{1}L{3},{4}Q0,{5} {6},{4}Z", -w * .82, top + 8,
                                         w * .82, w, bottom - 6, bottom + 4, -w);
    Drawing art =
        form(tube, kBarrel, {3, -6}, shine(fmt::format("{},{} {},{}", -w * .45, top + 16, -w * .5, 0), 4));
    for (const double band : {top + 30.0, 8.0})
        art += form(rounded_box(-w * .95, band, w * 1.9, 7, 3.5), kBrass, {0, -2}, {}, 2.5);
    // The mouth ring comes after the tube, which starts 8 units lower, and covers its open edge
    // with 4 units to spare.
    art += form(rounded_box(-w, top, 2 * w, 12, 6), kBrass, {0, -3}, {}, 3);
    art += oval(0, top + 5, w * .55, 3.2, kBarrel.line);
    return art;
}

Drawing carriage()
{
    Drawing art =
        form("M6,10C6,2 12,0 20,0L80,0C88,0 94,2 94,10L98,40C99,50 92,54 84,54L16,54C8,54 1,50 2,40Z", kWood,
             {3, -6}, ink("14,28 86,28", 3, kWood.line, .6));
    // The teeth reach 13.65 below the axle, to 61.65 in a frame 62 high, so a larger cog or a
    // lower axle would be cut off.
    for (const double x : {24.0, 76.0}) art += place(cog(13, kBrass), x, 48);
    art += sparkle(50, 38, 6, colour::white);
    return art;
}

// A basket of spare balls.
Drawing ball_basket()
{
    Drawing art;
    const std::array<Point, 5> spots{{{-14, -18}, {4, -22}, {18, -15}, {-4, -10}, {10, -6}}};
    for (std::size_t i = 0; i < spots.size(); ++i)
        art += place(orb(static_cast<int>(i % 5) + 1, 10), spots[i].x, spots[i].y);
    // The basket goes on last, so that its front hides the lower parts of the balls.
    art += form("M-26,-8L26,-8L20,18C19,21 17,22 14,22L-14,22C-17,22 -19,21 -20,18Z", kWood, {2, -4},
                ink("-20,4 20,4", 2.5, kWood.line, .6));
    // At full size the highest ball reaches 32 above the origin, where the frame has only 28;
    // scaled, it reaches about 25.
    return place(art, 0, 0, .78);  // the top balls and the outlined bottom both inside the frame
}

Drawing heart_token(const Tone& tone)
{
    return form(kHeart, tone, {2, -5}, shine("-12,-10 -8,-14", 4), 3);
}

// The soap bubble that holds a bonus: see-through, with a rim and a window gleam.
Drawing bubble_wrapper(double radius)
{
    Drawing art = oval(0, 0, radius, radius, kWater.fill, 0, .18);
    // A line is drawn half to each side of its path, so the 3-wide rim on radius - 1.5 ends
    // exactly at the radius. The white ring inside it leaves a thin gap of .75.
    art += stroke(circle(radius - 1.5), kWater.line, 3);
    art += stroke(circle(radius - 5), colour::white, 2.5);
    art += shine(fmt::format("{},{} {},{} {},{}", -radius * .6, -radius * .2, -radius * .45, -radius * .55,
                             -radius * .1, -radius * .72),
                 5, .9);
    art += oval(radius * .5, radius * .45, 3, 3, colour::white, 0, .8);
    return art;
}

Drawing bomb_icon()
{
    Drawing art = form(circle(13), kBomb, {2, -4}, shine("-7,-5 -4,-9", 3.5), 3);
    art += place(form(rounded_box(-5, -4, 10, 7, 2), kGrey, {0, -1}, {}, 2), 6, -12, 1, 40);
    art += stroke("M9,-15Q12,-20 16,-19", tone::cocoa.line, 2.5);
    art += place(form(star_outline(6, .45, 6), tone::gold, {0, -1}, {}, 1.5), 16, -19);
    // The fuse and spark lean up and to the right; this shift brings the icon back towards the
    // middle of its frame.
    return place(art, -2, 4);
}

Drawing rapid_icon()
{
    return form(star_outline(19, .52), tone::gold, {2, -5}, shine("3,-12 5,-8", 3.5), 3);
}

Drawing slow_icon()
{
    Drawing art = form(circle(16), tone::snow, {1, -3}, {}, 3);
    // Steps of three hours give 0, 90, 180 and 270 degrees, so four marks are drawn.
    for (int i = 0; i < 12; i += 3) {
        const Point p = rotate({0, -11}, 30.0 * i);
        art += oval(p.x, p.y, 1.6, 1.6, tone::plum.line);
    }
    art += ink("0,0 0,-9", 3, tone::plum.line) + ink("0,0 6,3", 3, tone::plum.line);
    art += form(rounded_box(-4, -22, 8, 6, 2), tone::sky, {0, -1}, {}, 2);
    return art;
}

// The pony at the cannon, facing it (to the left).
Drawing pony_pose(const Pose& pose, Expression expression, double width, double height)
{
    // Each pose is given the same rectangle, symmetric about x 0 so that the flip doesn't move her
    // out of it. Changing it for one pose affects the others too.
    return fit(mirrored(side_pony(cast::hero, pose, expression, {.shadow = std::nullopt})),
               Rect{-260, -600, 520, 610}, width, height, 2);
}

Drawing ground_strip(double width, double height)
{
    Drawing art =
        fill(fmt::format("M0,14C{0},2 {1},20 {2},8C{3},-2 {4},16 {5},10L{5},{6}L0,{6}Z", width * .18,
                         width * .38, width * .55, width * .75, width * .9, width, height),
             Gradient{{0xB9EC8E}, {0x8FD87E}, {0x74CB74}});
    // The same curve as the fill's top edge, stroked separately so that no line runs down the
    // sides or along the bottom. Change the two paths together.
    art += stroke(fmt::format("M0,14C{},2 {},20 {},8C{},-2 {},16 {},10", width * .18, width * .38,
                              width * .55, width * .75, width * .9, width),
                  Colour{0x58B066}, 3);
    for (int i = 0; i < 14; ++i) {
        // Spreads the tufts from 30 to width - 30: at 800 they stand about 57 apart, from 30 to
        // 770, while y cycles through 30, 38 and 46.
        const double x = 30 + i * (width - 60) / 13, y = 30 + (i % 3) * 8;
        art += ink(fmt::format("{},{} {},{}", x, y + 6, x + 3, y - 4), 3, Colour{0x5DBA6A}, .8);
        if (i % 4 == 1) art += place(flower(i % 8 == 1 ? tone::rose : tone::sky), x + 14, y, .22);
    }
    return art;
}

Drawing arrow_button(bool right)
{
    Drawing art = form(circle(22), tone::sky, {2, -5}, {}, 3);
    art += fill("M-6,-10L8,0L-6,10Z", colour::white);
    // The left button is the whole right one flipped, so there is one arrow to maintain.
    return right ? art : mirrored(art);
}

Drawing party_hat()
{
    return form("M0,-16L14,14L-14,14Z", tone::pink, {2, -4}, oval(0, 2, 3, 3, colour::white)) +
           oval(0, -16, 4, 4, tone::gold.fill);
}

Drawing shield()
{
    return bubble_wrapper(26) +
           form("M0,-14C6,-10 12,-10 14,-10C14,4 8,12 0,16C-8,12 -14,4 -14,-10C-12,-10 -6,-10 0,-14Z",
                tone::aqua, {1, -3}, {}, 2.5);
}

Drawing pipe_mouth()
{
    return form(circle(50), tone::jade, {3, -6},
                oval(0, 0, 34, 34, tone::jade.line) + oval(0, 0, 28, 28, Colour{0x1F5E58}), 4);
}

Drawing pipe_end()
{
    return form(rounded_box(0, 10, 60, 36, 10), tone::jade, {2, -4}, {}, 3) +
           form(rounded_box(44, 4, 20, 48, 6), tone::jade, {1, -3}, {}, 3);
}

Drawing emitter()
{
    Drawing art = form(rounded_box(-20, -8, 26, 16, 5), kGrey, {0, -2}, {}, 2.5);
    art += form(circle(9), kBrass, {1, -2}, shine("-3,-4 -1,-6", 2), 2.5);
    // Body and knob together span -20 to 9; the shift of 6 makes that -14 to 15, almost centred.
    return place(art, 6, 0);
}

void add(std::vector<bake::FrameRecipe>& frames, std::string name, int w, int h, std::function<Drawing()> art)
{
    frames.push_back(frame(std::move(name), w, h, {w / 2.0, h / 2.0}, std::move(art)));
}

void add_sheet(bake::Registry& registry)
{
    std::vector<bake::FrameRecipe> frames;
    add(frames, "bonus-bomb", 40, 40, bomb_icon);
    add(frames, "bonus-electricity", 40, 40, [] { return place(bolt_shape(tone::gold), 0, 0, .55); });
    add(frames, "bonus-rapidF", 40, 40, rapid_icon);
    add(frames, "bonus-slow", 40, 40, slow_icon);
    add(frames, "bonus-wraper", 62, 62, [] { return bubble_wrapper(29); });
    add(frames, "btn-left", 50, 50, [] { return arrow_button(false); });
    add(frames, "btn-right", 50, 50, [] { return arrow_button(true); });
    add(frames, "cannon-cog1", 28, 28, [] { return cog(12.5, kBrass); });
    add(frames, "cannon-cog2", 22, 22, [] { return cog(9.5, kBrass); });
    // A drawing laid out from the top left corner bypasses add, which would put that corner in the
    // middle of the frame.
    frames.push_back(frame("cannon-frame", 100, 62, {0, 0}, carriage));
    add(frames, "cannon-reddot", 16, 16, [] {
        return form(circle(6), tone::red, {1, -2}, shine("-2,-3 0,-4", 2), 2.5);
    });
    add(frames, "cannon-small", 24, 48, [] { return barrel(46, 22); });
    add(frames, "cannon", 44, 96, [] { return barrel(92, 40); });
    add(frames, "electricity-emeiter", 40, 30, emitter);
    frames.push_back(frame("ground", 800, 60, {0, 0}, [] { return ground_strip(800, 60); }));
    add(frames, "hat", 40, 36, party_hat);
    add(frames, "heart-gray", 42, 36, [] { return place(heart_token(kGrey), 0, 3, .74); });
    add(frames, "heart", 42, 36, [] { return place(heart_token(tone::rose), 0, 3, .74); });
    // Names count from 1 and the table from 0: mblob-1 is kMonsters[0]. Bodies and faces use the
    // same index and scale, so that they match. Each function keeps its own copy of i, which
    // doesn't depend on the loop still running.
    for (int i = 0; i < 5; ++i)
        add(frames, fmt::format("mblob-{}", i + 1), 84, 84,
            [i] { return place(monster_body(kMonsters[static_cast<std::size_t>(i)]), 0, 0, .3); });
    for (int i = 0; i < 5; ++i)
        add(frames, fmt::format("mface-{}", i + 1), 46, 34,
            [i] { return place(monster_face(kMonsters[static_cast<std::size_t>(i)]), 0, 0, .3); });
    for (int i = 1; i <= 6; ++i) add(frames, fmt::format("orb-{}", i), 30, 30, [i] { return orb(i, 13); });
    add(frames, "pipe-input", 110, 110, pipe_mouth);
    frames.push_back(frame("pipe-output", 70, 60, {0, 0}, pipe_end));
    // The size is given twice, to the frame and to pony_pose, and the two have to match.
    frames.push_back(
        frame("pony-end", 130, 100, {0, 0}, [] { return pony_pose(pose::lie, Expression::sad, 130, 100); }));
    frames.push_back(frame("pony-level-over", 126, 136, {0, 0},
                           [] { return pony_pose(pose::rear, Expression::laughing, 126, 136); }));
    frames.push_back(frame("pony-pause", 124, 104, {0, 0},
                           [] { return pony_pose(pose::lie, Expression::smile, 124, 104); }));
    frames.push_back(frame("pony-stand-1", 140, 134, {0, 0},
                           [] { return pony_pose(pose::stand, Expression::happy, 140, 134); }));
    frames.push_back(frame("pony-stand-2", 140, 134, {0, 0},
                           [] { return pony_pose(pose::prance, Expression::laughing, 140, 134); }));
    add(frames, "shilld", 60, 60, shield);
    // The origin lies below the middle, with 28 above it and 20 below, because the balls rise
    // higher than the basket hangs down.
    frames.push_back(frame("treasure-prop", 56, 48, {28, 28}, ball_basket));
    registry.add(
        bake::SheetRecipe{.path = std::string(kFolder) + "pony-bubbles.png", .frames = std::move(frames)});
}

// Constructing this constant is what passes add_sheet on; nothing else here does.
const bake::Recipes sheet(add_sheet);

}  // namespace

Drawing orb(int colour, double radius)
{
    // Colours count from 1 and wrap after six: 1 is sky, 6 coral and 7 sky again. The number has
    // to be 1 or more, since 0 would give -1, which the cast turns into a huge index.
    const Tone& tone = kOrbTones[static_cast<std::size_t>((colour - 1) % 6)];
    Drawing art = form(circle(radius), tone, {1.5, -radius / 3},
                       oval(-radius * .3, -radius * .38, radius * .3, radius * .22, colour::white, -30, .95) +
                           oval(radius * .4, radius * .35, radius * .1, radius * .1, colour::white, 0, .7),
                       2.5);
    return art;
}

Drawing bolt_shape(const Tone& tone)
{
    return form("M6,-34L-18,4L-2,4L-10,34L18,-6L2,-6L12,-34Z", tone, {2, -4}, shine("2,-26 -8,-6", 3), 3.5);
}

}  // namespace zr::bubbles_art
