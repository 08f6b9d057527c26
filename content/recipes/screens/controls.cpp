// The small controls of the languages, parents' and privacy screens: checkmark, close and back badges, the
// tab bar with its tabs, and the parents' header.
#include "badges.hpp"
#include "bake/recipe.hpp"
#include "kit/lettering.hpp"

#include <array>
#include <string>

namespace zr::screens {
namespace {

using namespace kit;

// A std::string, so that + can join it to the plain char pointer in TabLook.
const std::string kParents = "common/Images/parents/";
constexpr Colour kBarColour{0x17427E};

// A drawing about its centre, set in a width x height picture.
std::string centred(int width, int height, const Drawing& drawing, double scale = 1)
{
    return document(width, height, place(drawing, width / 2.0, height / 2.0, scale));
}

// One path stroked three times, each narrower, gives a white edge, a dark green line and a light
// green core. The widths 7.5, 5 and 2.6 leave about 1.2 of each outer colour on either side.
Drawing checkmark()
{
    constexpr std::string_view kTick = "M-9,0L-3,6L9,-6";
    return stroke(kTick, colour::white, 7.5) + stroke(kTick, tone::green.line, 5) +
           stroke(kTick, tone::green.fill, 2.6) + place(stroke("M-8,-1L-3,4", colour::white, 1.2), 0, -.6);
}

Drawing close_badge()
{
    return badge(50, tone::coral) + raised(Symbol::cross, tone::coral, 1.25);
}

Drawing back_badge()
{
    return badge(50, tone::sky) + raised(Symbol::back, tone::sky, 1.2);
}

// What sets one tab apart: the name forms its file names, and the tone shows only in the on state.
struct TabLook {
    const char* name;
    Symbol symbol;
    Tone tone;
};
constexpr std::array<TabLook, 4> kTabs{{
    {"info", Symbol::info, tone::gold},
    {"heart", Symbol::heart, tone::rose},
    {"plus", Symbol::plus, tone::green},
    {"more", Symbol::dots, tone::lilac},
}};

// Off: a white symbol on a faint glass disc. On: the tab's own glossy badge.
Drawing tab(const TabLook& look, bool on)
{
    // Both states draw the symbol at 0.95 about the same centre, so it stays in place when a tab
    // is switched.
    if (on) return badge(50, look.tone) + raised(look.symbol, look.tone, .95);
    return fill(circle(44), colour::white, {}, .16) + stroke(circle(44), colour::white, 4) +
           place(symbol(look.symbol, colour::white), 0, 0, .95);
}

Drawing tab_bar()
{
    // The outline is 2 wide and so reaches 1 beyond its path; starting at 1.5 leaves 0.5 clear on
    // all sides of the 219 x 45 picture.
    const std::string outline = rounded_box(1.5, 1.5, 216, 42, 21);
    return fill(outline, kBarColour, {}, .55) + stroke(outline, colour::white, 2) +
           fill(rounded_box(14, 4, 191, 12, 6), colour::white, {}, .12);
}

Drawing header()
{
    // Both captions use x 92, about half of the 185 width, so keep them in step if the picture's
    // width changes.
    Drawing art =
        caption(92, 54, "Ziroza",
                {.size = 46, .colour = colour::white, .outline = tone::rose.line, .outline_width = 5});
    art += place(fill(star_outline(13, .5), tone::gold.fill, {tone::gold.line, 2.5}), 166, 16, 1, 12);
    art += sparkle(18, 18, 7) + sparkle(160, 60, 5) + sparkle(28, 64, 4);
    return art + caption(92, 72, "for grown-ups",
                         {.face = kBodyFace, .size = 13, .colour = colour::white, .bold = true});
}

void add_controls(bake::Registry& registry)
{
    registry.add(
        bake::PictureRecipe{.path = "Assets/Interface/checkmark.png", .width = 28, .height = 22, .svg = [] {
                                return centred(28, 22, checkmark(), 1.05);
                            }});
    registry.add(
        bake::PictureRecipe{.path = "Assets/Interface/close.png", .width = 50, .height = 49, .svg = [] {
                                return centred(50, 49, close_badge(), .45);
                            }});
    registry.add(bake::PictureRecipe{.path = "common/Images/close.png", .width = 40, .height = 39, .svg = [] {
                                         return centred(40, 39, close_badge(), .36);
                                     }});
    registry.add(bake::PictureRecipe{.path = kParents + "btnback.png", .width = 45, .height = 45, .svg = [] {
                                         return centred(45, 45, back_badge(), .41);
                                     }});
    registry.add(bake::PictureRecipe{.path = kParents + "slidebg.png", .width = 219, .height = 45, .svg = [] {
                                         return document(219, 45, tab_bar());
                                     }});
    registry.add(bake::PictureRecipe{.path = kParents + "logo.png", .width = 185, .height = 77, .svg = [] {
                                         return document(185, 77, header());
                                     }});
    for (const TabLook& look : kTabs) {
        // Makes two pictures for each tab, such as info.png and info-on.png.
        for (const bool on : {false, true}) {
            registry.add(
                bake::PictureRecipe{.path = kParents + look.name + (on ? "-on.png" : ".png"),
                                    .width = 33,
                                    .height = 33,
                                    .svg = [&look, on] { return centred(33, 33, tab(look, on), .3); }});
        }
    }
}

// Objects at this level are constructed from top to bottom within a file, so kParents is ready
// before this one; keep it above.
const bake::Recipes controls{add_controls};

}  // namespace
}  // namespace zr::screens
