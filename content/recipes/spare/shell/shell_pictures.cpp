// The advert road's loading mark, the old language picker's check mark, and the two grown-ups' gates: the
// keypad gate (a soft lilac card with a ribbon title, round number keys and a close badge) and the lock gate
// (a wide card with a big padlock on its left, pill answer buttons and a red error mark).
#include "bake/recipe.hpp"
#include "kit/lettering.hpp"
#include "recipes/screens/badges.hpp"

#include <string>

namespace zr::spare_shell {
namespace {

using namespace kit;
using screens::badge;
using screens::pill;
using screens::raised;
using screens::Symbol;

const std::string kKeypad = "common/Images/V2/";
const std::string kLock = "common/Images/parent-gate/";

constexpr Colour kCardLine{0x8C7BC4};
constexpr Colour kCardFace{0xFFFBFF};
constexpr Colour kCardFoot{0xEDE6FB};

std::string centred(int width, int height, const Drawing& drawing, double scale = 1)
{
    return document(width, height, place(drawing, width / 2.0, height / 2.0, scale));
}

// A rounded card filling x, y, width, height: a soft shadow, a lilac rim and a pale face that grows a
// little lilac toward its foot, with a gleam along its top.
Drawing card(double x, double y, double width, double height, double radius)
{
    Drawing art = fill(rounded_box(x + 2, y + 6, width - 4, height - 8, radius), colour::ink, {}, .16);
    art += fill(rounded_box(x, y, width, height - 6, radius), kCardLine);
    const std::string face = rounded_box(x + 5, y + 5, width - 10, height - 16, radius - 4);
    art += fill(face, Gradient{kCardFace, kCardFoot});
    art += fill(rounded_box(x + 18, y + 10, width - 36, 10, 5), colour::white, {}, .7);
    art += sparkle(x + width - 22, y + height - 30, 6, Colour{0xD7C9F6});
    return art + sparkle(x + 20, y + height - 22, 4, Colour{0xD7C9F6});
}

Drawing keypad_panel()
{
    return card(2, 2, 246, 311, 30);
}

// A pink ribbon with its ends folded back, and the words on it.
Drawing keypad_title()
{
    const Tone& tone = tone::pink;
    Drawing art = fill("M4,10H30V34H4L12,22Z", tone.shade, {tone.line, 2});
    art += fill("M209,10H183V34H209L201,22Z", tone.shade, {tone.line, 2});
    art += pill(18, 2, 177, 31, tone);
    return art + caption(106.5, 24, "For grown-ups",
                         {.face = kBodyFace, .size = 15, .colour = colour::white, .bold = true});
}

// A round key: white, with a lilac rim and a gleam, so that a tint shows it pressed.
Drawing key()
{
    Drawing art = oval(0, 2.5, 23.5, 22.5, colour::ink, 0, .15);
    art += fill(circle(22.5), Colour{0xCFC8EA});
    art += fill(circle(19.5), Gradient{colour::white, Colour{0xF1EEFA}});
    return art + oval(-6, -10, 9, 4.5, colour::white, -20, .9);
}

Drawing close_badge()
{
    return badge(50, tone::coral) + raised(Symbol::cross, tone::coral, 1.25);
}

// A friendly padlock: a gold body with a keyhole and a silvery shackle.
Drawing padlock()
{
    Drawing art = stroke("M-26,-6V-30Q-26,-58 0,-58Q26,-58 26,-30V-6", Colour{0x8A8FA8}, 17);
    art += stroke("M-26,-6V-30Q-26,-58 0,-58Q26,-58 26,-30V-6", Colour{0xD9DDEA}, 10);
    art += stroke("M-20,-34Q-17,-50 -4,-52", colour::white, 3.5);
    art += form(rounded_box(-42, -12, 84, 70, 16), tone::gold);
    art += fill("M0,8m-9,0a9,9 0 1,1 18,0a9,9 0 0,1 -4,7.5L8,34H-8L-5,15.5A9,9 0 0,1 -9,8Z", tone::gold.line);
    return art + fill(rounded_box(-32, -6, 26, 8, 4), colour::white, {}, .55);
}

// The card leaves its lower right for the question (centred 40 right of and 50 below the middle) and the
// row of answers beneath it; the padlock and the words fill the top. The gate hangs the picture a little past
// the left edge of the squarest screens and the top edge of the wide ones, so the card itself starts 42 in
// and 10 down, and shows whole on both.
Drawing lock_panel()
{
    Drawing art = card(42, 10, 494, 354, 40);
    art += place(padlock(), 104, 118, 1.05);
    art += sparkle(60, 58, 8, tone::gold.fill) + sparkle(168, 52, 5, tone::gold.fill) +
           sparkle(498, 58, 6, tone::gold.fill);
    art += caption(320, 112, "Ask a grown-up",
                   {.size = 40, .colour = colour::white, .outline = tone::lilac.line, .outline_width = 6});
    art += caption(320, 150, "to open the lock",
                   {.face = kBodyFace, .size = 20, .colour = tone::lilac.line, .bold = true});
    return art + fill(rounded_box(212, 196, 194, 72, 24), colour::white, {Colour{0xE2DAF7}, 3});
}

Drawing answer_button()
{
    return pill(2, 2, 88, 54, tone::sky);
}

Drawing error_mark()
{
    return badge(50, tone::red) + raised(Symbol::cross, tone::red, 1.2);
}

Drawing checkmark()
{
    constexpr std::string_view kTick = "M-9,0L-3,6L9,-6";
    return stroke(kTick, colour::white, 7.5) + stroke(kTick, tone::green.line, 5) +
           stroke(kTick, tone::green.fill, 2.6);
}

// Eight dots round a ring, growing and brightening toward the head, so that a turn reads as loading.
Drawing loading_mark()
{
    Drawing art;
    for (int i = 0; i < 8; ++i) {
        const double t = i / 7.0;
        const double angle = i * 45.0;
        art += place(oval(0, -22, 3.5 + 3.5 * t, 3.5 + 3.5 * t, mix(Colour{0x9FC4F0}, colour::white, t)), 0,
                     0, 1, angle);
    }
    return art;
}

void add_gates(bake::Registry& registry)
{
    registry.add(
        bake::PictureRecipe{.path = "Assets/Interface/loading.png", .width = 64, .height = 64, .svg = [] {
                                return centred(64, 64, loading_mark(), 1.0);
                            }});
    registry.add(bake::PictureRecipe{.path = "common/Images/check.png", .width = 19, .height = 18, .svg = [] {
                                         return centred(19, 18, checkmark(), .8);
                                     }});
    registry.add(
        bake::PictureRecipe{.path = kKeypad + "parental-panel.png", .width = 250, .height = 315, .svg = [] {
                                return document(250, 315, keypad_panel());
                            }});
    registry.add(
        bake::PictureRecipe{.path = kKeypad + "parental-title.png", .width = 213, .height = 37, .svg = [] {
                                return document(213, 37, keypad_title());
                            }});
    registry.add(bake::PictureRecipe{.path = kKeypad + "close.png", .width = 36, .height = 37, .svg = [] {
                                         return centred(36, 37, close_badge(), .33);
                                     }});
    registry.add(
        bake::PictureRecipe{.path = kKeypad + "parental-number.png", .width = 49, .height = 50, .svg = [] {
                                return centred(49, 50, key(), 1);
                            }});
    registry.add(
        bake::PictureRecipe{.path = kLock + "parent_lock.png", .width = 538, .height = 366, .svg = [] {
                                return document(538, 366, lock_panel());
                            }});
    registry.add(bake::PictureRecipe{.path = kLock + "pl_close.png", .width = 42, .height = 42, .svg = [] {
                                         return centred(42, 42, close_badge(), .39);
                                     }});
    registry.add(
        bake::PictureRecipe{.path = kLock + "answer-button.png", .width = 92, .height = 60, .svg = [] {
                                return document(92, 60, answer_button());
                            }});
    registry.add(
        bake::PictureRecipe{.path = kLock + "button_error.png", .width = 44, .height = 44, .svg = [] {
                                return centred(44, 44, error_mark(), .42);
                            }});
}

const bake::Recipes gates{add_gates};

}  // namespace
}  // namespace zr::spare_shell
