// The two halves of a memory box, 126 x 129 each and drawn on the same frame so that they close exactly:
// the bottom, a white tray with a pale window where a puzzle thumbnail lies (at most 100 x 88), and the
// lid, a glossy lilac card with a smiling star that slides aside when the box opens.
#include "bake/recipe.hpp"
#include "kit/controls.hpp"
#include "kit/curves.hpp"
#include "kit/palette.hpp"
#include "kit/shapes.hpp"

#include <array>

namespace zr::memory {
namespace {

using namespace kit;

constexpr int kWidth = 126;
constexpr int kHeight = 129;
constexpr double kInset = 6;  // room for the soft shadow under the box
constexpr double kRadius = 18;
constexpr Colour kWindow{0xFFF6FA};
constexpr Colour kWindowLine{0xF3C6DA};

// Sparkles strewn over the lid, away from the star: x, y, radius.
constexpr std::array<std::array<double, 3>, 4> kLidSparkles{
    {{24, 26, 6}, {102, 32, 4.5}, {28, 100, 4}, {100, 104, 6}}};

std::string outline()
{
    return rounded_box(kInset, kInset - 2, kWidth - 2 * kInset, kHeight - 2 * kInset, kRadius);
}

Drawing shadow()
{
    return place(fill(outline(), colour::ink, {}, .16), 0, 4);
}

Drawing bottom()
{
    Drawing art = shadow();
    art += form(outline(), {colour::white, Colour{0xF2E6F4}, tone::lilac.line}, {0, -4}, {}, 3);
    const std::string window =
        rounded_box(kInset + 7, kInset + 5, kWidth - 2 * kInset - 14, kHeight - 2 * kInset - 14, kRadius - 6);
    art += fill(window, kWindow);
    // A soft dip along the top of the window, so that the tray reads as hollow.
    art += clip(window, fill(rounded_box(kInset, kInset - 6, kWidth - 2 * kInset, 18, 9), Colour{0xF5DDEA}));
    return art + stroke(window, kWindowLine, 2.5);
}

Drawing lid()
{
    Drawing art = shadow();
    const Gradient face{tone::lilac.fill, Colour{0xB894F2}, tone::lilac.shade};
    art += form(outline(), {colour::white, Colour{0xEDE3FA}, tone::lilac.line}, {0, -4}, {}, 3);
    const std::string panel =
        rounded_box(kInset + 6, kInset + 4, kWidth - 2 * kInset - 12, kHeight - 2 * kInset - 12, kRadius - 6);
    art += fill(panel, face);
    art += clip(panel, stroke(rounded_box(kInset + 14, kInset + 12, kWidth - 2 * kInset - 28,
                                          kHeight - 2 * kInset - 28, kRadius - 10),
                              Colour{0xE4D4FD}, 2.5, "round", "6 6"));
    art += shine("22,20 44,15 66,15", 5, .55);
    for (const auto& [x, y, radius] : kLidSparkles) art += sparkle(x, y, radius);
    art += place(star(), kWidth / 2.0, kHeight / 2.0 + 2, .62);
    return art + stroke(panel, tone::lilac.shade, 2.5);
}

void add_boxes(bake::Registry& registry)
{
    registry.add(bake::PictureRecipe{
        .path = "Assets/Interface/box-bottom.png", .width = kWidth, .height = kHeight, .svg = [] {
            return document(kWidth, kHeight, bottom());
        }});
    registry.add(bake::PictureRecipe{
        .path = "Assets/Interface/box-top.png", .width = kWidth, .height = kHeight, .svg = [] {
            return document(kWidth, kHeight, lid());
        }});
}

const bake::Recipes boxes(add_boxes);

}  // namespace
}  // namespace zr::memory
