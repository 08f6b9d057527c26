// The mini-games' sheet: arrow and jump pills, small round buttons, lives hearts, the vertical progress bar,
// the star strip and its holder, the clock badge and the page dots. Names and sizes are what the games ask
// for; the packing is the baker's.
#include "effects_art.hpp"

#include "bake/recipe.hpp"
#include "kit/controls.hpp"
#include "kit/curves.hpp"
#include "kit/framing.hpp"

#include <array>
#include <fmt/format.h>

namespace zr::effects_art {
namespace {

using namespace kit;

// Stands in for rose in the empty life. The paler star tone below serves both the empty strip and
// the inactive page dot.
constexpr Tone kPaleHeart{{0xF4EEFA}, {0xE2D8F2}, {0xB4A8D2}};
constexpr Tone kPaleStar{{0xF1ECF8}, {0xDDD3EE}, {0xAFA2CE}};
// Shared by the lives hearts and the progress bar's marker, so both frame kHeart the same way at
// their different sizes.
constexpr Rect kHeartBounds{-25, -23, 50, 41};

using Symbol = std::function<Drawing(Colour)>;

Drawing round(const Tone& tone, const Symbol& symbol, int width, int height)
{
    return fit(round_button(tone, symbol), kButtonBounds, width, height);
}

Drawing kit_round(ButtonKind kind, int width, int height)
{
    return fit(button(kind), kButtonBounds, width, height);
}

// The angle and scale are captured by value because the returned function outlives this call. The
// arrow points right at 0 and turns clockwise, so 90 points down and -90 up.
Symbol turned_arrow(double angle, double scale)
{
    return [=](Colour c) { return place(arrow_symbol(c), 0, 0, scale, angle); };
}

Drawing pause_symbol(Colour c)
{
    return fill(rounded_box(-17, -21, 12, 42, 6), c) + fill(rounded_box(5, -21, 12, 42, 6), c);
}

// The dot spans -28 to -12 and the stem -7 to 24, which leaves a gap of 5 between them.
Drawing info_symbol(Colour c)
{
    return place(fill(circle(8), c), 0, -20) + fill(rounded_box(-7.5, -7, 15, 31, 7), c);
}

Drawing heart_symbol(Colour c)
{
    return place(fill(kHeart, c, {c, 5}), 0, 3, 1.7);
}

// A hop: an arc with an arrowhead where it lands; two hops for the double jump.
Drawing hop(Colour c, double from, double to, double height)
{
    // The curve reaches only about halfway to its control point. With a height of 22 its middle is
    // at 6/4 - 22/2 + 2/4 = -9, so the hop rises about 9 above the origin, not 22.
    const double mid = (from + to) / 2;
    Drawing art = stroke(fmt::format("M{},{}Q{},{} {},{}", from, 6, mid, -height, to - 2, 2), c, 5.5);
    // For a landing at 13 the head's corners are (17,8), (4,3) and (14,-6). The arc ends at
    // (11,2), inside that triangle, so its end stays hidden.
    return art + fill(fmt::format("M{},{}L{},{}L{},{}Z", to + 4, 8, to - 9, 3, to + 1, -6), c, {c, 3});
}

Drawing heart(const Tone& tone)
{
    const Drawing gleam = shine("-15,-8 -12,-13 -7,-15", 3.5);
    return fit(form(kHeart, tone, {2, -4}, gleam, 3), kHeartBounds, 33, 31);
}

// Three stars in a row across a 59 x 18 strip.
Drawing star_strip(const Tone& tone, bool glossy)
{
    Drawing art;
    // The centres are 19.5 apart and two radii make 17.2, so neighbouring outlines keep a small
    // gap. The middle star sits at half of 59.
    for (const double x : {10.0, 29.5, 49.0}) {
        const Drawing gleam = glossy ? shine("-2,-5 0,-7 2,-7", 1.6) : Drawing{};
        art += place(form(star_outline(8.6, .5), tone, {1, -2}, gleam, 1.6), x, 9.6);
    }
    return art;
}

Drawing stars_holder()
{
    // In a pill 28 high the shadow takes 2.8 and the body 25.2, so the rim is 4.2 and the middle
    // is at 12.6. The track's top and the badge's centre below use those two numbers; a new height
    // means working them out again.
    Drawing art = pill(tone::lilac, 92, 28);
    art += fill(rounded_box(27, 4.2, 61, 17, 8.5), colour::white, {}, .5);
    return art + place(form(circle(11), tone::pink, {1.5, -3}, shine("-5,-5 -2,-8 2,-8", 2), 2), 13.5, 12.6);
}

Drawing clock_badge()
{
    Drawing art = pill(tone::plum, 86, 35);
    const Drawing hands =
        stroke("M0,0V-5.5", tone::plum.line, 2.2) + stroke("M0,0L4,1.6", tone::plum.line, 2.2);
    // The order matters: the white face covers the gold disc, the hands lie on the face, and the
    // hub covers the joint where they meet.
    Drawing clock = form(circle(10.5), tone::gold, {1.5, -3}, {}, 2) + fill(circle(7.5), colour::white);
    clock += hands + fill(circle(1.8), tone::plum.line);
    // The clock's radius of 10.5 plus half its line of 2 reaches 11.5, so a centre at 74.5 ends
    // exactly at the pill's right edge of 86.
    return art + place(clock, 74.5, 15.5);
}

Drawing bar_frame()
{
    // Each radius is half its box's width, 6.5 of 13 and 4.4 of 8.8, so the ends are half circles.
    // The trough lies 2.1 inside the outline on every side.
    return fill(rounded_box(.5, .5, 13, 280, 6.5), colour::white, {tone::lilac.line, 1.4}) +
           fill(rounded_box(2.6, 2.6, 8.8, 275.8, 4.4), Gradient{{0xEFE8FA}, {0xE2D8F2}});
}

Drawing bar_full()
{
    const std::string tube = rounded_box(0, 0, 10, 273, 5);
    return fill(tube, Gradient{{0xFF94C2}, {0xFFB0C8}, {0xFFD27A}}) +
           fill(rounded_box(2, 6, 2.4, 258, 1.2), colour::white, {}, .5);
}

Drawing bar_end()
{
    return place(form(circle(6), tone::gold, {1, -2}, oval(-2, -2.5, 1.8, 1.2, colour::white, -30, .9), 1.6),
                 7.5, 7.5);
}

// The face scales with the size but the white rim's inset and the line's width do not. At 22 the
// disc's radius is 10.7 and the face's 7.48; at 17 they are 8.2 and 5.78.
Drawing dot(const Tone& tone, double size)
{
    const double r = size / 2;
    return place(fill(circle(r - .3), colour::white) +
                     form(circle(r * .68), tone, {r * .1, -r * .2},
                          oval(-r * .25, -r * .3, r * .16, r * .1, colour::white, -30, .9), 1.4),
                 r, r);
}

constexpr const bake::KitFrames& frame = whole_frame;

// Many sizes are written twice, once for the frame and once for the drawing fitted or built to it;
// change both together.
std::vector<bake::FrameRecipe> ui_frames()
{
    // The inner function keeps its own copy of the angle, since it is called after this one has
    // returned. A scale of .52 brings the arrow from about 50 across to 26.
    const auto arrow_pill = [](double angle) {
        return [angle] { return pill_button(tone::sky, 72, 45, turned_arrow(angle, .52)); };
    };
    const auto jump_right = arrow_pill(0);
    return {
        frame("bar-end", 15, 15, bar_end),
        frame("bar-frame", 14, 281, bar_frame),
        frame("bar-full", 10, 273, bar_full),
        frame("bar-position", 16, 15,
              [] {
                  return fit(form(kHeart, tone::rose, {2, -4}, {}, 3), kHeartBounds, 16, 15);
              }),
        frame("big-home", 77, 77, [] { return kit_round(ButtonKind::home, 77, 77); }),
        frame("big-play", 77, 77, [] { return kit_round(ButtonKind::play, 77, 77); }),
        frame("big-replay", 77, 77, [] { return kit_round(ButtonKind::replay, 77, 77); }),
        frame("btn-arr-down", 72, 45, arrow_pill(90)),
        frame("btn-arr-left", 72, 45, arrow_pill(180)),
        frame("btn-arr-right", 72, 45, jump_right),
        frame("btn-arr-up", 72, 45, arrow_pill(-90)),
        frame("btn-back", 45, 45, [] { return kit_round(ButtonKind::back, 45, 45); }),
        frame("btn-info", 45, 45, [] { return round(tone::lilac, info_symbol, 45, 45); }),
        frame("btn-jump-left", 72, 45,
              [] {
                  // The hop runs evenly from -13 to 13, so mirroring leaves the arc centred and
                  // only moves the head to the left end.
                  return pill_button(tone::sky, 72, 45,
                                     [](Colour c) { return mirrored(hop(c, -13, 13, 22)); });
              }),
        // The same pixels as the right arrow.
        frame("btn-jump-right", 72, 45, jump_right),
        frame("btn-more", 119, 37,
              [] {
                  // pill_button calls the symbol twice, in the tone's line colour and then in
                  // white 1.5 higher, so all three dots must use the colour they are given.
                  return pill_button(tone::orange, 119, 37, [](Colour c) {
                      return oval(-16, 0, 5, 5, c) + oval(0, 0, 5, 5, c) + oval(16, 0, 5, 5, c);
                  });
              }),
        frame("btn-one-jump", 85, 53,
              [] { return pill_button(tone::green, 85, 53, [](Colour c) { return hop(c, -16, 16, 26); }); }),
        frame("btn-pause", 45, 45, [] { return round(tone::sky, pause_symbol, 45, 45); }),
        frame("btn-rate", 45, 45, [] { return round(tone::rose, heart_symbol, 45, 45); }),
        frame("btn-two-jumps", 85, 53,
              [] {
                  // The second hop rises a little more than the first, about 10 above the origin
                  // against 8.
                  return pill_button(tone::green, 85, 53,
                                     [](Colour c) { return hop(c, -24, -1, 20) + hop(c, 1, 24, 24); });
              }),
        frame("heart-empty", 33, 31, [] { return heart(kPaleHeart); }),
        frame("heart-full", 33, 31, [] { return heart(tone::rose); }),
        frame("pg-active", 22, 22, [] { return dot(tone::pink, 22); }),
        frame("pg-inactive", 17, 17, [] { return dot(kPaleStar, 17); }),
        frame("pg-next", 37, 34, [] { return round(tone::sky, turned_arrow(0, 1), 37, 34); }),
        frame("pg-prev", 37, 34, [] { return round(tone::sky, turned_arrow(180, 1), 37, 34); }),
        frame("star", 66, 60, [] { return fit(kit::star(), kStarBounds, 66, 60); }),
        frame("stars-empty", 59, 18, [] { return star_strip(kPaleStar, false); }),
        frame("stars-full", 59, 18, [] { return star_strip(tone::gold, true); }),
        frame("stars-holder", 92, 28, stars_holder),
        frame("timer", 86, 35, clock_badge),
    };
}

void add_games_ui(bake::Registry& registry)
{
    registry.add(bake::SheetRecipe{
        .path = "Assets/Images/UI/UI.png", .frames = ui_frames(), .width = 360, .height = 332});
}

const bake::Recipes games_ui(add_games_ui);

}  // namespace
}  // namespace zr::effects_art
