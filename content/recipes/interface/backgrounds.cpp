// The two full-screen backgrounds, 1124 x 576: "bg" behind the plain screens and "menu-bg" behind the home
// screen. A screen shows the picture from its top-left corner, 710 to 1071 wide and 486 to 547 high, so what
// matters stands left of x 710 and above y 486, and the middle is kept calm for the cards and thumbnails.
#include "bake/recipe.hpp"
#include "kit/scenery.hpp"
#include "kit/shapes.hpp"

#include <array>
#include <fmt/format.h>
#include <span>
#include <string>
#include <vector>

namespace zr::shell {
namespace {

using namespace kit;

constexpr int kWidth = 1124;
constexpr int kHeight = 576;

// flip comes last and has a default, so table rows can leave it out: {132, 76, .42} is an
// unflipped cloud.
struct Placed {
    double x, y, scale;
    bool flip = false;
};

struct TreeSpot {
    double x, y, scale;
    bool blossom;
};

// What differs between the two landscapes.
struct Landscape {
    std::string_view path;
    Point rainbow_foot;  // the middle of the rainbow's base
    // Radius of the outermost arc, measured to the middle of its stroke; each further colour lies
    // one band inside it.
    double rainbow_radius;
    double band;
    Placed castle;
    std::vector<Placed> clouds;
    std::vector<Placed> far_trees;
    std::vector<TreeSpot> trees;
    std::vector<Placed> bushes;
};

// The recipes made in add_backgrounds keep references to these entries, so the table has to live
// as long as the program and stay unchanged.
const std::array<Landscape, 2> kLandscapes{{
    {.path = "Assets/Interface/bg.png",
     .rainbow_foot = {432, 338},
     .rainbow_radius = 262,
     .band = 15,
     .castle = {432, 352, .5},
     .clouds = {{132, 76, .42},
                {736, 52, .34, true},
                {1000, 118, .4},
                {258, 322, .5, true},
                {606, 322, .5},
                {960, 300, .42}},
     .far_trees = {{62, 350, .2}, {700, 356, .18}, {742, 350, .21}, {1050, 352, .2}},
     .trees = {{36, 436, .72, false}, {842, 432, .66, true}, {1100, 436, .7, false}},
     .bushes = {{150, 470, .6}, {700, 476, .5, true}, {1000, 478, .55}}},
    {.path = "Assets/Interface/menu-bg.jpg",
     .rainbow_foot = {432, 372},
     .rainbow_radius = 330,
     .band = 17,
     .castle = {432, 360, .44},
     .clouds = {{92, 52, .4},
                {780, 40, .36, true},
                {1010, 150, .42},
                {120, 356, .62, true},
                {748, 356, .62},
                {1080, 330, .45}},
     .far_trees = {{236, 360, .19}, {640, 362, .18}, {930, 356, .2}},
     .trees = {{22, 440, .76, true}, {866, 440, .7, false}, {1104, 440, .66, true}},
     .bushes = {{148, 474, .6}, {716, 478, .55, true}, {990, 480, .55}}},
}};

// Both hill shapes end in a flat edge at y 480, which the meadow hides. Raising them or lowering
// the meadow's upper edge too far would bring gaps into view.
constexpr std::string_view kLilacHills =
    "M0,318C60,282 130,286 200,318C260,342 320,296 400,300C500,306 600,320 700,306C780,294 840,330 "
    "920,318C1000,296 1060,290 1124,306V480H0Z";
constexpr std::string_view kTealHills =
    "M0,350C90,322 200,338 280,352C430,372 600,372 720,348C820,326 930,334 1030,350C1070,356 1100,352 "
    "1124,346V480H0Z";
// This hill is the same in both landscapes and peaks at x 432, where both castles stand and where
// the path begins (418 to 446). Moving a castle sideways in the table means moving these two
// shapes as well.
constexpr std::string_view kCastleHill = "M230,388C340,362 370,318 432,318C494,318 530,362 640,388Z";
// Reaches 10 beyond the picture at the left, right and bottom, so the light line stroked along its
// outline shows only on the upper edge.
constexpr std::string_view kMeadow =
    "M-10,382C130,360 260,376 400,386C560,398 760,368 900,376C1000,382 1070,374 1134,370V586H-10Z";
constexpr std::string_view kPath =
    "M418,356C402,378 440,388 420,404C396,424 350,440 330,486C318,520 316,556 300,586H520C506,548 "
    "504,516 514,484C528,440 486,424 470,404C456,386 476,372 446,356Z";

constexpr std::array<Point, 7> kPebbles{
    {{420, 420}, {458, 446}, {378, 470}, {476, 500}, {360, 530}, {470, 556}, {400, 500}}};
constexpr std::array<Point, 8> kTufts{
    {{70, 412}, {210, 452}, {590, 430}, {640, 470}, {760, 404}, {950, 428}, {1040, 470}, {260, 540}}};

// stem is in the flower's own units and shrinks with scale: 60 at .75 comes out as 45.
struct Flower {
    double x, y;
    Tone tone;
    double scale, stem;
};
constexpr std::array<Flower, 6> kFlowers{{{24, 486, tone::pink, .75, 60},
                                          {82, 492, tone::snow, .7, 44},
                                          {640, 490, tone::gold, .6, 40},
                                          {690, 494, tone::lilac, .62, 50},
                                          {800, 492, tone::pink, .6, 42},
                                          {1060, 494, tone::snow, .65, 48}}};

Drawing sky(const Landscape& land)
{
    // The sky stops at y 420, short of the full height, because the hills and the meadow are
    // painted over everything below.
    Drawing art = box(0, 0, kWidth, 420, Gradient{kSkyTopDown}) +
                  glow(land.rainbow_foot.x, 300, 420, 260, colour::white, .55, .2);
    // Each arc is a half circle over the foot point, one band smaller than the last. The extra .6
    // of width makes neighbours overlap, so no hairline of sky shows between them. In the first
    // landscape the outer stroke covers radii 254.2 to 269.8 and the next 239.2 to 254.8. The
    // innermost radius must stay above zero when the band or the number of colours grows.
    for (std::size_t i = 0; i < kRainbow.size(); ++i) {
        const double radius = land.rainbow_radius - land.band * i;
        const Point foot = land.rainbow_foot;
        art += stroke(fmt::format("M{},{}A{},{} 0 0 1 {},{}", foot.x - radius, foot.y, radius, radius,
                                  foot.x + radius, foot.y),
                      kRainbow[i], land.band + .6);
    }
    art += place(sparkle(0, 0, 10), 300, 150) + place(sparkle(0, 0, 7), 590, 120) +
           place(sparkle(0, 0, 8), 880, 70);
    // Clouds follow the arcs so that they can cover the rainbow's ends. In the second landscape
    // the outer arc meets its base at x 102 and 762, and clouds stand at 120 and 748.
    for (const Placed& spot : land.clouds)
        art += place(cloud(), {.x = spot.x, .y = spot.y, .scale = spot.scale, .flip = spot.flip});
    return art;
}

Drawing distance(const Landscape& land)
{
    // Painted from far to near: lilac hills, teal hills, small trees, then the castle's hill, the
    // castle and its bushes. Reordering the steps would put distant things in front.
    Drawing art = fill(kLilacHills, Colour{0xCDC4F4}) + fill(kTealHills, Colour{0xAEE0DC});
    for (const Placed& spot : land.far_trees) art += place(far_tree(), spot.x, spot.y, spot.scale);
    art += fill(kCastleHill, Gradient{Colour{0xC6F0B0}, Colour{0x9FE0A8}});
    art += place(castle(), land.castle.x, land.castle.y, land.castle.scale);
    // The two bushes follow the castle's x but keep a fixed y of 364, so a castle moved up or down
    // leaves them behind.
    return art + place(bush(tone::far_leaf), land.castle.x - 80, 364, .3) +
           place(bush(tone::far_leaf), {.x = land.castle.x + 82, .y = 364, .scale = .3, .flip = true});
}

Drawing meadow(const Landscape& land)
{
    // Collected separately because it is clipped to the meadow below. The clip keeps only the
    // inner 4 of the 8-wide edge line, and cuts off the top of the path, which starts at y 356,
    // above the grass.
    Drawing surface =
        stroke(kMeadow, Colour{0xD3F5A6}, 8) + fill(kPath, Colour{0xFFEDC4}, {Colour{0xEBD49C}, 3.5});
    // Pebbles grow with y, so nearer ones look larger: 7 x 2.8 at y 420, about 9.3 x 3.7 at y 556.
    for (const Point pebble : kPebbles)
        surface += oval(pebble.x, pebble.y, pebble.y / 60, pebble.y / 150, Colour{0xF1D8A4});
    Drawing art = fill(kMeadow, Gradient{Colour{0xB9EC8E}, Colour{0x8BD877}, Colour{0x74CB74}}) +
                  clip(kMeadow, surface);
    // The tuft's base lies on y 0, so the positions in kTufts are where the grass meets the
    // ground.
    constexpr std::string_view grass = "M-12,0Q-14,-12 -22,-20Q-8,-16 -4,-6Q-5,-20 1,-30Q7,-18 5,-6Q10,-16 "
                                       "22,-19Q14,-10 13,0Z";
    for (const Point tuft : kTufts) art += place(fill(grass, Colour{0x68C06C}), tuft.x, tuft.y, .35);
    // The one flag sets two things, the leaf tone and the second argument of tree(), which is true
    // only for trees without blossom.
    for (const TreeSpot& spot : land.trees)
        art += place(tree(spot.blossom ? tone::blossom_leaf : tone::leaf, !spot.blossom), spot.x, spot.y,
                     spot.scale);
    for (const Placed& spot : land.bushes)
        art += place(bush(tone::leaf), {.x = spot.x, .y = spot.y, .scale = spot.scale, .flip = spot.flip});
    for (const Flower& flower : kFlowers)
        art += place(stemmed_flower(flower.tone, flower.stem), flower.x, flower.y, flower.scale);
    // These come last, as the nearest things in the picture. The right one, at x 1110, lies beyond
    // the widest screen's 1071, so little or nothing of it may be seen there.
    return art + place(bush(tone::near_leaf), 20, 560, 1) +
           place(bush(tone::near_leaf), {.x = 1110, .y = 566, .scale = 1, .flip = true});
}

void add_backgrounds(bake::Registry& registry)
{
    // land must stay a reference: the stored drawing function captures it and runs later, so it
    // has to point into kLandscapes and not at a loop copy that is gone by then. The three layers
    // are added back to front, each hiding the lower edge of the one before. The path's ending
    // alone selects JPEG, so renaming a file in the table also changes its format.
    for (const Landscape& land : kLandscapes) {
        // The home screen's is a JPEG: it is opaque, and it decodes in a fraction of the time before the
        // first frame.
        registry.add(bake::PictureRecipe{
            .path = std::string(land.path),
            .width = kWidth,
            .height = kHeight,
            .svg = [&land] { return document(kWidth, kHeight, sky(land) + distance(land) + meadow(land)); },
            .jpeg = land.path.ends_with(".jpg")});
    }
}

// Keep this below kLandscapes. Objects in one file are initialised in order, and that table holds
// vectors filled at start-up; placed above it, a constructor that ran add_backgrounds at once
// would read entries not yet built.
const bake::Recipes backgrounds(add_backgrounds);

}  // namespace
}  // namespace zr::shell
