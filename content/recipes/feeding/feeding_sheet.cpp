// The feeding sheet: six foods on their plates and on their buttons, the unicorn and the chef, the table,
// the bar with its chef icon and stars, the clock and the ceiling lamp; and the kitchen behind it all.
#include "feeding_art.hpp"

#include "kit/controls.hpp"
#include "kit/framing.hpp"
#include "kit/props.hpp"

#include <fmt/format.h>

namespace zr::feeding_art {
namespace {

using namespace kit;

constexpr Tone kChina{{0xFFFFFF}, {0xE4EEFA}, {0x7FA6D6}};

// An oval with a line of `width` round it.
Drawing ringed(double x, double y, double rx, double ry, Colour inside, Colour line, double width)
{
    // The second oval covers the middle of the first, so the rim that stays visible straddles the
    // given radius: half the width outside it, half inside. The plate's rx 32 with a 2.5 line
    // gives ovals of 33.25 and 30.75. Both radii must be larger than width / 2, or the inner oval
    // would get a negative size.
    return oval(x, y, rx + width / 2, ry + width / 2, line) +
           oval(x, y, rx - width / 2, ry - width / 2, inside);
}

Drawing apple()
{
    return form("M0,-4 C-24,0 -28,-30 -22,-40 C-16,-50 -6,-48 0,-43 C6,-48 16,-50 22,-40 C28,-30 24,0 0,-4Z",
                tone::red, {5, -8}, shine("-14,-36 -18,-28", 4)) +
           ink("0,-43 2,-50 4,-54", 4, tone::cocoa.fill) + place(leaf("0,0 8,-6 16,-4", 8), 4, -50);
}

// The carrot lies across its plate: drawn a little smaller and to the right, so that its leaves stay whole.
Drawing carrot()
{
    // The shrink applies before the shift. The lower leaf ends at x -36, which becomes -36 * .9 +
    // 7 = -25.4, and the later kOnPlate scale brings it to about -22.4. Its frame reaches only to
    // -28, and without this step the leaf would end near -31.7.
    return place(
        form("M-20,-44 C-12,-52 0,-46 4,-40 L18,-6 C20,-1 14,2 10,-2 L-20,-34 C-24,-38 -23,-42 -20,-44Z",
             tone::orange, {3, -6},
             ink("-10,-36 -4,-34", 2.5, tone::orange.line) + ink("0,-24 6,-22", 2.5, tone::orange.line)) +
            place(leaf("0,0 -6,-10 -4,-18", 8), -16, -44) + place(leaf("0,0 -12,-6 -18,-4", 7), -18, -42),
        7, 0, 0.9);
}

Drawing banana()
{
    return form("M-24,-40 C-30,-20 -14,-2 10,-4 C20,-5 26,-10 26,-14 C12,-12 -6,-16 -14,-34 C-16,-40 -20,-44 "
                "-24,-40Z",
                tone::gold, {2, -6}, shine("-20,-30 -14,-18 -4,-12", 3)) +
           ink("-24,-40 -25,-46", 5, tone::cocoa.fill);
}

Drawing pear()
{
    return form("M0,-2 C-22,-2 -26,-18 -18,-28 C-12,-34 -10,-40 -8,-44 C-6,-50 6,-50 8,-44 C10,-38 12,-34 "
                "18,-28 "
                "C26,-18 22,-2 0,-2Z",
                tone::lime, {5, -8}, shine("-12,-24 -14,-16", 4)) +
           ink("0,-48 -2,-56", 4, tone::cocoa.fill) + place(leaf("0,0 -8,-6 -14,-4", 7), -2, -50);
}

Drawing cupcake()
{
    Drawing cup = form("M-20,-20 L20,-20 L14,-2 L-14,-2Z", tone::sky, {2, -3},
                       ink("-8,-20 -6,-2", 2.5, tone::sky.line) + ink("8,-20 6,-2", 2.5, tone::sky.line) +
                           ink("0,-20 0,-2", 2.5, tone::sky.line));
    // The frosting's lowest points share y -20 with the top of the cup, and it is added after the
    // cup so that its puffed edge covers the seam.
    const Drawing frosting = form(puff("-24,-20 -18,-34 -6,-42 6,-42 18,-34 24,-20"), tone::blossom, {3, -6});
    return cup + frosting + ringed(2, -46, 6, 6, tone::red.fill, tone::red.line, 2.5) + sparkle(-8, -30, 3) +
           sparkle(10, -28, 2.5);
}

Drawing grapes()
{
    Drawing art;
    // Centres in rows of three, two, three and two, listed from the top. Neighbours in a row stand
    // about 12 apart while a grape is 15 across, so they overlap, and the order of the list
    // decides which lies in front.
    constexpr Point kGrapes[] = {{-12, -38}, {0, -40}, {12, -38}, {-6, -28}, {6, -28},
                                 {-12, -18}, {0, -17}, {12, -19}, {-5, -8},  {6, -7}};
    for (const Point g : kGrapes)
        art += place(form(circle(7.5), tone::plum, {2, -3}, shine("-3,-3 -1,-5", 2), 3), g.x, g.y);
    return art + ink("0,-46 2,-54", 4, tone::cocoa.fill) + place(leaf("0,0 10,-4 16,0", 8), 2, -50);
}

Drawing plate()
{
    // The first oval sits 2 lower than the plate itself, so only its lower edge shows, as the
    // thickness of the china. It ends at y 23, inside the 24-high frame.
    return oval(34.5, 15, 33, 8, kChina.line) + ringed(34.5, 13, 32, 8, kChina.fill, kChina.line, 2.5) +
           oval(34.5, 13, 22, 5, kChina.shade);
}

// The foods on the plates, a little inside their frames so that no outline, leaf or stem is cut off.
constexpr double kOnPlate = 0.88;

// A soft square button wearing its food.
Drawing food_button(int number)
{
    // The button covers x 3 to 64 and y 2 to 62 of its 67-unit frame, and the shadow is the same
    // shape moved 4 down. The food's foot goes to (33.5, 56): the button's middle, 6 above its
    // lower edge.
    constexpr Tone kButton{{0xFFF9EE}, {0xF7E6C8}, {0xC99A62}};
    Drawing art = fill(rounded_box(3, 6, 61, 60, 16), colour::ink, {}, .18);
    art += form(rounded_box(3, 2, 61, 60, 16), kButton, {3, -6}, {}, 3.5);
    return art + place(food(number), 33.5, 56, .82);
}

Drawing bar_base()
{
    // The bar stops 1 short of its 320 x 24 frame on every side, which leaves room for the outer
    // half of the 2.5 outline.
    return form(rounded_box(1, 1, 318, 22, 11), tone::snow, {0, -3}, {}, 2.5);
}

Drawing bar_fill()
{
    return fill(rounded_box(0, 0, 317, 20, 10), Gradient{tone::pink.fill, tone::rose.shade}) +
           fill(rounded_box(6, 3, 305, 5, 2.5), colour::white, {}, .5);
}

Drawing bar_target()
{
    return ink("11,30 11,4", 3.5, tone::cocoa.line) +
           form("M12,3 L21,8 L12,13Z", tone::red, {1, -1}, {}, 2.5);
}

Drawing chef_icon()
{
    return form(circle(15), tone::biscuit, {2, -4}, {}, 3) + oval(-6, 0, 2.5, 3, colour::pupil) +
           oval(6, 0, 2.5, 3, colour::pupil) + ink("-5,7 0,10 5,7", 2.2, colour::mouth) +
           form(puff("-12,-8 -14,-18 -4,-22 4,-22 14,-18 12,-8"), tone::snow, {2, -3}, {}, 2.5);
}

Drawing clock_face()
{
    Drawing art = oval(48, 51, 44, 44, colour::ink, 0, .2);
    art += place(form(circle(44), tone::sky, {3, -5}, {}, 4), 48, 48);
    art += ringed(48, 48, 34, 34, colour::white, tone::sky.line, 2);
    // Twelve dots, 30 degrees apart and 29 from the centre. Those with i divisible by 3 (12, 3, 6
    // and 9 o'clock) are larger. Even they reach only 29 + 2.6 = 31.6, inside the dial's white
    // radius of 33.
    for (int i = 0; i < 12; ++i) {
        const Point tick = rotate({0, -29}, 30.0 * i);
        art += oval(48 + tick.x, 48 + tick.y, i % 3 ? 1.5 : 2.6, i % 3 ? 1.5 : 2.6, tone::sky.line);
    }
    return art;
}

Drawing clock_hand()
{
    // The dot marks the turning point at (4, 28.8). With its radius of 3.2 it ends exactly at the
    // 32-high frame's lower edge, so the pivot lies 90 % of the way down. The frame is kept whole,
    // which holds that proportion fixed; moving the dot moves the pivot.
    return form("M4,1 C6,1 7,6 6,28 C6,31 2,31 2,28 C1,6 2,1 4,1Z", tone::plum, {1, -2}, {}, 1.5) +
           oval(4, 28.8, 3.2, 3.2, tone::plum.line);
}

Drawing lamp_light()
{
    return ceiling_lamp();
}

void add_sheet(bake::Registry& registry)
{
    std::vector<bake::FrameRecipe> frames;
    frames.push_back(frame("bar-base", 320, 24, {0, 0}, bar_base));
    frames.push_back(frame("bar-progress", 317, 20, {0, 0}, bar_fill));
    frames.push_back(frame("bar-target", 22, 32, {0, 0}, bar_target));
    // The drawing functions are stored and run after the loop has moved on, so i is captured by
    // value. The closing false keeps the full 67 x 67 box instead of trimming it to the drawing.
    for (int i = 1; i <= 6; ++i)
        frames.push_back(frame(
            fmt::format("bf{}", i), 67, 67, {0, 0}, [i] { return food_button(i); }, false));
    for (auto& chef : chef_frames()) frames.push_back(std::move(chef));
    frames.push_back(frame("clock-arrow", 8, 32, {0, 0}, clock_hand, false));
    frames.push_back(frame("clock-base", 96, 96, {0, 0}, clock_face, false));
    auto unicorn = unicorn_frames();
    // Copies the unicorn frame of that name into the sheet. A name that matches nothing adds
    // nothing and raises no error here, so a misspelling shows only as a missing frame. The three
    // groups of calls below name all thirteen frames that unicorn_frames() makes; a new one there
    // also needs its name here.
    auto take = [&](const std::string& name) {
        for (auto& f : unicorn)
            if (f.name == name) frames.push_back(f);
    };
    for (const char* eye : {"eye-o", "eye-s", "eye-w"}) take(eye);
    // The origin (28, 58) is the bottom centre of the box, where each food has its foot. The
    // apple's stem ends at y -54, so on the plate it ends 58 - 54 * .88 = 10.5 below the top of
    // the frame.
    for (int i = 1; i <= 6; ++i)
        frames.push_back(frame(
            fmt::format("f{}", i), 56, 58, {28, 58}, [i] { return place(food(i), 0, 0, kOnPlate); }, false));
    for (const char* mouth :
         {"mouth-a", "mouth-c1", "mouth-c2", "mouth-c3", "mouth-kiss", "mouth-nj", "mouth-smile"})
        take(mouth);
    frames.push_back(frame("plate", 69, 24, {0, 0}, plate, false));
    frames.push_back(frame("progress-chef", 36, 36, {18, 19}, chef_icon, false));
    frames.push_back(frame(
        "progress-star", 30, 30, {0, 0}, [] { return fit(star(), kStarBounds, 30, 30); }, false));
    // The size repeats the w and h constants inside table(); change both together, because the
    // drawing places its legs and cloth from its own copy.
    frames.push_back(frame("table", 493, 233, {0, 0}, table, false));
    frames.push_back(frame("topLight", 300, 160, {0, 0}, lamp_light, false));
    for (const char* part : {"u-body", "u-head", "unicorn"}) take(part);
    // The frames are moved out here, so every push_back has to come before this call.
    registry.add(
        bake::SheetRecipe{.path = "Assets/Ziroza/Games/Feeding/Feeding.png", .frames = std::move(frames)});
    // The picture's size appears three times: in the recipe, in the document and in the wall's
    // arguments. All three have to agree for the wall to fill the picture.
    registry.add(bake::PictureRecipe{
        .path = "Assets/Ziroza/Games/Feeding/Background.png", .width = 2048, .height = 768, .svg = [] {
            return document(2048, 768, kitchen_wall(2048, 768));
        }});
}

// Nothing else in this file refers to add_sheet; handing it to this object is what connects the
// sheet and the background to the bake.
const bake::Recipes sheet(add_sheet);

}  // namespace

Drawing food(int number)
{
    // Numbers 1 to 5 have their own case and every other value, 0 or 7 included, draws the grapes.
    // A seventh food therefore needs a new case here as well as longer loops in add_sheet.
    switch (number) {
    case 1:
        return apple();
    case 2:
        return carrot();
    case 3:
        return banana();
    case 4:
        return pear();
    case 5:
        return cupcake();
    default:
        return grapes();
    }
}

}  // namespace zr::feeding_art
