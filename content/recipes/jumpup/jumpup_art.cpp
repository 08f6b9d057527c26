// The jump-up game's pictures: the sheet (the goal star, the meadow under the tower, three white clouds that
// the game tints with the untinted light layer of each, the grey storm cloud with its two flashes, the smoke,
// and the unicorn standing and leaping), the seven little puffs that fly off a cloud, and the sky behind it.
#include "bake/recipe.hpp"
#include "kit/cast.hpp"
#include "kit/controls.hpp"
#include "kit/pony.hpp"
#include "kit/scenery.hpp"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <numbers>

namespace zr::jumpup_art {
namespace {

using namespace kit;

constexpr const char* kFolder = "Assets/Images/Games/JumpUp/";

// White with a soft cool shade, so that a tint keeps the cloud's roundness and its line.
constexpr Tone kWhiteCloud{colour::white, {0xD5D8E6}, {0xA3A8C0}};
constexpr Colour kCloudCrease{0xC3C7DA};
constexpr Tone kStormCloud{{0xBCC0CF}, {0x9DA2B6}, {0x6B7090}};
constexpr Tone kSmoke{{0xD8D9E3}, {0xBDBFCD}, {0x9598AE}};
constexpr Tone kBolt{{0xFFE45C}, {0xFBC23A}, {0xD0841E}};
constexpr Colour kRain{0x8FCBF2};

constexpr int kCloudW = 104, kCloudH = 44;
constexpr double kCloudFit = .9;  // the outlines are drawn a little larger than the frame leaves room for
constexpr int kStormW = 88, kStormH = 64;
constexpr int kSmokeW = 56, kSmokeH = 72;
constexpr int kUnicornW = 100, kUnicornH = 160;
constexpr int kGoalSize = 64;
constexpr int kGroundW = 960, kGroundH = 90;

// Three cloud outlines about the frame's middle, 96 x 40 or so, flat below and bumpy above.
constexpr std::array<std::string_view, 3> kClouds{
    "M-40,16C-52,16 -53,2 -42,-1C-44,-12 -30,-17 -22,-10C-18,-22 4,-24 10,-12C16,-18 30,-16 32,-6"
    "C44,-8 52,6 42,14C34,19 20,18 14,15C4,20 -12,20 -20,15C-28,19 -36,19 -40,16Z",
    "M-42,15C-54,13 -52,-2 -40,-3C-40,-16 -22,-21 -12,-12C-6,-24 18,-24 24,-10C36,-14 50,-4 44,8"
    "C50,14 40,20 30,17C18,21 2,20 -8,16C-20,20 -34,20 -42,15Z",
    "M-44,14C-54,10 -50,-4 -40,-4C-38,-14 -26,-16 -20,-9C-14,-19 0,-20 4,-10C10,-18 24,-17 26,-8"
    "C34,-14 46,-8 44,0C52,2 52,14 42,16C30,20 14,19 4,16C-8,20 -24,20 -32,16C-38,18 -42,17 -44,14Z"};
// The creases where one bump of each cloud meets the next.
constexpr std::array<std::array<std::string_view, 2>, 3> kCreases{{
    {"-24,-7 -21,-3 -21,2", "9,-9 12,-5 12,-1"},
    {"-13,-9 -10,-5 -10,0", "22,-7 25,-3 25,1"},
    {"-20,-6 -18,-2 -18,2", "25,-5 27,-1 27,3"},
}};

std::string frame_svg(int width, int height, const Drawing& art)
{
    return document(width, height, art);
}

// The part of a cloud that takes the game's tint: the outline, a white body and its soft cool shade.
Drawing white_cloud(int kind)
{
    const auto k = static_cast<std::size_t>(kind);
    Drawing creases;
    for (const auto spine : kCreases[k]) creases += ink(spine, 3.5, kCloudCrease);
    creases += oval(2, 15, 40, 5, kCloudCrease, 0, .45);
    return place(form(kClouds[k], kWhiteCloud, {3, -8}, creases, 3.5), kCloudW / 2.0, kCloudH / 2.0 + 1,
                 kCloudFit);
}

// The part laid untinted over it: the kit's wash and a gloss on the upper bumps.
Drawing cloud_light(int kind)
{
    Drawing art = tint_wash(kClouds[static_cast<std::size_t>(kind)], {-6, -14}, 52, 22);
    art += shine("-36,4 -38,-2 -32,-8", 3, .85) + shine("-4,-16 4,-18 12,-14", 3, .85);
    return place(art, kCloudW / 2.0, kCloudH / 2.0 + 1, kCloudFit);
}

Drawing storm_cloud()
{
    Drawing inside =
        ink("-14,-8 -11,-4 -11,1", 3, kStormCloud.shade) + ink("20,-7 23,-3 23,2", 3, kStormCloud.shade);
    inside += oval(-4, 10, 26, 4, Colour{0x8A8FA6}, 0, .35);
    return place(form(kClouds[1], kStormCloud, {3, -8}, inside, 3.5), kCloudW / 2.0, kCloudH / 2.0 + 1,
                 kCloudFit);
}

// A lightning bolt hanging from (x, y), `length` long.
Drawing bolt(double x, double y, double length, double angle)
{
    const std::string outline = "M-5,0L8,0L3,14L11,14L-6,42L-1,21L-10,21Z";
    return place(form(outline, kBolt, {2, -4}, shine("1,4 4,10", 2.5), 2.5),
                 {.x = x, .y = y, .scale = length / 42, .angle = angle});
}

Drawing rain_drop(double x, double y)
{
    return place(fill(kDrop, kRain, {Colour{0x4C9AD0}, 1.5}), x, y, .3);
}

// The storm behind the grey cloud: a glow in the cloud, bolts and drops hanging below it.
Drawing storm(int kind)
{
    Drawing art = glow(kStormW / 2.0, 26, 40, 22, Colour{0xFFF6B0}, .9, .3);
    if (kind == 1) {
        art += bolt(30, 22, 40, 6) + bolt(60, 26, 32, -10);
        art += rain_drop(16, 48) + rain_drop(46, 54) + rain_drop(74, 50);
    } else {
        art += bolt(46, 20, 44, -4);
        art += rain_drop(20, 44) + rain_drop(30, 56) + rain_drop(64, 52) + rain_drop(74, 42);
    }
    return art;
}

// A cloud of smoke standing on the bottom middle, with two little wisps drifting off its top; see-through,
// so that the unicorn shows in it.
Drawing smoke()
{
    const double cx = kSmokeW / 2.0;
    Drawing art = place(
        form(puff("-22,20 -26,4 -20,-12 -8,-22 8,-22 20,-12 26,4 22,20 0,26"), kSmoke, {3, -7}, {}, 2.5), cx,
        42);
    art += place(form(puff("-6,3 -6,-4 1,-7 7,-2 5,4"), kSmoke, {1, -3}, {}, 2), cx - 9, 11);
    art += place(form(puff("-4,2 -4,-3 1,-5 5,-1 3,3"), kSmoke, {1, -2}, {}, 2), cx + 9, 6);
    return place(art, {.opacity = .75});
}

Drawing goal()
{
    Drawing art = glow(kGoalSize / 2.0, kGoalSize / 2.0, 28, 28, Colour{0xFFF3B8}, .8, .2);
    art += place(star(), kGoalSize / 2.0, kGoalSize / 2.0 + 2, .46);
    art += sparkle(8, 10, 5) + sparkle(56, 52, 4);
    return art;
}

// The meadow the tower stands on; it is stretched to the screen's width, so it holds no upright detail.
Drawing ground()
{
    const double w = kGroundW, h = kGroundH;
    const std::string hill =
        fmt::format("M0,22C{0},4 {1},6 {2},16C{3},26 {4},2 {5},10C{6},18 {7},8 {8},20V{9}H0Z", w * .12,
                    w * .24, w * .34, w * .46, w * .6, w * .7, w * .82, w * .92, w, h);
    Drawing art =
        fill(hill, Gradient{Colour{0xB9EC8E}, Colour{0x8FDB7E}, Colour{0x74CB74}}, {Colour{0x48A064}, 3});
    art += fill(
        fmt::format("M0,{0}C{1},{2} {3},{4} {5},{0}V{6}H0Z", h * .62, w * .3, h * .5, w * .7, h * .74, w, h),
        Colour{0x74CB74}, {}, .5);
    for (int i = 0; i < 9; ++i) {
        const double x = 50 + i * 105.0 + (i % 2) * 30, y = 42 + (i % 3) * 12;
        art += oval(x, y, 4, 3, i % 2 ? Colour{0xFFE98F} : Colour{0xFFFFFF}, 0, .9);
    }
    return art;
}

Drawing unicorn(const Pose& pose, Expression face)
{
    // The feet fall 12 below the frame's middle, so that the unicorn stands in the cloud top.
    return place(side_pony(cast::lavender, pose, face, {.shadow = std::nullopt}), 48, kUnicornH / 2.0 + 12,
                 .13);
}

// A little round puff, its bumps laid on an oval; `seed` turns and sizes it.
Drawing little_puff(int seed, double size)
{
    const int bumps = 5 + seed % 3;
    std::string corners;
    for (int i = 0; i < bumps; ++i) {
        const double a = 2 * std::numbers::pi * i / bumps + seed * .7;
        const double r = size * (.36 + .06 * ((i * 7 + seed) % 3));
        corners += fmt::format("{:.1f},{:.1f} ", r * std::cos(a), r * .78 * std::sin(a));
    }
    return place(form(puff(corners, .6), kWhiteCloud, {2, -4}, {}, 2), size / 2, size / 2);
}

bake::FrameRecipe frame(std::string name, int width, int height, std::function<Drawing()> art)
{
    return {.name = std::move(name),
            .width = width,
            .height = height,
            .svg = [width, height, art = std::move(art)] { return frame_svg(width, height, art()); },
            .trim = false};
}

void add_jumpup_art(bake::Registry& registry)
{
    std::vector<bake::FrameRecipe> frames;
    frames.push_back(frame("end", kGoalSize, kGoalSize, goal));
    frames.push_back(frame("ground", kGroundW, kGroundH, ground));
    for (int kind = 0; kind < 3; ++kind)
        frames.push_back(frame(fmt::format("platform{}", kind + 1), kCloudW, kCloudH,
                               [kind] { return white_cloud(kind); }));
    frames.push_back(frame("platform4-gray", kCloudW, kCloudH, storm_cloud));
    frames.push_back(frame("smoke", kSmokeW, kSmokeH, smoke));
    frames.push_back(frame("storm-1", kStormW, kStormH, [] { return storm(1); }));
    frames.push_back(frame("storm-2", kStormW, kStormH, [] { return storm(2); }));
    frames.push_back(
        frame("unicorn-1", kUnicornW, kUnicornH, [] { return unicorn(pose::stand, Expression::happy); }));
    frames.push_back(
        frame("unicorn-2", kUnicornW, kUnicornH, [] { return unicorn(pose::jump, Expression::laughing); }));
    // Behind the stored frames, so that their numbers stay as they are.
    for (int kind = 0; kind < 3; ++kind)
        frames.push_back(frame(fmt::format("platform{}-light", kind + 1), kCloudW, kCloudH,
                               [kind] { return cloud_light(kind); }));
    registry.add(bake::SheetRecipe{.path = std::string(kFolder) + "JumpUp.png", .frames = std::move(frames)});

    constexpr std::array<int, 7> kPuffSizes{40, 34, 30, 38, 28, 36, 32};
    for (int n = 1; n <= 7; ++n) {
        const int size = kPuffSizes[static_cast<std::size_t>(n - 1)];
        registry.add(
            bake::PictureRecipe{.path = fmt::format("Assets/Images/UI/puffs/p{}.png", n),
                                .width = size,
                                .height = size,
                                .svg = [n, size] { return document(size, size, little_puff(n, size)); }});
    }
}

const bake::Recipes recipes(add_jumpup_art);

}  // namespace
}  // namespace zr::jumpup_art
