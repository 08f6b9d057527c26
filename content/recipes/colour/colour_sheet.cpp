// The colour game's sheet (the ponies in both colourings, the splashes), its pointing hand and its
// background.
#include "colour_art.hpp"

#include "kit/framing.hpp"
#include "kit/scenery.hpp"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

namespace zr::colour_art {
namespace {

using namespace kit;

constexpr int kPonyWidth = 92, kPonyHeight = 104;
// The largest figure must fit half this size, as each splash is centred in its frame. Splash 6 has
// the longest arm: 17 * (1.15 + .6 * 1.6) = 35.9, plus a tip of 5.8 with its line, reaches 41.7 of
// the 44 available.
constexpr int kSplashSize = 88;
constexpr int kSplashKinds = 7;

// A closed smooth outline through the points (Catmull-Rom turned into cubic curves).
std::string closed_through(const Line& p)
{
    // Needs at least one point, because p[0] is read before the loop.
    const std::size_t n = p.size();
    std::string path = "M" + xy(p[0]);
    for (std::size_t i = 0; i < n; ++i) {
        // The four neighbours wrap round the ends. Adding n before taking 1 keeps the unsigned
        // index from wrapping below zero when i is 0, where a becomes the last point.
        const Point a = p[(i + n - 1) % n], b = p[i], c = p[(i + 1) % n], d = p[(i + 2) % n];
        // The tangent at b is half of c - a and a cubic's handle is a third of the tangent, hence
        // the sixth. With a = (0,0), b = (6,0) and c = (12,6), c1 is (8,1).
        const Point c1{b.x + (c.x - a.x) / 6, b.y + (c.y - a.y) / 6};
        const Point c2{c.x - (d.x - b.x) / 6, c.y - (d.y - b.y) / 6};
        path += "C" + xy(c1) + " " + xy(c2) + " " + xy(c);
    }
    return path + "Z";
}

// Each splat: how many arms it throws, how far they reach, and how it is turned.
struct Splat {
    // Divides the full turn, so it must not be 0.
    int arms;
    // A fraction of kSplatBody, added to a base length of 1.15 bodies.
    double reach;
    // In degrees, added to each arm's angle.
    double turn;
    // The edge's swing as a fraction of the body's radius.
    double wobble;
};
constexpr std::array<Splat, kSplashKinds> kSplats{{{5, .5, 0, .08},
                                                   {6, .4, 20, .1},
                                                   {4, .55, 45, .06},
                                                   {7, .35, 10, .1},
                                                   {5, .45, 70, .1},
                                                   {3, .6, 15, .07},
                                                   {6, .5, 35, .09}}};

constexpr Tone kWetPaint{{0xFFFFFF}, {0xE3E3E8}, {0xC8C8D0}};

}  // namespace

namespace {

constexpr double kSplatBody = 17;

// The splat's shapes in one colour, grown by `grow` all round: a round blob with a wavy edge, arms that end
// in drops, and loose drops between them. Painting it three times (line, shade, fill) gives it its edge.
Drawing splat_shapes(const Splat& s, int kind, Colour colour, double grow)
{
    constexpr int kEdgePoints = 18;
    Line edge;
    for (int i = 0; i < kEdgePoints; ++i) {
        const double angle = 360.0 * i / kEdgePoints * std::numbers::pi / 180;
        // grow is added after the wave, so all three layers share the same ripples and differ by
        // an even margin. For splash 1 at i = 0 the radius is 17 * (1 + .08 * sin 1) = 18.1, and
        // 19.7 in the line layer.
        const double r = kSplatBody * (1 + s.wobble * std::sin(3.0 * i + kind)) + grow;
        edge.push_back({r * std::cos(angle), r * std::sin(angle)});
    }
    Drawing art = fill(closed_through(edge), colour);
    for (int arm = 0; arm < s.arms; ++arm) {
        // Arms are spread evenly, then turned, then nudged by up to 9 degrees either way. The
        // nudge depends only on arm and kind, so repeated calls place the arms identically.
        const double angle =
            (360.0 * arm / s.arms + s.turn + 9 * std::sin(arm * 2.0 + kind)) * std::numbers::pi / 180;
        // The remainder picks a reach factor of 1, 1.3 or 1.6. Splash 1, arm 0 gets 17 * (1.15 +
        // .5 * 1.3) = 30.6.
        const double length = kSplatBody * (1.15 + s.reach * (1 + .3 * ((arm * 5 + kind) % 3)));
        const double width = kSplatBody * (.44 - .05 * ((arm + kind) % 3));
        const Point tip{length * std::cos(angle), length * std::sin(angle)};
        // A stroke's width covers both sides of its path, so it takes grow twice, while the radii
        // below take it once.
        art += stroke(fmt::format("M0,0L{}", xy(tip)), colour, width + 2 * grow);
        art += oval(tip.x, tip.y, width * .64 + grow, width * .64 + grow, colour);
        // Half an arm's spacing further round, 36 degrees for five arms, measured from the nudged
        // angle.
        const double gap = angle + std::numbers::pi / s.arms;
        const double far = kSplatBody * (1.5 + .15 * ((arm + kind) % 2));
        const double drop = kSplatBody * (.1 + .05 * ((arm * 3 + kind) % 3)) + grow;
        // Every third gap stays empty to break the regularity: splash 1 skips the one after arm 2.
        if ((arm + kind) % 3 != 0) art += oval(far * std::cos(gap), far * std::sin(gap), drop, drop, colour);
    }
    return art;
}

}  // namespace

Drawing splash(int kind)
{
    // kind counts from 1 and must not be lower, or the index would turn negative before the cast.
    // Kinds past 7 reuse the table, though they still alter the waves and nudges.
    const Splat& s = kSplats[static_cast<std::size_t>((kind - 1) % kSplashKinds)];
    const Drawing gloss = oval(-6, -7, 6.5, 4.5, colour::white, -30, .9);
    // Painted back to front, and kind must be the same in all three calls or the outlines would
    // not line up. The fill is 2 smaller and shifted up and left, so about 4 units of shade show
    // at the bottom and almost none at the top.
    return splat_shapes(s, kind, kWetPaint.line, 1.6) + splat_shapes(s, kind, kWetPaint.shade, 0) +
           place(splat_shapes(s, kind, kWetPaint.fill, -2), -1.5, -2) + gloss;
}

Drawing pointing_hand(double width, double height)
{
    // Drawn in a 61 x 183 box, the fingertip at (15, 2), and stretched to the size asked for.
    constexpr Tone kGlove = tone::snow;
    constexpr Tone kSleeve = tone::sky;
    constexpr std::string_view kArm = "M14,114C13,140 12,162 10,181H52C50,162 48,140 47,114Z";
    constexpr std::string_view kBand = "M13,150H49V160H12Z";
    constexpr std::string_view kCuff =
        "M9,104C16,98 46,98 53,104C56,110 55,118 50,121C40,125 22,125 12,121C7,118 6,110 9,104Z";
    constexpr std::string_view kFist =
        "M5,64C4,52 12,46 22,48C28,42 38,42 42,48C49,44 57,49 57,58C60,66 60,82 56,93C52,103 40,107 28,106"
        "C14,104 6,96 5,82Z";
    constexpr std::string_view kFinger = "M8,62C7,38 7,16 9,9C11,1 20,1 22,9C24,16 24,38 24,60Z";
    constexpr std::string_view kThumb =
        "M6,72C14,66 30,68 39,74C44,78 41,86 33,84C25,82 15,82 8,85C4,82 3,76 6,72Z";
    constexpr std::array<Brush, 4> kCreases{{{"27,49 29,56 28,62", 2.6},
                                             {"41,49 43,56 42,62", 2.6},
                                             {"13,40 16,41 19,40", 2},
                                             {"34,96 42,94 49,89", 2.2}}};
    // The parts overlap in painting order: the cuff hides the sleeve's top edge and the fist's
    // lower end comes down over the cuff. Creases and shines go last, or the gloves would cover
    // them.
    Drawing art = form(kArm, kSleeve, {3, -8}, fill(kBand, kSleeve.shade), 4);
    art += form(kCuff, kGlove, {2, -5}, ink("16,111 31,113 46,111", 2.4, kGlove.shade), 3.5);
    art += form(kFist, kGlove, {4, -8}, {}, 3.5) + form(kFinger, kGlove, {2, -7}, {}, 3.5);
    art += form(kThumb, kGlove, {2, -5}, {}, 3) + brush_lines(kCreases, kGlove.line);
    art += shine("12,14 12,30", 3.2) + shine("20,54 30,52", 2.6, .6);
    // The axes scale separately, so a size that is not 1 to 3 distorts the hand.
    return stretch(art, width / 61, height / 183);
}

Drawing meadow_backdrop(double width, double height)
{
    // The kit's stage, 1600 x 900, with its castle left out: the ponies play in the middle, over the sky.
    constexpr std::string_view kLilacHills =
        "M0,470C120,420 240,430 340,470C460,510 560,450 700,456C860,462 980,470 1120,455C1240,440 1320,500 "
        "1420,470C1500,440 1560,440 1600,450V700H0Z";
    constexpr std::string_view kTealHills =
        "M0,540C160,490 320,520 460,540C720,566 980,566 1180,530C1340,496 1480,506 1600,530V720H0Z";
    Drawing stage = sky() + fill(kLilacHills, Colour{0xCDC4F4}) + fill(kTealHills, Colour{0xAEE0DC});
    // Each array holds x, y and size. The trees must follow the hills to stand in front of them,
    // and precede the meadow and foreground, which are laid over them.
    for (const auto& [x, y, size] : {std::array{120.0, 540.0, .3}, std::array{1300.0, 548.0, .27},
                                     std::array{1370.0, 538.0, .33}, std::array{250.0, 550.0, .25}})
        stage += place(far_tree(), x, y, size);
    stage += meadow() + foreground();
    // The registered 1280 x 720 gives .8 on both axes, so nothing is distorted there.
    return stretch(stage, width / 1600, height / 900);
}

namespace {

void add_colour_art(bake::Registry& registry)
{
    // The name is left empty for the loop below to fill in. The look is captured by value, so the
    // drawing function does not depend on the reference passed in.
    auto pony = [](const Pony& look) {
        return bake::FrameRecipe{.name = "",
                                 .width = kPonyWidth,
                                 .height = kPonyHeight,
                                 .svg =
                                     [look] {
                                         return document(kPonyWidth, kPonyHeight,
                                                         pony_frame(look, kPonyWidth, kPonyHeight));
                                     },
                                 .trim = false};
    };
    std::vector<bake::FrameRecipe> frames;
    // The sheet's frame order.
    const auto& ponies = pony_pairs();
    // The flag chooses the pair's second colouring. The order is not a plain alternation: the
    // middle pair puts c2 before c1, so the colourings run c1, c2, c2, c1, c1, c2. At least three
    // pairs are needed.
    const std::array<std::pair<const PonyPair*, bool>, 6> order{{{&ponies[0], false},
                                                                 {&ponies[0], true},
                                                                 {&ponies[1], true},
                                                                 {&ponies[1], false},
                                                                 {&ponies[2], false},
                                                                 {&ponies[2], true}}};
    for (const auto& [pair, second] : order) {
        auto frame = pony(second ? pair->second : pair->first);
        frame.name = fmt::format("{}-{}", pair->name, second ? "c2" : "c1");
        frames.push_back(std::move(frame));
    }
    for (int kind = 1; kind <= kSplashKinds; ++kind)
        frames.push_back({.name = fmt::format("splash{}", kind),
                          .width = kSplashSize,
                          .height = kSplashSize,
                          .svg =
                              [kind] {
                                  // The splash is drawn about the origin, so it is moved to (44,
                                  // 44); otherwise three quarters of it would fall outside the
                                  // frame.
                                  return document(kSplashSize, kSplashSize,
                                                  place(splash(kind), kSplashSize / 2.0, kSplashSize / 2.0));
                              },
                          .trim = kind >= 2 && kind <= 6});
    registry.add(
        bake::SheetRecipe{.path = "Assets/Images/Games/Color/Color.png", .frames = std::move(frames)});

    constexpr int kHandW = 61, kHandH = 183;
    registry.add(
        bake::PictureRecipe{.path = "Assets/Images/hand.png", .width = kHandW, .height = kHandH, .svg = [] {
                                return document(kHandW, kHandH, pointing_hand(kHandW, kHandH));
                            }});
    constexpr int kBackW = 1280, kBackH = 720;
    registry.add(bake::PictureRecipe{
        .path = "Assets/Images/Games/Color/Background.png", .width = kBackW, .height = kBackH, .svg = [] {
            return document(kBackW, kBackH, meadow_backdrop(kBackW, kBackH));
        }});
}

// Nothing here calls add_colour_art directly; this object is handed it during static
// initialisation, so removing the seemingly idle constant would cut the link to these pictures.
const bake::Recipes recipes(add_colour_art);

}  // namespace
}  // namespace zr::colour_art
