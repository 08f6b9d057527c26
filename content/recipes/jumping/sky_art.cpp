// The sky the unicorn hops across: a soft gradient with far clouds, a pale rainbow and a sea of cloud far
// below; and two tiles of twinkles that drift over it at their own pace.
#include "jumping_art.hpp"

#include "kit/framing.hpp"
#include "kit/scenery.hpp"

#include <array>
#include <fmt/format.h>

namespace zr::jumping_art {
namespace {

using namespace kit;

constexpr double kSkyWidth = 3072, kSkyHeight = 1024;

struct FarCloud {
    double x, y, scale;
    bool flip;
};
// The picture is stretched across by up to about 1.8 on the widest screens, so the clouds are drawn narrow.
constexpr std::array kFarClouds{FarCloud{220, 200, .9, false},   FarCloud{760, 330, .6, true},
                                FarCloud{1240, 150, .75, false}, FarCloud{1780, 290, .55, true},
                                FarCloud{2300, 180, .85, false}, FarCloud{2860, 320, .6, true}};
// At the widest stretch of 1.8 a cloud ends up about .62 * 1.8 = 1.12 times its natural width, and
// narrower than natural on smaller screens.
constexpr double kNarrow = .62;

// Three layers are laid back to front, each lower and lumpier than the last: at height 1024 their
// tops sit near 809, 870 and 932.
Drawing sea_of_cloud(double width, double height)
{
    Drawing art;
    const std::array<Colour, 3> layers{{{0xF6EEFF}, {0xFFF4FA}, {0xFFFFFF}}};
    for (std::size_t layer = 0; layer < layers.size(); ++layer) {
        const double top = height * (0.79 + 0.06 * static_cast<double>(layer));
        const double lump = 70 + 20.0 * static_cast<double>(layer);
        std::string path = fmt::format("M0,{}", height);
        // Odd layers start half a lump to the left so that their bumps don't line up with the
        // neighbours'. Each step of 1.6 lumps is twice the arc's .8 radius, making every bump a
        // full half ellipse, and running past the width leaves no gap at the right edge.
        for (double x = -lump * (layer % 2 ? .5 : 0); x <= width + lump; x += lump * 1.6) {
            path += fmt::format("L{},{}A{},{} 0 0 1 {},{}", x, top + 20, lump * .8, lump * .55,
                                x + lump * 1.6, top + 20);
        }
        path += fmt::format("L{},{}Z", width, height);
        art += fill(path, layers[layer], {}, layer == 0 ? .8 : 1);
    }
    return art;
}

Drawing pale_rainbow(double x, double y, double radius)
{
    Drawing art;
    for (std::size_t i = 0; i < kRainbow.size(); ++i) {
        // Bands step inward by 22 but are stroked 23 wide, so neighbours overlap by 1 and no sky
        // shows between them.
        const double r = radius - 22.0 * static_cast<double>(i);
        art += stroke(fmt::format("M{},{}A{},{} 0 0 1 {},{}", x - r, y, r, r * .8, x + r, y), kRainbow[i], 23,
                      "butt");
    }
    // The glow goes on last, over the arcs, to fade the rainbow's feet.
    return place(art, 0, 0) + glow(x, y, radius * 1.1, radius * .35, colour::white, .8);
}

}  // namespace

Drawing far_sky(double width, double height)
{
    Drawing art = box(0, 0, width, height, Gradient{kSkyTopDown});
    art += glow(width * .5, height * .15, width * .4, height * .2, colour::white, .35);
    // Dividing by kNarrow cancels the squeeze on the next line, which also moves x: drawn at 3072,
    // the centre lands at 1905, or .62 of the width. The feet at .86 of the height are then
    // covered by the sea of cloud, which must stay last.
    Drawing rainbow = pale_rainbow(width * .62 / kNarrow, height * .86, 560);
    art += place(stretch(rainbow, kNarrow, 1), 0, 0, 1);
    for (const FarCloud& c : kFarClouds)
        art += place(stretch(place(cloud(), {.scale = c.scale, .flip = c.flip}), kNarrow, 1), c.x, c.y);
    return art + sea_of_cloud(width, height);
}

// Twinkles and dots kept clear of the edges, so that the tile repeats without a seam.
Drawing star_tile(double size, int seed)
{
    Drawing art;
    std::uint32_t state = static_cast<std::uint32_t>(seed) * 2654435761u + 1;
    // Unsigned wraparound is intended here. The low 8 bits, the least random in such a generator,
    // are dropped, and the remaining 24 give a value from 0 up to but not including 1.
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return static_cast<double>(state >> 8) / static_cast<double>(1u << 24);
    };
    const double margin = size * .08;
    for (int i = 0; i < 9; ++i) {
        // The order of the draws fixes the picture for a seed, so adding or moving a call to
        // next() rearranges the tile. At size 256 centres stay within 20.5 to 235.5, and the
        // largest twinkle radius is about 14.
        const double x = margin + next() * (size - 2 * margin), y = margin + next() * (size - 2 * margin);
        if (i % 3 == 0)
            art += sparkle(x, y, size * (.035 + .02 * next()));
        else
            art += oval(x, y, size * .012, size * .012, colour::white);
    }
    return art;
}

void add_sky(bake::Registry& registry)
{
    registry.add(
        bake::PictureRecipe{.path = "Assets/Ziroza/Games/Jumping/background.png",
                            .width = static_cast<int>(kSkyWidth),
                            .height = static_cast<int>(kSkyHeight),
                            .svg = [] { return document(3072, 1024, far_sky(kSkyWidth, kSkyHeight)); },
                            .hd_twin = false});
    const std::array<std::pair<const char*, int>, 2> tiles{
        {{"Assets/Ziroza/Games/Jumping/stars-pattern.png", 3},
         {"Assets/Ziroza/Games/Jumping/stars-pattern1.png", 7}}};
    for (const auto& [path, seed] : tiles)
        registry.add(bake::PictureRecipe{.path = path, .width = 256, .height = 256, .svg = [seed] {
                                             // The seed is captured by value because the tiles
                                             // array is gone once add_sky returns.
                                             return document(256, 256, star_tile(256, seed));
                                         }});
}

const bake::Recipes sky(add_sky);

}  // namespace zr::jumping_art
