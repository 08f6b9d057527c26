// The four panels of the parents' screen. Each is one picture; the screen lays see-through tap areas over
// the buttons drawn here, so a button's place and size follow the screen's table of tap areas.
#include "badges.hpp"
#include "bake/recipe.hpp"
#include "kit/controls.hpp"
#include "kit/framing.hpp"
#include "kit/lettering.hpp"
#include "kit/props.hpp"
#include "kit/views.hpp"

#include <string>

namespace zr::screens {
namespace {

using namespace kit;

const std::string kParents = "common/Images/parents/";
constexpr Colour kHeading{0x513590};
constexpr Colour kBody{0x40224F};
constexpr Colour kCardFace{0xFFFDF8};

Lettering heading(double size = 27)
{
    return {.size = size, .colour = kHeading};
}

Lettering body(double size = 16)
{
    return {.face = kBodyFace, .size = size, .colour = kBody};
}

Lettering on_button(double size)
{
    return {.face = kBodyFace,
            .size = size,
            .colour = colour::white,
            .outline = colour::ink,
            .outline_width = 1.2,
            .bold = true};
}

// The soft white card that a panel's words sit on.
Drawing card_back(double x, double y, double width, double height)
{
    const std::string outline = rounded_box(x, y, width, height, 26);
    return place(fill(outline, colour::ink, {}, .2), 0, 5) + fill(outline, kCardFace) +
           stroke(outline, tone::sky.shade, 3);
}

// A labelled pill button with a symbol at its left end.
Drawing labelled_pill(double x, double y, double width, double height, const Tone& tone, Symbol mark,
                      std::string_view words, double text_size)
{
    Drawing art = pill(x, y, width, height, tone);
    const double r = height / 2;
    art += place(raised(mark, tone, 1), x + r + 3, y + r, height / 78);
    return art + caption(x + width / 2 + r * .45, y + r + text_size * .36, words, on_button(text_size));
}

// Contact: the hero pony and what the app is, with the button that writes to the maker.
std::string contact_panel()
{
    Drawing art = card_back(3, 3, 522, 229);
    art += place(fit(sitting_pony(cast::hero), kSittingPonyBounds, 160, 205), 8, 14);
    art += caption(350, 58, "Made for little hands", heading(26));
    art += caption(350, 96, "Gentle games for ages two to six.", body());
    art += caption(350, 120, "No adverts, nothing to buy,", body());
    art += caption(350, 144, "and nothing ever leaves the device.", body());
    art += labelled_pill(239, 175, 140, 30, tone::sky, Symbol::envelope, "Write to us", 13);
    art += place(star(), 488, 196, .3) + sparkle(505, 30, 7, tone::gold.fill) +
           sparkle(196, 36, 6, tone::rose.fill);
    return document(528, 239, art);
}

// Rating: a big heart to tap, with five stars beneath it.
std::string review_panel()
{
    Drawing art = card_back(60, 10, 395, 160);
    art += place(badge(66, tone::rose) + raised(Symbol::heart, tone::rose, 1.35), 89, 72);
    for (int i = -2; i <= 2; ++i) {
        art += place(fill(star_outline(11, .5), tone::gold.fill, {tone::gold.line, 2.5}), 89 + 24 * i, 162, 1,
                     i * 8);
    }
    art += caption(312, 60, "Do you like it?", heading(28));
    art += caption(312, 96, "A few kind words in the store", body());
    art += caption(312, 120, "help other families find us.", body());
    art += caption(312, 150, "Tap the heart to rate.", body(14));
    return document(458, 179, art);
}

// The maker's other apps: three little cards fanned out, and the button to the store.
std::string store_panel()
{
    Drawing art = card_back(3, 3, 532, 193);
    const Drawing cards =
        place(card(tone::lilac, {0xE8DDFD}, place(prop(PropKind::crown), 0, -4, .62)), -70, 10, 1, -12) +
        place(card(tone::aqua, {0xD8F4F2}, place(balloon(tone::coral), 0, -22, .5)), 70, 10, 1, 12) +
        place(card(tone::gold, {0xFFF1C8}, place(star(), 0, -4, .72)), 0, 0);
    art += place(cards, 128, 100, .78);
    art += caption(394, 56, "More gentle games", heading(28));
    art += caption(394, 92, "Other apps we made for little ones,", body());
    art += caption(394, 116, "as kind and calm as this one.", body());
    art += labelled_pill(251, 150, 285, 47, tone::green, Symbol::plus, "See our apps", 20);
    return document(538, 199, art);
}

// Keeping in touch: write to us on the left, follow us on the right.
std::string connect_panel()
{
    Drawing art = card_back(3, 3, 482, 169);
    art += caption(109, 40, "Say hello!", heading(26));
    art += place(badge(44, tone::sky) + raised(Symbol::envelope, tone::sky, 1.05), 109, 112);
    art += place(badge(44, tone::lilac) + raised(Symbol::chat, tone::lilac, .95), 369, 56);
    art += caption(369, 130, "Follow us", heading(24));
    art += caption(369, 152, "news and new games", body(14));
    art += place(fill(kHeart, tone::rose.fill, {tone::rose.line, 2}), 240, 90, .9, -10) +
           place(fill(kHeart, tone::pink.fill, {tone::pink.line, 2}), 214, 120, .6, 12) +
           sparkle(262, 122, 6, tone::gold.fill) + sparkle(190, 70, 5, tone::gold.fill);
    return document(488, 175, art);
}

void add_panels(bake::Registry& registry)
{
    registry.add(bake::PictureRecipe{
        .path = kParents + "kids.png", .width = 528, .height = 239, .svg = contact_panel});
    registry.add(bake::PictureRecipe{
        .path = kParents + "review.png", .width = 458, .height = 179, .svg = review_panel});
    registry.add(
        bake::PictureRecipe{.path = kParents + "store.png", .width = 538, .height = 199, .svg = store_panel});
    registry.add(bake::PictureRecipe{
        .path = kParents + "connect.png", .width = 488, .height = 175, .svg = connect_panel});
}

const bake::Recipes panels{add_panels};

}  // namespace
}  // namespace zr::screens
