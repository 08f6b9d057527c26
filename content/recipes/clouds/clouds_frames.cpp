/*
 * Supplies a recipe for a frame with art fitted into it, and a scalloped cloud built from a table
 * of outlines. The recipe keeps the art as a function and draws it only when its svg is asked for.
 */
#include "clouds_art.hpp"

#include "kit/controls.hpp"
#include "kit/framing.hpp"

#include <array>

namespace zr::clouds_art {

using namespace kit;

bake::FrameRecipe fitted(std::string name, int width, int height, Rect bounds, std::function<Drawing()> art,
                         double margin)
{
    // Everything is captured by value, because the closure is run after this call has returned.
    // `bounds` is in the art's own units, the width and height in the frame's.
    return {.name = std::move(name),
            .width = width,
            .height = height,
            .svg =
                [=, art = std::move(art)] {
                    return document(width, height, fit(art(), bounds, width, height, margin));
                },
            .trim = false};
}

namespace {

// Nine cloud outlines: corners of a ring of scallops, about 140 x 90.
constexpr std::array<std::string_view, 9> kCloudCorners{{
    "-64,26 -70,0 -48,-22 -22,-38 8,-40 34,-28 56,-10 70,12 58,32 20,38 -24,38",
    "-68,22 -62,-6 -40,-26 -10,-40 20,-36 44,-22 66,0 66,26 36,36 0,40 -36,38",
    "-66,28 -68,2 -50,-20 -30,-34 -4,-42 24,-40 46,-26 64,-4 70,22 44,36 -10,40",
    "-70,20 -58,-8 -30,-24 -12,-42 14,-42 32,-24 58,-18 70,10 56,34 10,40 -40,36",
    "-64,24 -66,-2 -44,-18 -24,-36 6,-38 30,-32 52,-14 68,8 60,32 16,38 -28,38",
    "-68,26 -64,0 -46,-24 -16,-34 10,-42 36,-32 58,-16 66,10 52,34 4,40 -38,38",
    "-66,22 -62,-4 -38,-20 -20,-40 8,-40 28,-28 52,-24 70,2 60,30 18,38 -26,40",
    "-70,24 -64,-2 -44,-26 -16,-38 14,-40 40,-28 60,-8 68,16 50,36 4,40 -40,38",
    "-64,26 -68,0 -50,-18 -28,-38 2,-42 30,-34 50,-18 70,4 62,30 22,38 -22,38",
}};

}  // namespace

Drawing puff_cloud(const Tone& tone, int variant, bool face)
{
    // Variants wrap round the nine outlines, so 11 picks entry 2. The variant must be zero or
    // more, as a negative remainder cannot index the table.
    const std::string outline = puff(kCloudCorners[static_cast<std::size_t>(variant % 9)], .62);
    Drawing art = place(fill(outline, colour::ink, {}, .12), 0, 6);
    art += form(outline, tone, {5, -10}, shine("-40,-14 -28,-26 -12,-30", 6, .7), 4);
    if (face) art += place(little_face(), 0, 6, .9);
    return art;
}

}  // namespace zr::clouds_art
