/*
 * Builds glossy badges, pill buttons and simple symbols as drawings made of stacked layers. The
 * badge and the pill follow one scheme: shadow, white rim, dark face, a lighter graded face
 * clipped to it, outline and gloss, in that order because later layers cover earlier ones. Symbols
 * are drawn about the origin, and raised lays two tinted copies over each other, so a caller can
 * add the result to a badge without moving it. Nothing is kept between calls.
 */
#include "badges.hpp"

#include "kit/curves.hpp"

namespace zr::screens {

using namespace kit;

namespace {

constexpr std::string_view kEnvelope =
    "M-21,-14H21Q24,-14 24,-11V13Q24,16 21,16H-21Q-24,16 -24,13V-11Q-24,-14 -21,-14Z";
constexpr std::string_view kEnvelopeFold = "M-19,-9L0,5L19,-9";
constexpr std::string_view kChat =
    "M-22,-16H22Q27,-16 27,-11V7Q27,12 22,12H-2L-14,22V12H-22Q-27,12 -27,7V-11Q-27,-16 -22,-16Z";

// A flat pale oval in the upper half: for radii of 43 its centre is at y -19.4 and it is about 31
// by 16 in radius, which keeps it inside the face.
Drawing gloss(double radius_x, double radius_y)
{
    return oval(0, -radius_y * .45, radius_x * .72, radius_y * .38, colour::white, 0, .34);
}

}  // namespace

Drawing badge(double radius, const Tone& tone)
{
    // For a radius of 50 the white disc is 48 and the face 43, so a white rim of 5 shows.
    const std::string face = circle(radius * .86);
    Drawing art = oval(0, radius * .1, radius, radius * .98, colour::ink, 0, .18);
    art += fill(circle(radius * .96), colour::white);
    art += fill(face, mix(tone.shade, tone.line, .35));
    // The graded face slides up by a tenth of the radius but is clipped to the unmoved circle, so
    // a dark crescent stays visible at the bottom as the badge's thickness.
    art += clip(face,
                place(fill(face, Gradient{mix(tone.fill, colour::white, .15), tone.shade}), 0, -radius * .1));
    art += stroke(face, tone.line, radius * .05);
    return art + gloss(radius * .86, radius * .86);
}

Drawing pill(double x, double y, double width, double height, const Tone& tone)
{
    const double r = height / 2;
    // A pill 40 high has a rim of 4.8 and a face 30.4 high with corners of 15.2, again half its
    // height, so the ends stay round.
    const double rim = height * .12;
    const std::string face = rounded_box(x + rim, y + rim, width - 2 * rim, height - 2 * rim, r - rim);
    Drawing art = fill(rounded_box(x, y + height * .1, width, height, r), colour::ink, {}, .18);
    art += fill(rounded_box(x, y, width, height, r), colour::white);
    art += fill(face, mix(tone.shade, tone.line, .35));
    art += clip(face,
                place(fill(face, Gradient{mix(tone.fill, colour::white, .2), tone.shade}), 0, -height * .08));
    art += stroke(face, tone.line, height * .04);
    const std::string cap = rounded_box(x + r * .9, y + rim * 1.4, width - 1.8 * r, (height - 2 * rim) * .38,
                                        (height - 2 * rim) * .19);
    return art + fill(cap, colour::white, {}, .3);
}

Drawing symbol(Symbol kind, Colour colour)
{
    switch (kind) {
    case Symbol::check:
        return stroke("M-17,1L-5,13L18,-12", colour, 10);
    case Symbol::cross:
        return stroke("M-13,-13L13,13M13,-13L-13,13", colour, 10);
    case Symbol::info:
        return oval(0, -15, 6, 6, colour) + stroke("M0,-2V17", colour, 10);
    case Symbol::heart:
        return place(fill(kHeart, colour, {colour, 3}), 0, 1, 1.45);
    case Symbol::plus:
        return stroke("M0,-17V17M-17,0H17", colour, 10);
    case Symbol::dots:
        return oval(-15, 0, 6, 6, colour) + oval(0, 0, 6, 6, colour) + oval(15, 0, 6, 6, colour);
    case Symbol::back:
        return fill("M-20,0L-2,-17V-7H18V7H-2V17Z", colour, {colour, 7});
    case Symbol::envelope:
        return fill(kEnvelope, colour) + stroke(kEnvelopeFold, mix(colour, colour::ink, .3), 4);
    case Symbol::star:
        return fill(star_outline(20, .5), colour, {colour, 4});
    case Symbol::chat:
        return fill(kChat, colour, {colour, 2}) + oval(-11, -2, 3.5, 3.5, mix(colour, colour::ink, .4)) +
               oval(0, -2, 3.5, 3.5, mix(colour, colour::ink, .4)) +
               oval(11, -2, 3.5, 3.5, mix(colour, colour::ink, .4));
    }
    // Reached only by a value outside the enum. Having no default label lets compilers warn when a
    // new symbol lacks a case.
    return {};
}

Drawing raised(Symbol kind, const Tone& tone, double scale)
{
    // The dark twin goes first so that the white copy covers it, and its drop grows with the
    // scale: 3.125 at 1.25.
    return place(symbol(kind, tone.line), 0, 2.5 * scale, scale) +
           place(symbol(kind, colour::white), 0, 0, scale);
}

}  // namespace zr::screens
