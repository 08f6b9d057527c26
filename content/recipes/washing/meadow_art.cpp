// The meadow the pony is washed in: a soft sky, a lilac hill far away, broad green hills in front, a row of
// flowers along the bottom and bushes in both corners. The middle stays calm; the detail is at the edges.
#include "washing_art.hpp"

#include "kit/props.hpp"
#include "kit/scenery.hpp"

#include <array>
#include <fmt/format.h>

namespace zr::washing_art {
namespace {

using namespace kit;

// The tuft stands on y = 0 and its blades reach up to y = -30, so the point it is placed at is its
// foot.
constexpr std::string_view kGrass =
    "M-12,0Q-14,-12 -22,-20Q-8,-16 -4,-6Q-5,-20 1,-30Q7,-18 5,-6Q10,-16 22,-19Q14,-10 13,0Z";
constexpr Colour kFarHill{0xCDC4F4};
constexpr Colour kFarHillLow{0xDCD6F8};
constexpr Colour kTealHill{0xAEE0DC};

// Meadow front, 1705 x 884: a broad rise on the left of the middle, a dip, a lower rise on the right.
// Its crest lies well down the picture, so that some sky shows above it on the widest screens too.
constexpr std::string_view kFrontHills =
    "M0,420C180,340 380,240 640,230C860,222 1010,320 1180,350C1340,376 1480,290 1705,320V884H0Z";
// The same curve as kFrontHills without the closing run down to the bottom edge, so that a stroke
// lights the crest alone. A change to one must be made to the other, or the light leaves the
// hill's edge.
constexpr std::string_view kFrontCrest =
    "M0,420C180,340 380,240 640,230C860,222 1010,320 1180,350C1340,376 1480,290 1705,320";
// At the left edge this crest is at y = 340 and the front one at 420, so a teal band shows between
// them; at the right edge the gap is 290 to 320.
constexpr std::string_view kBackHills = "M0,340C200,260 380,210 560,230C700,246 760,290 860,280"
                                        "C1060,260 1240,210 1460,240C1580,256 1660,280 1705,290V884H0Z";
// Every tuft has x of at most 340 or at least 1380, which keeps the middle clear behind the pony.
constexpr std::array<Point, 14> kTufts{{{70, 500},
                                        {190, 460},
                                        {1560, 420},
                                        {1650, 490},
                                        {120, 630},
                                        {1600, 640},
                                        {60, 790},
                                        {1660, 810},
                                        {260, 550},
                                        {1450, 500},
                                        {1520, 730},
                                        {200, 730},
                                        {340, 470},
                                        {1380, 430}}};
struct Bloom {
    double x, y, scale;
    // Borrowed, not owned. The tables are constexpr, so this can only point at a tone with static
    // storage.
    const Tone* tone;
};
constexpr std::array<Bloom, 6> kMeadowFlowers{{{150, 530, .4, &tone::pink},
                                               {1590, 470, .38, &tone::gold},
                                               {90, 690, .45, &tone::sky},
                                               {1640, 710, .42, &tone::pink},
                                               {300, 500, .32, &tone::gold},
                                               {1480, 590, .36, &tone::lilac}}};

}  // namespace

// Everything is placed by fractions of the size asked for, so the same sky can be drawn at another
// size without moving its parts relative to each other.
Drawing sky(double width, double height)
{
    Drawing art = box(0, 0, width, height, Gradient{kSkyTopDown});
    art += glow(width * .5, height * .55, width * .42, height * .3, colour::white, .5, .2);
    // Each row is x as a share of the width, y as a share of the height, and a scale for a picture
    // 1024 wide.
    constexpr std::array<std::array<double, 3>, 4> kClouds{
        {{.16, .12, .3}, {.8, .08, .24}, {.56, .2, .18}, {.93, .26, .2}}};
    // At 512 x 384 the first cloud lands at 81.92, 46.08 with scale .3 * 512 / 1024 = .15. Only
    // the width sets the scale, so a taller picture moves the clouds without stretching them.
    for (const auto& [x, y, scale] : kClouds)
        art +=
            place(cloud(), {.x = x * width, .y = y * height, .scale = scale * width / 1024, .opacity = .95});
    return art;
}

Drawing distant_hill()
{
    // The outline spans 641 x 336, the exact size the picture is registered with, and its flat
    // base lies on the bottom edge.
    const std::string mound = "M0,336C40,250 150,90 300,60C420,36 540,160 641,336Z";
    return fill(mound, Gradient{kFarHill, kFarHillLow}) +
           fill("M250,70C300,56 360,58 400,74C360,70 300,70 250,84Z", colour::white, {}, .35);
}

// Painted from far to near: teal hills, green hills, crest light, grass, then flowers. Moving the
// back hills later would cover the front ones.
Drawing front_hills()
{
    Drawing art = fill(kBackHills, Gradient{kTealHill, Colour{0x9ED8C8}});
    art +=
        fill(kFrontHills, Gradient{Colour{0xC6F09A}, Colour{0xA2E184}, Colour{0x83D378}, Colour{0x74CB74}});
    // A stroke is centred on its path, so half of these 10 units lies on the green and half rises
    // above the crest.
    art += stroke(kFrontCrest, Colour{0xDDF8B6}, 10);
    for (const Point tuft : kTufts) art += place(fill(kGrass, Colour{0x68C06C}), tuft.x, tuft.y, 1.2);
    for (const Bloom& bloom : kMeadowFlowers)
        art += place(flower(*bloom.tone), bloom.x, bloom.y, bloom.scale);
    return art;
}

Drawing flower_row()
{
    // Flowers of three heights along the bottom edge, with grass between them.
    constexpr std::array<Bloom, 7> kRow{{{30, 94, 1, &tone::pink},
                                         {100, 94, 1, &tone::gold},
                                         {170, 94, 1, &tone::sky},
                                         {240, 94, 1, &tone::lilac},
                                         {310, 94, 1, &tone::pink},
                                         {380, 94, 1, &tone::gold},
                                         {440, 94, 1, &tone::sky}}};
    Drawing art;
    // The tufts run from x = 20 to 438 in steps of 38, with their feet on y = 94, the picture's
    // bottom edge. They go first so that the stems stand in front.
    for (int i = 0; i < 12; ++i) art += place(fill(kGrass, Colour{0x5DB866}), 20 + i * 38, 94, 1.1);
    for (std::size_t i = 0; i < kRow.size(); ++i) {
        // The remainder goes 0, 2, 1 and repeats, so the heights run 40, 68, 54, 40, 68, 54, 40
        // and no two neighbours match.
        const double height = 40 + 14 * static_cast<double>((i * 5) % 3);
        art += place(stemmed_flower(*kRow[i].tone, height), kRow[i].x, kRow[i].y, .9);
    }
    return art;
}

Drawing left_shrubs()
{
    // All three bushes are placed at y = 252, the picture's full height. Later ones overlap
    // earlier ones, and the flowers come last so that no bush hides them.
    Drawing art = place(bush(tone::near_leaf), 110, 252, 1.5) + place(bush(tone::leaf), 250, 252, 1.1);
    art += place(bush(Tone{{0xA6E3A2}, {0x88D29A}, {0x4E9E6A}}), 60, 252, 1.2);
    art += place(flower(tone::pink), 90, 190, .5) + place(flower(tone::gold), 170, 160, .42) +
           place(flower(tone::snow), 250, 215, .4);
    return art;
}

Drawing right_shrubs()
{
    // The paler bush is placed 72 units higher and drawn first, so the nearer one overlaps it and
    // it reads as standing behind.
    Drawing art = place(bush(Tone{{0xA6E3A2}, {0x88D29A}, {0x4E9E6A}}), 130, 200, 1.1);
    art += place(bush(tone::near_leaf), 110, 272, 1.3);
    art += place(flower(tone::lilac), 70, 200, .45) + place(flower(tone::pink), 150, 150, .4);
    return art;
}

}  // namespace zr::washing_art
