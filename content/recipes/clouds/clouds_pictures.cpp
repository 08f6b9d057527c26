// The clouds adventure's pictures: the evening sky, its stars, the tiling cloud cover and its brush, the
// puffs, the hint hand, the scroll's paper, the castle with its door where the key opens it, the hall
// inside, and the little bar.
#include "clouds_art.hpp"

#include "kit/framing.hpp"
#include "kit/scenery.hpp"

#include <fmt/format.h>

#include <array>
#include <cmath>

namespace zr::clouds_art {
namespace {

using namespace kit;

// The `add` helper in add_pictures puts this before each name; the two bar pictures live elsewhere
// and spell out their whole path.
constexpr const char* kFolder = "Assets/Images/Games/Clouds/";

Drawing evening_sky(double w, double h)
{
    Drawing art =
        box(0, 0, w, h, Gradient{Colour{0x3E3A8C}, Colour{0x6B5BB8}, Colour{0xB58AD6}, Colour{0xF4B6D2}});
    // The glow shares its centre with the crescent, about (799, 115) at 1024 x 576, and is drawn
    // first so that it lies behind. Move both together.
    art += glow(w * .78, h * .2, 90, 90, Colour{0xFFF6D8}, .35);
    // A crescent: the outer arc round the left, the inner one back up on the right.
    constexpr std::string_view kCrescent = "M6,-34A34,34 0 1,0 30,18A28,28 0 0,1 6,-34Z";
    art += place(form(kCrescent, Tone{{0xFFF6D8}, {0xF6E2A8}, {0xD6B46A}}, {3, -6}, {}, 3), w * .78, h * .2);
    // Positions are fractions of the width and height, so the stars spread with the sky's size.
    constexpr std::array<Point, 14> kTwinkles{{{.08, .1},
                                               {.2, .24},
                                               {.33, .08},
                                               {.46, .2},
                                               {.58, .06},
                                               {.66, .3},
                                               {.9, .1},
                                               {.12, .42},
                                               {.4, .38},
                                               {.86, .4},
                                               {.26, .5},
                                               {.52, .46},
                                               {.72, .52},
                                               {.95, .28}}};
    // Sizes run 4, 6, 8 and round again, which keeps neighbours in the table from matching.
    for (std::size_t i = 0; i < kTwinkles.size(); ++i)
        art += sparkle(kTwinkles[i].x * w, kTwinkles[i].y * h, 4 + static_cast<double>(i % 3) * 2,
                       Colour{0xFFF6E0});
    // Five clouds along the bottom, at .1 to .9 of the width. Height alternates between two values
    // and scale cycles through three, so no two of the five share both: the first is at .84 and
    // .9, the fourth at .88 and .9.
    for (int i = 0; i < 5; ++i)
        art += place(cloud(), w * (0.1 + 0.2 * i), h * (.84 + .04 * (i % 2)), .9 + .1 * (i % 3));
    return art;
}

// Drawn about the origin; add_pictures moves it by 14.5, half of the 29-unit picture, to centre
// it.
Drawing star_glint()
{
    return glow(0, 0, 14, 14, Colour{0xFFFFFF}, .5) + sparkle(0, 0, 13, Colour{0xFFFBE6}) + sparkle(0, 0, 6);
}

Drawing falling_star()
{
    // Layers go from back to front: the two streaks, the glow, then the star over their lower
    // ends. At the scale of .55 and shift of 20 used below, the star's centre lands at 60 * .55 +
    // 20 = 53 of 100, while the tail starts at -32.8 and is cut by the picture's top edge.
    Drawing art = fill("M-6,-40L6,-40L3,40L-3,40Z", Gradient{Colour{0xFFFFFF}, Colour{0xFFF2B0}}, {}, .0);
    art +=
        fill("M-5,-96Q0,-40 -6,30L6,30Q0,-40 5,-96Z", Gradient{Colour{0x3E3A8C}, Colour{0xFFF6D8}}, {}, .45);
    art += glow(0, 56, 26, 26, Colour{0xFFF6D8}, .7);
    return art + place(form(star_outline(22), tone::gold, {2, -4}, {}, 2.5), 0, 60);
}

// Soft clouds repeated one tile to every side and clipped, so the cover tiles without seams.
Drawing cloud_cover(double size)
{
    // x and y are fractions of the tile; scale is meant for a 256-unit tile and is adjusted to the
    // real size below.
    struct Spot {
        double x, y, scale;
        bool flip;
    };
    constexpr std::array<Spot, 9> kSpots{{{.18, .14, .34, false},
                                          {.66, .1, .3, true},
                                          {.42, .36, .38, false},
                                          {.9, .4, .32, true},
                                          {.12, .6, .36, true},
                                          {.62, .66, .4, false},
                                          {.32, .88, .32, false},
                                          {.86, .9, .34, true},
                                          {.5, .02, .28, false}}};
    Drawing clouds;
    for (const Spot& s : kSpots) {
        const Drawing one = s.flip ? mirrored(cloud()) : cloud();
        // At size 256 the first spot gets .34 * 1.6 = .544. Dividing by 256 makes the clouds grow
        // with the tile, so the cover looks equally dense at another size.
        const double scale = s.scale * 1.6 * size / 256;
        // A lilac shadow goes under each cloud as it is placed, so it also falls on the clouds
        // placed before it. Its offset of 4 and 8 does not scale with the tile.
        clouds += place(fill(kCloud, Colour{0xC9BCEB}, {}, .7), s.x * size + 4, s.y * size + 8, scale);
        clouds += place(one, s.x * size, s.y * size, scale);
    }
    Drawing copies;
    // A cloud cut by one edge must come back in at the opposite one. The spot at x = .9 sits at
    // 230.4 in a 256 tile, and its copy at -25.6 fills in what ran over the right edge. One ring
    // of copies is enough while no cloud reaches further than a whole tile.
    for (const double dx : {-size, 0.0, size})
        for (const double dy : {-size, 0.0, size}) copies += place(clouds, dx, dy);
    // The plain box shows through the gaps between clouds and leaves no part of the tile
    // unpainted, which the JPEG made from it needs.
    return box(0, 0, size, size, Colour{0xE4DDF8}) + clip(rounded_box(0, 0, size, size), copies);
}

Drawing glove()
{
    constexpr std::string_view kGlove = "M26,8C26,3 33,3 33,8V30C35,27 41,27 41,32C43,29 49,29 49,34C51,32 "
                                        "56,33 56,38V48C56,56 50,62 42,62H30"
                                        "C24,62 20,58 17,52L10,40C8,36 12,33 16,36L26,44Z";
    // The cuff comes last, to cover the lower edge of the palm. The rectangle that add_pictures
    // passes to `fit` is measured in these path coordinates, so a change of shape may need a new
    // rectangle there.
    return fill(kGlove, Gradient{Colour{0xFFFFFF}, Colour{0xE8E0F4}},
                {.colour = Colour{0x6E45A0}, .width = 2.6}) +
           stroke("M33,30V40M41,32V42M49,34V44", Colour{0xB8A8CC}, 1.6) +
           fill("M17,52C24,60 34,64 44,62L46,72L20,72Z", tone::rose.fill,
                {.colour = tone::rose.line, .width = 2.4});
}

Drawing soft_disc(double r)
{
    // Centre and radius are both r, so the disc exactly fills a picture 2r wide and high: 50 for
    // the 100 x 100 one.
    return glow(r, r, r, r, Colour{0xFFFFFF}, 1, .75);
}

Drawing puff_particle(double w, double h)
{
    // The corners reach from -30 to 30 and from -18 to 14; the rectangle given to `fit` is a
    // little larger, leaving room for the scallops and the outline.
    const std::string outline = puff("-28,10 -30,-4 -16,-14 0,-18 16,-14 30,-4 28,10 0,14", .6);
    return fit(fill(outline, Colour{0xFFFFFF}, {Colour{0xD8CCF2}, 2.5}) + shine("-16,-6 -4,-11", 3, .8),
               {-34, -20, 68, 38}, w, h);
}

Drawing paper_sheet(double w, double h)
{
    Drawing art = box(0, 0, w, h, Gradient{Colour{0xFFF7E4}, Colour{0xFBE9C4}});
    // {0} is the height and {1} the right-hand line's x, so the two edge lines stand 6 in from
    // either side: at 6 and 412 on a sheet 418 wide.
    art += stroke(fmt::format("M6,0V{0}M{1},0V{0}", h, w - 6), Colour{0xE9CFA0}, 4);
    // Five faint stains step evenly across while (i * 7) % 5 shuffles their heights: 2, 4, 1, 3,
    // 0. Each row is used once, so they look scattered but come out the same on every bake.
    for (int i = 1; i < 6; ++i)
        art += glow(w * (0.15 + 0.15 * i), h * (0.1 + 0.16 * ((i * 7) % 5)), 30, 18, Colour{0xF1DDB6}, .5);
    art += sparkle(w * .1, h * .08, 8, Colour{0xF6C86A}) + sparkle(w * .9, h * .92, 8, Colour{0xF6C86A});
    return art;
}

// The castle, its door where the key's drag finds it: centred 44.5 right of and 190.5 below the picture's
// centre, 149 x 103.
Drawing castle_picture()
{
    constexpr Tone kWall{{0xFFE3EE}, {0xF7C4DA}, {0xB8648E}};
    constexpr Tone kRoof = tone::lilac;
    const Gradient kWindowLight{Colour{0xFFF3C4}, Colour{0xFFC979}};  // lit from inside, in the evening
    constexpr Point kDoor{266, 496.75};
    // `x` is the tower's middle, while `top` and `bottom` are heights on the picture, not lengths.
    // The roof and flagpole rise above `top`: for the first tower the tip is at 250 - 92 * 1.1 =
    // 148.8 and the pole ends 30 higher, at 118.8.
    auto tower = [&](double x, double top, double width, double bottom, const Tone& roof) {
        Drawing t = form(
            rounded_box(x - width / 2, top, width, bottom - top, 10), kWall, {5, -6},
            fill(archway(x, top + 90, width * .32, 52), kWindowLight, {kWall.line, 3}) +
                shine(fmt::format("{},{} {},{}", x - width / 2 + 10, top + 20, x - width / 2 + 10, top + 120),
                      5, .6),
            4);
        t += form(fmt::format("M{},{}L{},{}L{},{}Z", x - width / 2 - 12, top + 6, x, top - width * 1.1,
                              x + width / 2 + 12, top + 6),
                  roof, {3, -6}, {}, 4);
        t += ink(fmt::format("{},{} {},{}", x, top - width * 1.1, x, top - width * 1.1 - 30), 4,
                 tone::cocoa.fill);
        t += form(fmt::format("M{},{}L{},{}L{},{}Z", x, top - width * 1.1 - 30, x + 30,
                              top - width * 1.1 - 22, x, top - width * 1.1 - 12),
                  tone::rose, {1, -2}, {}, 3);
        return t;
    };
    // Painted from back to front: ground shadow, side towers, middle tower, then the keep, which
    // hides the middle tower's foot at 440 because its own wall starts at 330.
    Drawing art = oval(221.5, 596, 210, 16, colour::ground_shadow, 0, .2);
    art += tower(70, 250, 92, 580, kRoof) + tower(380, 270, 84, 580, tone::sky);
    art += tower(222, 150, 110, 440, tone::pink);
    // The keep, with its door off to the right of the middle.
    art += form(rounded_box(96, 330, 260, 252, 14), kWall, {6, -8},
                ink("110,400 340,400", 3, kWall.shade) + ink("110,470 210,470", 3, kWall.shade), 4.5);
    // The six outlines are joined into one path and drawn as a single form. They span x 100 to
    // 352, inside the keep's 96 to 356, and reach down to 340, overlapping its top by 10 so that
    // no gap shows.
    std::string battlements;
    for (int i = 0; i < 6; ++i) battlements += rounded_box(100 + i * 44, 304, 32, 36, 8);
    art += form(battlements, kWall, {3, -5}, {}, 4);
    // The darker, larger arch is the door's frame and must come before the door. The 51.5 is half
    // the door's height of 103, and everything on the door is placed from kDoor, so it moves as
    // one.
    art += fill(archway(kDoor.x, kDoor.y + 51.5, 126, 96), Colour{0xB8648E});
    art += form(
        archway(kDoor.x, kDoor.y + 51.5, 116, 90), Tone{{0xE3AC80}, {0xCE8F64}, {0x8C5335}}, {3, -6},
        ink(fmt::format("{},{} {},{}", kDoor.x, kDoor.y - 34, kDoor.x, kDoor.y + 48), 3, Colour{0x8C5335}) +
            place(form(kHeart, tone::gold, {1, -2}, {}, 2.5), kDoor.x, kDoor.y + 4, 1.1),
        4);
    art += place(form(kHeart, tone::rose, {1, -2}, {}, 2.5), 150, 380, 1.2);
    art += fill(archway(150, 470, 40, 46), kWindowLight, {kWall.line, 3});
    return art;
}

Drawing castle_hall(double w, double h)
{
    constexpr Tone kWall{{0xF6D9F0}, {0xE8BCE0}, {0xA8649A}};
    Drawing art = box(0, 0, w, h, Gradient{Colour{0xE4C8F4}, Colour{0xF6D9F0}, Colour{0xFCE6F0}});
    // Pillars stand at .14, .38, .62 and .86 of the width, each with a window .12 further right,
    // halfway to the next pillar.
    for (int i = 0; i < 4; ++i) {
        const double x = w * (0.14 + 0.24 * i);
        art += form(rounded_box(x - 22, h * .05, 44, h * .72, 10), kWall, {4, -6}, {}, 3.5);
        art += fill(archway(x + w * .12, h * .5, w * .1, h * .3),
                    Gradient{Colour{0x6B5BB8}, Colour{0xB58AD6}}, {kWall.line, 3});
        art += sparkle(x + w * .12 - 6, h * .32, 5, Colour{0xFFF6D8});
    }
    // The floor starts at .74 of the height and is painted after the pillars, which run to .77, so
    // it covers their feet.
    art += box(0, h * .74, w, h * .26, Gradient{Colour{0xD8B4E8}, Colour{0xB894D8}});
    for (int i = 0; i < 9; ++i)
        art += ink(fmt::format("{},{} {},{}", w * (i / 8.0), h * .74, w * (i / 8.0) + (i - 4) * 40.0, h), 3,
                   Colour{0xA882CC});
    // The carpet is two shapes: this darker one, then a narrower one on top that leaves a border
    // showing. The border widens from .02 of the width at the far end to .04 at the near end, in
    // keeping with the perspective.
    art += fill(
        fmt::format("M{},{}L{},{}L{},{}L{},{}Z", w * .38, h * .74, w * .62, h * .74, w * .7, h, w * .3, h),
        tone::rose.shade);
    art += fill(
        fmt::format("M{},{}L{},{}L{},{}L{},{}Z", w * .4, h * .74, w * .6, h * .74, w * .66, h, w * .34, h),
        tone::rose.fill);
    // Curtains at the top corners.
    for (const bool right : {false, true}) {
        // The curtain hangs from x = 0, so its mirror image lies to the left of zero and a shift
        // by `w` sets it against the right edge.
        Drawing c =
            form(fmt::format("M0,0L{0},0C{0},{1} {2},{3} 0,{4}Z", w * .16, h * .2, w * .06, h * .36, h * .56),
                 tone::plum, {4, -6}, {}, 4);
        art += right ? place(mirrored(c), w, 0) : c;
    }
    return art;
}

Drawing bar(double w, double h, bool base)
{
    // The base is drawn 1 unit in from each side to make room for its outline. Both bars use half
    // their height as the corner radius, which gives fully round ends.
    if (base) return form(rounded_box(1, 1, w - 2, h - 2, (h - 2) / 2), tone::snow, {0, -2}, {}, 2.4);
    return fill(rounded_box(0, 0, w, h, h / 2), Gradient{tone::sky.fill, tone::sky.shade}) +
           fill(rounded_box(4, 2, w - 8, h * .3, h * .15), Colour{0xFFFFFF}, {}, .55);
}

void add_pictures(bake::Registry& registry)
{
    // The name and art are taken by value and the art is moved into the recipe's closure, which
    // runs it only when the svg is wanted. Nothing is drawn while registering.
    auto add = [&](std::string name, int w, int h, std::function<Drawing()> art, bool jpeg = false) {
        registry.add(
            bake::PictureRecipe{.path = std::string(kFolder) + name,
                                .width = w,
                                .height = h,
                                .svg = [w, h, art = std::move(art)] { return document(w, h, art()); },
                                .jpeg = jpeg});
    };
    // The two pictures saved as JPEG, this and the cloud pattern, cannot hold transparency; both
    // begin with a box over the whole picture.
    add(
        "clouds-bg.jpg", 1024, 576, [] { return evening_sky(1024, 576); }, true);
    add("fx-stars.png", 29, 29, [] { return place(star_glint(), 14.5, 14.5); });
    add("fx-falling-stars.png", 57, 100, [] { return place(falling_star(), 28.5, 20, .55); });
    add(
        "cloud-pattern.jpg", 256, 256, [] { return cloud_cover(256); }, true);
    add("hand-gesture-click.png", 70, 141, [] { return fit(glove(), {8, 2, 50, 72}, 70, 141, 2); });
    add("Circle.png", 100, 100, [] { return soft_disc(50); });
    // Two file names share one drawing, so a change to puff_particle alters both.
    add("cloudParticle.png", 70, 48, [] { return puff_particle(70, 48); });
    add("cloud.png", 70, 48, [] { return puff_particle(70, 48); });
    add("paper.png", 418, 390, [] { return paper_sheet(418, 390); });
    add("castle.png", 443, 613, castle_picture);
    add("castle-bg.png", 1024, 576, [] { return castle_hall(1024, 576); });
    // Registered directly, because `add` would put the clouds folder before the path.
    registry.add(bake::PictureRecipe{
        .path = "Assets/Images/UI/ProgressBar/bar-base.png", .width = 94, .height = 18, .svg = [] {
            return document(94, 18, bar(94, 18, true));
        }});
    registry.add(bake::PictureRecipe{
        .path = "Assets/Images/UI/ProgressBar/bar-progress.png", .width = 91, .height = 13, .svg = [] {
            return document(91, 13, bar(91, 13, false));
        }});
}

// add_pictures is not called by name anywhere here; it is handed to this constant, which is built
// during static initialisation.
const bake::Recipes pictures(add_pictures);

}  // namespace
}  // namespace zr::clouds_art
