// The ten places of the shadow slides and their menu thumbnails. Each place keeps its middle calm, where
// the shadows stand, and puts its detail along the edges; the thumbnail shows the place with its three
// shadows waiting, which is what the child will find when the slide opens.
#include "slide_art.hpp"

#include "bake/recipe.hpp"
#include "kit/framing.hpp"
#include "kit/scenery.hpp"

#include <fmt/format.h>
#include <vector>

namespace zr::shadow_art {
namespace {

using namespace kit;

// Paints the ten backdrops in slide units and registers two pictures for each: the full-size JPEG
// and a small thumbnail. A row of kPlaces gives the colours and one Extra, and sky_of, distance_of
// and ground_of each read that row and branch on the Extra for their own layer. place_backdrop
// joins the three from back to front, so later layers hide the lower edges of earlier ones. The
// thumbnail reuses the same backdrop and lays the slide's three figures over it as silhouettes.
enum class Extra { castle, forest, sea, sunset, night, snow, garden, lake, orchard, clouds };

// The table fills these fields by position, so their order must match its rows. The sky and ground
// colours run from top to bottom of their gradients.
struct Place {
    Extra extra;
    std::array<Colour, 3> sky;
    Colour far_hills, near_hills;
    std::array<Colour, 2> ground;
    bool rainbow = false;
};

constexpr double kHorizon = 440;  // where the far hills meet the ground, in slide units
// Mean height of the front ground's upper edge. It lies 60 below the horizon, which leaves a strip
// of near hills or sea in view between them.
constexpr double kGround = 500;

// Indexed by slide - 1, like the figure tables, so moving a row here gives a slide's figures a
// different backdrop.
const std::array<Place, kSlides> kPlaces{{
    {Extra::castle,
     {{{0x6EC6F5}, {0xB4E4FB}, {0xF3F1FF}}},
     {0xCDC4F4},
     {0xAEE0DC},
     {{{0xB9EC8E}, {0x74CB74}}},
     true},
    {Extra::forest,
     {{{0x86D6F7}, {0xC4ECFB}, {0xE8FBEF}}},
     {0xA6E3A2},
     {0x88D29A},
     {{{0xA8E48A}, {0x5FB86A}}}},
    {Extra::sea, {{{0x5DB8EC}, {0xA8E0FA}, {0xFFF4E0}}}, {0x94D4FA}, {0x7FDFDA}, {{{0xFFEDC4}, {0xF5D59A}}}},
    {Extra::sunset,
     {{{0xC3AAF7}, {0xFFC2D8}, {0xFFE0B0}}},
     {0xD9A6D8},
     {0xB7B0E8},
     {{{0xC8E89A}, {0x86C878}}}},
    {Extra::night,
     {{{0x3B3F8C}, {0x6A5FB8}, {0xB7A6EA}}},
     {0x6F6AB8},
     {0x5B8FA8},
     {{{0x6FAE86}, {0x3F7E68}}}},
    {Extra::snow, {{{0x86D6F7}, {0xCDEBFB}, {0xF6FAFF}}}, {0xDCE6F8}, {0xC8DDF2}, {{{0xFFFFFF}, {0xDDE9F7}}}},
    {Extra::garden,
     {{{0x7FCFF5}, {0xC8EBFB}, {0xFFEAF2}}},
     {0xF4C6DA},
     {0xC9E8B0},
     {{{0xB9EC8E}, {0x7ACD78}}}},
    {Extra::lake, {{{0x6EC6F5}, {0xB4E4FB}, {0xF3F1FF}}}, {0xBFD8F2}, {0xA0DCC8}, {{{0xB0E68C}, {0x6CC074}}}},
    {Extra::orchard,
     {{{0x8ED3F2}, {0xD2EEF9}, {0xFFF2DC}}},
     {0xF1D2A8},
     {0xD8D98E},
     {{{0xD4E68A}, {0x9CC66C}}}},
    {Extra::clouds,
     {{{0xFFB8D2}, {0xE6CCFA}, {0xC9ECFD}}},
     {0xFFFFFF},
     {0xF7E9FB},
     {{{0xFFFFFF}, {0xEFDDF8}}},
     true},
}};

// A band of rolling hills across the slide, from `top` (its mean height) down to the bottom.
std::string hills(double top, double swell, double phase)
{
    // Six waves of 190 run from -20 to 1120, past both sides of the 1104-wide slide, so no end of
    // the band shows.
    std::string path = fmt::format("M-20,{}", top);
    for (int i = 0; i < 6; ++i) {
        // Only the parity of phase counts: 0 starts with a crest, 1 with a dip. Alternating signs
        // keep the slope equal on both sides of each joint, so the line stays smooth. The curve
        // reaches three quarters of swell: 34 gives hills 25.5 high.
        const double x0 = -20 + i * 190.0, sway = ((i + static_cast<int>(phase)) % 2 ? -1 : 1) * swell;
        path += fmt::format("C{},{} {},{} {},{}", x0 + 60, top - sway, x0 + 130, top - sway, x0 + 190, top);
    }
    return path + fmt::format("V{}H-20Z", kSlideHeight + 10);
}

Drawing sky_of(const Place& p)
{
    Drawing art = box(0, 0, kSlideWidth, kGround + 20, Gradient{p.sky[0], p.sky[1], p.sky[2]});
    if (p.rainbow) {
        // Each arc is 20 smaller in radius than the last but 20.6 thick, so neighbours overlap
        // slightly and no sky shows between them. The feet end at the horizon, where the far hills
        // cover them.
        for (std::size_t i = 0; i < kRainbow.size(); ++i) {
            const double r = 380 - 20.0 * i;
            art += stroke(fmt::format("M{},{}A{},{} 0 0 1 {},{}", 552 - r, kHorizon, r, r, 552 + r, kHorizon),
                          kRainbow[i], 20.6);
        }
    }
    if (p.extra == Extra::night) {
        // The second disc, in the sky's top colour and shifted up and right, cuts the moon to a
        // crescent.
        art += oval(930, 110, 52, 52, Colour{0xFFF6D6}) + oval(952, 96, 44, 44, p.sky[0]);
        constexpr std::array<Point, 9> stars{{{80, 60},
                                              {210, 140},
                                              {330, 50},
                                              {470, 120},
                                              {610, 40},
                                              {720, 150},
                                              {820, 60},
                                              {1040, 180},
                                              {160, 250}}};
        for (const Point s : stars) art += sparkle(s.x, s.y, 9, Colour{0xFFF3B0});
        // Leaving here keeps the sun and the day clouds out of the night sky.
        return art;
    }
    // The sunset's sun spans y 350 to 490, so the hills drawn later hide its lower part. Other day
    // skies have theirs high on the right.
    if (p.extra == Extra::sunset)
        art += glow(552, kHorizon, 260, 160, Colour{0xFFE98F}, .8, .3) +
               oval(552, kHorizon - 20, 70, 70, Colour{0xFFC08F});
    else
        art += glow(960, 90, 90, 90, Colour{0xFFF3B0}, .9, .4) + oval(960, 90, 46, 46, Colour{0xFFDB66});
    constexpr std::array<At, 4> clouds{{{.x = 140, .y = 90, .scale = .5},
                                        {.x = 420, .y = 50, .scale = .36, .flip = true},
                                        {.x = 700, .y = 110, .scale = .42},
                                        {.x = 1060, .y = 230, .scale = .4, .flip = true}}};
    for (const At& at : clouds) art += place(cloud(), at);
    return art;
}

Drawing distance_of(const Place& p)
{
    Drawing art = fill(hills(kHorizon - 40, 34, 0), p.far_hills);
    // These details go in after the far hills and before the near ones, so the near hills overlap
    // whatever reaches below their edge.
    switch (p.extra) {
    case Extra::castle:
        art += place(castle(), 552, kHorizon - 18, .45);
        break;
    case Extra::forest:
    case Extra::orchard:
        for (int i = 0; i < 9; ++i) art += place(far_tree(), 60 + i * 124.0, kHorizon - 4 + (i % 2) * 8, .24);
        break;
    case Extra::snow:
        for (int i = 0; i < 3; ++i) {
            const double x = 200 + i * 350.0;
            art += fill(
                fmt::format("M{},{}L{},{}L{},{}Z", x - 190, kHorizon, x, kHorizon - 210, x + 190, kHorizon),
                Colour{0xC8D8F2});
            // The snow cap follows the mountain's slope: 68 below the peak, the half-width is 68 *
            // 190 / 210, about 62.
            art +=
                fill(fmt::format("M{},{}L{},{}L{},{}Q{},{} {},{}Z", x - 62, kHorizon - 142, x, kHorizon - 210,
                                 x + 62, kHorizon - 142, x, kHorizon - 120, x - 62, kHorizon - 142),
                     colour::white);
        }
        break;
    default:
        break;
    }
    // Phase 1 against the far hills' 0 puts crests in front of dips.
    art += fill(hills(kHorizon, 22, 1), p.near_hills);
    // The water reaches down to 514. The ground's edge dips to 510.5 at most, so no gap opens
    // between sea and sand.
    if (p.extra == Extra::sea) {
        art += box(0, kHorizon - 6, kSlideWidth, 80, Gradient{Colour{0x4FC3C6}, Colour{0x94D4FA}});
        for (int i = 0; i < 8; ++i)
            art += stroke(
                fmt::format("M{},{}q14,-8 28,0q14,8 28,0", 40 + i * 136.0, kHorizon + 20 + (i % 3) * 16),
                colour::white, 3);
    }
    return art;
}

Drawing ground_of(const Place& p)
{
    const std::string ground = hills(kGround, 14, 0);
    Drawing art = fill(ground, Gradient{p.ground[0], p.ground[1]});
    // Snow, cloud and sand get no bushes or flowers.
    const bool grassy = p.extra != Extra::snow && p.extra != Extra::clouds && p.extra != Extra::sea;
    // The lake's top is at 516, below the lowest dip of the ground's edge, so it lies wholly on
    // the grass.
    if (p.extra == Extra::lake)
        art += oval(552, 560, 250, 44, Gradient{Colour{0x94D4FA}, Colour{0x5DB8EC}}) +
               stroke("M380,552q20,-6 40,0M640,566q20,-6 40,0", colour::white, 3);
    if (p.extra == Extra::sea)
        for (int i = 0; i < 6; ++i) art += oval(90 + i * 190.0, 640 + (i % 2) * 60, 14, 6, Colour{0xF1C98A});
    // The framing: trees or bushes at both sides, flowers in the corners, the middle left open.
    if (p.extra == Extra::forest || p.extra == Extra::orchard || p.extra == Extra::castle)
        art += place(tree(p.extra == Extra::orchard ? tone::blossom_leaf : tone::leaf,
                          p.extra == Extra::orchard),
                     30, kGround + 40, .9) +
               place(tree(tone::leaf, p.extra != Extra::forest),
                     {.x = 1080, .y = kGround + 50, .scale = .85, .flip = true});
    if (grassy) {
        art += place(bush(tone::near_leaf), 40, kSlideHeight - 10, 1.1) +
               place(bush(tone::near_leaf), {.x = 1070, .y = kSlideHeight - 6, .scale = 1.1, .flip = true});
        constexpr std::array<Tone, 4> petals{tone::pink, tone::gold, tone::lilac, tone::snow};
        const int flowers = p.extra == Extra::garden ? 12 : 5;
        for (int i = 0; i < flowers; ++i) {
            // Even flowers step inward from the left and odd ones from the right: 30, 1074, 74,
            // 1030 and so on. Even the garden's twelve stop at 250 and 854, leaving the middle
            // free for the shadows.
            const double x = i % 2 ? kSlideWidth - 30 - (i / 2) * 44.0 : 30 + (i / 2) * 44.0;
            art +=
                place(stemmed_flower(petals[static_cast<std::size_t>(i) % petals.size()], 50 + (i % 3) * 14),
                      x, kSlideHeight - 20 - (i % 3) * 30, .7);
        }
    }
    if (p.extra == Extra::clouds)
        for (int i = 0; i < 4; ++i)
            art += place(cloud(), 140 + i * 280.0, kSlideHeight - 30 + (i % 2) * 20, .8);
    return art;
}

void add_places(bake::Registry& registry)
{
    for (int slide = 1; slide <= kSlides; ++slide) {
        registry.add(bake::PictureRecipe{
            .path = slide_folder(slide) + "Background.jpg",
            .width = kSlideWidth,
            .height = kSlideHeight,
            .svg = [slide] { return document(kSlideWidth, kSlideHeight, place_backdrop(slide)); },
            .jpeg = true});
        constexpr int tw = 170, th = 127;
        registry.add(bake::PictureRecipe{
            .path = "Assets/Ziroza/slides/thumbs/slide" + std::to_string(slide) + ".png",
            .width = tw,
            .height = th,
            .svg = [slide] {
                // About .154, taken from the widths. The scene is composed in slide units and
                // scaled once at the end, so the figure boxes serve unconverted: x = 550 lands
                // near 85.
                const double s = static_cast<double>(tw) / kSlideWidth;
                Drawing art = place_backdrop(slide);
                for (int piece = 1; piece <= 3; ++piece) {
                    const FigureBox& b = figure_boxes(slide)[static_cast<std::size_t>(piece - 1)];
                    // A figure's art starts at (0, 0), so moving it by the box's corner puts the
                    // shadow at the figure's own spot on the slide.
                    art += place(silhouette(figure(slide, piece), colour::ink, Rect{0, 0, b.w, b.h}),
                                 {.x = b.x, .y = b.y, .opacity = .7});
                }
                return document(tw, th, place(art, 0, 0, s));
            }});
    }
}

// The recipes capture only the slide number; the tables are read when a picture is drawn.
const bake::Recipes places(add_places);

}  // namespace

Drawing place_backdrop(int slide)
{
    // Takes a slide from 1 to 10. The order of the sum is the order of painting.
    const Place& p = kPlaces[static_cast<std::size_t>(slide - 1)];
    return sky_of(p) + distance_of(p) + ground_of(p);
}

}  // namespace zr::shadow_art
