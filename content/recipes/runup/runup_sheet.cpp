// The run-up game's pictures: the pony seen from behind in its running frames, the road that narrows to the
// horizon, the sky strip with hills and clouds, the friendly things on the road, the star, the shield and
// the smoke puffs, and the meadow the road runs across.
#include "bake/kit_frames.hpp"
#include "bake/recipe.hpp"
#include "kit/cast.hpp"
#include "kit/controls.hpp"
#include "kit/curves.hpp"
#include "kit/framing.hpp"
#include "kit/scenery.hpp"
#include "kit/shapes.hpp"
#include "kit/views.hpp"

#include <array>
#include <fmt/format.h>

namespace zr::runup_art {
namespace {

using namespace kit;

// Both sheets and the meadow picture are stored under this folder; the names joined to it in
// add_sheet are the rest of each path.
constexpr const char* kFolder = "Assets/Images/Games/RunUp/";
constexpr int kRoadWidth = 480, kRoadHeight = 125;
constexpr double kRoadTop = 0.9;  // the top edge's share of the bottom's width: the next segment's bottom

// Shared by the frames of both sheets, directly or through fitted, so a setting changed here
// reaches all of them.
constexpr bake::KitFrames frame{.trim = true};

// Wraps art drawn in its own coordinates so that the part inside bounds is fitted to a width x
// height frame, with margin passed on to fit. Use it where the art's units differ from the frame's
// pixels; art already drawn in pixels goes to frame directly.
bake::FrameRecipe fitted(std::string name, int width, int height, Rect bounds, std::function<Drawing()> art,
                         double margin = 2)
{
    // Everything is captured by value, and art is moved in, because the lambda is kept in the
    // recipe and outlives this call. A reference to bounds or art would dangle by the time the
    // picture is drawn.
    return frame(std::move(name), width, height,
                 [=, art = std::move(art)] { return fit(art(), bounds, width, height, margin); });
}

// One stretch of road, its top edge as wide as the next segment's bottom, so stacked segments join into a
// road narrowing to the horizon. Three lanes of soft sand between flowery kerbs; the end piece carries a
// rainbow finishing line.
Drawing road_part(bool finish)
{
    // With a width of 480 and a top share of 0.9 the inset is 480 * 0.1 / 2 = 24, so the top edge
    // runs from 24 to 456: 432 wide, which is 0.9 of 480.
    const double w = kRoadWidth, h = kRoadHeight, inset = w * (1 - kRoadTop) / 2;
    // The left and right edges slide outwards as y grows, so a fixed share follows the
    // perspective. The share 0.5 stays at x 240 at each height, while 1/3 moves from 168 at the
    // top to 160 at the bottom.
    const auto across = [&](double share, double y) {  // x of a share of the width (0 to 1) at height y
        const double t = y / h, left = inset * (1 - t), right = w - inset * (1 - t);
        return left + (right - left) * share;
    };
    const std::string outline = fmt::format("M{},0L{},0L{},{}L0,{}Z", inset, w - inset, w, h, h);
    Drawing art = fill(outline, Gradient{Colour{0xF6D9B0}, Colour{0xF2CFA0}});
    // Lighter middles of the lanes and dashed lines between them.
    for (const double share : {1.0 / 6, 0.5, 5.0 / 6}) {
        // The centres 1/6, 1/2 and 5/6 are the middles of three equal lanes. A band reaches 0.1 to
        // either side, so it covers 0.2 of the width in a lane of 0.333 and leaves darker sand on
        // both sides.
        art += fill(fmt::format("M{},0L{},0L{},{}L{},{}Z", across(share - .1, 0), across(share + .1, 0),
                                across(share + .1, h), h, across(share - .1, h), h),
                    Colour{0xFBE6C6}, {}, .7);
    }
    for (const double share : {1.0 / 3, 2.0 / 3}) {
        // The dash runs from y 25 to 93.75 and stops short of both edges, so that stacked segments
        // show separate dashes and not one long line. Its ends come from across, which leans it
        // with the lane: the left one goes from x 166.4 to 162.
        const double x0 = across(share, h * .2), x1 = across(share, h * .75);
        art += ink(fmt::format("{},{} {},{}", x0, h * .2, x1, h * .75), 9, Colour{0xFFFFFF}, .9);
    }
    // Kerbs: rounded pink and white blocks along both edges.
    for (const int side : {-1, 1}) {
        // xt and xb are the road's outer edge at top and bottom. The sign of k makes the
        // subtraction below point inwards on both sides: on the left k is -22, so the kerb spans
        // 24 to 43.8 at the top and 0 to 22 at the bottom. Its top width is 0.9 of its bottom
        // width, the same ratio as kRoadTop, so kerbs of stacked segments meet; change the two
        // together.
        const double xt = side < 0 ? inset : w - inset, xb = side < 0 ? 0 : w, k = side * 22.0;
        art +=
            fill(fmt::format("M{},0L{},0L{},{}L{},{}Z", xt, xt - k * .9, xb - k, h, xb, h), Colour{0xFF9FC0});
        // White covers the lower half of the pink kerb, so stacked segments alternate pink and
        // white. Halfway down the kerb is 0.95 * 22 = 20.9 wide, midway between 19.8 and 22, which
        // keeps the inner edge straight.
        art += fill(fmt::format("M{},{}L{},{}L{},{}L{},{}Z", xt + (xb - xt) * .5, h * .5,
                                xt + (xb - xt) * .5 - k * .95, h * .5, xb - k, h, xb, h),
                    Colour{0xFFFFFF});
        art += ink(fmt::format("{},0 {},{}", xt, xb, h), 3, Colour{0xC96C94}, .6);
    }
    // Drawn last so that the bands lie over lanes, dashes and kerbs.
    if (finish) {
        // A rainbow band across the road with a white chequer on top.
        const std::array<Colour, 5> bands{Colour{0xFF8FB1}, Colour{0xFFB877}, Colour{0xFFDB66},
                                          Colour{0x8FDB7E}, Colour{0x86D6F7}};
        for (std::size_t i = 0; i < bands.size(); ++i) {
            // Each band is 0.09 of the height and starts where the one before ends: the first
            // covers y 31.25 to 42.5, and the fifth ends at 87.5. A sixth colour would need no
            // other change and would end at 98.75.
            const double y0 = h * (.25 + .09 * static_cast<double>(i)), y1 = y0 + h * .09;
            art += fill(fmt::format("M{},{}L{},{}L{},{}L{},{}Z", across(0, y0), y0, across(1, y0), y0,
                                    across(1, y1), y1, across(0, y1), y1),
                        bands[i]);
        }
        // Stepping by two paints six of twelve equal cells and lets the road show through the
        // others. The row ends at 0.25 of the height, exactly where the first rainbow band begins.
        for (int i = 0; i < 12; i += 2) {
            const double y0 = h * .16, y1 = h * .25, a = i / 12.0, b = (i + 1) / 12.0;
            art += fill(fmt::format("M{},{}L{},{}L{},{}L{},{}Z", across(a, y0), y0, across(b, y0), y0,
                                    across(b, y1), y1, across(a, y1), y1),
                        Colour{0xFFFFFF});
        }
    }
    return art;
}

// A soft day sky that fades to haze at the bottom, with a few faint wisps.
Drawing sky_pattern(double w, double h)
{
    Drawing art = box(0, 0, w, h, Gradient{Colour{0x8FD3F7}, Colour{0xC4E8FB}, Colour{0xF1F6FF}});
    // The glow goes down before the sun's disc, since later pieces cover earlier ones. Positions
    // are shares of w and h, but the radii are fixed, so the sun keeps its size if the sky is
    // resized.
    art += glow(w * .8, h * .25, 70, 70, Colour{0xFFF6C8}, .8);
    art += oval(w * .8, h * .25, 34, 34, Colour{0xFFEA8A});
    for (const auto& [x, y] : std::array<Point, 3>{{{.2, .3}, {.5, .2}, {.65, .5}}})
        art += oval(w * x, h * y, 60, 6, Colour{0xFFFFFF}, 0, .45);
    return art;
}

// A single rounded hill standing on the bottom edge of a w x h picture, with flowers in a zigzag
// across its face.
Drawing hill(double w, double h, const Tone& tone, int flowers)
{
    // Two mirrored curves meet at the peak, at half the width and 0.06 of the height. The numbered
    // placeholders let both curves reuse the same heights, so the sides stay symmetrical.
    const std::string outline = fmt::format("M0,{0}C{1},{2} {3},{4} {5},{4}C{6},{4} {7},{2} {8},{0}Z", h,
                                            w * .18, h * .25, w * .32, h * .06, w * .5, w * .68, w * .82, w);
    Drawing art = form(outline, tone, {0, -8}, {}, 3);
    for (int i = 0; i < flowers; ++i) {
        // Flowers spread evenly from 0.2 to 0.8 of the width: five on a 420 wide hill stand at 84,
        // 147, 210, 273 and 336. The max keeps the divisor at 1 for a single flower, which then
        // stands at 0.2. Odd ones sit lower, at 0.63 of the height and not 0.45.
        const double x = w * (.2 + .6 * i / std::max(1, flowers - 1)), y = h * .45 + (i % 2) * h * .18;
        art += oval(x, y, 5, 5, i % 2 ? Colour{0xFFFFFF} : Colour{0xFFD0DE});
    }
    return art;
}

// One of five cloud shapes about the origin. The variant indexes the table directly, so it must be
// 0 to 4.
Drawing cloud_puff(int variant)
{
    // The points lie within -70 to 70 across and -42 to 40 down, inside the bounds that add_sheet
    // fits clouds to. A wider outline needs wider bounds there.
    constexpr std::array<std::string_view, 5> kOutlines{{
        "-64,26 -70,0 -48,-22 -22,-38 8,-40 34,-28 56,-10 70,12 58,32 20,38 -24,38",
        "-68,22 -62,-6 -40,-26 -10,-40 20,-36 44,-22 66,0 66,26 36,36 0,40 -36,38",
        "-66,28 -68,2 -50,-20 -30,-34 -4,-42 24,-40 46,-26 64,-4 70,22 44,36 -10,40",
        "-70,20 -58,-8 -30,-24 -12,-42 14,-42 32,-24 58,-18 70,10 56,34 10,40 -40,36",
        "-64,24 -66,-2 -44,-18 -24,-36 6,-38 30,-32 52,-14 68,8 60,32 16,38 -28,38",
    }};
    const std::string outline = puff(kOutlines[static_cast<std::size_t>(variant)], .62);
    return form(outline, {{0xFFFFFF}, {0xE4EEFA}, {0x9DB4D8}}, {5, -10},
                shine("-40,-14 -28,-26 -12,-30", 6, .7), 3);
}

// The things on the road, each about 90 across and sitting on its bottom edge.
Drawing obstacle(int kind)
{
    // Each case puts its ground shadow down first so that the body covers part of it.
    switch (kind) {
    case 1: {  // a round grey rock
        Drawing rock = form(puff("-42,34 -44,6 -26,-22 2,-32 30,-22 44,4 42,34", .4), tone::stone, {6, -10},
                            oval(-14, -6, 8, 5, tone::stone.shade), 4);
        // The shadow stays outside the place call, so only the rock is shrunk to 0.8 and the
        // shadow reaches beyond it.
        return oval(0, 36, 44, 9, colour::ink, 0, .15) + place(rock, 0, 2, .8);
    }
    case 2:  // a bush
        return oval(0, 38, 44, 9, colour::ink, 0, .15) + place(bush(tone::near_leaf), 0, 40, .62);
    case 3: {  // a log seen end-on
        Drawing art = oval(0, 36, 46, 9, colour::ink, 0, .15);
        art += form(rounded_box(-46, -4, 92, 40, 20), tone::cocoa, {0, -6}, {}, 4);
        art += form(circle(20), tone::biscuit, {3, -5}, oval(0, 0, 10, 10, tone::biscuit.shade), 3);
        return art;
    }
    case 4: {  // a hay bale with two bands
        Drawing art = oval(0, 38, 46, 9, colour::ink, 0, .15);
        // The bands are as tall as the bale, from y -26 to 36, so resize them with it.
        art += form(rounded_box(-44, -26, 88, 62, 14), tone::gold, {0, -8},
                    box(-26, -26, 8, 62, tone::gold.shade) + box(18, -26, 8, 62, tone::gold.shade), 4);
        return art;
    }
    case 5: {  // a pumpkin
        Drawing art = oval(0, 36, 42, 9, colour::ink, 0, .15);
        art += form(puff("-40,10 -34,-18 -12,-28 0,-24 12,-28 34,-18 40,10 26,32 0,36 -26,32", .5),
                    tone::orange, {5, -10},
                    ink("0,-22 0,30", 3, tone::orange.shade) + ink("-18,-20 -20,28", 3, tone::orange.shade) +
                        ink("18,-20 20,28", 3, tone::orange.shade),
                    4);
        // Added after the body so that the stalk overlaps its top edge.
        art += form(rounded_box(-5, -40, 10, 16, 4), tone::green, {0, -3}, {}, 3);
        return art;
    }
    // Kind 6 from add_sheet lands here, as would any number outside 1 to 5.
    default: {  // a spotted mushroom
        Drawing art = oval(0, 38, 40, 9, colour::ink, 0, .15);
        art += form(rounded_box(-14, 0, 28, 38, 10), tone::cream, {0, -4}, {}, 3.5);
        // The cap comes after the stem and hides its top, which begins at y 0, above the cap's
        // lower edge.
        art += form("M-46,8C-46,-30 46,-30 46,8C30,14 -30,14 -46,8Z", tone::red, {5, -10},
                    oval(-20, -8, 8, 6, Colour{0xFFFFFF}) + oval(12, -14, 7, 5, Colour{0xFFFFFF}) +
                        oval(28, 0, 5, 4, Colour{0xFFFFFF}),
                    4);
        return art;
    }
    }
}

// Full and empty hearts share one outline, position and scale, so swapping one for the other does
// not shift it.
Drawing heart(bool full)
{
    if (!full)
        return place(fill(std::string(kHeart), Colour{0xFFFFFF}, {Colour{0xC8B4E6}, 3}, .75), 20, 20, 1.1);
    return place(form(std::string(kHeart), tone::rose, {2, -4}, shine("-9,-8 -5,-12", 3), 3), 20, 20, 1.1);
}

// A round bubble of light around the pony, clear in the middle.
Drawing shield(double r)
{
    Drawing art = fill(circle(r), Colour{0xBFE6FB}, {}, .25);
    // The ring's centre line is 3 inside the edge and the ring is 6 wide, so it ends exactly at r:
    // from 89 to 95 for a radius of 95. The white line on the same circle leaves 2 of blue on
    // either side.
    art += stroke(circle(r - 3), Colour{0x86D6F7}, 6);
    art += stroke(circle(r - 3), Colour{0xFFFFFF}, 2);
    art += shine(fmt::format("{},{} {},{} {},{}", -r * .6, -r * .35, -r * .4, -r * .62, -r * .1, -r * .75), 8,
                 .8);
    art += sparkle(r * .62, -r * .55, 10) + sparkle(-r * .7, r * .4, 7);
    // Everything above is drawn about the origin; moving it by r fits it into a square 2r wide,
    // hence 95 for the 190 frame.
    return place(art, r, r);
}

// Speed lines behind a running pony: soft white streaks fanning down towards the viewer.
Drawing speed_lines(double w, double h)
{
    Drawing art;
    constexpr std::array<double, 5> kX{-.42, -.22, 0, .22, .42};
    for (std::size_t i = 0; i < kX.size(); ++i) {
        // The outer streaks are longest: the lengths are 0.8, 0.7, 0.55, 0.7 and 0.8 of the
        // height. Each bottom end moves outwards by 0.3 of its distance from the middle, so the
        // centre streak falls straight.
        const double x = w / 2 + kX[i] * w, len = h * (i == 2 ? .55 : .8 - .1 * (i % 2));
        art += ink(fmt::format("{},{} {},{}", x, h * .12, x + kX[i] * w * .3, h * .12 + len), 7,
                   Colour{0xFFFFFF}, .85);
        // The same line again, narrower, leaves 2 of white showing on either side of the blue.
        art += ink(fmt::format("{},{} {},{}", x, h * .12, x + kX[i] * w * .3, h * .12 + len), 3,
                   Colour{0x86D6F7}, .9);
    }
    return art;
}

// One puff of the burst: a ring of soft cloud balls that grows and thins as `t` runs from 0 to 1.
Drawing smoke(double t)
{
    Drawing art;
    // From t 0 to 1 the ring's radius goes from 14 to 44, the balls shrink from 18 to 12, and the
    // opacity falls from 1 to 0.25.
    const double r = 14 + 30 * t, ball = 18 - 6 * t, opacity = 1 - .75 * t;
    for (int i = 0; i < 8; ++i) {
        // Eight balls stand an eighth of a turn apart; adding t also turns the ring by up to one
        // radian as it grows.
        const double a = i * 3.14159265 / 4 + t;
        art += oval(50 + r * std::cos(a), 50 + r * std::sin(a), ball, ball * .9,
                    Gradient{Colour{0xFFFFFF}, Colour{0xE6DDF5}}, 0, opacity);
    }
    art += oval(50, 50, 20 * (1 - t), 20 * (1 - t), Colour{0xFFFFFF}, 0, opacity);
    // With t in steps of 0.2, only the first three frames sparkle, because 0.6 itself is excluded.
    if (t < .6) art += sparkle(50 + r, 50 - r * .4, 8 * (1 - t)) + sparkle(50 - r, 50 + r * .3, 6 * (1 - t));
    return art;
}

// A capsule for the progress bar: the corner radius is half the inner height, which makes the ends
// fully round.
Drawing bar_piece(double w, double h, const Tone& tone)
{
    return form(rounded_box(1, 1, w - 2, h - 2, (h - 2) / 2), tone, {0, -2}, {}, 2.4);
}

// The meadow the road crosses: green fading lighter towards the horizon, with scattered flowers.
Drawing meadow_field(double w, double h)
{
    Drawing art = box(0, 0, w, h, Gradient{Colour{0xB9E89A}, Colour{0x8FD67E}, Colour{0x6CC46E}});
    for (int i = 0; i < 60; ++i) {
        // Remainders scatter the flowers without a random generator, so the field comes out the
        // same at each bake. Flower 1 gets fy 37/97 = 0.38 and fx 61/89 = 0.69.
        const double fy = ((i * 37) % 97) / 97.0, fx = ((i * 61) % 89) / 89.0;
        // Squaring fy crowds flowers towards the horizon, and size grows with fy, so near ones are
        // larger. At a height of 384, flower 1 sits at y 81 with a size of about 4.7.
        const double y = h * (.08 + .9 * fy * fy), size = 2 + 7 * fy;
        art += oval(w * fx, y, size, size, i % 3 ? Colour{0xFFFFFF} : Colour{0xFFD0DE}, 0, .8);
        art += oval(w * fx, y, size * .4, size * .4, Colour{0xFFDB66});
    }
    return art;
}

// The one place that picks the pony, so the sitting, running, jumping and standing frames and the
// separate tail all show the same one.
const Pony& runner()
{
    return cast::hero;
}

void add_sheet(bake::Registry& registry)
{
    // The jump, run and stand frames share these bounds and one frame size, so the pony keeps its
    // scale and place when the frames alternate. Bounds cut to a single pose would make it jump
    // about.
    constexpr Rect kBody{-225, -540, 450, 560};
    std::vector<bake::FrameRecipe> frames;
    frames.push_back(fitted("char-front-up", 150, 165, kSittingPonyBounds,
                            [] { return sitting_pony(runner(), FrontFace::happy); }));
    frames.push_back(fitted("char-jump", 104, 130, kBody, [] {
        return rear_pony_body(runner(), {0, 0, 14, 0});
    }));
    frames.push_back(
        fitted("char-run-1", 104, 130, kBody, [] { return rear_pony_body(runner(), stride::run_1); }));
    frames.push_back(
        fitted("char-run-2", 104, 130, kBody, [] { return rear_pony_body(runner(), stride::run_2); }));
    frames.push_back(fitted("char-stand", 104, 130, kBody, [] { return rear_pony_body(runner()); }));
    // Later clouds are smaller, from 150 x 84 down to 110 x 68. File names count from 1, but
    // variants from 0.
    for (int i = 0; i < 5; ++i)
        frames.push_back(fitted(fmt::format("cloud-{}", i + 1), 150 - 10 * i, 84 - 4 * i, {-74, -48, 148, 92},
                                [i] { return cloud_puff(i); }));
    frames.push_back(frame("grass-circle", 40, 40, [] {
        return place(form(circle(16), tone::leaf, {3, -5}, {}, 2.5), 20, 20);
    }));
    frames.push_back(frame("heart-empty", 40, 38, [] { return heart(false); }));
    frames.push_back(frame("heart-full", 40, 38, [] { return heart(true); }));
    // The size is given twice, to the frame and to hill, and the two must agree for the hill to
    // fill its picture.
    frames.push_back(frame(
        "hill-1", 420, 120, [] { return hill(420, 120, tone::leaf, 5); }, false));
    frames.push_back(frame(
        "hill-2", 340, 100, [] { return hill(340, 100, tone::lime, 4); }, false));
    frames.push_back(frame(
        "hill-3", 380, 140, [] { return hill(380, 140, tone::green, 6); }, false));
    // The loop counts from 1 because the number is both the file's suffix and obstacle's kind.
    for (int i = 1; i <= 6; ++i)
        frames.push_back(fitted(
            fmt::format("obstacle-{}", i), 96, 86, {-50, -46, 100, 92}, [i] { return obstacle(i); }, 1));
    // Ten blades, each 20 wide and rooted at y 40, fill the 200 width without a gap; the tips are
    // at y 2.
    frames.push_back(frame("over-grass", 200, 40, [] {
        Drawing art;
        for (int i = 0; i < 10; ++i)
            art += form(fmt::format("M{},40C{},20 {},8 {},2C{},14 {},26 {},40Z", i * 20, i * 20 + 4,
                                    i * 20 + 8, i * 20 + 10, i * 20 + 13, i * 20 + 18, i * 20 + 20),
                        tone::leaf, {1, -2}, {}, 1.5);
        return art;
    }));
    frames.push_back(frame("progress-bg", 300, 24, [] { return bar_piece(300, 24, tone::snow); }));
    frames.push_back(frame("progress-end", 34, 32, [] { return fit(star(), kStarBounds, 34, 32); }));
    // The filling is 4 smaller each way than progress-bg, which leaves a rim of 2 all round when
    // it is centred on it.
    frames.push_back(frame("progress-fg", 296, 20, [] { return bar_piece(296, 20, tone::pink); }));
    frames.push_back(
        frame("progress-player", 36, 36, [] { return place(form(circle(15), tone::milk), 18, 18); }));
    frames.push_back(frame(
        "road-part-end", kRoadWidth, kRoadHeight, [] { return road_part(true); }, false));
    frames.push_back(frame(
        "road-part", kRoadWidth, kRoadHeight, [] { return road_part(false); }, false));
    frames.push_back(
        frame("shadow", 110, 30, [] { return oval(55, 15, 52, 13, colour::ground_shadow, 0, .35); }));
    frames.push_back(frame("shild", 190, 190, [] { return shield(95); }));
    frames.push_back(frame(
        "sky-pattern", 512, 260, [] { return sky_pattern(512, 260); }, false));
    frames.push_back(frame("speed", 130, 110, [] { return speed_lines(130, 110); }));
    frames.push_back(fitted("star", 74, 70, kStarBounds, [] { return star(); }));
    frames.push_back(frame("tail", 60, 90, [] {
        // The root sits at the top-right corner; the hair falls down and to the left.
        return fit(rear_tail(runner()), {-330, -60, 340, 400}, 60, 90);
    }));
    registry.add(
        bake::SheetRecipe{.path = std::string(kFolder) + "pony-run.png", .frames = std::move(frames)});

    std::vector<bake::FrameRecipe> puffs;
    // Dividing by 5.0 runs t from 0 to exactly 1 over six frames; changing the frame count means
    // changing the divisor to one less than it.
    for (int i = 0; i < 6; ++i)
        puffs.push_back(frame(
            fmt::format("smoke-{}", i + 1), 100, 100, [i] { return smoke(i / 5.0); }, false));
    registry.add(bake::SheetRecipe{.path = std::string(kFolder) + "smoke-explosion/smoke-explosion.png",
                                   .frames = std::move(puffs)});

    registry.add(bake::PictureRecipe{.path = std::string(kFolder) + "meadow.jpg",
                                     .width = 512,
                                     .height = 384,
                                     .svg = [] { return document(512, 384, meadow_field(512, 384)); },
                                     .jpeg = true});
}

// Nothing else here calls add_sheet; these pictures reach the registry through this object.
const bake::Recipes sheet(add_sheet);

}  // namespace
}  // namespace zr::runup_art
