// The six balloons of the balloon shower: round and glossy, with a knot and a short wavy string, so that the
// picture is mostly balloon and a touch anywhere on it pops it.
#include "bake/recipe.hpp"
#include "kit/framing.hpp"
#include "kit/shapes.hpp"

#include <array>
#include <fmt/format.h>

namespace zr::shell {
namespace {

using namespace kit;

constexpr std::string_view kBody = "M0,56C-30,48 -56,20 -56,-12C-56,-76 56,-76 56,-12C56,20 30,48 0,56Z";
constexpr std::string_view kKnot = "M0,50L9,65Q0,69 -9,65Z";
constexpr std::string_view kString = "M0,64C-9,71 9,79 -1,92";
constexpr Rect kBounds{-60, -66, 120, 161};

constexpr std::array<Tone, 6> kColours{tone::rose, tone::sky,   tone::gold,
                                       tone::lime, tone::lilac, tone::coral};

Drawing balloon_picture(const Tone& tone)
{
    const Drawing gloss = shine("14,-50 36,-42 43,-18", 11) + oval(42, -2, 3.5, 5, colour::white, 0, .8) +
                          oval(-26, 24, 14, 9, colour::white, -35, .14);
    Drawing art = stroke(kString, mix(tone.line, colour::white, .35), 3);
    art += form(kKnot, tone, kLight, {}, 3);
    return art + form(kBody, tone, {8, -9}, gloss, 3.5);
}

void add_balloons(bake::Registry& registry)
{
    for (std::size_t i = 0; i < kColours.size(); ++i) {
        const Tone tone = kColours[i];
        registry.add(bake::PictureRecipe{
            .path = fmt::format("Assets/Ziroza/baloons/baloon{}.png", i + 1),
            .width = 85,
            .height = 113,
            .svg = [tone] { return document(85, 113, fit(balloon_picture(tone), kBounds, 85, 113)); }});
    }
}

const bake::Recipes balloons(add_balloons);

}  // namespace
}  // namespace zr::shell
