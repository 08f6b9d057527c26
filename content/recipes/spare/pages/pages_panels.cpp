// The pictures of the shared pages: the grown-ups' info panel and its three pages, the old info scene's
// backdrop and cards, and the more-apps page's paint splashes and three little ponies. Link buttons are
// drawn where the pages lay their tap areas.
#include "bake/recipe.hpp"
#include "kit/cast.hpp"
#include "kit/controls.hpp"
#include "kit/framing.hpp"
#include "kit/lettering.hpp"
#include "kit/views.hpp"
#include "recipes/screens/badges.hpp"

#include <array>
#include <string>

namespace zr::spare_pages {
namespace {

using namespace kit;
using screens::badge;
using screens::pill;
using screens::raised;
using screens::Symbol;

// These prefixes end in a slash, so a file name is joined straight on. They are strings built when
// the program starts, which matters for the order of definitions down to `panels` at the end.
const std::string kParents = "common/Images/V2/Parents/";
const std::string kInfo = "common/Images/scene-info/";
const std::string kMoreApps = "common/Images/V2/MoreApps/";
// Headings and running text take the first two colours. The other three belong to `card`: the rim,
// then the top and the foot of its face.
constexpr Colour kHeading{0x5B3CA0};
constexpr Colour kBody{0x40224F};
constexpr Colour kRim{0x8C7BC4};
constexpr Colour kFace{0xFFFBFF};
constexpr Colour kFoot{0xEDE6FB};

Lettering heading(double size)
{
    return {.size = size, .colour = kHeading};
}

Lettering body(double size)
{
    return {.face = kBodyFace, .size = size, .colour = kBody};
}

// White words with an outline in the colour the caller gives. Callers pass the `line` colour of
// the tone under the words, so the lettering matches its pill or ribbon.
Lettering on_pill(double size, Colour outline)
{
    return {.size = size, .colour = colour::white, .outline = outline, .outline_width = 3.5};
}

// A soft card: a shadow, a lilac rim and a pale face growing lilac toward its foot.
Drawing card(double x, double y, double width, double height, double radius)
{
    // The shadow ends at y + height while the rim above it ends 4 higher, so a strip of 4 shows
    // below the card. The given box therefore includes the shadow.
    Drawing art = fill(rounded_box(x + 2, y + 6, width - 4, height - 6, radius), colour::ink, {}, .16);
    art += fill(rounded_box(x, y, width, height - 4, radius), kRim);
    // The face is 5 in from the rim on all four sides: 14 off the height is the 4 left for the
    // shadow plus 5 above and 5 below. Its radius is 4 smaller, so `radius` must stay above 4.
    art += fill(rounded_box(x + 5, y + 5, width - 10, height - 14, radius - 4), Gradient{kFace, kFoot});
    return art + fill(rounded_box(x + 22, y + 10, width - 44, 8, 4), colour::white, {}, .7);
}

// Scales the sitting pony from its own bounds to the box asked for, so callers think only in
// picture units and move the result with `place`.
Drawing pony(const Pony& who, double width, double height, FrontFace face = FrontFace::smile)
{
    return fit(sitting_pony(who, face), kSittingPonyBounds, width, height);
}

// A pill with a raised symbol at its left and words beside it.
Drawing labelled(double x, double y, double width, double height, const Tone& tone, Symbol mark,
                 std::string_view words, double size)
{
    // Half the height serves as the unit across the pill: the symbol's place and both margins of
    // the words are measured in it.
    const double r = height / 2;
    Drawing art = pill(x, y, width, height, tone);
    // The symbol shrinks with the pill: a height of 50 gives a scale of .5.
    art += place(raised(mark, tone, 1), x + r + 4, y + r, height / 100);
    // For the review button (x 8, width 207, height 50) r is 25, so the words have from 43.75 to
    // 198.25 within the pill. The middle of that is 121, which puts their centre at 129, to the
    // right of the pill's own middle at 111.5.
    const double words_centre = x + (1.75 * r + width - .35 * r) / 2;  // between the symbol and the far end
    // The line of text sits .36 of the letter size below the middle, so that the letters
    // themselves look centred in the height.
    return art + caption(words_centre, y + r + size * .36, words, on_pill(size, tone.line));
}

// Five stars in a shallow smile, with `x` and `y` the centre of the middle one.
Drawing stars_row(double x, double y, double radius, double pitch)
{
    Drawing art;
    // Counting from -2 to 2 gives both the offset and the tilt. With radius 14 and pitch 32 the
    // outermost stars stand 64 to either side, 7 higher than the middle one, and lean 16 degrees
    // outward.
    for (int i = -2; i <= 2; ++i)
        art += place(fill(star_outline(radius, .5), tone::gold.fill, {tone::gold.line, radius * .22}),
                     x + pitch * i, y - std::abs(i) * radius * .25, 1, i * 8.0);
    return art;
}

// The info panel: a lilac card with a ribbon title; its middle holds the pages, its foot the tabs.
std::string info_panel()
{
    // A margin of 2 is left all round: 622 + 4 and 434 + 4 make the 626 by 438 of the document.
    Drawing art = card(2, 2, 622, 434, 40);
    // The white page area ends at 376, which leaves the strip of card below it free for the tabs.
    art += fill(rounded_box(14, 80, 598, 296, 26), colour::white, {Colour{0xE2DAF7}, 3});
    const Tone& t = tone::pink;
    // The ribbon's two tails mirror each other about 313, the middle of the panel. They are drawn
    // before the pill because it has to cover their inner ends: the left tail runs to 170 and the
    // pill starts at 150.
    art += fill("M120,18H170V62H120L134,40Z", t.shade, {t.line, 2.5});
    art += fill("M506,18H456V62H506L492,40Z", t.shade, {t.line, 2.5});
    art += pill(150, 8, 326, 52, t);
    art += caption(313, 44, "For grown-ups", on_pill(30, t.line));
    art += sparkle(60, 44, 9, Colour{0xD7C9F6}) + sparkle(90, 26, 5, Colour{0xD7C9F6}) +
           sparkle(40, 408, 7, Colour{0xD7C9F6}) + sparkle(588, 404, 6, Colour{0xD7C9F6});
    return document(626, 438, art);
}

std::string about_us()
{
    // The pony's box ends at 208 across and 283 down, inside the 530 by 299 picture. The words are
    // centred on 372 to keep to the space at its right.
    Drawing art = place(pony(cast::hero, 200, 235, FrontFace::happy), 8, 48);
    art += place(fill(kHeart, tone::rose.fill, {tone::rose.line, 2}), 196, 66, .7, -12);
    art += caption(372, 78, "Hello from Ziroza!", heading(34));
    art += caption(372, 122, "We make calm, happy games", body(21));
    art += caption(372, 150, "for children of two to six.", body(21));
    art += caption(372, 192, "No adverts, nothing to buy,", body(19));
    art += caption(372, 218, "and nothing leaves the device.", body(19));
    return document(530, 299,
                    art + sparkle(500, 40, 8, tone::gold.fill) + sparkle(230, 250, 6, tone::gold.fill));
}

std::string like_art()
{
    Drawing art = place(pony(cast::blossom, 190, 228, FrontFace::happy), 14, 40);
    // Badge and symbol are both drawn about the origin, so they are added first and moved as one;
    // placing them singly would need the same numbers twice.
    art += place(badge(40, tone::rose) + raised(Symbol::heart, tone::rose, 1), 160, 60, 1);
    art += place(fill(kHeart, tone::pink.fill, {tone::pink.line, 2}), 40, 40, .55, -14);
    return document(217, 274,
                    art + sparkle(196, 130, 6, tone::gold.fill) + sparkle(24, 120, 5, tone::gold.fill));
}

std::string like_or_review()
{
    Drawing art = caption(111, 30, "Do you like it?", heading(27));
    art += stars_row(111, 66, 14, 32);
    // The pill runs from 8 to 215, leaving 8 free on either side of the 223.
    art += labelled(8, 90, 207, 50, tone::green, Symbol::star, "Leave a review", 16);
    return document(223, 148, art);
}

std::string contact_image()
{
    Drawing art = caption(250, 50, "Say hello!", heading(36));
    art += caption(250, 90, "Questions, wishes or a drawing", body(19));
    art += caption(250, 116, "from your little one? Write to us.", body(19));
    art += place(badge(44, tone::sky) + raised(Symbol::envelope, tone::sky, 1.05), 58, 82, 1, -8);
    return document(411, 164,
                    art + sparkle(110, 30, 7, tone::gold.fill) + sparkle(392, 40, 6, tone::gold.fill));
}

// The old info scene's backdrop: a plum evening sky with soft lights, darker at the foot for the tabs.
std::string info_backdrop()
{
    Drawing art = box(0, 0, 1100, 560, Gradient{Colour{0x8E6AD6}, Colour{0x6A48B8}, Colour{0x4B2F8E}});
    // Each row is a centre x, a centre y and a radius.
    constexpr std::array<std::array<double, 3>, 6> kLights{
        {{120, 90, 80}, {980, 120, 110}, {560, 40, 60}, {300, 420, 90}, {860, 440, 70}, {60, 330, 50}}};
    for (const auto& l : kLights) art += oval(l[0], l[1], l[2], l[2], colour::white, 0, .07);
    // The heights step through (i * 5) % 9, that is 0, 5, 1, 6, 2 and so on. As 5 and 9 share no
    // factor, nine sparkles pass before a height comes back, which looks scattered yet bakes the
    // same each time. The lowest lies at 356, well above the foot.
    for (int i = 0; i < 14; ++i)
        art += sparkle(40 + 78 * i, 60 + 37 * ((i * 5) % 9), 3 + (i % 3) * 1.5, Colour{0xFFF1C8});
    return document(1100, 560,
                    art + box(0, 500, 1100, 60, colour::ink, 0) + box(0, 496, 1100, 4, colour::white, 0));
}

std::string info_logo()
{
    Drawing art =
        caption(60.5, 34, "Ziroza", {.size = 34, .colour = colour::white, .outline = tone::rose.line});
    art += caption(60.5, 50, "for grown-ups",
                   {.face = kBodyFace, .size = 10, .colour = colour::white, .bold = true});
    return document(121, 53,
                    art + sparkle(110, 12, 5, tone::gold.fill) + sparkle(10, 14, 4, tone::gold.fill));
}

std::string info_review()
{
    // The three cards of this scene keep a margin of 3: here 245 + 6 and 184 + 6 give 251 by 190.
    Drawing art = card(3, 3, 245, 184, 26);
    art += place(badge(34, tone::rose) + raised(Symbol::heart, tone::rose, .8), 125.5, 52);
    art += caption(125.5, 112, "Do you like it?", heading(22));
    art += stars_row(125.5, 140, 10, 24);
    return document(251, 190, art + caption(125.5, 172, "Tap to leave a review", body(13)));
}

// The mail link sits 30 right of the middle and 184 down, 70 x 18.
std::string info_about()
{
    Drawing art = card(3, 3, 316, 219, 28);
    art += place(pony(cast::lavender, 118, 150, FrontFace::happy), 18, 46);
    art += caption(226, 54, "About us", heading(26));
    art += caption(226, 84, "Gentle games made", body(13));
    art += caption(226, 102, "for little hands,", body(13));
    art += caption(226, 120, "with love and care.", body(13));
    art += caption(226, 150, "Tell us what you think:", body(12));
    // The pill's left edge is 191, which is 30 right of the middle at 161. It reaches 2 above and
    // 2 below the link, so move the two together.
    return document(322, 225,
                    art + pill(191, 182, 70, 22, tone::sky) +
                        caption(226, 197.5, "Write to us", {.face = kBodyFace, .size = 10.5, .bold = true}));
}

// The mail icon fills the left tap area (0 to 90 across) and the follow icon the right one (140 to 230).
std::string info_connect()
{
    Drawing art = card(3, 3, 245, 139, 24);
    art += caption(125.25, 30, "Say hello!", heading(20));
    // With a radius of 34 about 45, the badge spans 11 to 79 and stays inside the left tap area;
    // 185 is likewise the middle of the right one.
    art += place(badge(34, tone::sky) + raised(Symbol::envelope, tone::sky, .8), 45, 74);
    art += place(badge(34, tone::lilac) + raised(Symbol::chat, tone::lilac, .72), 185, 74);
    art += caption(45, 126, "Write", body(13)) + caption(185, 126, "Follow", body(13));
    // The heart's 115 is halfway between the two icons, in the gap that neither tap area covers.
    return document(251, 145,
                    art + place(fill(kHeart, tone::rose.fill, {tone::rose.line, 1.5}), 115, 78, .5));
}

// A band of soft paint, scalloped on both edges so that it can lie along the top or the bottom.
std::string splat_band()
{
    Drawing art = box(0, 7, 1200, 10, Colour{0xBFE0FF});
    // Forty steps of 30 fill the 1200. The lower scallops are shifted by half a step, so bumps
    // below face gaps above, and the radii cycle through 6, 7 and 8 to look hand-painted.
    for (int i = 0; i < 40; ++i) {
        const double x = 15 + 30 * i;
        art += oval(x, 7, 13, 6 + (i % 3), Colour{0xBFE0FF}) +
               oval(x + 15, 17, 13, 6 + ((i + 1) % 3), Colour{0xBFE0FF});
    }
    for (int i = 0; i < 12; ++i) art += oval(50 + 100 * i, 12, 4, 4, colour::white, 0, .8);
    return document(1200, 24, art);
}

// A splash of pastel paint in a corner, with drops and sparkles; `top` puts it at the top-left.
std::string corner_splash(bool top)
{
    // The pink runs the full 288 along the top and 124 down the left side. The smaller yellow
    // splash comes after it and leaves a pink border showing.
    Drawing art =
        fill("M0,0H288C270,20 246,14 232,34C214,60 180,40 160,64C140,88 104,70 84,96C66,118 30,104 0,124Z",
             Gradient{Colour{0xFFD0E6}, Colour{0xF7A8CF}});
    art += fill("M0,0H200C186,16 160,10 150,28C136,50 100,34 86,54C70,76 34,62 0,80Z",
                Gradient{Colour{0xFFF1C8}, Colour{0xFFD77A}});
    art += oval(250, 60, 9, 9, Colour{0xF7A8CF}) + oval(214, 84, 6, 6, Colour{0xF7A8CF}) +
           oval(120, 104, 7, 7, Colour{0xFFD77A});
    art += sparkle(40, 30, 9) + sparkle(130, 20, 6) + sparkle(70, 60, 5);
    if (top) return document(288, 124, art);
    // The half turn is about the origin, and the move then brings the art back into view: a point
    // at x, y lands at 288 - x, 124 - y, so the solid corner ends up at the bottom right.
    return document(288, 124, place(art, 288, 124, 1, 180));
}

struct Figure {
    const char* name;
    const Pony* pony;
    int width, height;
    FrontFace face;
};
// This table has to outlive `add_panels`, since the recipes below keep references to its rows.
constexpr std::array<Figure, 3> kFigures{{
    {"fig1.png", &cast::mint, 85, 91, FrontFace::happy},
    {"fig2.png", &cast::hero, 108, 114, FrontFace::smile},
    {"fig3.png", &cast::ice, 79, 79, FrontFace::wink},
}};

void add_panels(bake::Registry& registry)
{
    // `svg` is a plain function pointer, so a lambda in the table may not capture anything. The
    // ponies need their row's data and are therefore registered in a loop of their own.
    struct Plain {
        std::string path;
        int width, height;
        std::string (*svg)();
    };
    // Each size is written here and again in the picture's `document` call; change both. The count
    // must follow the list too: one row too many does not compile, and one too few leaves an empty
    // row with a null `svg`.
    const std::array<Plain, 15> kPictures{{
        {kParents + "panel.png", 626, 438, info_panel},
        {kParents + "aboutUs.png", 530, 299, about_us},
        {kParents + "like-art.png", 217, 274, like_art},
        {kParents + "likeOrReview.png", 223, 148, like_or_review},
        {kParents + "contact-image.png", 411, 164, contact_image},
        {kParents + "mail.png", 200, 84,
         [] {
             return document(200, 84,
                             labelled(4, 8, 192, 68, tone::sky, Symbol::envelope, "Write to us", 19));
         }},
        {kParents + "fb.png", 216, 88,
         [] {
             return document(216, 88, labelled(4, 8, 208, 70, tone::lilac, Symbol::chat, "Follow us", 21));
         }},
        {kInfo + "main-bg.png", 1100, 560, info_backdrop},
        {kInfo + "logo.png", 121, 53, info_logo},
        {kInfo + "review.png", 251, 190, info_review},
        {kInfo + "about.png", 322, 225, info_about},
        {kInfo + "connect.png", 251, 145, info_connect},
        {kMoreApps + "splat.png", 1200, 24, splat_band},
        {kMoreApps + "spat-top.png", 288, 124, [] { return corner_splash(true); }},
        {kMoreApps + "spat-bottom.png", 288, 124, [] { return corner_splash(false); }},
    }};
    for (const Plain& p : kPictures)
        registry.add(bake::PictureRecipe{.path = p.path, .width = p.width, .height = p.height, .svg = p.svg});
    // `f` is captured by reference to a row of `kFigures`, not to a local, so it stays valid after
    // this function returns.
    for (const Figure& f : kFigures) {
        registry.add(bake::PictureRecipe{
            .path = kMoreApps + f.name, .width = f.width, .height = f.height, .svg = [&f] {
                return document(f.width, f.height, pony(*f.pony, f.width, f.height, f.face));
            }});
    }
}

// Kept below the path strings, because objects in one source file are built in the order they are
// defined and `add_panels` reads those strings.
const bake::Recipes panels{add_panels};

}  // namespace
}  // namespace zr::spare_pages
