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
#include "recipes/jigsaw/place_things.hpp"

#include <array>
#include <cmath>
#include <fmt/format.h>
#include <string>
#include <vector>

namespace zr::jigsaw_art {
namespace {

using namespace kit;

constexpr int kWidth = 1024, kHeight = 768;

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
