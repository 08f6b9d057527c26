// The completion and pause dialogs' sheet: two panels, their ribbon titles (no words: the app speaks 31
// languages), the round home, replay and resume buttons and the earned and unearned stars.
#include "effects_art.hpp"

#include "bake/recipe.hpp"
#include "kit/controls.hpp"
#include "kit/curves.hpp"
#include "kit/framing.hpp"

#include <fmt/format.h>

namespace zr::effects_art {
namespace {

using namespace kit;

constexpr Tone kPanel{{0xFFF8FC}, {0xF3E9FF}, {0x9C82BE}};
constexpr Tone kUnearned{{0xEEE8F7}, {0xDCD2EE}, {0xB0A3CF}};

// A ribbon across `width`, its ends folded back behind it; drawn from the top-left corner.
Drawing ribbon_banner(const Tone& tone, double width, double height)
{
    const double fold = height * .55, band = height * .82, dip = height * .16;
    const Tone back = flat_shade(tone);
    Drawing art;
    for (const bool right : {false, true}) {
        const double x0 = right ? width - fold * 1.6 : 0, x1 = right ? width : fold * 1.6;
        const double inner = right ? x0 : x1, outer = right ? x1 : x0;
        const std::string tail =
            fmt::format("M{},{}L{},{}L{},{}L{},{}L{},{}Z", inner, height - band + dip, outer,
                        height - band + dip, (inner + outer) / 2 + (right ? fold * .15 : -fold * .15),
                        height - band / 2 + dip, outer, height, inner, height);
        art += form(tail, back, {0, 0}, {}, 2);
    }
    const std::string body =
        fmt::format("M{0},{1}Q{2},{3} {4},{1}L{4},{5}Q{2},{6} {0},{5}Z", fold, 1.5, width / 2, 1.5 + dip * 2,
                    width - fold, 1.5 + band, 1.5 + band + dip * 2);
    return art + form(body, tone, {0, -2}, {}, 2.2);
}

// Three small gold stars along the ribbon's dip, the middle one larger.
Drawing ribbon_stars(double width, double height)
{
    Drawing art;
    for (const auto& [x, r] : {std::pair{-.22, .3}, std::pair{0.0, .38}, std::pair{.22, .3}}) {
        const double cx = width / 2 + x * width, cy = height * .46 + std::abs(x) * height * -.25;
        art +=
            place(form(star_outline(height * r, .5), tone::gold, {1, -2}, shine("-2,-5 0,-7 2,-7", 1.6), 1.8),
                  cx, cy);
    }
    return art;
}

Drawing completed_title()
{
    constexpr double w = 171, h = 34;
    return ribbon_banner(tone::rose, w, h) + ribbon_stars(w, h);
}

Drawing paused_title()
{
    constexpr double w = 112, h = 27;
    Drawing art = ribbon_banner(tone::sky, w, h);
    for (const double x : {-7.0, 7.0})
        art += fill(rounded_box(w / 2 + x - 3.5, h * .16, 7, h * .5, 3.5), colour::white);
    return art;
}

// Where a panel's buttons stand, in the panel picture's own units: the dialogs place their button rows by
// fixed numbers, so the dock under them is drawn to match.
struct Dock {
    double x, y, width, height;
};

struct PanelShape {
    double width, height;
    double body;  // the card's height from its top; the rest of the picture is left to the dock and shadow
    Dock dock;
};

constexpr Tone kDock{{0xEDE3FF}, {0xDCCDF7}, {0x9C82BE}};

// A rounded tray that the buttons sit in, across the card's lower edge, so that buttons half off the card
// look set into it rather than dropped on its rim.
Drawing button_dock(const Dock& d)
{
    const double r = d.height / 2;
    const std::string outer = rounded_box(d.x, d.y, d.width, d.height - 3, r);
    const std::string inner = rounded_box(d.x + 5, d.y + 5, d.width - 10, d.height - 13, r - 5);
    Drawing art = place(fill(outer, colour::ink, {}, .14), 0, 3) + fill(outer, colour::white);
    art += fill(inner, Gradient{kDock.shade, kDock.fill});
    art += stroke(inner, kDock.line, 2.5);
    return art;
}

// A soft card that fills its picture's width: drop shadow, white rim, a coloured line and a pale face with
// a little glow at the top, and the buttons' dock over its lower edge.
Drawing panel(const PanelShape& p)
{
    const std::string outer = rounded_box(1, 2, p.width - 2, p.body, 34);
    const std::string face = rounded_box(7, 8, p.width - 14, p.body - 12, 28);
    Drawing art = place(fill(outer, colour::ink, {}, .16), 0, 5) + fill(outer, colour::white);
    art += fill(face, Gradient{kPanel.fill, kPanel.shade});
    art += clip(face, glow(p.width / 2, 8, p.width * .45, 60, colour::white, .9));
    art += stroke(face, kPanel.line, 3);
    for (const double x : {30.0, p.width - 30.0}) art += sparkle(x, 30, 6, {0xFFD6E4});
    return art + button_dock(p.dock);
}

// The completion dialog's two buttons stand 200 to 261 down, 78 to 217 across; the pause dialog's three
// 82 to 143 down, 43 to 252 across.
constexpr PanelShape kCompletedPanel{.width = 295, .height = 267, .body = 232, .dock = {70, 194, 155, 72}};
constexpr PanelShape kPausedPanel{.width = 295, .height = 152, .body = 120, .dock = {35, 76, 225, 75}};

Drawing round_kit(ButtonKind kind)
{
    return fit(button(kind), kButtonBounds, 59, 61);
}

Drawing earned_star()
{
    return fit(kit::star(), kStarBounds, 81, 75);
}

// Unearned: the same star, pale and without a face, inside the 85 x 79 box 2 units in from each edge.
Drawing unearned_star()
{
    const Drawing star =
        form(star_outline(58, .55), kUnearned, {3, -8}, shine("6,-40 11,-30 15,-22", 6, .6), 4);
    return place(boxed(fit(star, kStarBounds, 81, 75), 81, 75), 2, 2);
}

void add_dialogs(bake::Registry& registry)
{
    registry.add(bake::SheetRecipe{
        .path = "Assets/Interface/GameDialogs.png",
        .frames = {whole_frame("Completed", 171, 34, completed_title),
                   whole_frame("Paused", 112, 27, paused_title),
                   whole_frame("btn-play", 59, 61, [] { return round_kit(ButtonKind::play); }),
                   whole_frame("btn-replay", 59, 61, [] { return round_kit(ButtonKind::replay); }),
                   whole_frame("btn-tomenu", 59, 61, [] { return round_kit(ButtonKind::home); }),
                   whole_frame("completedBg", 295, 267, [] { return panel(kCompletedPanel); }),
                   whole_frame("pausedbg", 295, 152, [] { return panel(kPausedPanel); }),
                   {.name = "star-empty",
                    .width = 85,
                    .height = 79,
                    .svg = [] { return document(85, 79, unearned_star()); }},
                   whole_frame("star-full", 81, 75, earned_star)},
        .width = 360,
        .height = 502});
}

const bake::Recipes dialogs(add_dialogs);

}  // namespace
}  // namespace zr::effects_art
