/*
 * Builds the shell's shared shapes as path strings and layered drawings, and wraps a card scene
 * into a picture recipe. Outlines with holes join two boxes walked in opposite directions, while
 * the pill stacks shadow, rim, face and gloss from back to front. A card's scene stays a function
 * until the recipe's `svg` is called, and is then halved to the baked size.
 */
#include "shell_art.hpp"

#include "kit/framing.hpp"

#include <fmt/format.h>

namespace zr::shell {
namespace {

// The same box as kit::rounded_box, walked the other way round, so that inside another box it is a hole.
std::string reversed_box(kit::Rect box, double radius)
{
    // The walk goes down the left side first, against the clock. `radius` must not exceed half the
    // shorter side, or the straight stretches would run backwards.
    const double right = box.x + box.width, bottom = box.y + box.height;
    return fmt::format("M{},{}Q{},{} {},{}V{}Q{},{} {},{}H{}Q{},{} {},{}V{}Q{},{} {},{}Z", box.x + radius,
                       box.y, box.x, box.y, box.x, box.y + radius, bottom - radius, box.x, bottom,
                       box.x + radius, bottom, right - radius, right, bottom, right, bottom - radius,
                       box.y + radius, right, box.y, right - radius, box.y);
}

}  // namespace

Drawing pill_button(const kit::Tone& tone, double width, double height)
{
    using namespace kit;
    // The shadow takes a tenth of the height below the pill; the white rim is a sixth of the rest.
    const double shadow = height * .1, body = height - shadow, rim = body / 6;
    // For a height of 41 the shadow is 4.1, the body 36.9, the rim 6.15 and the face 24.6.
    const double face_height = body - 2 * rim;
    const std::string outer = rounded_box(0, 0, width, body, body / 2);
    const std::string face = rounded_box(rim, rim, width - 2 * rim, face_height, face_height / 2);
    const std::string gloss =
        rounded_box(rim + face_height * .4, rim + 1.5, width - 2 * rim - face_height * .8, face_height * .34,
                    face_height * .17);
    Drawing art = place(fill(outer, colour::ink, {}, .18), 0, shadow) + fill(outer, colour::white);
    art += fill(face, mix(tone.shade, tone.line, .35));
    // The gradient copy is raised by .08 of the face height and clipped to the face, so a strip of
    // the darker base stays visible along the bottom as a thick edge.
    art += clip(face, place(fill(face, Gradient{mix(tone.fill, colour::white, .15), tone.shade}), 0,
                            -face_height * .08));
    return art + stroke(face, tone.line, rim * .35) + fill(gloss, colour::white, {}, .38);
}

std::string framed_window(kit::Rect outer, double outer_radius, kit::Rect window, double window_radius)
{
    return kit::rounded_box(outer.x, outer.y, outer.width, outer.height, outer_radius) +
           reversed_box(window, window_radius);
}

bake::PictureRecipe card_picture(std::string path, std::function<Drawing()> scene)
{
    return bake::PictureRecipe{
        .path = std::move(path), .width = 110, .height = 184, .svg = [scene = std::move(scene)] {
            // The factor .5 turns the 220 x 368 canvas into 110 x 184. It has to change together
            // with the canvas constants and with both pairs of sizes here.
            return kit::document(110, 184, kit::place(scene(), 0, 0, .5));
        }};
}

Drawing card_backdrop(kit::Gradient colours, kit::Colour light, double light_y)
{
    return kit::box(0, 0, kCardCanvasWidth, kCardCanvasHeight, std::move(colours)) +
           kit::glow(kCardCanvasWidth / 2, light_y, 150, 150, light, .55, .15);
}

}  // namespace zr::shell
