// The dragon's fireball in four flickers, and the puff of dust where the pony drops through a gap; with the
// dragon and the course, the four sheets of the game and the sky's pattern.
#include "dragon_art.hpp"

#include "kit/scenery.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace zr::dragon_art {
namespace {

using namespace kit;

constexpr Tone kFlameOuter = tone::coral;
constexpr Tone kFlameMiddle = tone::gold;
constexpr Colour kFlameCore{0xFFF6DA};

// A flicker: how far each of the three licks of flame leans and how tall it stands.
struct Flicker {
    std::array<double, 3> lean, height;
};
constexpr std::array<Flicker, 4> kFlickers{{{{-8, 2, 10}, {1, 1.15, .9}},
                                            {{-2, 8, 14}, {.92, 1.25, 1}},
                                            {{-12, -2, 6}, {1.1, 1.05, .85}},
                                            {{-6, 6, 12}, {.95, 1.2, 1.05}}}};

Drawing lick(double x, double lean, double height, const Tone& tone, double width)
{
    const double top = -38 - 52 * height;
    return lock(fmt::format("{},-30 {},{} {},{}", x, x + lean * .4, (top - 30) / 2, x + lean, top), width,
                tone, {.peak = .3, .root = .9, .weight = 3.5, .glossy = false});
}

Drawing fireball(const Flicker& f)
{
    Drawing art = glow(0, -40, 46, 48, Colour{0xFFB36B}, .45, .4);
    constexpr std::array<double, 3> kAt{-18, 0, 18};
    for (std::size_t i = 0; i < 3; ++i) art += lick(kAt[i], f.lean[i], f.height[i], kFlameOuter, 30);
    art += place(form(circle(34), kFlameOuter, {0, -4}, {}, 3.5), 0, -38);
    Drawing middle;
    for (std::size_t i = 0; i < 3; ++i)
        middle += lick(kAt[i] * .7, f.lean[i] * .7, f.height[i] * .7, kFlameMiddle, 20);
    art += place(middle, 0, -6) + place(fill(circle(25), kFlameMiddle.fill), 0, -36);
    art += oval(0, -32, 15, 14, kFlameCore) + shine("-14,-48 -6,-56", 4, .7);
    return art;
}

// The puff at step t of 0 to 1: a round cloud of dust that swells, rises and fades, with two small puffs
// and a few glints flying off it.
Drawing puff(double t)
{
    constexpr Tone kDust{{0xEFE8FA}, {0xD6CBEE}, {0xA99BD2}};
    const double grow = .16 + .26 * std::sin(std::min(1.0, t * 1.6) * 1.5708), rise = 30 + 70 * t;
    const double fade = t < .45 ? 1 : std::max(0.1, 1 - (t - .45) / .6);
    Drawing art = place(form(kCloud, kDust, {4, -7}, {}, 6), 0, -rise, grow);
    for (const double side : {-1.0, 1.0})
        art +=
            place(form(circle(9 + 6 * t), kDust, {2, -3}, {}, 3), side * (26 + 22 * t), -rise - 28 - 26 * t);
    if (t > .15 && t < .8)
        art += sparkle(-40 * grow / .3, -rise - 44, 6) + sparkle(44 * grow / .3, -rise - 30, 5);
    return place(art, At{.opacity = fade});
}

constexpr int kSmokeW = 130, kSmokeH = 180;
constexpr int kFirstPuff = 3, kLastPuff = 25;

bake::FrameRecipe smoke_frame(int index)
{
    const bool blank = index < kFirstPuff || index > kLastPuff;
    const double t = static_cast<double>(index - kFirstPuff) / (kLastPuff - kFirstPuff);
    return {.name = fmt::format("smoke_{:02}", index),
            .width = kSmokeW,
            .height = kSmokeH,
            .svg =
                [blank, t] {
                    return document(kSmokeW, kSmokeH,
                                    blank ? Drawing{} : place(puff(t), kSmokeW / 2.0, kSmokeH - 4.0));
                },
            .blank_is_meant = blank};
}

void add_dragon_sheets(bake::Registry& registry)
{
    registry.add(
        bake::SheetRecipe{.path = "Assets/Images/Games/Dragon/pony-koopa.png", .frames = course_frames()});
    registry.add(
        bake::SheetRecipe{.path = "Assets/Images/Games/Dragon/pony-dragon.png", .frames = dragon_frames()});
    std::vector<bake::FrameRecipe> fire;
    for (std::size_t i = 0; i < kFlickers.size(); ++i)
        fire.push_back(frame(
            fmt::format("fierball-{}", i + 1), 96, 124, {0, 3}, [i] { return fireball(kFlickers[i]); },
            true));
    registry.add(
        bake::SheetRecipe{.path = "Assets/Images/Games/Dragon/fierball.png", .frames = std::move(fire)});
    std::vector<bake::FrameRecipe> smoke;
    for (int i = 0; i < 27; ++i) smoke.push_back(smoke_frame(i));
    registry.add(
        bake::SheetRecipe{.path = "Assets/Images/Games/Dragon/smoke.png", .frames = std::move(smoke)});
    registry.add(bake::PictureRecipe{
        .path = "Assets/Images/Games/Dragon/skye-pattern.png", .width = 24, .height = 800, .svg = [] {
            return document(24, 800, sky_picture());
        }});
}

const bake::Recipes sheets(add_dragon_sheets);

}  // namespace
}  // namespace zr::dragon_art
