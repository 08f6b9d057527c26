// The small controls of the shared pages: carousel dots and arrows, the info panel's tabs, the more-apps
// badge, icon frame, spinner and arrows, and the old info scene's tabs, arrows and home button.
#include "bake/recipe.hpp"
#include "kit/controls.hpp"
#include "kit/framing.hpp"
#include "kit/lettering.hpp"
#include "recipes/screens/badges.hpp"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace zr::spare_pages {
namespace {

using namespace kit;
using screens::badge;
using screens::raised;
using screens::Symbol;

// Collects small control pictures into one table and registers them from it. looks() builds the
// rows, each with a path, a pixel size and a function that makes the SVG; add_controls turns the
// rows into recipes. Most drawings are made around the origin and go through centred, which moves
// them to the middle of the picture and scales them, while those laid out from the top left corner
// go straight to document.
const std::string kParents = "common/Images/parents/";
const std::string kV2 = "common/Images/V2/";
// Built from kV2, so it has to stay below it: strings in one file are initialised in the order
// they are written.
const std::string kMoreApps = kV2 + "MoreApps/";
const std::string kInfo = "common/Images/scene-info/";
constexpr Colour kPanelLilac{0xB7A6E6};

// The scale changes the drawing, not the picture. Halving with 2.0 keeps odd sizes exact: a width
// of 25 centres at 12.5, where whole-number division would give 12.
std::string centred(int width, int height, const Drawing& drawing, double scale = 1)
{
    return document(width, height, place(drawing, width / 2.0, height / 2.0, scale));
}

Drawing arrow_badge(const Tone& tone, bool forward)
{
    // The arrow alone is mirrored for forward; the badge beneath stays as it is, so its shading
    // falls on the same side in both directions.
    const Drawing arrow = raised(Symbol::back, tone, 1.15);
    return badge(50, tone) + (forward ? mirrored(arrow) : arrow);
}

// Carousel dots on the orange screen: a faint ring, or a white dot with a pink heart of light.
Drawing carousel_dot(bool active)
{
    // The ring's stroke reaches 5 + 0.6 = 5.6, the radius of the active dot, so a dot keeps its
    // size when its state changes.
    if (!active) return fill(circle(5), colour::white, {}, .45) + stroke(circle(5), colour::white, 1.2);
    return fill(circle(5.6), colour::white) + fill(circle(2.6), tone::pink.fill);
}

Drawing symbol_of(Symbol symbol)
{
    return screens::symbol(symbol, kPanelLilac);
}

// The info panel's tabs on its pale card: off a soft lilac disc, on the tab's own glossy badge.
Drawing panel_tab(Symbol symbol, const Tone& tone, bool on)
{
    // The tone matters only when the tab is on; off tabs all use the shared lilac.
    if (on) return badge(50, tone) + raised(symbol, tone, .95);
    return fill(circle(44), colour::white) + stroke(circle(44), kPanelLilac, 5) +
           place(symbol_of(symbol), 0, 0, .9);
}

// A pill that reads "More apps", with a ring on its left through which the caller's icon shows.
Drawing more_apps_badge()
{
    constexpr double kX = 29.6, kY = 29, kR = 26;
    // The circle is traced as two half arcs from its leftmost point, (3.6,29), because an SVG arc
    // that ends where it starts draws nothing.
    const std::string hole = "M" + std::to_string(kX - kR) + "," + std::to_string(kY) + "a" +
                             std::to_string(kR) + "," + std::to_string(kR) + " 0 1,0 " +
                             std::to_string(2 * kR) + ",0a" + std::to_string(kR) + "," + std::to_string(kR) +
                             " 0 1,0 " + std::to_string(-2 * kR) + ",0Z";
    Drawing art = clip_outside(hole, screens::pill(34, 8, 98, 42, tone::coral), {0, 0, 134, 57});
    art +=
        caption(93, 34, "More apps", {.face = kBodyFace, .size = 12, .colour = colour::white, .bold = true});
    // The white ring covers radii 25 to 30, so it hides the cut edge at 26. It is added after the
    // clipping, which would otherwise remove its inner part.
    art += place(stroke(circle(kR + 1.5), colour::white, 5), kX, kY) +
           place(stroke(circle(kR + 4), tone::coral.line, 1.5), kX, kY);
    return art + sparkle(124, 12, 4);
}

// Eight white dots round a ring, growing toward the head.
Drawing spinner()
{
    Drawing art;
    for (int i = 0; i < 8; ++i) {
        // Dividing by 7 lets the last dot reach t = 1: radii grow from 2.5 to 5.5 and opacity from
        // .35 to 1. The turn is applied outside the oval's own offset, so it carries the dot round
        // the ring.
        const double t = i / 7.0;
        art +=
            place(oval(0, -17, 2.5 + 3 * t, 2.5 + 3 * t, colour::white, 0, .35 + .65 * t), 0, 0, 1, i * 45.0);
    }
    return art;
}

// A glossy golden frame with a 132-unit window, its lower edge a little deeper.
Drawing icon_frame()
{
    const std::string window = rounded_box(6, 1.5, 132, 132, 10);
    Drawing ring = fill(rounded_box(0, 0, 144, 145, 20), Gradient{Colour{0xFFF3C4}, tone::gold.fill});
    ring += stroke(rounded_box(1.5, 1.5, 141, 142, 19), tone::gold.line, 3);
    ring += fill(rounded_box(14, 2.5, 116, 3, 1.5), colour::white, {}, .8);
    // The window is cut out so that whatever lies behind shows through. Its outline is stroked
    // after the cut, or the inner half of the line would be lost.
    return clip_outside(window, ring, {0, 0, 144, 145}) + stroke(window, tone::gold.line, 2);
}

// The old info scene's tab faces: plain white shapes, tinted red when their tab is on.
Drawing grid_face()
{
    Drawing art;
    // The remainder picks the column and the quotient the row: i = 3 lands at (11,9.5).
    for (int i = 0; i < 4; ++i) art += box(1 + 10 * (i % 2), 0.5 + 9 * (i / 2), 8, 7.5, colour::white, 2);
    return art;
}

std::string info_face(std::string_view name)
{
    // Names are compared as text, and any name not listed, btn-connect among them, falls through
    // to the envelope. The sizes here repeat those in the Face rows of looks() and must change
    // with them.
    if (name == "btn-moreapps") return document(20, 18, grid_face());
    if (name == "btn-rate")
        return centred(21, 20, fill(star_outline(10, .5), colour::white, {colour::white, 1.5}));
    if (name == "btn-info")
        return document(5, 18,
                        oval(2.5, 2.5, 2.5, 2.5, colour::white) + box(0.5, 7, 4, 11, colour::white, 1.5));
    return centred(22, 20, place(screens::symbol(Symbol::envelope, colour::white), 0, 0, .44));
}

Drawing chevron(bool forward)
{
    const std::string_view line = forward ? "M-4,-8L4,0L-4,8" : "M4,-8L-4,0L4,8";
    // The wider dark stroke lies underneath and leaves a rim of 1.25 on each side of the white
    // one. With it the chevron is 14.5 by 22.5, just inside its 15 by 23 picture.
    return stroke(line, colour::ink, 6.5, "round") + stroke(line, colour::white, 4, "round");
}

// Rows are filled by position, so the order of these fields matters to every row in looks().
struct Look {
    std::string path;
    int width, height;
    std::function<std::string()> svg;
};

std::vector<Look> looks()
{
    std::vector<Look> all{
        {kParents + "prev.png", 25, 25, [] { return centred(25, 25, arrow_badge(tone::sky, false), .24); }},
        {kParents + "next.png", 25, 25, [] { return centred(25, 25, arrow_badge(tone::sky, true), .24); }},
        {kParents + "pg-inactive.png", 12, 12, [] { return centred(12, 12, carousel_dot(false)); }},
        {kParents + "pg-active.png", 12, 12, [] { return centred(12, 12, carousel_dot(true)); }},
        {kV2 + "more-apps.png", 134, 57, [] { return document(134, 57, more_apps_badge()); }},
        {kV2 + "loading-white.png", 48, 50, [] { return centred(48, 50, spinner()); }},
        {kMoreApps + "icon-frame.png", 144, 145, [] { return document(144, 145, icon_frame()); }},
        {kMoreApps + "btn-back.png", 53, 53,
         [] { return centred(53, 53, badge(50, tone::gold) + raised(Symbol::back, tone::gold, 1.2), .5); }},
        {kMoreApps + "btn-prev.png", 42, 48,
         [] { return centred(42, 48, arrow_badge(tone::gold, false), .4); }},
        {kMoreApps + "btn-next.png", 42, 48,
         [] { return centred(42, 48, arrow_badge(tone::gold, true), .4); }},
        // The lit dot is the one named inactive.
        {kMoreApps + "pg-inactive.png", 13, 15,
         [] { return centred(13, 15, fill(circle(5.6), colour::white)); }},
        {kMoreApps + "pg-active.png", 13, 15,
         [] {
             // The ring reaches 5.4, close to the lit dot's 5.6, so the two states look nearly the
             // same size.
             return centred(
                 13, 15, stroke(circle(4.6), colour::white, 1.6) + fill(circle(4.6), colour::white, {}, .3));
         }},
        {kInfo + "button-bg.png", 25, 25,
         [] {
             return document(25, 25,
                             box(1, 1, 23, 23, colour::white, 7) +
                                 stroke(rounded_box(1, 1, 23, 23, 7), Colour{0xFFD6CC}, 1.5));
         }},
        {kInfo + "arrow-prev.png", 15, 23, [] { return centred(15, 23, chevron(false)); }},
        {kInfo + "arrow-next.png", 15, 23, [] { return centred(15, 23, chevron(true)); }},
        {kInfo + "button-home.png", 41, 36,
         [] { return document(41, 36, fit(button(ButtonKind::home), kButtonBounds, 41, 36)); }},
    };
    struct Face {
        std::string_view name;
        int width, height;
    };
    for (const Face& face : {Face{"btn-moreapps", 20, 18}, Face{"btn-rate", 21, 20}, Face{"btn-info", 5, 18},
                             Face{"btn-connect", 22, 20}}) {
        // Capturing the name by value is enough: the view points at a string literal, which
        // outlives the loop.
        all.push_back({kInfo + std::string(face.name) + ".png", face.width, face.height,
                       [name = face.name] { return info_face(name); }});
    }
    struct Tab {
        const char* name;
        Symbol symbol;
        Tone tone;
    };
    for (const Tab& tab : {Tab{"info", Symbol::info, tone::gold}, Tab{"heart", Symbol::heart, tone::rose},
                           Tab{"like", Symbol::chat, tone::sky}}) {
        for (const bool on : {false, true}) {
            // The tab is captured by value because the list it comes from is gone once the loop
            // ends, long before a stored function may run. Three tabs in two states give six rows,
            // such as info-off.png and info-on.png.
            all.push_back({kV2 + "Parents/buttons/" + tab.name + (on ? "-on.png" : "-off.png"), 43, 43,
                           [tab, on] { return centred(43, 43, panel_tab(tab.symbol, tab.tone, on), .4); }});
        }
    }
    return all;
}

void add_controls(bake::Registry& registry)
{
    // The returned vector lives until the loop ends, so a recipe must own its path and function
    // and not point into a row.
    for (Look& look : looks())
        registry.add(bake::PictureRecipe{
            .path = look.path, .width = look.width, .height = look.height, .svg = look.svg});
}

// Kept last so that the path strings above are already initialised when this object is constructed
// with add_controls.
const bake::Recipes controls{add_controls};

}  // namespace
}  // namespace zr::spare_pages
