// The older jigsaw settings: a corner gear button, a small wooden panel with its close button, and the
// on/off switch the panel's rows use.
#include "bake/recipe.hpp"
#include "kit/lettering.hpp"
#include "kit/shapes.hpp"

#include <fmt/format.h>

namespace zr::old_settings {
namespace {

using namespace kit;

constexpr Colour kWood{0xB07A50}, kWoodLight{0xE0B486}, kWoodDark{0x7A4A2C};
constexpr Colour kCream{0xFFF6E6}, kBerry{0xD8467E}, kLeaf{0x43BE62}, kMist{0xD9CFE6};

bake::PictureRecipe picture(std::string path, int w, int h, std::function<Drawing()> art)
{
    return {.path = std::move(path), .width = w, .height = h, .svg = [w, h, art = std::move(art)] {
                return document(w, h, art());
            }};
}

Drawing gear(double c, double r)
{
    Drawing teeth;
    for (int i = 0; i < 8; ++i)
        teeth +=
            place(box(-r * 0.2, -r * 0.95, r * 0.4, r * 0.5, Colour{0xFFFFFF}, r * 0.08), c, c, 1, i * 45.0);
    return oval(c, c, r, r, Gradient{Colour{0xC3A0F7}, Colour{0x7350B4}}) + teeth +
           oval(c, c, r * 0.55, r * 0.55, Colour{0xFFFFFF}) +
           oval(c, c, r * 0.25, r * 0.25, Colour{0x7350B4});
}

// A rounded switch: a green track with the knob at the right when on, a soft grey one with it at the left.
Drawing toggle(bool on)
{
    const Colour track = on ? kLeaf : kMist;
    const double knob = on ? 61 : 23;
    return box(3, 3, 78, 42, Colour{0x8E6AB8}, 21) + box(6, 6, 72, 36, track, 18) +
           oval(knob, 26, 17, 17, Colour{0x000000}, 0, 0.12) +
           oval(knob, 24, 16, 16, Gradient{Colour{0xFFFFFF}, kCream});
}

void add(bake::Registry& r)
{
    r.add(picture("Assets/jigsaw/Common/buttons/settings.png", 76, 76, [] { return gear(38, 36); }));
    r.add(picture("Assets/jigsaw/Common/settings_bg.png", 495, 393, [] {
        return box(4, 4, 487, 385, kWoodDark, 30) + box(9, 9, 477, 375, Gradient{kWoodLight, kWood}, 26) +
               box(24, 62, 447, 307, Gradient{Colour{0x5E3A24}, Colour{0x4A2C1A}}, 20);
    }));
    r.add(picture("Assets/jigsaw/Common/pl_close.png", 76, 76, [] {
        return oval(38, 38, 35, 35, Gradient{Colour{0xFF8F7D}, kBerry}) +
               stroke("M25,25L51,51M51,25L25,51", Colour{0xFFFFFF}, 9);
    }));
    r.add(picture("Assets/jigsaw/Common/switch-on.png", 84, 48, [] { return toggle(true); }));
    r.add(picture("Assets/jigsaw/Common/switch-off.png", 84, 48, [] { return toggle(false); }));

    // The size button: a cream ticket with a small grid on it, and room in the middle for the size's label.
    r.add(picture("Assets/Images/Common/button-size.png", 194, 148, [] {
        Drawing grid;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 2; ++j) grid += box(30 + i * 14, 22 + j * 14, 11, 11, Colour{0xC3A0F7}, 3);
        return box(4, 4, 186, 140, kWoodDark, 38) +
               box(10, 10, 174, 128, Gradient{kCream, Colour{0xF3DDBF}}, 32) + grid;
    }));
    r.add(picture("Assets/Images/Common/circle-big.png", 200, 200, [] {
        return oval(100, 100, 98, 98, Gradient{Colour{0xFFFFFF}, Colour{0xF4E9FF}});
    }));
    r.add(picture("Assets/Images/Common/circle.png", 100, 100, [] {
        return oval(50, 50, 48, 48, Colour{0xFFFFFF}, 0) + oval(50, 50, 44, 44, Colour{0xFFFFFF});
    }));
    // Size labels in white, so that they can be tinted brown on white circles or stay white on black.
    for (const char* label : {"3x2", "3x3", "4x3", "4x4", "5x4"}) {
        r.add(picture(fmt::format("Assets/Images/Common/{}.png", label), 124, 52,
                      [label] { return caption(62, 44, label, {.size = 50, .colour = Colour{0xFFFFFF}}); }));
    }
}

const bake::Recipes registration{add};

}  // namespace
}  // namespace zr::old_settings
