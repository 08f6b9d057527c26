#include "effects_art.hpp"

#include "kit/curves.hpp"

namespace zr::effects_art {

using namespace kit;

namespace {

constexpr double kGlossOpacity = .38;
constexpr double kShadowOpacity = .18;
// The least opacity that still leaves a pixel for trimming, far below what an eye can see.
constexpr double kTrimBackdrop = .012;

}  // namespace

Drawing pill(const Tone& tone, double width, double height)
{
    // The shadow takes a tenth of the height below the pill; the white rim is a sixth of the rest.
    const double shadow = height * .1, body = height - shadow, rim = body / 6;
    const double face_height = body - 2 * rim;
    const std::string outer = rounded_box(0, 0, width, body, body / 2);
    const std::string face = rounded_box(rim, rim, width - 2 * rim, face_height, face_height / 2);
    const std::string gloss =
        rounded_box(rim + face_height * .4, rim + 1.5, width - 2 * rim - face_height * .8, face_height * .42,
                    face_height * .21);
    Drawing art = place(fill(outer, colour::ink, {}, kShadowOpacity), 0, shadow) + fill(outer, colour::white);
    art += fill(face, mix(tone.shade, tone.line, .35));
    art += clip(face, place(fill(face, Gradient{mix(tone.fill, colour::white, .15), tone.shade}), 0,
                            -face_height * .08));
    return art + stroke(face, tone.line, rim * .35) + fill(gloss, colour::white, {}, kGlossOpacity);
}

Drawing pill_button(const Tone& tone, double width, double height,
                    const std::function<Drawing(Colour)>& symbol)
{
    const double middle_y = height * .9 / 2;
    return pill(tone, width, height) + place(symbol(tone.line), width / 2, middle_y + 1.5) +
           place(symbol(colour::white), width / 2, middle_y);
}

Drawing arrow_symbol(Colour colour)
{
    return fill("M25,0L3,-21V-8H-22V8H3V21Z", colour, {colour, 8});
}

Drawing boxed(const Drawing& drawing, double width, double height)
{
    const std::string box_outline = rounded_box(0, 0, width, height);
    return fill(box_outline, colour::white, {}, kTrimBackdrop) + clip(box_outline, drawing);
}

}  // namespace zr::effects_art
