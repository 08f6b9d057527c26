/*
 * Draws the round buttons, cards, stars and balloons as layers of simple shapes about the origin,
 * with y growing downwards. Drawings are joined with +, and the left side is painted first, so the
 * order of the terms decides what covers what. Buttons take their tone and symbol from one table,
 * and round_button adds the same body to any symbol.
 */
#include "kit/controls.hpp"

#include <array>
#include <fmt/format.h>

namespace zr::kit {
namespace {

constexpr std::string_view kButtonGloss = "M-37,-14C-30,-46 30,-46 37,-14C18,-24 -18,-24 -37,-14Z";

// A button's colour, its filled symbol, the line width that rounds it, and an extra open line.
struct ButtonLook {
    Tone tone;
    std::string_view symbol;
    double rounding;
    std::string_view line;
};
// The rows stand in the order of ButtonKind, since look uses the kind as an index without a range
// check; a new kind needs its row at the same position.
constexpr std::array<ButtonLook, 4> kButtons{{
    {tone::pink, "M0,-25L26,-1H18V21H7V6H-7V21H-18V-1H-26Z", 6, {}},
    {tone::green, "M-12,-21L23,0L-12,21Z", 10, {}},
    {tone::sky, "M-25,0L-3,-21V-8H22V8H-3V21Z", 8, {}},
    {tone::peach, "M13,-30L26,-10L3,-8Z", 5, "M20,10A22,22 0 1 1 8,-19"},
}};
// The top curve reaches y -58, not the -74 of its control points, which keeps it inside
// kBalloonBounds.
constexpr std::string_view kBalloon = "M0,54C-26,46 -48,18 -48,-10C-48,-74 48,-74 48,-10C48,18 26,46 0,54Z";
constexpr std::string_view kBalloonKnot = "M0,48L10,64Q0,68 -10,64Z";
constexpr std::string_view kBalloonString = "M0,60C-18,90 18,110 -2,150";
constexpr Colour kCheek{0xFF8F7D};
constexpr Colour kCardShade{0xEFE4F6};

const ButtonLook& look(ButtonKind kind)
{
    return kButtons[static_cast<int>(kind)];
}

}  // namespace

Drawing symbol(ButtonKind kind, Colour colour)
{
    // The outline has the fill's own colour, so it only fattens the shape and softens its corners.
    const ButtonLook& button = look(kind);
    return (button.line.empty() ? Drawing{} : stroke(button.line, colour, 10)) +
           fill(button.symbol, colour, {colour, button.rounding});
}

Drawing button(ButtonKind kind)
{
    return round_button(look(kind).tone, [kind](Colour colour) { return symbol(kind, colour); });
}

Drawing round_button(const Tone& tone, const std::function<Drawing(Colour)>& symbol)
{
    const std::string face = circle(48);
    // The shadow ends at y 64, just inside kButtonBounds, which ends at 66.
    Drawing art = oval(0, 7, 58, 57, colour::ink, 0, .18) + fill(circle(56), colour::white);
    art += fill(face, mix(tone.shade, tone.line, .35));
    // The lighter face is moved up 6 and clipped to the unmoved one, so a darker crescent stays
    // visible along the bottom.
    art += clip(face, place(fill(face, Gradient{mix(tone.fill, colour::white, .15), tone.shade}), 0, -6));
    art += stroke(face, tone.line, 3) + fill(kButtonGloss, colour::white, {}, .38);
    // Here symbol is the parameter, which hides the function of that name; it is called once for
    // each colour.
    return art + place(symbol(tone.line), 0, 3) + symbol(colour::white);
}

Drawing card(const Tone& tone, Colour background, const Drawing& picture)
{
    // Leaves a border of 10 at the sides and top and 13 at the bottom.
    const std::string window = rounded_box(-54, -70, 108, 137, 13);
    Drawing art = place(fill(rounded_box(-66, -82, 132, 164, 22), colour::ink, {}, .18), 0, 7);
    art += form(rounded_box(-64, -80, 128, 160, 20), {colour::white, kCardShade, tone.line}, {0, -5}, {}, 3);
    // The background is larger than the window, so the clip alone sets its edge; the stroke
    // painted last covers the cut.
    art += clip(window, fill(rounded_box(-60, -80, 120, 160), background) + picture);
    return art + stroke(window, tone.shade, 3.5);
}

Drawing little_face()
{
    Drawing art;
    for (const double x : {-12.0, 12.0}) {
        art += oval(x, -2, 4.5, 6, colour::ink) + oval(x + 1.5, -4.5, 1.8, 1.8, colour::white);
        // Both cheeks scale from the eye's x, landing at 19.8 either side.
        art += oval(x * 1.65, 9, 6, 4, kCheek, 0, .7);
    }
    return art + ink("-7,8 0,19 7,8", 4, colour::ink);
}

Drawing star()
{
    return form(star_outline(58, .55), tone::gold, {3, -8}, shine("6,-40 11,-30 15,-22", 6), 4) +
           little_face();
}

Drawing balloon(const Tone& tone)
{
    const Drawing gloss = shine("10,-44 30,-38 35,-16", 9) + oval(34, -3, 3, 4, colour::white, 0, .8);
    // Painted from back to front: the string starts at y 60 behind the knot, and the knot starts
    // at 48 behind the balloon, which ends at 54, so no gap shows.
    return stroke(kBalloonString, colour::white, 3) + form(kBalloonKnot, tone, kLight, {}, 3) +
           form(kBalloon, tone, {7, -8}, gloss, 3.5);
}

}  // namespace zr::kit
