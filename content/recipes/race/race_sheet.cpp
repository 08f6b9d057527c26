// The race sheet in its stored order, and the three pictures that the track repeats or stretches.
#include "race_art.hpp"

#include "kit/controls.hpp"
#include "kit/framing.hpp"

#include <fmt/format.h>

namespace zr::race_art {
namespace {

using namespace kit;

constexpr int kButtonSize = 84;
constexpr int kBarWidth = 240, kBarHeight = 24;
constexpr std::array<Colour, 6> kRainbow{
    {{0xFF9BB0}, {0xFFC08F}, {0xFFE98F}, {0xA8E8AE}, {0x94D4FA}, {0xC3AAF7}}};

// A glossy round lane button with a fat white arrow, in the style of the app's other buttons.
Drawing lane_button(bool up)
{
    const Tone& tone = tone::rose;
    const std::string face = circle(48);
    Drawing art = oval(0, 7, 58, 57, colour::ink, 0, .18) + fill(circle(56), colour::white);
    art += fill(face, mix(tone.shade, tone.line, .35));
    // The gradient disc is raised by 6 and clipped to the face, which leaves a crescent of the
    // darker colour showing along the bottom as the button's rim.
    art += clip(face, place(fill(face, Gradient{mix(tone.fill, colour::white, .15), tone.shade}), 0, -6));
    art += stroke(face, tone.line, 3) +
           fill("M-37,-14C-30,-46 30,-46 37,-14C18,-24 -18,-24 -37,-14Z", colour::white, {}, .38);
    const std::string arrow = "M0,-26L26,2H11V24H-11V2H-26Z";
    const auto symbol = [&](Colour c) {
        const Drawing a = fill(arrow, c, {c, 9});
        return up ? a : place(a, At{.angle = 180});
    };
    // The arrow is turned inside `symbol`, before this offset is applied, so the dark copy falls 4
    // below the white one whichever way the arrow points.
    return art + place(symbol(tone.line), 0, 4) + symbol(colour::white);
}

Drawing bar_base()
{
    // The outline is 3 wide and centred on the path, so the inset of 1.5 brings its outer edge
    // exactly to the frame's, at 0 and 240 across.
    return form(rounded_box(1.5, 1.5, kBarWidth - 3, kBarHeight - 3, 10.5), tone::snow, {0, -3}, {}, 3);
}

Drawing bar_fill()
{
    // 234 by 20, the size that add_sheet() gives the "progress-fg" frame; the two must change
    // together.
    const double w = kBarWidth - 6, h = kBarHeight - 4;
    const std::string capsule = rounded_box(0, 0, w, h, h / 2);
    Drawing stripes;
    // Each stripe is a sixth of the height, about 3.33, plus .5 that the next one paints over, so
    // no seam shows between colours. The last one's excess is cut off by the capsule.
    for (std::size_t i = 0; i < kRainbow.size(); ++i)
        stripes += box(0, h * i / kRainbow.size(), w, h / kRainbow.size() + .5, kRainbow[i]);
    return clip(capsule, stripes) + fill(rounded_box(8, 3, w - 16, 4, 2), colour::white, {}, .55);
}

Drawing end_flag()
{
    constexpr Colour kCheck{0x7B5CB8};
    Drawing art = stroke("M9,4V42", Colour{0x8C5335}, 4) + oval(9, 4, 3.5, 3.5, tone::gold.fill);
    Drawing checks = fill("M10,6H30V22H10Z", colour::white);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            if ((row + column) % 2 == 0) checks += box(10 + column * 5.3, 6 + row * 5.4, 5.3, 5.4, kCheck);
    // The squares cover 21.2 by 16.2, a little more than the cloth needs, and are cut to its
    // waving shape. The stroke below repeats this path and has to stay the same.
    art += clip("M10,6C16,3 22,9 30,5V21C22,25 16,19 10,22Z", checks);
    return art + stroke("M10,6C16,3 22,9 30,5V21C22,25 16,19 10,22Z", Colour{0x5E4596}, 1.8);
}

Drawing star_glow()
{
    return glow(0, 0, 37, 37, Colour{0xFFE58A}, .9, .3) + glow(0, 0, 26, 26, colour::white, .8, .3);
}

bake::FrameRecipe full(std::string name, int width, int height, std::function<Drawing()> art)
{
    return frame(std::move(name), width, height, {0, 0}, std::move(art));
}

void add_sheet(bake::Registry& registry)
{
    std::vector<bake::FrameRecipe> frames;
    // A miniature of the full tile registered further down: 512 * 0.125 = 64. The scale is written
    // out here, so it must follow any change to kHillTile; the road's is computed from kRoadTile.
    frames.push_back(full("background-pattern", 64, 64, [] { return place(hills(), At{.scale = 0.125}); }));
    frames.push_back(frame("btn-down", kButtonSize, kButtonSize + 4, {0, 0}, [] {
        return fit(lane_button(false), kButtonBounds, kButtonSize, kButtonSize + 4);
    }));
    frames.push_back(frame("btn-up", kButtonSize, kButtonSize + 4, {0, 0}, [] {
        return fit(lane_button(true), kButtonBounds, kButtonSize, kButtonSize + 4);
    }));
    frames.push_back(princess());
    frames.push_back(full("finishline", 44, 310, [] { return finish_line(44, 310); }));
    frames.push_back(full("gradient", 16, 64, [] { return sky(16, 64); }));
    // The origin is 4 above the frame's bottom, just enough for the shadow, which is centred at y
    // = -2 and reaches down 6.
    frames.push_back(frame("obs-Log", 96, 80, {48, 76}, log));
    frames.push_back(frame("obs-Stones", 96, 80, {48, 76}, stones));
    frames.push_back(full("progress-bg", kBarWidth, kBarHeight, bar_base));
    frames.push_back(full("progress-end", 34, 46, end_flag));
    frames.push_back(full("progress-fg", kBarWidth - 6, kBarHeight - 4, bar_fill));
    frames.push_back(pony_icon());
    frames.push_back(full("road-node", 64, 64, [] { return place(road(), At{.scale = 64.0 / kRoadTile}); }));
    frames.push_back(frame("star-glow", 76, 76, {38, 38}, star_glow));
    frames.push_back(frame("star", 60, 58, {0, 0}, [] { return fit(star(), kStarBounds, 60, 58, 1); }));
    // The loop keeps the returned vector alive until it ends, so its recipes can be moved out
    // instead of copied.
    for (auto& pony : pony_frames()) frames.push_back(std::move(pony));
    registry.add(bake::SheetRecipe{.path = "Assets/Ziroza/Games/Running/Running.png",
                                   .frames = std::move(frames),
                                   .width = 738,
                                   .height = 501});

    registry.add(bake::PictureRecipe{
        .path = "Assets/Ziroza/Games/Running/gradient.png", .width = 32, .height = 512, .svg = [] {
            return document(32, 512, sky(32, 512));
        }});
    registry.add(bake::PictureRecipe{.path = "Assets/Ziroza/Games/Running/background-pattern.png",
                                     .width = kHillTile,
                                     .height = kHillTile,
                                     .svg = [] { return document(kHillTile, kHillTile, hills()); }});
    registry.add(bake::PictureRecipe{.path = "Assets/Ziroza/Games/Running/road-node.png",
                                     .width = kRoadTile,
                                     .height = kRoadTile,
                                     .svg = [] { return document(kRoadTile, kRoadTile, road()); }});
}

// Constructed during static initialisation, this object hands over add_sheet, which nothing else
// in the file calls; without it the sheet and the three pictures would not be registered.
const bake::Recipes sheet(add_sheet);

}  // namespace
}  // namespace zr::race_art
