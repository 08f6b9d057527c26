// The maker's other apps as the more-apps pages show them: one icon and one banner for each. Every app is
// invented: a pony of the cast with the thing its game is about, on the app's own colour.
#include "Assets/product.hpp"
#include "bake/recipe.hpp"
#include "kit/cast.hpp"
#include "kit/controls.hpp"
#include "kit/framing.hpp"
#include "kit/lettering.hpp"
#include "kit/props.hpp"
#include "kit/scenery.hpp"
#include "kit/views.hpp"
#include "recipes/screens/badges.hpp"

#include <algorithm>
#include <array>
#include <string>

namespace zr::spare_pages {
namespace {

using namespace kit;

// Gives a promoted app its two pictures from one row of looks: add_app_art pairs kPromotedApps
// with kLooks by position and registers one recipe for the icon and one for the banner. The
// drawing waits inside the recipe's function, which reads the look by reference. icon stacks
// colour, rays, pony and motif, and banner calls icon again and enlarges the result, so a change
// to the icon shows in both pictures.
enum class Motif { palette, cupcake, star, rainbow, note, bubbles, cloud, flower };

struct AppLook {
    // icon dereferences this without a test, so a row must name a pony. Rows may share one, as the
    // two with cast::hero do.
    const Pony* pony;
    Tone tone;
    Motif motif;
    std::string_view tagline;
};

// In the order of the product's list of promoted apps.
const std::array<AppLook, 8> kLooks{{
    {&cast::hero, tone::sky, Motif::palette, "Colour in with the ponies"},
    {&cast::blossom, tone::pink, Motif::cupcake, "Bake and share sweet treats"},
    {&cast::lavender, tone::plum, Motif::star, "Say goodnight to the stable"},
    {&cast::ice, tone::aqua, Motif::rainbow, "Gallop over the clouds"},
    {&cast::mint, tone::green, Motif::note, "Tap a tune with friends"},
    {&cast::toffee, tone::ice, Motif::bubbles, "Splash, scrub and giggle"},
    {&cast::hero, tone::lilac, Motif::cloud, "Soft stories for bedtime"},
    {&cast::blossom, tone::lime, Motif::flower, "Grow a garden of colour"},
}};
// Rows and apps are matched by index alone, so this stops the build when one list grows without
// the other. A changed order still compiles and gives apps each other's looks.
static_assert(kLooks.size() == kPromotedApps.size());

Drawing whole(const Layers& layers)
{
    // The back layer goes first, since later shapes are painted over earlier ones.
    return layers.back + layers.front;
}

Drawing palette()
{
    Drawing art =
        fill("M-52,6C-60,-40 -10,-62 30,-48C62,-36 66,-2 44,10C28,18 40,34 20,44C-10,58 -46,44 -52,6Z",
             Gradient{Colour{0xFFE9C2}, Colour{0xF2C98E}}, {Colour{0xB07A40}, 4});
    art += oval(16, 22, 9, 8, Colour{0xFFFFFF}) + oval(16, 22, 9, 8, Colour{0xB07A40}, 0, .25);
    constexpr std::array<std::pair<double, double>, 4> kBlobs{{{-30, -8}, {-18, -34}, {10, -36}, {34, -18}}};
    constexpr std::array<Tone, 4> kPaints{tone::red, tone::gold, tone::sky, tone::green};
    // A blob and its paint share an index, and the loop counts the blobs, so a fifth blob needs a
    // fifth paint.
    for (std::size_t i = 0; i < kBlobs.size(); ++i)
        art += bead(kBlobs[i].first, kBlobs[i].second, 11, kPaints[i]);
    return art;
}

Drawing rainbow()
{
    constexpr std::array<Colour, 5> kBands{Colour{0xFF7C7C}, Colour{0xFFB05C}, Colour{0xFFE066},
                                           Colour{0x8FD86A}, Colour{0x6FB8F2}};
    Drawing art;
    for (std::size_t i = 0; i < kBands.size(); ++i) {
        // The radii run 58, 48, 38, 28, 18. With strokes 11 wide on steps of 10, neighbouring
        // bands overlap by one unit and leave no gap between them.
        const double r = 58 - 10 * static_cast<double>(i);
        art += stroke("M" + std::to_string(-r) + ",20A" + std::to_string(r) + "," + std::to_string(r) +
                          " 0 0,1 " + std::to_string(r) + ",20",
                      kBands[i], 11, "butt");
    }
    // The bands end flat at y 20, and the clouds are added last so that they lie over those ends.
    return art + place(cloud(), -52, 24, .3) + place(cloud(), 52, 24, .3);
}

Drawing note()
{
    const Tone& t = tone::plum;
    Drawing art = stroke("M-20,-40V34M36,-52V22M-20,-40L36,-52", t.line, 9);
    art += oval(-32, 34, 16, 12, t.shade, -20) + oval(24, 22, 16, 12, t.shade, -20);
    return art + oval(-36, 30, 5, 3, colour::white, -20, .6) + oval(20, 18, 5, 3, colour::white, -20, .6);
}

Drawing bubbles()
{
    const Tone glass{{0xE6F6FF}, {0xA9DDF7}, {0x5AA6D6}};
    return bead(-26, 10, 30, glass) + bead(26, -18, 22, glass) + bead(30, 30, 14, glass) +
           bead(-8, -40, 11, glass);
}

Drawing motif(Motif kind)
{
    // Motifs are drawn around the origin at a size of their own; icon shrinks and places them.
    // There is no default case, so a compiler that checks enum switches can point out a motif
    // without a drawing.
    switch (kind) {
    case Motif::palette:
        return palette();
    case Motif::cupcake:
        return prop(PropKind::cupcake);
    case Motif::star:
        return place(star(), 0, 0, .95);
    case Motif::rainbow:
        return rainbow();
    case Motif::note:
        return note();
    case Motif::bubbles:
        return bubbles();
    case Motif::cloud:
        return place(cloud(), 0, 0, .45) +
               place(fill(star_outline(14, .5), tone::gold.fill, {tone::gold.line, 3}), 34, -38);
    case Motif::flower:
        return place(stemmed_flower(tone::rose, 120), 0, 60, 1);
    }
    // Reached only by a value outside the enum, which adds nothing to the icon.
    return {};
}

// The square picture of an app, 132 across: the app's colour, soft rays, the pony and its motif.
Drawing icon(const AppLook& look)
{
    const Tone& t = look.tone;
    Drawing art = box(0, 0, 132, 132, Gradient{mix(t.fill, colour::white, .35), t.shade});
    // Eight rays start at (66,70), 45 degrees apart and turned by 10. They are 110 long while the
    // farthest corner is about 96 away, so they run past the square and rely on being cropped.
    for (int i = 0; i < 8; ++i)
        art += place(fill("M0,0L-12,-110L12,-110Z", colour::white, {}, .12), 66, 70, 1, i * 45.0 + 10);
    art += oval(66, 118, 56, 14, t.line, 0, .25);
    art += place(fit(whole(front_head(*look.pony, FrontFace::happy)), kFrontHeadBounds, 98, 100), 8, 24);
    // Added after the pony, so the motif overlaps the lower right of the head's 98 by 100 space.
    art += place(motif(look.motif), 104, 98, .42);
    return art + sparkle(20, 20, 6) + sparkle(114, 18, 4.5) + sparkle(16, 110, 4);
}

// A wide card: the icon in a white frame on the left, the app's name and a line about it, and a pill.
Drawing banner(const PromotedApp& app, const AppLook& look)
{
    const Tone& t = look.tone;
    const std::string card = rounded_box(4, 4, 606, 286, 34);
    Drawing art = place(fill(card, colour::ink, {}, .2), 0, 6);
    art += fill(card, Gradient{mix(t.fill, colour::white, .55), mix(t.fill, colour::white, .15)});
    // The larger circle reaches x 690, well beyond the card, so both are clipped to its outline.
    // The white edge is stroked afterwards and covers the cut.
    art += clip(card, place(fill(circle(170), colour::white, {}, .25), 520, 40) +
                          place(fill(circle(120), t.shade, {}, .25), 600, 290));
    art += stroke(card, colour::white, 6);
    art += place(fill(rounded_box(30, 34, 224, 224, 40), colour::ink, {}, .12), 0, 5) +
           fill(rounded_box(30, 34, 224, 224, 40), colour::white);
    // Clipping comes before scaling, so the corner radius is in the icon's own 132 units. The icon
    // grows to 204 and leaves a 10-unit white margin inside the 224 frame.
    art += place(clip(rounded_box(0, 0, 132, 132, 22), icon(look)), 40, 44, 204.0 / 132);
    // Long names are set smaller, so that every name fits the 330 units right of the icon.
    const double title_size = std::min(46.0, 330 / (0.62 * static_cast<double>(app.title.size())));
    // At .62 of the size per character, 11 characters keep the full 46, 12 get about 44.4 and 20
    // about 26.6. The count is in bytes, so accented letters in UTF-8 shrink a title a little
    // more.
    art += caption(434, 120, app.title,
                   {.size = title_size, .colour = colour::white, .outline = t.line, .outline_width = 7});
    art += caption(434, 164, look.tagline, {.face = kBodyFace, .size = 21, .colour = t.line, .bold = true});
    // The pill spans 344 to 524, so its middle is 434, the x the three captions use.
    art += screens::pill(344, 196, 180, 58, tone::gold);
    art += caption(434, 235, "Play",
                   {.size = 30, .colour = colour::white, .outline = tone::gold.line, .outline_width = 4});
    return art + sparkle(290, 50, 9) + sparkle(580, 70, 7) + sparkle(560, 250, 6) + sparkle(286, 252, 5);
}

void add_app_art(bake::Registry& registry)
{
    for (std::size_t i = 0; i < kPromotedApps.size(); ++i) {
        const PromotedApp& app = kPromotedApps[i];
        const AppLook& look = kLooks[i];
        // Both functions capture references to array elements, not to the loop's own names, so
        // they stay valid after the loop as long as the arrays live. The art name is the file name
        // in both folders, so two apps sharing one would claim the same paths.
        registry.add(bake::PictureRecipe{.path = "common/Images/V2/icons/" + std::string(app.art) + ".png",
                                         .width = 132,
                                         .height = 132,
                                         .svg = [&look] { return document(132, 132, icon(look)); }});
        registry.add(
            bake::PictureRecipe{.path = "common/Images/scene-info/appdata/" + std::string(app.art) + ".png",
                                .width = 614,
                                .height = 300,
                                .svg = [&app, &look] { return document(614, 300, banner(app, look)); }});
    }
}

const bake::Recipes app_art{add_app_art};

}  // namespace
}  // namespace zr::spare_pages
