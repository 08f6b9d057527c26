// The spare effects' pictures: two sizes of a fan of warm rays and of a beaming smiley, the foam puff that
// rises as steam, the tiny star of the star burst, the cocoa cup that the steam rises over, and the pancake
// kitchen's upright backdrop.
#include "bake/recipe.hpp"
#include "kit/controls.hpp"
#include "kit/framing.hpp"
#include "kit/scenery.hpp"

#include <cmath>
#include <fmt/format.h>
#include <numbers>
#include <string>

namespace zr::spare_fx {
namespace {

using namespace kit;

constexpr Colour kRay{0xFFF1B8};
constexpr int kRays = 14;

// A wedge from the centre out to `reach`, `spread` degrees wide, pointing at `angle`.
std::string wedge(double angle, double spread, double reach)
{
    const auto at = [reach](double degrees) {
        const double a = degrees * std::numbers::pi / 180;
        return fmt::format("{:.1f},{:.1f}", std::cos(a) * reach, std::sin(a) * reach);
    };
    return fmt::format("M0,0L{}Q{} {}Z", at(angle - spread / 2), at(angle), at(angle + spread / 2));
}

// Rays drawn additively: each is laid three times, shorter each time, so that they burn brightest at the
// middle and fade toward their tips; a glow fills the heart of the fan.
Drawing rays(double radius)
{
    Drawing art = glow(0, 0, radius * .45, radius * .45, kRay, .55, .2);
    for (const double reach : {1.0, .78, .55}) {
        for (int i = 0; i < kRays; ++i)
            art += fill(wedge(360.0 * i / kRays, 360.0 / kRays * .42, radius * reach), kRay, {}, .24);
    }
    return art;
}

// A round sunny face: gold with a gleam, wide shining eyes, rosy cheeks and a big open smile.
Drawing smiley()
{
    Drawing art = form(circle(76), tone::gold, {4, -10}, shine("-44,-40 -30,-56 -10,-64", 10), 5);
    for (const double x : {-26.0, 26.0}) {
        art += oval(x, -14, 10, 14, colour::ink) + oval(x + 3, -20, 4, 4, colour::white);
        art += oval(x * 1.7, 14, 13, 8, colour::blush, 0, .55);
    }
    art += fill("M-36,14Q0,58 36,14Q0,30 -36,14Z", colour::mouth, {colour::ink, 4});
    art += fill("M-14,34Q0,46 14,34Q0,28 -14,34Z", colour::tongue);
    return art;
}

// A soft ball of foam, near-white with a little lilac in its folds.
Drawing foam()
{
    const Tone suds{{0xFFFFFF}, {0xEEE8FA}, {0xC9BCE4}};
    return form(puff("-22,6 -18,-10 -4,-18 12,-14 22,-2 18,12 2,18 -14,16"), suds, {4, -6},
                shine("-12,-8 -4,-13 4,-13", 4), 2.5) +
           oval(6, 2, 6, 5, colour::white, 0, .8);
}

Drawing tiny_star()
{
    return glow(0, 0, 8, 8, colour::white, .6, .3) + fill(star_outline(7, .45), colour::white);
}

// A round pink mug of cocoa with a white heart on its side.
Drawing cocoa_cup()
{
    Drawing art = oval(0, 52, 58, 9, colour::ground_shadow, 0, .18);
    art += stroke("M46,-12C76,-14 78,26 44,24", tone::pink.line, 15);
    art += stroke("M46,-12C76,-14 78,26 44,24", tone::pink.fill, 8);
    art += form("M-52,-30H52C52,20 40,50 0,50C-40,50 -52,20 -52,-30Z", tone::pink, {6, -8},
                shine("-40,-18 -38,10 -28,32", 6), 4);
    art += oval(0, -30, 52, 11, tone::pink.line) + oval(0, -29, 47, 8, tone::cocoa.fill);
    art += oval(-12, -31, 14, 3, tone::cocoa.shade, 0, .8);
    return art + place(fill(kHeart, colour::white, {}, .92), 0, 12, 1.1);
}

// The kitchen upright: a pastel wall with a window onto the sky, a shelf of jars, hearts on tiles, and the
// counter along the bottom.
Drawing kitchen(double w, double h)
{
    Drawing art = box(0, 0, w, h, Gradient{Colour{0xFFF3E6}, Colour{0xFFE1EC}});
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 7; ++col)
            art += place(fill(kHeart, Colour{0xFFD0DF}, {}, .45), 60 + col * 110.0 + (row % 2) * 55,
                         470 + row * 80.0, .8);
    art += box(150, 90, 468, 300, Colour{0xFFFFFF}, 34);
    art += box(166, 106, 436, 268, Gradient{kSkyTopDown}, 24);
    art += place(cloud(), 270, 190, .6) + place(cloud(), 480, 290, .45);
    art += box(376, 106, 16, 268, Colour{0xFFFFFF}) + box(166, 232, 436, 14, Colour{0xFFFFFF});
    art += box(120, 392, 528, 22, Gradient{tone::biscuit.fill, tone::biscuit.shade}, 10);
    const std::array<const Tone*, 4> jars{&tone::mint, &tone::honey, &tone::blossom, &tone::ice};
    for (std::size_t i = 0; i < jars.size(); ++i) {
        const double x = 190 + 110.0 * static_cast<double>(i);
        art += form(rounded_box(x, 318, 70, 76, 18), *jars[i], {3, -5}, shine("10,-20 14,-8", 4), 3);
        art += box(x + 8, 306, 54, 16, tone::pink.fill, 7);
    }
    art += box(0, h - 210, w, 24, Gradient{Colour{0xFFFFFF}, Colour{0xF6E4EE}}, 0);
    art += box(0, h - 186, w, 186, Gradient{tone::biscuit.fill, tone::toffee.shade});
    for (int i = 0; i < 4; ++i) {
        const double x = 30 + 185.0 * i;
        art += fill(rounded_box(x, h - 150, 150, 120, 18), Gradient{tone::biscuit.fill, tone::biscuit.shade},
                    {tone::toffee.line, 4});
        art += fill(rounded_box(x + 16, h - 136, 118, 10, 5), colour::white, {}, .35);
        art += oval(x + 75, h - 112, 11, 8, tone::pink.fill, 0, 1) +
               oval(x + 72, h - 115, 4, 2.5, colour::white);
    }
    art += box(0, h - 214, w, 8, tone::pink.fill);
    for (const double x : {60.0, 700.0})
        art += place(flower(tone::blossom), x, 140, .9) + place(flower(tone::ice), x, 250, .7);
    return art;
}

template <class Art>
bake::PictureRecipe picture(std::string path, int width, int height, Art art, Rect bounds)
{
    return {.path = std::move(path), .width = width, .height = height, .svg = [=] {
                return document(width, height, fit(art(), bounds, width, height));
            }};
}

void add_pictures(bake::Registry& registry)
{
    const double r = 190;
    const auto fan = [r] { return rays(r); };
    const Rect fan_box{-r, -r, 2 * r, 2 * r};
    registry.add(picture("Assets/Images/Fx/rays.png", 576, 576, fan, fan_box));
    registry.add(picture("common/Images/fx/rays.png", 384, 384, fan, fan_box));
    const Rect face_box{-82, -82, 164, 164};
    registry.add(picture("Assets/Images/Fx/smiley.png", 169, 168, smiley, face_box));
    registry.add(picture("common/Images/fx/smiley.png", 169, 168, smiley, face_box));
    registry.add(picture("Assets/Images/foam.png", 48, 48, foam, {-26, -22, 52, 44}));
    registry.add(picture("Assets/Images/star.png", 16, 16, tiny_star, {-8, -8, 16, 16}));
    registry.add(picture("Assets/Images/Fx/cocoa-cup.png", 150, 130, cocoa_cup, {-62, -44, 142, 106}));
    registry.add(bake::PictureRecipe{.path = "Assets/Images/Games/burgers/pancakes-bg.jpg",
                                     .width = 768,
                                     .height = 1024,
                                     .svg = [] { return document(768, 1024, kitchen(768, 1024)); },
                                     .jpeg = true});
}

const bake::Recipes pictures(add_pictures);

}  // namespace
}  // namespace zr::spare_fx
