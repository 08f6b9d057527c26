// The prize wheel: eight pastel wedges on a golden rim studded with lights, a round plate on each wedge for
// the puzzle picture that rides on it, the glossy spin button with its play mark, the stand the wheel turns
// on, and the pointer that marks the prize at the top.
#include "bake/recipe.hpp"
#include "kit/palette.hpp"
#include "kit/shapes.hpp"

#include <array>
#include <cmath>
#include <fmt/format.h>
#include <numbers>

namespace zr::wheel_art {
namespace {

using namespace kit;

constexpr double kSize = 314, kCentre = kSize / 2;
constexpr double kRim = 154, kFace = 138;
constexpr double kPlateRadius = 110, kPlateSize = 37;
constexpr int kWedges = 8;
constexpr int kLights = 24;
// Each wedge is centred on a slot: the first points 45 degrees above the rightward direction.
constexpr double kFirstSlot = -45;

constexpr std::array<Tone, kWedges> kWedgeTones{tone::pink,  tone::honey, tone::sky,  tone::mint,
                                                tone::lilac, tone::peach, tone::jade, tone::blossom};

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

Point on_circle(double radius, double degrees)
{
    return {kCentre + radius * std::cos(radians(degrees)), kCentre + radius * std::sin(radians(degrees))};
}

std::string wedge(double radius, double from, double to)
{
    const Point a = on_circle(radius, from), b = on_circle(radius, to);
    return fmt::format("M{},{}L{:.2f},{:.2f}A{},{} 0 0 1 {:.2f},{:.2f}Z", kCentre, kCentre, a.x, a.y, radius,
                       radius, b.x, b.y);
}

Drawing ring(double x, double y, double radius, Colour colour, double width)
{
    return place(stroke(circle(radius), colour, width), x, y);
}

Drawing wheel()
{
    Drawing art = oval(kCentre + 3, kCentre + 5, kRim, kRim, colour::ink, 0, .18);
    art += oval(kCentre, kCentre, kRim, kRim, Gradient{tone::gold.fill, tone::gold.shade}, 0) +
           ring(kCentre, kCentre, kRim, tone::gold.line, 3);
    for (int i = 0; i < kWedges; ++i) {
        const double middle = kFirstSlot + 45.0 * i;
        const Tone& t = kWedgeTones[static_cast<std::size_t>(i)];
        art += fill(wedge(kFace, middle - 22.5, middle + 22.5), Gradient{t.fill, t.shade});
    }
    for (int i = 0; i < kWedges; ++i) {
        const Point edge = on_circle(kFace, kFirstSlot + 22.5 + 45.0 * i);
        art +=
            stroke(fmt::format("M{},{}L{:.2f},{:.2f}", kCentre, kCentre, edge.x, edge.y), colour::white, 4);
    }
    art += ring(kCentre, kCentre, kFace, tone::gold.line, 3.5);
    for (int i = 0; i < kWedges; ++i) {
        const Point at = on_circle(kPlateRadius, kFirstSlot + 45.0 * i);
        art += oval(at.x + 1, at.y + 2, kPlateSize, kPlateSize, colour::ink, 0, .12);
        art += oval(at.x, at.y, kPlateSize, kPlateSize, Colour{0xFFFCF6});
        art += ring(at.x, at.y, kPlateSize, kWedgeTones[static_cast<std::size_t>(i)].line, 2.5);
    }
    for (int i = 0; i < kLights; ++i) {
        const Point at = on_circle((kRim + kFace) / 2, 360.0 * i / kLights + 7.5);
        const Colour bulb = i % 2 ? Colour{0xFFFDF0} : Colour{0xFFF3B0};
        art += glow(at.x, at.y, 7, 7, Colour{0xFFFFFF}, .6);
        art += oval(at.x, at.y, 3.6, 3.6, bulb);
    }
    // A gloss over the upper half, as on the buttons.
    art += fill(fmt::format("M{},{}C{},{} {},{} {},{}C{},{} {},{} {},{}Z", kCentre - 120, kCentre - 40,
                            kCentre - 100, kCentre - 130, kCentre + 100, kCentre - 130, kCentre + 120,
                            kCentre - 40, kCentre + 60, kCentre - 80, kCentre - 60, kCentre - 80,
                            kCentre - 120, kCentre - 40),
                colour::white, {}, .16);
    return art;
}

// The round spin button, 116 x 115, a glossy coral-pink dome with a white ring.
Drawing spin_button()
{
    constexpr double cx = 58, cy = 56, r = 52;
    Drawing art = oval(cx + 1, cy + 3.5, r, r, colour::ink, 0, .2);
    art += oval(cx, cy, r, r, Colour{0xFFFFFF}) +
           oval(cx, cy, r - 6, r - 6, Gradient{tone::rose.fill, tone::rose.shade});
    art += ring(cx, cy, r, tone::rose.line, 2.5);
    art += fill("M22,44C28,20 50,12 58,12C68,12 88,20 94,44C80,34 36,34 22,44Z", colour::white, {}, .45);
    return art;
}

// The play mark on the button: a fat rounded triangle, pointing right, 72 x 89.
Drawing play_mark()
{
    const std::string triangle = "M18,14Q14,12 14,18V71Q14,77 18,75L62,48Q66,44.5 62,41Z";
    Drawing art = fill(triangle, Colour{0x000000}, {}, .12);
    art = place(art, 2, 3) + fill(triangle, colour::white, {Colour{0xF7E6EE}, 2});
    return art;
}

// The stand: a rounded golden foot with a pink band, 239 x 154, the wheel's axle at its top.
Drawing stand()
{
    Drawing art = oval(119.5, 140, 108, 12, colour::ink, 0, .15);
    art += form("M84,20C90,10 149,10 155,20L178,112H61Z", tone::lilac);
    art += form("M28,112C28,104 36,100 46,100H193C203,100 211,104 211,112V128C211,136 203,140 193,140H46C36,"
                "140 28,136 28,128Z",
                tone::plum);
    art += stroke("M44,110H195", colour::white, 3) + sparkle(70, 121, 7) + sparkle(169, 121, 7);
    return art;
}

// The pointer: a red drop pointing down into the wheel, with a gold cap, 56 x 46.
Drawing pointer()
{
    Drawing art =
        fill("M28,45C22,34 8,26 8,16C8,6 18,2 28,2C38,2 48,6 48,16C48,26 34,34 28,45Z", colour::ink, {}, .15);
    art += form("M28,42C22,32 10,25 10,15C10,6 18,3 28,3C38,3 46,6 46,15C46,25 34,32 28,42Z", tone::red);
    art += oval(28, 15, 6.5, 6.5, Gradient{tone::gold.fill, tone::gold.shade}) + shine("16,12 20,7 26,6", 3);
    return art;
}

void add_wheel(bake::Registry& registry)
{
    registry.add(bake::PictureRecipe{
        .path = "Scenes/SpinWheel/Images/wheel-rotate.png", .width = 314, .height = 314, .svg = [] {
            return document(314, 314, wheel());
        }});
    registry.add(bake::PictureRecipe{
        .path = "Scenes/SpinWheel/Images/btn-spin.png", .width = 116, .height = 115, .svg = [] {
            return document(116, 115, spin_button());
        }});
    registry.add(bake::PictureRecipe{
        .path = "Scenes/SpinWheel/Images/onbtn-spin-play.png", .width = 72, .height = 89, .svg = [] {
            return document(72, 89, play_mark());
        }});
    registry.add(bake::PictureRecipe{
        .path = "Scenes/SpinWheel/Images/bottom-spin.png", .width = 239, .height = 154, .svg = [] {
            return document(239, 154, stand());
        }});
    registry.add(bake::PictureRecipe{
        .path = "Scenes/SpinWheel/Images/indicator-spin.png", .width = 56, .height = 46, .svg = [] {
            return document(56, 46, pointer());
        }});
}

const bake::Recipes wheel_recipes(add_wheel);

}  // namespace
}  // namespace zr::wheel_art
