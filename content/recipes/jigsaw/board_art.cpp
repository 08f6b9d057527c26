// The jigsaw's own interface pictures: the board's panel and the finished picture's frame, the placing star,
// the pointing hand, the tray's parts and the settings panel with its options.
#include "bake/recipe.hpp"
#include "kit/controls.hpp"
#include "kit/lettering.hpp"
#include "kit/shapes.hpp"

#include <array>
#include <fmt/format.h>
#include <string>

namespace zr::jigsaw_art {
namespace {

using namespace kit;

constexpr Colour kWood{0xB07A50}, kWoodLight{0xE0B486}, kWoodDark{0x7A4A2C};
constexpr Colour kCream{0xFFF6E6}, kBerry{0xD8467E}, kLeaf{0x43BE62};

// The corners are true quarter circles, walked clockwise. `r` may be at most half the shorter
// side; at exactly half, as in the 8-wide slider with radius 4, the ends become semicircles.
std::string rounded(double x, double y, double w, double h, double r)
{
    return fmt::format(
        "M{},{}H{}A{},{} 0 0 1 {},{}V{}A{},{} 0 0 1 {},{}H{}A{},{} 0 0 1 {},{}V{}A{},{} 0 0 1 {},{}Z", x + r,
        y, x + w - r, r, r, x + w, y + r, y + h - r, r, r, x + w - r, y + h, x + r, r, r, x, y + h - r, y + r,
        r, r, x + r, y);
}

bake::PictureRecipe picture(std::string path, int w, int h, std::function<Drawing()> art)
{
    // One pair of sizes serves both the recipe and the document, so they cannot drift apart. `art`
    // is moved into the closure and runs when `svg` is called; its coordinates are picture pixels,
    // as nothing here scales them.
    return {.path = std::move(path), .width = w, .height = h, .svg = [w, h, art = std::move(art)] {
                return document(w, h, art());
            }};
}

// A plain shape that only cuts another picture: its base size is enough, and it loads quickly.
bake::PictureRecipe shape(std::string path, int w, int h, std::function<Drawing()> art)
{
    bake::PictureRecipe recipe = picture(std::move(path), w, h, std::move(art));
    recipe.hd_twin = false;
    return recipe;
}

std::string star_outline(double cx, double cy, double outer, double inner)
{
    std::string d;
    for (int i = 0; i < 10; ++i) {
        // The angle starts straight up, since y grows downward, and moves 36 degrees a step, with
        // even steps on the outer radius and odd ones on the inner. For the placing star the first
        // two points are (16, 2) and about (19.82, 11.74).
        const double angle = -1.5707963 + i * 3.14159265 / 5, r = i % 2 ? inner : outer;
        d +=
            fmt::format("{}{:.2f},{:.2f}", i ? "L" : "M", cx + r * std::cos(angle), cy + r * std::sin(angle));
    }
    return d + "Z";
}

Drawing hand()
{
    // A pointing hand in a white glove, finger up, with a short motion arc.
    constexpr std::string_view kGlove = "M26,8C26,3 33,3 33,8V30C35,27 41,27 41,32C43,29 49,29 49,34C51,32 "
                                        "56,33 56,38V48C56,56 50,62 42,62H30"
                                        "C24,62 20,58 17,52L10,40C8,36 12,33 16,36L26,44Z";
    // The glove reaches down to y 62 and half of its 2.4 outline adds 1.2, which just fits the
    // 64-high picture.
    return fill(kGlove, Gradient{Colour{0xFFFFFF}, Colour{0xE8E0F4}},
                {.colour = Colour{0x5A3A6A}, .width = 2.4}) +
           stroke("M33,30V40M41,32V42M49,34V44", Colour{0xB8A8CC}, 1.6) +
           stroke("M14,12A16,16 0 0 1 20,4", Colour{0xFFFFFF}, 2.4) +
           stroke("M44,6A16,16 0 0 1 50,14", Colour{0xFFFFFF}, 2.4);
}

Drawing check_box(bool on)
{
    // Both states share this box, so switching between them does not move it. With its outline it
    // covers 3.5 to 44.5 of the 48.
    Drawing art =
        fill(rounded(5, 5, 38, 38, 9), Gradient{kCream, Colour{0xF3DDC0}}, {.colour = kWoodDark, .width = 3});
    // The white line runs along the middle of the green tick as a highlight, so it has to be drawn
    // second.
    if (on)
        art += stroke("M13,25L21,33L36,14", kLeaf, 7) + stroke("M13,25L21,33L36,14", Colour{0xFFFFFF}, 1.5);
    return art;
}

// A grid size drawn as a little cut picture: cells in two tones.
Drawing grid_option(int columns, int rows)
{
    Drawing art = fill(rounded(1, 1, 63, 32, 5), Colour{0x8E5B45});
    // The cells share the base less a margin of 1 all round, 61 x 30. For 5 by 4 a cell is 12.2 x
    // 7.5, drawn as 10.6 x 5.9 after the .8 inset on each side. The decimal constants keep the
    // division from being cut to whole numbers.
    const double cw = 61.0 / columns, ch = 30.0 / rows;
    // Tones alternate by the parity of row plus column, so cells that share an edge differ.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            art += box(2 + c * cw + .8, 2 + r * ch + .8, cw - 1.6, ch - 1.6,
                       (r + c) % 2 ? Colour{0xFFD3E8} : Colour{0x86D6F7}, 2);
    return art;
}

Drawing label(std::string_view words, int h)
{
    // Letter size and baseline both follow the height: 40 gives 31.2 for each. The width is not
    // looked at, so a longer word needs a wider picture in the table below.
    return caption(5, h * .78, words,
                   {.size = h * .78,
                    .colour = Colour{0xFFFFFF},
                    .outline = kWoodDark,
                    .outline_width = 5,
                    .anchor = Anchor::start});
}

void add_board_art(bake::Registry& registry)
{
    // The panel is 15 larger each way than the 520 x 390 picture area in piece_shapes.cpp.
    registry.add(shape("Assets/jigsaw/panel.png", 535, 405,
                       [] { return fill(rounded(0, 0, 535, 405, 14), Colour{0xFFFFFF}); }));
    registry.add(shape("Assets/jigsaw/panel-end.png", 535, 405,
                       [] { return fill(rounded(0, 0, 535, 405, 14), Colour{0xFFFFFF}); }));
    // The centre is one below the middle because a five-pointed star reaches less far down than
    // up: the tips lie at y 2 and about 29.1, nearly even in 32.
    registry.add(picture("Assets/jigsaw/Common/star.png", 32, 32, [] {
        return fill(star_outline(16, 17, 15, 6.5), Colour{0xFFFFFF}) +
               glow(16, 17, 7, 7, Colour{0xFFFFFF}, .9);
    }));
    registry.add(picture("Assets/jigsaw/hand-touch.png", 64, 64, hand));
    // The strips overlap at the left edge, so the order counts: the dark 2 go over the light 5 and
    // leave 3 of them showing.
    registry.add(picture("Assets/Interface/scroll-base.png", 148, 200, [] {
        return box(0, 0, 148, 200, Gradient{Colour{0xF5E4CF}, Colour{0xEBD3B8}}) +
               box(0, 0, 5, 200, kWoodLight) + box(0, 0, 2, 200, kWood);
    }));
    registry.add(picture("Assets/Interface/slider-bg.png", 8, 100,
                         [] { return fill(rounded(0, 0, 8, 100, 4), Colour{0xD9BFA2}); }));
    registry.add(picture("Assets/Interface/scroll-handle.png", 7, 42,
                         [] { return fill(rounded(0, 0, 7, 42, 3.5), kBerry); }));
    // The glow covers x 10 to 90 and y 14 to 86, so it ends inside the picture with no cut edge.
    registry.add(picture("Assets/Interface/jigsaw-shadow.png", 110, 110,
                         [] { return glow(50, 50, 40, 36, Colour{0xB89A84}, .45, .3); }));
    // The divider runs from y 94 to 378, which is 18 short of the cream field at both ends (76 to
    // 396).
    registry.add(picture("Assets/jigsaw/Settings/panel.png", 531, 427, [] {
        return fill(rounded(4, 4, 523, 419, 28), Gradient{kWoodLight, kWood},
                    {.colour = kWoodDark, .width = 5}) +
               fill(rounded(28, 76, 475, 320, 18), Gradient{kCream, Colour{0xF8E8D2}},
                    {.colour = kWoodDark, .width = 3}) +
               box(200, 94, 3, 284, Colour{0xE0C8A8}) +
               caption(265, 56, "* * *", {.size = 38, .colour = Colour{0xFFF0C0}, .outline = kWoodDark});
    }));
    registry.add(picture("Assets/jigsaw/Settings/selected-option-bg.png", 150, 48, [] {
        return fill(rounded(2, 2, 146, 44, 14), Colour{0xFFD3E8}, {.colour = kBerry, .width = 3});
    }));
    registry.add(picture("Assets/jigsaw/Settings/close-button.png", 51, 52, [] {
        return oval(25.5, 26, 23, 23, Gradient{Colour{0xFF8F7D}, Colour{0xD8467E}}, 0) +
               stroke("M17,18L34,35M34,18L17,35", Colour{0xFFFFFF}, 6);
    }));
    registry.add(picture("Assets/jigsaw/Settings/check-on.png", 48, 48, [] { return check_box(true); }));
    registry.add(picture("Assets/jigsaw/Settings/check-off.png", 48, 48, [] { return check_box(false); }));
    // These sizes match the first four entries of kGrids in piece_shapes.cpp, and the file names
    // use the same columns-by-rows form as the folders there.
    for (auto [columns, rows] :
         std::array{std::pair{3, 3}, std::pair{4, 3}, std::pair{4, 4}, std::pair{5, 4}}) {
        registry.add(picture(fmt::format("Assets/jigsaw/Settings/{}x{}.png", columns, rows), 65, 34,
                             [columns, rows] { return grid_option(columns, rows); }));
    }
    // The option labels are pictures: a small child reads the drawing beside each word.
    struct Label {
        // `file` is the name in the path and `words` the text that is drawn; they differ on
        // purpose of use, so Autosnap.png reads "Magnet". Changing the words leaves the path
        // alone.
        const char* file;
        const char* words;
        int w, h;
    };
    for (const Label& l : {Label{"Background", "Picture", 206, 40}, Label{"Border", "Edges", 119, 32},
                           Label{"Autosnap", "Magnet", 162, 38}, Label{"Hint", "Help", 75, 33}}) {
        // `l` is captured by copy because the list it refers to is gone after the loop, while the
        // closure is kept in the recipe. The copied pointers stay valid, as they point to string
        // literals.
        registry.add(picture(fmt::format("Assets/jigsaw/Settings/{}.png", l.file), l.w, l.h,
                             [l] { return label(l.words, l.h); }));
    }
}

const bake::Recipes board_art(add_board_art);

}  // namespace
}  // namespace zr::jigsaw_art
