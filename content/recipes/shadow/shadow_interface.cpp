// The shadow game's interface pictures, and the thumbnail frames the jigsaw's menu shares: the round tray
// that brings each figure in, the green and the white frame of a menu thumbnail with its rounded window, the
// window's mask, and the check mark of a solved picture.
#include "bake/recipe.hpp"
#include "kit/palette.hpp"
#include "kit/shapes.hpp"

#include <fmt/format.h>
#include <utility>

namespace zr::shadow_art {
namespace {

using namespace kit;

constexpr Tone kFrameGreen{{0x9BE07A}, {0x6CC262}, {0x3F9150}};
constexpr Tone kFrameWhite{{0xFFFFFF}, {0xF1E8FA}, {0x9B7CC4}};

std::string rounded(double x, double y, double w, double h, double r)
{
    return fmt::format(
        "M{},{}H{}A{},{} 0 0 1 {},{}V{}A{},{} 0 0 1 {},{}H{}A{},{} 0 0 1 {},{}V{}A{},{} 0 0 1 {},{}Z", x + r,
        y, x + w - r, r, r, x + w, y + r, y + h - r, r, r, x + w - r, y + h, x + r, r, r, x, y + h - r, y + r,
        r, r, x + r, y);
}

// A soft round tray: white rim, a pale blossom face with a gloss across its top.
Drawing panel()
{
    Drawing art = oval(140, 146, 126, 126, colour::ink, 0, .16);
    art += oval(140, 140, 128, 128, colour::white) +
           stroke("M140,12A128,128 0 1 1 139.9,12Z", tone::blossom.line, 3);
    art += oval(140, 140, 114, 114, Gradient{Colour{0xFFF4F8}, Colour{0xFFE0EC}, Colour{0xFFD0DE}});
    art += fill("M52,96C70,52 110,36 140,36C170,36 210,52 228,96C190,78 90,78 52,96Z", colour::white, {}, .6);
    return art;
}

// A frame ring: green rim with a white inner line, its window left clear for the thumbnail behind it.
Drawing thumb_frame(double w, double h, const Tone& tone)
{
    const std::string outer = rounded(1, 1, w - 2, h - 2, 18);
    const std::string inner = rounded(9, 8, w - 18, h - 16, 12);
    Drawing ring = fill(outer + inner, Gradient{tone.fill, tone.shade}, {tone.line, 2.5});
    ring = fmt::format("<g fill-rule=\"evenodd\">{}</g>", ring);
    return ring + stroke(inner, colour::white, 2.5) +
           stroke(rounded(4, 3.5, w - 8, h - 8, 15), colour::white, 1.5);
}

Drawing check_mark()
{
    const std::string tick = "M4,12L11,19L26,4";
    return stroke(tick, colour::white, 8.5) + stroke(tick, Colour{0x3FA34D}, 5);
}

void add_interface(bake::Registry& registry)
{
    registry.add(bake::PictureRecipe{
        .path = "Assets/Interface/shadow-panel.png", .width = 280, .height = 280, .svg = [] {
            return document(280, 280, panel());
        }});
    for (const auto& [path, tone] : {std::pair{"Assets/Interface/slider-big-green.png", kFrameGreen},
                                     std::pair{"Assets/Interface/slider-big-white.png", kFrameWhite}}) {
        registry.add(bake::PictureRecipe{.path = path, .width = 176, .height = 132, .svg = [tone] {
                                             return document(176, 132, thumb_frame(176, 132, tone));
                                         }});
    }
    registry.add(bake::PictureRecipe{.path = "Assets/checkmark.png", .width = 30, .height = 24, .svg = [] {
                                         return document(30, 24, check_mark());
                                     }});
    // A luminance mask: white where the thumbnail shows, black around its rounded corners.
    registry.add(bake::PictureRecipe{
        .path = "Assets/jigsaw/Common/thumb-clip.png", .width = 308, .height = 232, .svg = [] {
            return document(308, 232,
                            box(0, 0, 308, 232, Colour{0x000000}) +
                                fill(rounded(4, 4, 300, 224, 30), colour::white));
        }});
}

const bake::Recipes interface(add_interface);

}  // namespace
}  // namespace zr::shadow_art
