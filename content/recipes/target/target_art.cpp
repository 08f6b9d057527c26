// The slingshot game's pictures: the pony in eight poses with its shadow, the diving platform and its
// trapdoor, the pool and its splash, the striped target on its pole, the wooden slingshot with its pouch
// and ball, the pony bobbing up in the water, and the sky and meadow behind it all.
#include "bake/kit_frames.hpp"
#include "bake/recipe.hpp"
#include "kit/cast.hpp"
#include "kit/curves.hpp"
#include "kit/pony.hpp"
#include "kit/shapes.hpp"
#include "kit/views.hpp"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace zr::kit {
namespace {

constexpr const char* kFolder = "Assets/Images/Games/Target/";

constexpr Tone kWood{{0xF2C58A}, {0xDDA266}, {0x8C5A35}};
constexpr Tone kDarkWood{{0xD99E62}, {0xBF8049}, {0x7A4A2A}};
constexpr Tone kTile{{0xF4F0FF}, {0xD8D0F2}, {0x8676B8}};
constexpr Tone kLeather{{0xC98A5E}, {0xA86C45}, {0x5E3522}};
constexpr Colour kWaterTop{0x7FE3EC}, kWaterBottom{0x3FB6D6};

// A thick rounded stick along a path: its outline, its shade, and its lit side.
Drawing tube(std::string_view path, double width, const Tone& tone)
{
    Drawing art = stroke(path, tone.line, width + 7);
    art += stroke(path, tone.shade, width);
    art += place(stroke(path, tone.fill, width * 0.55), -width * 0.14, -width * 0.14);
    return art;
}

constexpr bake::KitFrames frame{.trim = false};

// --- the pony --------------------------------------------------------------------------------------------

// The pony's frames are centred on the platform's middle, where the slingshot stands below it and the board
// above it, so the pony is drawn on the right-hand end of the deck, clear of the slingshot's fork at every
// scale the game draws it at.
constexpr int kPonyW = 440, kPonyH = 170;
constexpr double kPonyScale = 0.235;
constexpr double kPonyAside = 145;  // from the frame's middle to the pony's

Drawing standing(const Pose& pose, Expression face, bool turned = false, const Drawing& extra = {})
{
    Drawing pony = place(side_pony(cast::hero, pose, face), 0, 0, kPonyScale);
    if (turned) pony = mirrored(pony);
    return place(pony + extra, kPonyW / 2.0 + kPonyAside + (turned ? -12 : 12), kPonyH - 3);
}

// Tumbling: turned about the body's middle, with little lines of the drop above it.
Drawing falling(const Pose& pose, Expression face, double angle, bool turned)
{
    Drawing pony = place(side_pony(cast::hero, pose, face), 0, 0, kPonyScale);
    if (turned) pony = mirrored(pony);
    Drawing art = turn_about(pony, {0, -60}, angle);
    for (const double x : {-34.0, 0.0, 34.0})
        art += ink(fmt::format("{},-150 {},-128", x, x), 5, Colour{0xFFFFFF}, .8);
    art += sparkle(-52, -120, 7) + sparkle(56, -112, 6);
    return place(art, kPonyW / 2.0 + kPonyAside, kPonyH - 18);
}

// Under the pony at the middle of its three scales: the shadow's picture is not scaled with the pony.
constexpr int kShadowW = 400;
Drawing pony_shadow()
{
    return glow(kShadowW / 2.0 + kPonyAside * 0.85, 10, 52, 9, colour::ground_shadow, .45, .55);
}

// --- the platform ----------------------------------------------------------------------------------------

// A long pier across the pool: three posts rising out of the water with a rail and bunting behind the pony,
// who stands on its right-hand end (see the pony's frames); the deck lies across the posts.
constexpr int kPierW = 480;
constexpr double kPierMiddle = kPierW / 2.0;
// The trapdoor under the pony, in the pier's units (the pony's frames are drawn at the pier's scale).
constexpr double kDoorFrom = kPierMiddle + kPonyAside - 62, kDoorTo = kPierMiddle + kPonyAside + 62;

Drawing pier_post(double x)
{
    return form(rounded_box(x - 12, 8, 24, 176, 8), kWood, {3, -4});
}

Drawing platform_back()
{
    Drawing art;
    const std::array<double, 3> posts{22.0, kPierMiddle, kPierW - 22.0};
    for (const double x : posts) art += pier_post(x);
    for (std::size_t i = 0; i + 1 < posts.size(); ++i) {
        const double a = posts[i], b = posts[i + 1];
        art += tube(fmt::format("M{},120 L{},170", a, b), 10, kDarkWood) +
               tube(fmt::format("M{},120 L{},170", b, a), 10, kDarkWood);
    }
    art +=
        form(rounded_box(6, 4, kPierW - 12, 20, 10), kWood, {3, -4}, box(6, 18, kPierW - 12, 6, kWood.shade));
    // Bunting along the rail.
    const std::array<Tone, 5> flags{tone::pink, tone::sky, tone::gold, tone::mint, tone::lilac};
    for (int i = 0; i < 17; ++i) {
        const double x = 32 + 26 * i;
        const Tone& t = flags[static_cast<std::size_t>(i) % flags.size()];
        art += form(fmt::format("M{},22 L{},22 L{},44 Z", x - 10, x + 10, x), t, {1, -2}, {}, 3);
    }
    for (const double x : posts)
        art += place(form(circle(13), kWood, {3, -4}, shine("-6,-4 -2,-8", 3)), x, 10);
    return art;
}

Drawing deck(double from, double to)
{
    Drawing art = form(rounded_box(from, 3, to - from, 20, 8), kWood, {2, -3},
                       box(from, 3, to - from, 7, Colour{0xFFDCA8}));
    for (double x = from + 50; x < to - 20; x += 60)
        art += stroke(fmt::format("M{},11 L{},21", x, x), kWood.line, 2.5);
    return art;
}

Drawing platform_bottom()
{
    return deck(3, kPierW - 3);
}

// The trapdoor under the pony opened: its two flaps hang down from the edges of the gap in the deck.
Drawing platform_open()
{
    Drawing art = place(deck(3, kDoorFrom), 0, 7) + place(deck(kDoorTo, kPierW - 3), 0, 7);
    const double flap = (kDoorTo - kDoorFrom) / 2;
    art += turn_about(form(rounded_box(kDoorFrom - 4, 14, flap, 16, 7), kDarkWood, {2, -3}), {kDoorFrom, 20},
                      68);
    art += turn_about(form(rounded_box(kDoorTo + 4 - flap, 14, flap, 16, 7), kDarkWood, {2, -3}),
                      {kDoorTo, 20}, -68);
    return art;
}

// --- the pool --------------------------------------------------------------------------------------------

// An oval pool seen from above and in front; the game shows its far half, the near rim lying below the edge.
Drawing pool()
{
    Drawing art = oval(240, 100, 236, 96, kTile.line);
    art += oval(240, 100, 232, 92, Gradient{kTile.fill, kTile.shade});
    for (int i = 0; i < 18; ++i) {
        const double a = std::numbers::pi * i / 9;
        const double x1 = 240 + 206 * std::cos(a), y1 = 100 + 76 * std::sin(a);
        const double x2 = 240 + 232 * std::cos(a), y2 = 100 + 92 * std::sin(a);
        art += stroke(fmt::format("M{:.1f},{:.1f} L{:.1f},{:.1f}", x1, y1, x2, y2), kTile.shade, 2.5);
    }
    art += oval(240, 102, 208, 78, kTile.line);
    art += oval(240, 103, 204, 74, Gradient{kWaterTop, kWaterBottom});
    art += oval(240, 60, 150, 22, Colour{0xFFFFFF}, 0, .18);
    for (const auto [x, y, w] :
         {std::array{150.0, 62.0, 40.0}, std::array{300.0, 50.0, 52.0}, std::array{220.0, 84.0, 46.0},
          std::array{350.0, 80.0, 34.0}, std::array{110.0, 90.0, 30.0}})
        art += ink(fmt::format("{},{} {},{} {},{}", x - w / 2, y, x, y - 5, x + w / 2, y), 4, colour::white,
                   .75);
    // A swim ring floating on the left, a lily pad on the right.
    art += place(oval(0, 0, 30, 13, tone::pink.line) +
                     oval(0, -1, 27, 11, Gradient{tone::pink.fill, tone::pink.shade}) +
                     oval(0, -2, 12, 4.5, kWaterBottom) + oval(-12, -4, 5, 3.5, colour::white, -20) +
                     oval(13, -3, 5, 3.5, colour::white, 20),
                 96, 70);
    art += place(oval(0, 0, 24, 10, tone::green.line) + oval(0, -1, 21, 8, tone::green.fill) +
                     ink("0,-1 14,-6", 3, tone::green.shade) + place(flower(tone::blossom), 6, -8, .3),
                 392, 66);
    art += sparkle(190, 40, 7) + sparkle(330, 68, 5);
    return art;
}

// A ring of water thrown up and falling back, step `i` of `n`.
Drawing splash_step(int i, int n)
{
    const double t = (i + 0.5) / n;
    const double fade = t < 0.7 ? 1 : 1 - (t - 0.7) / 0.3;
    const double cx = 59, ground = 27;
    Drawing art = oval(cx, ground - 3, 14 + 40 * t, 3 + 2 * t, colour::white, 0, .7 * fade);
    for (int k = -3; k <= 3; ++k) {
        const double spread = k * (6 + 12 * t);
        const double lift = 4 * t * (1 - t) * (22 - std::abs(k) * 3);
        art += place(fill(kDrop, Gradient{Colour{0xFFFFFF}, kWaterTop}, {Colour{0x2C8FB3}, 1.5}, fade),
                     cx + spread, ground - 6 - lift, .42 + .05 * (3 - std::abs(k)), k * 12);
    }
    // Loose droplets thrown higher than the crown, and foam where it meets the water.
    for (int k = -2; k <= 2; ++k) {
        const double lift = 4 * t * (1 - t) * (28 - std::abs(k) * 2);
        art += oval(cx + k * (10 + 16 * t), ground - 12 - lift, 2.4, 2.4, Colour{0xE8FBFF}, 0, fade);
    }
    art += ink(fmt::format("{},{} {},{} {},{}", cx - 16 - 30 * t, ground - 2, cx, ground - 5,
                           cx + 16 + 30 * t, ground - 2),
               3, colour::white, .8 * fade);
    return art;
}

// --- the target and the slingshot --------------------------------------------------------------------------

constexpr int kTargetW = 130, kTargetH = 226;
constexpr double kBoardScale = 56.0 / 61;

Drawing target_board()
{
    const double cx = kTargetW / 2.0, cy = kTargetH - 168.0;
    Drawing art = glow(cx, kTargetH - 5, 34, 6, colour::ground_shadow, .35);
    art += tube(fmt::format("M{},{} L{},{}", cx, kTargetH - 6, cx, cy + 40), 12, kWood);
    for (const double y : {150.0, 180.0, 206.0})
        art += stroke(fmt::format("M{},{} L{},{}", cx - 6, y, cx + 6, y - 6), Colour{0xF56C98}, 5);
    art += place(form(rounded_box(-22, -6, 44, 12, 6), kDarkWood, {2, -2}), cx, kTargetH - 8);
    const std::array<std::pair<double, Tone>, 5> rings{
        {{58, tone::rose}, {47, tone::snow}, {36, tone::sky}, {25, tone::snow}, {14, tone::gold}}};
    Drawing board = oval(0, 0, 61, 61, tone::rose.line);
    for (const auto& [r, t] : rings) board += oval(0, 0, r, r, Gradient{t.fill, t.shade});
    board += fill(star_outline(8, .5), Colour{0xFFFFFF});
    board += shine("-40,-26 -30,-40 -16,-48", 5, .6);
    // The board's middle is fixed by the game's sensor, 168 above the foot; the board is drawn just small
    // enough that its rim stays inside the picture.
    return art + place(board, cx, cy, kBoardScale);
}

// Small enough that, resting in the pouch, it stays below the board where the board stands lowest.
constexpr int kBallSize = 50;
Drawing ball()
{
    const std::string disc = circle(22);
    Drawing inside = oval(0, 0, 23, 23, tone::sky.fill) + box(-23, -8, 46, 16, colour::white) +
                     box(-23, -3, 46, 5, tone::gold.fill) + oval(-7, -9, 8, 5, colour::white, -30, .55);
    return place(form(disc, tone::sky, {3, -5}, inside, 3.5), kBallSize / 2.0, kBallSize / 2.0);
}

// A narrow Y of polished wood with a pink grip, standing under the middle of the pier: the pony stands to
// its right and the board above it. The rubber is tied over its tips, near the frame's top corners, and the
// tips stay low enough to keep clear of the board where it stands lowest (on the squarest screens).
constexpr int kHolderW = 96, kHolderH = 276;
Drawing slingshot_holder()
{
    constexpr double mid = kHolderW / 2.0;
    Drawing art = glow(mid, 272, 40, 7, colour::ground_shadow, .3);
    art += tube(fmt::format("M{0},268 L{0},170", mid), 22, kWood);
    art += tube(fmt::format("M{0},178 C{1},150 12,124 13,50", mid, mid - 8), 16, kWood);
    art += tube(fmt::format("M{0},178 C{1},150 84,132 83,60", mid, mid + 8), 16, kWood);
    for (const auto [x, y] : {std::array{13.0, 45.0}, std::array{83.0, 55.0}})
        art += place(form(circle(9), kDarkWood, {2, -3}, shine("-4,-2 -1,-5", 2.5)), x, y);
    for (const double y : {196.0, 216.0, 236.0, 256.0})
        art += place(form(rounded_box(-15, -7, 30, 14, 6), tone::pink, {2, -3}), mid, y);
    art += place(fill(kHeart, Colour{0xFFFFFF}), mid, 150, 0.4);
    return art;
}

Drawing slingshot_placer()
{
    return form("M4,8 Q38,-2 72,8 Q74,22 60,27 Q38,32 16,27 Q2,22 4,8 Z", kLeather, {2, -3},
                stroke("M14,12 Q38,6 62,12", kLeather.fill, 3));
}

Drawing rubber()
{
    return stroke("M5,2 L5,58", Colour{0xC9C4A6}, 7) + stroke("M5,2 L5,58", Colour{0xF9FFDA}, 5);
}

// --- loose pictures --------------------------------------------------------------------------------------

// The pony bobbing up in the pool, head and neck out of a ring of splashing water.
Drawing pony_in_pool()
{
    // The head bobs up right of the middle, nearer to where the pony dropped in from the pier's end.
    constexpr double aside = 20;
    const Layers head = front_head(cast::hero, FrontFace::happy);
    Drawing art = place(head.back + head.front, 66 + aside, 88, 0.24);
    Drawing water =
        oval(66, 160, 62, 16, Colour{0x2C8FB3}) + oval(66, 158, 58, 13, Gradient{kWaterTop, kWaterBottom});
    water += ink("20,156 44,150 66,154 90,150 112,156", 4, colour::white, .8);
    for (int k = -2; k <= 2; ++k)
        water += place(fill(kDrop, Gradient{Colour{0xFFFFFF}, kWaterTop}, {Colour{0x2C8FB3}, 1.5}),
                       66 + k * 26, 142 - (2 - std::abs(k)) * 6, .6, k * 14);
    // The neck reaches down into the water.
    Drawing neck = form(rounded_box(44 + aside, 120, 44, 44, 18), cast::hero.coat, {3, -4});
    return neck + art + water + sparkle(24, 60, 8) + sparkle(110, 40, 6);
}

// The game shows this sky only 542.5 wide, from the top down to the meadow; right of it the scene's evening
// sky shows through. So this one is the same evening: the evening sky's colours over the top sixth of the
// screen, which is as far down as this picture reaches on wide screens.
constexpr Colour kDuskTop{0x3E3A8C}, kDuskLow{0x534AA1};

Drawing sky_top()
{
    Drawing art = box(0, 0, 540, 543, Gradient{kDuskTop, kDuskLow});
    for (const auto [x, y, r] :
         {std::array{40.0, 90.0, 6.0}, std::array{150.0, 300.0, 8.0}, std::array{260.0, 120.0, 5.0},
          std::array{340.0, 380.0, 7.0}, std::array{430.0, 200.0, 6.0}, std::array{510.0, 420.0, 5.0}})
        art += stretch(sparkle(x, y / 5.5, r, Colour{0xFFF6E0}), 1, 5.5);
    return art;
}

Drawing ridge(double top, double amplitude, double phase, const Paint& paint)
{
    std::string d = fmt::format("M-10,{}", 430);
    for (int x = -10; x <= 550; x += 10) {
        const double t = x / 540.0;
        const double y =
            top - amplitude * (0.6 * std::sin(t * 7 + phase) + 0.4 * std::sin(t * 13 + 2 * phase));
        d += fmt::format(" L{},{:.1f}", x, y);
    }
    d += " L550,430 Z";
    return fill(d, paint);
}

Drawing meadow_bottom()
{
    // The sky picture overlaps only the top 10 of this one, so its lowest colour carries on and warms to a
    // sunset glow behind the far lilac hills; nothing of the scene behind shows between the two.
    Drawing art =
        box(0, 0, 540, 12, kDuskLow) +
        box(0, 10, 540, 60, Gradient{kDuskLow, Colour{0x7A63BE}, Colour{0xC890D4}, Colour{0xF4B6D2}});
    art += ridge(22, 10, 1.3, Gradient{Colour{0xCDB8F0}, Colour{0xBFA8EC}});
    art += ridge(40, 14, 0.4, Gradient{Colour{0xA9D8CC}, Colour{0x98D0BE}});
    art += ridge(78, 12, 2.1, Gradient{Colour{0x9EE08C}, Colour{0x86D27E}});
    art += ridge(120, 8, 4.0, Gradient{Colour{0x8FDB7E}, Colour{0x6CC66E}, Colour{0x5DBA63}});
    // Soft tufts and flowers scattered over the lawn.
    for (int i = 0; i < 26; ++i) {
        const double x = std::fmod(37.0 * i + 11, 540.0), y = 150 + std::fmod(61.0 * i, 260.0);
        art += ink(fmt::format("{},{} {},{}", x - 4, y, x, y - 7), 3, Colour{0x4FA65A}, .7) +
               ink(fmt::format("{},{} {},{}", x + 4, y, x + 1, y - 8), 3, Colour{0x4FA65A}, .7);
        if (i % 3 == 0) {
            const std::array<Tone, 3> petals{tone::blossom, tone::gold, tone::lilac};
            art += place(flower(petals[static_cast<std::size_t>(i / 3) % 3]), x + 8, y - 2, .22);
        }
    }
    for (const auto [x, y] : {std::array{40.0, 120.0}, std::array{500.0, 112.0}})
        art += place(oval(0, 0, 46, 26, Colour{0x4FA064}) + oval(-4, -4, 42, 22, Colour{0x68C272}) +
                         oval(-12, -10, 16, 8, Colour{0x8FDB7E}),
                     x, y);
    return art;
}

void add_target_art(bake::Registry& registry)
{
    std::vector<bake::FrameRecipe> frames;
    frames.push_back(frame("ball", kBallSize, kBallSize, ball));
    frames.push_back(frame("platform-back", kPierW, 180, platform_back));
    frames.push_back(frame("platform-bottom", kPierW, 26, platform_bottom));
    frames.push_back(frame("platform-open", kPierW, 48, platform_open));
    auto pony = [&](const char* name, std::function<Drawing()> art) {
        frames.push_back(frame(name, kPonyW, kPonyH, std::move(art)));
    };
    pony("pony-1", [] { return standing(pose::stand, Expression::happy); });
    pony("pony-2", [] { return falling(pose::jump, Expression::dizzy, 24, false); });
    pony("pony-3", [] { return standing(pose::stand, Expression::smile, true); });
    pony("pony-4", [] { return standing(pose::prance, Expression::laughing); });
    pony("pony-5", [] { return falling(pose::gather, Expression::laughing, -22, true); });
    pony("pony-6", [] { return falling(pose::reach, Expression::dizzy, 34, true); });
    pony("pony-7", [] { return falling(pose::rear, Expression::happy, -18, false); });
    pony("pony-8", [] { return standing(pose::prance, Expression::happy, true); });
    frames.push_back(frame("pony-shadow", kShadowW, 20, pony_shadow));
    frames.push_back(frame("pool", 480, 200, pool));
    frames.push_back(frame("slingshot-holder", kHolderW, kHolderH, slingshot_holder));
    frames.push_back(frame("slingshot-placer", 76, 30, slingshot_placer));
    frames.push_back(frame("slingshot-string-left", 10, 60, rubber));
    frames.push_back(frame("slingshot-string-right", 10, 60, rubber));
    frames.push_back(frame("target", kTargetW, kTargetH, target_board));
    registry.add(
        bake::SheetRecipe{.path = std::string(kFolder) + "target-pool.png", .frames = std::move(frames)});

    std::vector<bake::FrameRecipe> splash;
    for (int i = 0; i < 12; ++i)
        splash.push_back(
            frame(fmt::format("splash_seq{}", i + 1), 118, 30, [i] { return splash_step(i, 12); }));
    registry.add(
        bake::SheetRecipe{.path = std::string(kFolder) + "splash-fx.png", .frames = std::move(splash)});

    registry.add(bake::PictureRecipe{
        .path = std::string(kFolder) + "ponyinpool.png", .width = 132, .height = 187, .svg = [] {
            return document(132, 187, pony_in_pool());
        }});
    registry.add(bake::PictureRecipe{.path = std::string(kFolder) + "bg-top.jpg",
                                     .width = 540,
                                     .height = 543,
                                     .svg = [] { return document(540, 543, sky_top()); },
                                     .jpeg = true});
    registry.add(bake::PictureRecipe{
        .path = std::string(kFolder) + "bg-bottom.png", .width = 540, .height = 420, .svg = [] {
            return document(540, 420, meadow_bottom());
        }});
}

const bake::Recipes target_art(add_target_art);

}  // namespace
}  // namespace zr::kit
