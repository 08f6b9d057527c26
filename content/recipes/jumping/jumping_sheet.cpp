// The jumping sheet: balloon, cloud (with the untinted light layer of each) and rainbow platforms sized for
// the row's pitch, the way bar with a rainbow fill, the hearts, the two jump buttons and the bunch of rescue
// balloons.
#include "jumping_art.hpp"

#include "kit/controls.hpp"
#include "kit/framing.hpp"
#include "kit/scenery.hpp"

#include <array>
#include <fmt/format.h>

namespace zr::jumping_art {
namespace {

using namespace kit;

constexpr int kPlatformWidth = 92;  // the row's pitch is 95: neighbours all but touch

// Three balloons tied side by side; the unicorn stands on their tops, which reach the frame's top edge.
Drawing balloon_raft(const std::array<Tone, 3>& tones)
{
    Drawing strings, bulbs;
    constexpr std::array<double, 3> kX{17, 46, 75};
    for (std::size_t i = 0; i < kX.size(); ++i) {
        const double x = kX[i], y = i == 1 ? 19.5 : 20;
        strings += stroke(
            fmt::format("M{},{}C{},{} {},{} {},{}", x, y + 17, x - 4, y + 24, x + 4, y + 28, x, y + 34),
            Colour{0xFFFFFF}, 2);
        strings += form(fmt::format("M{},{}L{},{}L{},{}Z", x, y + 15, x + 4, y + 21, x - 4, y + 21), tones[i],
                        {0, -1}, {}, 2);
        const std::string bulb = fmt::format("M{0},{1}C{2},{3} {4},{5} {4},{6}C{4},{7} {8},{7} {9},{7}"
                                             "C{10},{7} {11},{7} {11},{6}C{11},{5} {12},{3} {0},{1}Z",
                                             x, y + 17, x - 10, y + 14, x - 15, y + 6, y - 3, y - 18, x - 8,
                                             x, x + 8, x + 15, x + 10);
        bulbs +=
            form(bulb, tones[i], {4, -6},
                 shine(fmt::format("{},{} {},{} {},{}", x - 10, y - 4, x - 8, y - 11, x - 3, y - 14), 4), 3);
    }
    return strings + bulbs;
}

// A cloud to stand on: three low, broad bumps make a nearly level top whose outline meets the frame's top
// edge wherever the unicorn's hooves come down, two rounder lobes the ends and a lumpy belly the
// underside; `lumps` picks one of two outlines.
std::string cloud_outline(int lumps)
{
    return lumps == 1
               ? "M8,27C2,20 6,12 14,11C17,3 29,1.5 37,3.5C43,1.5 53,1.5 59,3.5C66,1.5 80,1.5 82,10"
                 "C88,11 91,20 85,27C88,35 79,40 71,36C64,40 55,40 48,37C42,40 32,40 26,36C18,40 6,36 8,27Z"
               : "M8,26C3,19 8,11 17,10C20,3 32,1.5 41,3.5C48,1.5 60,1.5 66,4C74,1.5 84,4 83,12"
                 "C90,15 91,24 85,29C88,35 81,39 72,36C66,40 55,40 49,36C41,40 29,40 23,36C14,38 5,34 8,26Z";
}

// The part of a cloud that the game tints: the outline and a white body whose belly and creases are cool
// greys, so that it keeps its roundness in every colour.
Drawing cloud_platform(int lumps)
{
    const Drawing inside =
        oval(46, 41, 40, 7, Colour{0xCFCFDD}) +
        ink(lumps == 1 ? "17,30 23,34 31,33" : "16,29 22,33 30,32", 2.6, Colour{0xB4B4C6}) +
        ink(lumps == 1 ? "57,34 65,35 72,32" : "59,33 67,34 74,31", 2.6, Colour{0xB4B4C6});
    return form(cloud_outline(lumps), {{0xFFFFFF}, {0xDADAE6}, {0x8C8CA4}}, {3, -8}, inside, 3.5);
}

// The part laid untinted over it: the kit's wash and a gloss on the upper bumps.
Drawing cloud_light(int lumps)
{
    Drawing art = tint_wash(cloud_outline(lumps), {46, 6}, 50, 20);
    art += lumps == 1 ? shine("8,23 10,18 15,15", 3, .85) + shine("22,8 28,4.5 34,5.5", 3, .85) +
                            shine("44,5 49,4 54,5", 3, .85)
                      : shine("8,22 10,17 16,14", 3, .85) + shine("26,7 33,4.5 39,5.5", 3, .85) +
                            shine("51,5 57,4 62,5.5", 3, .85);
    return art;
}

// A short length of rainbow with a puff of cloud at each end, lifted so that the band's rim is the frame's
// top edge.
Drawing rainbow_platform()
{
    const std::string band = rounded_box(6, 3, 80, 24, 8);
    Drawing stripes;
    for (std::size_t i = 0; i < kRainbow.size(); ++i)
        stripes += box(0, 3 + 4.0 * static_cast<double>(i), 92, 4.2, kRainbow[i]);
    Drawing art = underline(band, Colour{0xB08ACB}, 3) + clip(band, stripes);
    art += shine("12,7 40,6 70,7", 3, .6);
    const Tone puff_tone{{0xFFFFFF}, {0xEDE6F8}, {0xA896C8}};
    art += form(puff("0,20 4,10 14,8 20,16 18,28 6,30"), puff_tone, {2, -4}, {}, 2.5);
    art += form(puff("86,30 74,28 72,16 78,8 88,10 92,20"), puff_tone, {2, -4}, {}, 2.5);
    return place(art, 0, -1.5);
}

Drawing bar_base()
{
    return form(rounded_box(1, 1, 278, 20, 10), tone::snow, {0, -3}, {}, 2.5);
}

Drawing bar_fill()
{
    const std::string bar = rounded_box(0, 0, 275, 18, 9);
    Drawing stripes;
    for (std::size_t i = 0; i < kRainbow.size(); ++i)
        stripes += box(0, 3.0 * static_cast<double>(i), 275, 3.2, kRainbow[i]);
    return clip(bar, stripes) + fill(rounded_box(6, 2, 263, 3, 1.5), colour::white, {}, .55);
}

Drawing bar_target()
{
    return fit(star(), kStarBounds, 30, 28);
}

Drawing heart(bool full)
{
    if (!full)
        return place(fill(std::string(kHeart), Colour{0xFFFFFF}, {Colour{0xC8B4E6}, 3}, .75), 17, 17.5, .8);
    return place(form(std::string(kHeart), tone::rose, {2, -4}, shine("-9,-8 -5,-12", 3), 3), 17, 17.5, .8);
}

// A glossy round button with a fat white arc for the jump it makes.
Drawing jump_button(const Tone& tone, bool two)
{
    const std::string face = circle(40);
    Drawing art = oval(0, 6, 46, 45, colour::ink, 0, .18) + fill(circle(45), colour::white);
    art += fill(face, mix(tone.shade, tone.line, .35));
    art += clip(face, place(fill(face, Gradient{mix(tone.fill, colour::white, .15), tone.shade}), 0, -5));
    art += stroke(face, tone.line, 3) +
           fill("M-30,-12C-24,-38 24,-38 30,-12C15,-20 -15,-20 -30,-12Z", colour::white, {}, .38);
    // Steps as little bars, and the arc from the first to the one it lands on.
    const double reach = two ? 24 : 14, rise = two ? 34 : 20;
    Drawing symbol;
    const std::vector<double> steps = two ? std::vector<double>{-24, 0, 24} : std::vector<double>{-14, 14};
    for (const double x : steps) symbol += fill(rounded_box(x - 7, 18, 14, 6, 3), colour::white);
    const std::string arc =
        fmt::format("M{},10C{},{} {},{} {},6", -reach, -reach * .6, 10 - rise, reach * .5, 10 - rise, reach);
    symbol += stroke(arc, colour::white, 6.5);
    symbol += fill(fmt::format("M{},{}L{},{}L{},{}Z", reach - 9, 1, reach + 7, 0, reach + 1, 14),
                   colour::white, {colour::white, 3});
    return art + place(symbol, 0, 2.5) + symbol;
}

// Three balloons on strings that meet at the bottom, where the unicorn holds them.
Drawing balloon_bunch()
{
    struct Held {
        double x, y, angle;
        Tone tone;
    };
    const std::array<Held, 3> kHeld{
        {{19, 24, -12, tone::sky}, {61, 24, 12, tone::gold}, {40, 17, 0, tone::rose}}};
    constexpr Point kHand{40, 99};
    constexpr double kScale = .3;
    Drawing strings, bodies;
    for (const Held& h : kHeld) {
        strings +=
            stroke(fmt::format("M{},{}C{},{} {},{} {},{}", h.x, h.y + 19, h.x + (kHand.x - h.x) * .2,
                               h.y + 45, kHand.x + (h.x - kHand.x) * .3, kHand.y - 30, kHand.x, kHand.y),
                   Colour{0xB9A6DC}, 1.6);
        bodies += place(balloon(h.tone), {.x = h.x, .y = h.y, .scale = kScale, .angle = h.angle});
    }
    return strings + bodies;
}

void add_sheet(bake::Registry& registry)
{
    std::vector<bake::FrameRecipe> frames;
    frames.push_back(frame("baloons", 80, 100, {0, 0}, balloon_bunch));
    frames.push_back(frame("bar-base", 280, 22, {0, 0}, bar_base, true));
    frames.push_back(frame("bar-progress", 277, 20, {1, 1}, bar_fill, true));
    frames.push_back(frame("bar-target", 32, 30, {1, 1}, bar_target, true));
    frames.push_back(frame("bar-unicorn", 36, 36, {0, 0}, unicorn_icon));
    frames.push_back(frame("end-unicorn", 104, 108, {0, 0}, friend_unicorn));
    frames.push_back(frame("life-empty", 34, 31, {0, 0}, [] { return heart(false); }));
    frames.push_back(frame("life-full", 34, 31, {0, 0}, [] { return heart(true); }));
    frames.push_back(frame("one_jump", 92, 92, {46, 45}, [] { return jump_button(tone::aqua, false); }));
    const std::array<std::array<Tone, 3>, 3> rafts{{{tone::rose, tone::gold, tone::sky},
                                                    {tone::lilac, tone::pink, tone::jade},
                                                    {tone::peach, tone::sky, tone::lime}}};
    for (std::size_t i = 0; i < rafts.size(); ++i)
        frames.push_back(frame(fmt::format("p-baloon{}", i + 1), kPlatformWidth, 58, {0, 0},
                               [raft = rafts[i]] { return balloon_raft(raft); }));
    for (int lumps = 1; lumps <= 2; ++lumps)
        frames.push_back(frame(fmt::format("p-cloud{}", lumps), kPlatformWidth, 46, {0, 0},
                               [lumps] { return cloud_platform(lumps); }));
    frames.push_back(frame("p-rainbow", kPlatformWidth, 34, {0, 0}, rainbow_platform));
    frames.push_back(frame("two_jumps", 92, 92, {46, 45}, [] { return jump_button(tone::pink, true); }));
    frames.push_back(frame("unicorn1", 100, 104, {0, 0}, unicorn_standing));
    frames.push_back(frame("unicorn2", 100, 104, {0, 0}, unicorn_leaping));
    // Behind the stored frames, so that their numbers stay as they are.
    for (int lumps = 1; lumps <= 2; ++lumps)
        frames.push_back(frame(fmt::format("p-cloud{}-light", lumps), kPlatformWidth, 46, {0, 0},
                               [lumps] { return cloud_light(lumps); }));
    registry.add(
        bake::SheetRecipe{.path = "Assets/Ziroza/Games/Jumping/Jumping.png", .frames = std::move(frames)});
}

const bake::Recipes sheet(add_sheet);

}  // namespace
}  // namespace zr::jumping_art
