// The twelve jigsaw pictures: each a different place on a 1024 x 768 background, with its own figure drawn
// apart so that the finished picture can make it hop, and a thumbnail of the two together for the menu.
// Every part of a background carries something of its own (a cloud, a tree, a flower, a shell...), so that
// each piece of the finest grid can be told from the others.
#include "bake/recipe.hpp"
#include "kit/cast.hpp"
#include "kit/dragon.hpp"
#include "kit/framing.hpp"
#include "kit/monsters.hpp"
#include "kit/pony.hpp"
#include "kit/props.hpp"
#include "kit/scenery.hpp"
#include "kit/views.hpp"

#include <array>
#include <cmath>
#include <fmt/format.h>
#include <string>
#include <vector>

namespace zr::jigsaw_art {
namespace {

using namespace kit;

constexpr int kWidth = 1024, kHeight = 768;

enum class Thing {
    cloud,
    tree,
    apple_tree,
    far_tree,
    bush,
    flower,
    castle,
    star,
    moon,
    sun,
    shell,
    wave,
    rock,
    snowman,
    cupcake,
    heart,
    mushroom,
    pine,
    fish,
    candy_cane,
    bird,
    butterfly,
    tuft,
    bubble
};

struct Spot {
    Thing thing;
    double x, y, scale;
    const Tone* tone = &tone::pink;
};

enum class Figure { side_pony, sitting_pony, upright_pony, dragon, flying_dragon, monster };

struct Place {
    const char* name;
    std::array<Colour, 3> sky;
    std::array<Colour, 2> ground;
    std::string_view horizon;  // the ground's top edge, a path from x 0 to 1024
    std::vector<Spot> spots;
    Figure figure;
    const Pony* pony;
    int figure_width, figure_height;  // the figure's own picture, placed at the theme's x, y
};

constexpr std::string_view kRolling = "M0,430C160,392 300,404 460,440C640,480 820,400 1024,420";
constexpr std::string_view kFlat = "M0,470C260,458 520,478 760,466C880,460 960,470 1024,466";
constexpr std::string_view kDunes = "M0,500C140,470 280,520 430,500C600,476 760,520 1024,492";
constexpr std::string_view kHills =
    "M0,380C120,300 260,320 380,400C520,330 700,300 840,380C920,340 980,350 1024,370";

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

// Scatters small things over a band, so that no stretch of a picture is bare.
std::vector<Spot> scatter(Thing t, double top, double bottom, int count, double scale, const Tone* tone,
                          int seed)
{
    std::vector<Spot> spots;
    for (int i = 0; i < count; ++i) {
        const double jitter = std::sin(seed * 12.9898 + i * 78.233) * 43758.5453;
        const double f = jitter - std::floor(jitter);
        spots.push_back({t, 40 + (kWidth - 80) * (i + .5) / count + (f - .5) * 50, top + (bottom - top) * f,
                         scale * (.8 + .4 * f), tone});
    }
    return spots;
}

std::vector<Spot> with(std::vector<Spot> a, const std::vector<Spot>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<Place>& places()
{
    static const std::vector<Place> list{
        {"01",
         {{{0x6EC6F5}, {0xB4E4FB}, {0xF3F1FF}}},
         {{{0x9FE0A8}, {0x62C274}}},
         kRolling,
         with({{Thing::sun, 880, 110, 1},
               {Thing::cloud, 200, 110, .5},
               {Thing::cloud, 560, 70, .4},
               {Thing::castle, 760, 440, .5},
               {Thing::tree, 90, 560, .7, &tone::near_leaf}},
              scatter(Thing::flower, 560, 730, 12, .7, &tone::rose, 1)),
         Figure::side_pony,
         &cast::hero,
         420,
         460},
        {"02",
         {{{0x5DB8EC}, {0xA8DCF7}, {0xFFF4DA}}},
         {{{0xFFE6B0}, {0xF5CB8A}}},
         kDunes,
         with(with({{Thing::sun, 140, 110, .9}, {Thing::cloud, 520, 90, .45}, {Thing::cloud, 860, 140, .4}},
                   scatter(Thing::wave, 330, 470, 8, .7, &tone::sky, 2)),
              scatter(Thing::shell, 560, 740, 10, .9, &tone::pink, 3)),
         Figure::sitting_pony,
         &cast::ice,
         380,
         470},
        {"03",
         {{{0x2C2A6E}, {0x4B3C9A}, {0x8A6BC8}}},
         {{{0x5B4C9A}, {0x3C2F74}}},
         kHills,
         with(with({{Thing::moon, 860, 120, 1}, {Thing::castle, 150, 430, .45}},
                   scatter(Thing::star, 30, 300, 16, 1, &tone::gold, 4)),
              scatter(Thing::mushroom, 560, 740, 9, .8, &tone::red, 5)),
         Figure::upright_pony,
         &cast::lavender,
         360,
         560},
        {"04",
         {{{0x86D6F7}, {0xD5EEFB}, {0xFFFFFF}}},
         {{{0xFFFFFF}, {0xD5E9FA}}},
         kHills,
         with(
             with({{Thing::cloud, 180, 90, .5}, {Thing::cloud, 820, 70, .5}, {Thing::snowman, 930, 620, 1.2}},
                  scatter(Thing::pine, 360, 420, 7, .8, &tone::snow, 6)),
             scatter(Thing::star, 540, 740, 12, .9, &tone::sky, 7)),
         Figure::side_pony,
         &cast::mint,
         420,
         460},
        {"05",
         {{{0xFF9AB8}, {0xFFC89A}, {0xFFF0C0}}},
         {{{0x9FE0A8}, {0x43BE62}}},
         kFlat,
         with(with({{Thing::sun, 820, 380, 1.2}, {Thing::cloud, 150, 80, .5}},
                   scatter(Thing::apple_tree, 470, 500, 5, .55, &tone::near_leaf, 8)),
              scatter(Thing::bush, 600, 740, 8, .55, &tone::near_leaf, 9)),
         Figure::dragon,
         nullptr,
         400,
         420},
        {"06",
         {{{0x6EC6F5}, {0xB4E4FB}, {0xF3F1FF}}},
         {{{0x5DB8EC}, {0x3680BC}}},
         kFlat,
         with(
             with(
                 {{Thing::cloud, 160, 100, .55}, {Thing::cloud, 900, 80, .45}, {Thing::castle, 200, 470, .4}},
                 scatter(Thing::fish, 540, 740, 9, 1.1, &tone::gold, 10)),
             scatter(Thing::wave, 480, 740, 7, .8, &tone::sky, 11)),
         Figure::flying_dragon,
         nullptr,
         440,
         420},
        {"07",
         {{{0xC3A0F7}, {0xFFD0DE}, {0xFFF4DA}}},
         {{{0xFFD3E8}, {0xFAB0D4}}},
         kRolling,
         with(with({{Thing::cloud, 120, 90, .5}, {Thing::cloud, 860, 110, .5}},
                   scatter(Thing::candy_cane, 440, 520, 6, 1.2, &tone::red, 12)),
              scatter(Thing::cupcake, 600, 740, 8, .55, &tone::pink, 13)),
         Figure::sitting_pony,
         &cast::blossom,
         380,
         470},
        {"08",
         {{{0x5DB8EC}, {0x9FD8F2}, {0xE8F7FF}}},
         {{{0x88D29A}, {0x38925E}}},
         kHills,
         with(with({{Thing::cloud, 620, 90, .5}},
                   scatter(Thing::pine, 400, 470, 8, 1.1, &tone::near_leaf, 14)),
              scatter(Thing::mushroom, 600, 740, 9, .7, &tone::red, 15)),
         Figure::upright_pony,
         &cast::toffee,
         380,
         620},
        {"09",
         {{{0xFFB877}, {0xFFD8A8}, {0xFFF4DA}}},
         {{{0xC6F0B0}, {0x88D29A}}},
         kRolling,
         with(with({{Thing::sun, 900, 420, .9}, {Thing::cloud, 900, 120, .5}},
                   scatter(Thing::heart, 80, 420, 6, .35, &tone::red, 16)),
              scatter(Thing::flower, 620, 740, 12, .7, &tone::gold, 17)),
         Figure::side_pony,
         &cast::blossom,
         520,
         560},
        {"10",
         {{{0x86D6F7}, {0xC4F5E6}, {0xFBFFF0}}},
         {{{0x9FE0A8}, {0x62C274}}},
         kFlat,
         with(with({{Thing::cloud, 200, 80, .5}, {Thing::cloud, 760, 120, .45}},
                   scatter(Thing::rock, 480, 520, 6, 1, &tone::stone, 18)),
              scatter(Thing::flower, 600, 740, 10, .8, &tone::lilac, 19)),
         Figure::monster,
         nullptr,
         360,
         400},
        {"11",
         {{{0x6EC6F5}, {0xB4E4FB}, {0xF3F1FF}}},
         {{{0xBDE877}, {0x58963C}}},
         kRolling,
         with(with({{Thing::sun, 120, 100, .8}, {Thing::cloud, 520, 80, .45}, {Thing::castle, 880, 450, .55}},
                   scatter(Thing::far_tree, 400, 440, 7, .35, &tone::far_leaf, 20)),
              scatter(Thing::bush, 610, 740, 8, .5, &tone::blossom_leaf, 21)),
         Figure::sitting_pony,
         &cast::colt,
         400,
         500},
        {"12",
         {{{0x3C2F74}, {0x7C56C4}, {0xFFB3CB}}},
         {{{0x7C56C4}, {0x513590}}},
         kDunes,
         with(with({{Thing::moon, 140, 120, .8}}, scatter(Thing::star, 30, 360, 18, .9, &tone::gold, 22)),
              scatter(Thing::flower, 600, 740, 12, .7, &tone::aqua, 23)),
         Figure::upright_pony,
         &cast::hero,
         380,
         560},
    };
    return list;
}

// Small things in every stretch of sky and ground, so that no piece of the finest grid is bare: birds or
// stars above, butterflies or bubbles lower down, tufts of grass in the foreground.
std::vector<Spot> details(const Place& p, int seed)
{
    const bool night = p.sky[0].rgb == 0x2C2A6E || p.sky[0].rgb == 0x3C2F74;
    const bool water = p.ground[0].rgb == 0x5DB8EC;
    std::vector<Spot> spots = night ? scatter(Thing::star, 150, 330, 10, .7, &tone::gold, seed)
                                    : scatter(Thing::bird, 150, 320, 5, 1, &tone::plum, seed);
    if (!night) spots = with(spots, scatter(Thing::cloud, 30, 120, 5, .22, &tone::snow, seed + 1));
    spots = with(spots, water ? scatter(Thing::bubble, 540, 740, 10, 1.2, &tone::sky, seed + 2)
                              : scatter(Thing::butterfly, 330, 430, 5, 1.2, &tone::pink, seed + 2));
    if (!water) spots = with(spots, scatter(Thing::tuft, 520, 760, 16, 1, &tone::leaf, seed + 3));
    return spots;
}

Drawing background(const Place& p)
{
    Drawing art = box(0, 0, kWidth, kHeight, Gradient{p.sky[0], p.sky[1], p.sky[2]});
    const int seed = std::stoi(p.name) * 7;
    const std::vector<Spot> extra = details(p, seed);
    // Birds and stars go behind the ground; the rest lies on it.
    for (const Spot& s : extra) {
        if (s.thing == Thing::bird || s.thing == Thing::star || s.thing == Thing::cloud) art += thing(s);
    }
    art += fill(std::string(p.horizon) + "V768H0Z", Gradient{p.ground[0], p.ground[1]});
    for (const Spot& s : p.spots) art += thing(s);
    for (const Spot& s : extra) {
        if (s.thing != Thing::bird && s.thing != Thing::star && s.thing != Thing::cloud) art += thing(s);
    }
    return art;
}

Drawing figure(const Place& p)
{
    const double w = p.figure_width, h = p.figure_height;
    switch (p.figure) {
    case Figure::side_pony:
        return fit(side_pony(*p.pony, pose::prance), kSidePonyBounds, w, h, 6);
    case Figure::sitting_pony:
        return fit(sitting_pony(*p.pony, FrontFace::happy), kSittingPonyBounds, w, h, 6);
    case Figure::upright_pony:
        return fit(upright_pony(*p.pony), kUprightPonyBounds, w, h, 6);
    case Figure::dragon:
        return fit(sitting_dragon(DragonFace::laughing), kSittingDragonBounds, w, h, 6);
    case Figure::flying_dragon:
        return fit(flying_dragon(), kFlyingDragonBounds, w, h, 6);
    case Figure::monster:
        return fit(monster(MonsterKind::fluff), kMonsterBounds, w, h, 6);
    }
    return {};
}

// The theme's figure corners, so that a thumbnail shows the figure where the picture has it.
constexpr std::array<std::pair<double, double>, 12> kCorners{{{137, 194},
                                                              {285, 128},
                                                              {298, 72},
                                                              {188, 177},
                                                              {249, 20},
                                                              {453, 74},
                                                              {183, 140},
                                                              {270, 36},
                                                              {46, 31},
                                                              {227, 227},
                                                              {151, 64},
                                                              {365, 105}}};

void add_places(bake::Registry& registry)
{
    const std::string folder = "Assets/Ziroza/Jigsaw/";
    for (std::size_t i = 0; i < places().size(); ++i) {
        const Place& p = places()[i];
        const auto [fx, fy] = kCorners[i];
        registry.add(bake::PictureRecipe{.path = folder + "Puzzles/" + p.name + "_bg.jpg",
                                         .width = kWidth,
                                         .height = kHeight,
                                         .svg = [&p] { return document(kWidth, kHeight, background(p)); },
                                         .jpeg = true});
        registry.add(bake::PictureRecipe{
            .path = folder + "Puzzles/" + p.name + ".png",
            .width = p.figure_width,
            .height = p.figure_height,
            .svg = [&p] { return document(p.figure_width, p.figure_height, figure(p)); }});
        registry.add(bake::PictureRecipe{.path = folder + "Thumbs/" + p.name + ".jpeg",
                                         .width = 166,
                                         .height = 125,
                                         .svg =
                                             [&p, fx, fy] {
                                                 const double k = 166.0 / kWidth;
                                                 return document(166, 125,
                                                                 place(background(p), 0, 0, k) +
                                                                     place(figure(p), fx * k, fy * k, k));
                                             },
                                         .jpeg = true});
    }
}

const bake::Recipes jigsaw_places(add_places);

}  // namespace
}  // namespace zr::jigsaw_art
