// The pie chart's mask (a soft-edged white disc on black: what it lets through is the chart's round face)
// and the brush that outlines its slices.
#include "Classes/Games/Feeding/FeedingSheet.hpp"
#include "Classes/Graphics/pie_mask.hpp"
#include "bake/recipe.hpp"
#include "kit/curves.hpp"
#include "kit/shapes.hpp"

#include <fmt/format.h>

namespace zr::effects_art {
namespace {

using namespace kit;
using namespace zr::graphics;

Drawing mask_disc()
{
    constexpr double middle = kPieMaskSize / 2.0;
    return box(0, 0, kPieMaskSize, kPieMaskSize, Colour{0x000000}) +
           glow(middle, middle, kPieMaskDisc + 2, kPieMaskDisc + 2, colour::white, 1, .96);
}

// A white stroke of paint with soft, slightly uneven edges and a few lighter bristle lines.
Drawing brush_stroke()
{
    constexpr double w = kPieBrushWidth, h = kPieBrushHeight;
    Drawing art = fill(fmt::format("M0,{0}C{1},{2} {3},{4} {5},{0}V{6}C{3},{7} {1},{8} 0,{6}Z", h * .22,
                                   w * .3, h * .12, w * .7, h * .3, w, h * .8, h * .9, h * .72),
                       colour::white, {}, .85);
    for (const double y : {.4, .55, .68})
        art += stroke(fmt::format("M2,{0}L{1},{2}", h * y, w - 2, h * (y + .03)), colour::white, 1.2);
    return art;
}

// The games' kit and the feeding clock each ship the pair under their own names.
void add_pie_pictures(bake::Registry& registry)
{
    for (const auto& [mask, brush] :
         {std::pair{kPieMask, kPieBrush}, std::pair{feeding::kClockMask, feeding::kClockBrush}}) {
        registry.add(
            bake::PictureRecipe{.path = mask,
                                .width = kPieMaskSize,
                                .height = kPieMaskSize,
                                .svg = [] { return document(kPieMaskSize, kPieMaskSize, mask_disc()); },
                                .jpeg = true,
                                .background = 0x000000});
        registry.add(
            bake::PictureRecipe{.path = brush, .width = kPieBrushWidth, .height = kPieBrushHeight, .svg = [] {
                                    return document(kPieBrushWidth, kPieBrushHeight, brush_stroke());
                                }});
    }
}

const bake::Recipes pie_pictures(add_pie_pictures);

}  // namespace
}  // namespace zr::effects_art
