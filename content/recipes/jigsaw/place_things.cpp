// The small things of the jigsaw's places: clouds, trees, shells, stars, fish and the rest.
#include "recipes/jigsaw/place_things.hpp"

#include "kit/props.hpp"
#include "kit/scenery.hpp"

#include <fmt/format.h>

namespace zr::jigsaw_art {

using namespace kit;

Drawing thing(const Spot& s)
{
    switch (s.thing) {
    case Thing::cloud:
        return place(cloud(), s.x, s.y, s.scale);
    case Thing::tree:
        return place(tree(*s.tone), s.x, s.y, s.scale);
    case Thing::apple_tree:
        return place(tree(tone::near_leaf, true), s.x, s.y, s.scale);
    case Thing::far_tree:
        return place(far_tree(), s.x, s.y, s.scale);
    case Thing::bush:
        return place(bush(*s.tone), s.x, s.y, s.scale);
    case Thing::flower:
        return place(stemmed_flower(*s.tone, 60), s.x, s.y, s.scale);
    case Thing::castle:
        return place(castle(), s.x, s.y, s.scale);
    case Thing::star:
        return sparkle(s.x, s.y, 14 * s.scale, Colour{0xFFF3A0});
    case Thing::moon: {
        const double r = 60 * s.scale;
        return glow(s.x, s.y, 2 * r, 2 * r, Colour{0xFFF6C8}, .25) +
               fill(fmt::format("M{0},{1}A{2},{2} 0 1 0 {0},{3}A{4},{2} 0 1 1 {0},{1}Z", s.x, s.y - r, r,
                                s.y + r, r * .7),
                    Colour{0xFFF6C8});
    }
    case Thing::sun:
        return glow(s.x, s.y, 150 * s.scale, 150 * s.scale, Colour{0xFFF2A8}, .7) +
               oval(s.x, s.y, 62 * s.scale, 62 * s.scale, Gradient{Colour{0xFFE680}, Colour{0xFFB347}});
    case Thing::shell:
        return place(fill("M-30,10C-30,-20 30,-20 30,10Z", Gradient{Colour{0xFFD0DE}, Colour{0xF78DB0}},
                          {.colour = Colour{0xBC5C8C}, .width = 3}) +
                         stroke("M0,10L0,-12M-14,10L-8,-10M14,10L8,-10", Colour{0xBC5C8C}, 2.5),
                     s.x, s.y, s.scale);
    case Thing::wave:
        return place(
            stroke("M-80,0C-60,-16 -40,-16 -20,0C0,16 20,16 40,0C60,-16 80,-16 100,0", Colour{0xFFFFFF}, 6),
            s.x, s.y, s.scale);
    case Thing::rock:
        return oval(s.x, s.y, 46 * s.scale, 28 * s.scale, Gradient{Colour{0xBDB6D2}, Colour{0x8A82AA}});
    case Thing::snowman:
        return oval(s.x, s.y - 40 * s.scale, 40 * s.scale, 40 * s.scale, Colour{0xFFFFFF}) +
               oval(s.x, s.y - 105 * s.scale, 28 * s.scale, 28 * s.scale, Colour{0xFFFFFF}) +
               oval(s.x + 10 * s.scale, s.y - 105 * s.scale, 12 * s.scale, 5 * s.scale, Colour{0xFF9A3C}) +
               oval(s.x - 8 * s.scale, s.y - 114 * s.scale, 4 * s.scale, 4 * s.scale, colour::ink);
    case Thing::cupcake:
        return place(prop(PropKind::cupcake), s.x, s.y, s.scale);
    case Thing::heart:
        return place(prop(PropKind::heart), s.x, s.y, s.scale);
    case Thing::mushroom:
        return box(s.x - 10 * s.scale, s.y - 40 * s.scale, 20 * s.scale, 40 * s.scale, Colour{0xFFF4DA}) +
               fill(fmt::format("M{},{}C{},{} {},{} {},{}Z", s.x - 44 * s.scale, s.y - 36 * s.scale,
                                s.x - 40 * s.scale, s.y - 90 * s.scale, s.x + 40 * s.scale,
                                s.y - 90 * s.scale, s.x + 44 * s.scale, s.y - 36 * s.scale),
                    Colour{0xEE5C68}) +
               oval(s.x - 16 * s.scale, s.y - 60 * s.scale, 7 * s.scale, 6 * s.scale, Colour{0xFFFFFF}) +
               oval(s.x + 14 * s.scale, s.y - 54 * s.scale, 6 * s.scale, 5 * s.scale, Colour{0xFFFFFF});
    case Thing::pine:
        return box(s.x - 9 * s.scale, s.y - 30 * s.scale, 18 * s.scale, 30 * s.scale, Colour{0x8E5B45}) +
               fill(fmt::format("M{},{}L{},{}L{},{}Z", s.x, s.y - 200 * s.scale, s.x - 70 * s.scale,
                                s.y - 26 * s.scale, s.x + 70 * s.scale, s.y - 26 * s.scale),
                    Gradient{Colour{0x62C274}, Colour{0x2C927C}}) +
               fill(fmt::format("M{},{}L{},{}L{},{}Z", s.x, s.y - 200 * s.scale, s.x - 24 * s.scale,
                                s.y - 140 * s.scale, s.x + 24 * s.scale, s.y - 140 * s.scale),
                    Colour{0xFFFFFF}, {}, s.tone == &tone::snow ? 1 : 0);
    case Thing::fish:
        return place(fill("M-30,0C-10,-22 20,-18 30,0C20,18 -10,22 -30,0ZM30,0L48,-14L48,14Z",
                          *s.tone == tone::gold ? Paint(Colour{0xFFB347}) : Paint(Colour{0xFF8FB1}),
                          {.colour = Colour{0xB5434B}, .width = 2.5}) +
                         oval(-16, -4, 4, 4, colour::ink),
                     s.x, s.y, s.scale);
    case Thing::bird:
        return place(stroke("M-16,0Q-8,-10 0,0Q8,-10 16,0", Colour{0x5A4A7A}, 3), s.x, s.y, s.scale);
    case Thing::butterfly:
        return place(oval(-9, -6, 9, 7, s.tone->fill, -30) + oval(9, -6, 9, 7, s.tone->fill, 30) +
                         oval(-7, 6, 6, 5, s.tone->shade, 30) + oval(7, 6, 6, 5, s.tone->shade, -30) +
                         stroke("M0,-9V9", s.tone->line, 2.5),
                     s.x, s.y, s.scale);
    case Thing::tuft:
        return place(stroke("M-10,0Q-9,-12 -14,-20M0,0Q0,-14 2,-24M10,0Q10,-12 15,-18", s.tone->line, 3), s.x,
                     s.y, s.scale);
    case Thing::bubble:
        return oval(s.x, s.y, 12 * s.scale, 12 * s.scale, Colour{0xFFFFFF}, 0, .35) +
               oval(s.x - 4 * s.scale, s.y - 4 * s.scale, 3.5 * s.scale, 3.5 * s.scale, Colour{0xFFFFFF}, 0,
                    .9);
    case Thing::candy_cane:
        return place(stroke("M0,60V-20A20,20 0 0 1 40,-20", Colour{0xFFFFFF}, 14) +
                         stroke("M0,60V-20A20,20 0 0 1 40,-20", Colour{0xEE5C68}, 14, "butt", "10 10"),
                     s.x, s.y, s.scale);
    }
    return {};
}

}  // namespace zr::jigsaw_art
