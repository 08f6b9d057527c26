// The night course: the sky's pattern, the moon, stars and falling stars, three ranges of mountains, the
// pillars with their sparkles, and the pony's pictures; all but the sky on the first sheet.
#include "dragon_art.hpp"

#include "kit/controls.hpp"
#include "kit/framing.hpp"
#include "kit/pony.hpp"
#include "kit/props.hpp"
#include "kit/scenery.hpp"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <vector>

namespace zr::dragon_art {
namespace {

using namespace kit;

constexpr Tone kMoon{{0xFFF6C8}, {0xF9E49A}, {0xD1A84E}};
constexpr Colour kStarlight{0xFFF3C0};
constexpr Tone kPillarStone{{0xE4DAF6}, {0xC6B7E8}, {0x7E6BB0}};
constexpr Tone kPillarTop{{0xA8E89A}, {0x7FD188}, {0x4FA46C}};

// A mountain range: its ridge as a sum of soft waves, dipping in the middle where the moon rises.
struct Range {
    Colour top, bottom;
    double low, high;  // the ridge's height as fractions of the picture, in the valley and at the sides
    double phase;
    double valley;  // the valley's half width, as a fraction of the picture's width
    std::optional<Colour> rim;
};
constexpr int kRangeWidth = 1024, kRangeHeight = 200;
constexpr std::array<Range, 3> kRanges{{
    {{0xA596E0}, {0x8D86D6}, 0.28, 0.9, 0.3, 0.16, std::nullopt},
    {{0x7D8BDA}, {0x5F93CF}, 0.22, 0.7, 1.7, 0.2, Colour{0x9AA8EA}},
    {{0x49A9C0}, {0x43C1BA}, 0.12, 0.5, 2.9, 0.24, Colour{0x69C6CF}},
}};

Drawing mountain(const Range& r)
{
    std::vector<Point> ridge;
    constexpr int kStep = 16;
    for (int x = -kStep; x <= kRangeWidth + kStep; x += kStep) {
        const double t = static_cast<double>(x) / kRangeWidth;
        const double away = 1 - std::exp(-std::pow((t - 0.5) / r.valley, 2));
        const double waves = 0.72 + 0.16 * std::sin(t * 17 + r.phase) + 0.12 * std::sin(t * 41 + 2 * r.phase);
        const double h = (r.low + (r.high - r.low) * away) * waves;
        ridge.push_back({static_cast<double>(x), kRangeHeight * (1 - h)});
    }
    const Line line = spline(ridge, 6);
    std::string outline = through(line);
    outline +=
        fmt::format(" L{},{} L{},{} Z", kRangeWidth + kStep, kRangeHeight + 2, -kStep, kRangeHeight + 2);
    Drawing art = fill(outline, Gradient{r.top, r.bottom});
    if (r.rim) art += stroke(through(line), *r.rim, 3);
    return art;
}

Drawing sky_pattern()
{
    // The game shows only the top fifth of a copy: the ramp lies there and the rest holds its last colour.
    std::vector<Colour> colours{{0x272766}, {0x35317F}, {0x4A3E9A}, {0x6652B2}, {0x8A68C4}, {0x9C74C9}};
    colours.resize(26, Colour{0x9C74C9});
    Gradient ramp{Colour{0}};
    ramp.colours = colours;
    return box(0, 0, 24, 800, ramp);
}

Drawing moon()
{
    Drawing art = glow(0, 0, 74, 74, Colour{0xFFF1C4}, .35, .5);
    art += form(circle(46), kMoon, {6, -8},
                oval(-16, -10, 9, 7, kMoon.shade) + oval(14, 14, 12, 9, kMoon.shade) +
                    oval(18, -18, 5, 4, kMoon.shade));
    return art + shine("-30,-16 -24,-30 -12,-38", 5);
}

// A soft, plain star: the sky's stars have no faces, so that the dragon's and the pony's stand out.
Drawing background_star()
{
    constexpr Tone kStar{{0xFFF8D8}, {0xFFE9A6}, {0xF2C766}};
    return glow(0, 0, 48, 48, Colour{0xFFF4C8}, .35, .3) +
           form(star_outline(38, .52), kStar, {3, -5}, shine("-10,-20 -4,-26", 4), 4);
}

Drawing falling_star()
{
    Drawing art = ink("156,4 112,22 64,42 26,56", 18, Colour{0xFFF1B0}, .7) +
                  ink("156,4 104,25 44,51", 7, colour::white, .95);
    return art + glow(24, 58, 18, 18, Colour{0xFFF1B0}, .8) +
           place(sparkle(0, 0, 18, Colour{0xFFFBE8}), 24, 58);
}

Drawing pillar()
{
    Drawing art = form(rounded_box(-62, 6, 124, 336, 12), kPillarStone, {6, -4},
                       ink("-62,96 0,104 62,96", 4, kPillarStone.shade) +
                           ink("-62,184 0,192 62,184", 4, kPillarStone.shade) +
                           ink("-62,272 0,280 62,272", 4, kPillarStone.shade) +
                           box(34, 6, 28, 336, kPillarStone.shade));
    // The grassy top on which the pony stands: its middle lies just below the row's line.
    art += oval(0, 14, 74, 14, kPillarTop.line) + oval(0, 11, 71, 11, kPillarTop.shade) +
           oval(0, 8, 68, 8, kPillarTop.fill);
    for (const double x : {-52.0, -20.0, 26.0, 54.0})
        art += place(ink("0,0 -3,-9", 5, kPillarTop.line) + ink("0,0 4,-10", 5, kPillarTop.shade), x, 26);
    art += place(flower(tone::blossom), -40, 22, .22) + place(flower(tone::gold), 44, 24, .2);
    return art;
}

Drawing side_sparkle()
{
    return glow(0, 0, 6, 6, Colour{0xFFE07A}, .8, .35) + sparkle(0, 0, 7, Colour{0xFFF8DA});
}

// The pony faces left in its pictures: the kit's side view mirrored, at the course's size.
constexpr double kPonyScale = 0.25;
constexpr int kPonyW = 170, kPonyH = 224;
Drawing pony(const Pose& pose, Expression face, const Drawing& extra = {})
{
    return mirrored(place(side_pony(cast::hero, pose, face) + extra, 0, 0, kPonyScale));
}

Drawing soot()
{
    const Colour ash{0x6E6486};
    return oval(-40, -200, 46, 26, ash, -8, .3) + oval(50, -230, 34, 20, ash, 14, .26) +
           oval(60, -400, 40, 24, ash, 0, .22) + oval(-10, -470, 22, 14, ash, 0, .25);
}

Drawing smoke_wisp()
{
    constexpr Tone kAsh{{0xE8E2F4}, {0xCFC5E6}, {0x9D90C2}};
    return place(form(kCloud, kAsh, {4, -6}, {}, 5), 0, -30, .3) +
           place(form(circle(12), kAsh, {2, -3}, {}, 3), -22, -66) +
           place(form(circle(8), kAsh, {2, -3}, {}, 3), 10, -78);
}

Drawing lifted_pony()
{
    Drawing art = place(balloon(tone::pink), -26, -150, .42, -10) + place(balloon(tone::sky), 22, -158, .42, 8);
    return art + pony(pose::gather, Expression::happy);
}

}  // namespace

std::vector<bake::FrameRecipe> course_frames()
{
    const Point feet{0, 3};  // the frame's bottom edge lies a little below the hooves
    auto pony_frame = [&](const char* name, std::function<Drawing()> art) {
        return frame(name, kPonyW, kPonyH, feet, std::move(art), true);
    };
    std::vector<bake::FrameRecipe> frames;
    frames.push_back(frame("bg-falling-star", 160, 70, {80, 35}, falling_star));
    frames.push_back(frame("bg-moon", 150, 150, {0, 0}, moon));
    frames.push_back(frame("bg-star", 100, 100, {0, 0}, background_star));
    for (std::size_t i = 0; i < kRanges.size(); ++i)
        frames.push_back(frame(fmt::format("mountain-{}", i + 1), kRangeWidth, kRangeHeight,
                               {kRangeWidth / 2.0, kRangeHeight / 2.0},
                               [i] { return mountain(kRanges[i]); }));
    frames.push_back(frame("pilar", 150, 340, {0, 0}, pillar, true));
    frames.back().svg = [] { return document(150, 340, place(pillar(), 75, 0)); };
    frames.push_back(pony_frame("pony-bring-back", lifted_pony));
    frames.push_back(frame("pony-burned-smoke", 90, 90, {0, 4}, smoke_wisp, true));
    frames.push_back(pony_frame("pony-burned", [] { return pony(pose::stand, Expression::dizzy, soot()); }));
    frames.push_back(pony_frame("pony-default", [] { return pony(pose::stand, Expression::happy); }));
    frames.push_back(pony_frame("pony-jump", [] { return pony(pose::jump, Expression::laughing); }));
    frames.push_back(pony_frame("pony-win", [] {
        return pony(pose::prance, Expression::laughing) + sparkle(-60, -150, 10) + sparkle(62, -170, 8) +
               sparkle(0, -210, 7);
    }));
    frames.push_back(frame("side-particle-fx", 24, 24, {0, 0}, side_sparkle));
    return frames;
}

Drawing sky_picture()
{
    return sky_pattern();
}

}  // namespace zr::dragon_art
