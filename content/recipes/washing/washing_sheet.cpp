// The washing sheet, in its stored order (sprite sequences and the game name frames by place), and the
// meadow's pictures. Two games read the sheet, each from its own folder, so it is baked twice.
#include "washing_art.hpp"

#include "kit/framing.hpp"

#include <fmt/format.h>

namespace zr::washing_art {
namespace {

using namespace kit;

constexpr Tone kBadge{{0xFFFFFF}, {0xE8F1FB}, {0x7FA6D6}};

// The shadow is the same box 2 units lower, ending at y = 25 inside the 26-high frame. A radius of
// 11, half the height, makes the ends fully round.
Drawing bar_base()
{
    return fill(rounded_box(1, 3, 298, 22, 11), colour::ink, {}, .15) +
           form(rounded_box(1, 1, 298, 22, 11), tone::snow, {0, -3}, {}, 2.5);
}

// Fills its 297 x 20 frame from edge to edge with no margin. The white gloss stops 6 units short
// of both ends, clear of the round corners.
Drawing bar_fill()
{
    return fill(rounded_box(0, 0, 297, 20, 10), Gradient{tone::sky.fill, tone::aqua.shade}) +
           fill(rounded_box(6, 3, 285, 5, 2.5), colour::white, {}, .55);
}

// The pole stands at x = 11, the middle of the 22-wide frame, and the pennant is drawn after it to
// cover the join.
Drawing bar_target()
{
    return ink("11,32 11,4", 3.5, tone::cocoa.line) +
           form("M12,3 L21,8 L12,13Z", tone::rose, {1, -1}, {}, 2.5);
}

// A round white badge holding the stage's tool.
Drawing badge(const Drawing& tool, double scale)
{
    // The disc is centred at 23, 23 in a 46 x 46 frame, and the shadow sits 2 units lower. Tools
    // are drawn about their own origin, so placing one at 23, 23 centres it.
    return oval(23, 25, 20, 20, colour::ink, 0, .15) +
           place(form(circle(20), kBadge, {2, -4}, {}, 3), 23, 23) + place(tool, 23, 23, scale);
}

// Append or reorder with care: a frame inserted here shifts the place of each one after it. The
// pair in braces is where the drawing's own 0, 0 falls inside the frame.
void add_frames(std::vector<bake::FrameRecipe>& frames)
{
    frames.push_back(frame("Unicorn", kPonyWidth, kPonyHeight, {kPonyWidth / 2.0, kPonyHeight / 2.0}, pony));
    frames.push_back(frame("bar-base", 300, 26, {0, 0}, bar_base, true));
    frames.push_back(frame("bar-blow", 46, 46, {0, 0}, [] { return badge(wind(), .42); }));
    frames.push_back(frame("bar-progress", 297, 20, {0, 0}, bar_fill, true));
    frames.push_back(frame("bar-rain", 46, 46, {0, 0}, [] { return badge(rain_cloud(), .42); }));
    frames.push_back(frame("bar-sponge", 46, 46, {0, 0}, [] { return badge(sponge(), .36); }));
    frames.push_back(frame("bar-sun", 46, 46, {0, 0}, [] { return badge(sun(), .5); }));
    frames.push_back(frame("bar-target", 22, 34, {0, 0}, bar_target, true));
    frames.push_back(frame("blow-eff", 170, 56, {0, 0}, blast));
    // Three is the limit here, since air_puff() indexes its three swirls directly, without
    // wrapping. Capturing i by value lets each drawing keep its own number after the loop moves
    // on.
    for (int i = 1; i <= 3; ++i)
        frames.push_back(frame(fmt::format("blow-p{}", i), 36, 32, {18, 16}, [i] { return air_puff(i); }));
    frames.push_back(frame("blow", 116, 82, {60, 42}, wind));
    frames.push_back(frame("bubble", 26, 26, {13, 13}, soap_bubble));
    for (int i = 1; i <= 9; ++i)
        frames.push_back(frame(
            fmt::format("foam{}", i), 44, 40, {22, 22}, [i] { return foam(i); }, true));
    // The two zeros are fixed text, so the names stay three digits long only while i is below 10.
    for (int i = 1; i <= 9; ++i)
        frames.push_back(frame(fmt::format("leaf-00{}", i), 44, 36, {22, 18}, [i] { return leaf(i); }));
    // The same drawing as leaf-001, under a second name.
    frames.push_back(frame("leaf", 44, 36, {22, 18}, [] { return leaf(1); }));
    frames.push_back(frame("rain-drop1", 16, 22, {8, 12}, [] { return rain_drop(1); }));
    frames.push_back(frame("rain-drop2", 14, 18, {7, 10}, [] { return rain_drop(2); }));
    frames.push_back(frame("rain", 134, 82, {67, 44}, rain_cloud));
    frames.push_back(frame("sponge", 92, 76, {46, 40}, sponge));
    for (int i = 1; i <= 8; ++i)
        frames.push_back(frame(
            fmt::format("stain{}", i), 50, 48, {25, 24}, [i] { return stain(i); }, i == 8));
    // Halo and sun are separate frames, each with its origin at its centre, so placing both at one
    // point makes them concentric.
    frames.push_back(frame("sun-halo", 132, 132, {66, 66}, sun_halo));
    frames.push_back(frame("sun", 72, 72, {36, 36}, sun));
    frames.push_back(frame("uacc1", 72, 36, {36, 16}, garland));
    // Plain tiara is this namespace's half-size version, which hides the kit's own of the same
    // name.
    frames.push_back(frame("uacc2", 80, 44, {40, 22}, tiara));
    frames.push_back(frame("uacc3", 56, 38, {28, 19}, ribbon_bow));
}

void picture(bake::Registry& registry, const std::string& name, int width, int height,
             std::function<Drawing()> art)
{
    // The lambda copies the size and the art, so the recipe does not depend on this call's
    // parameters once it returns.
    registry.add(bake::PictureRecipe{.path = "Assets/Ziroza/Games/Cleaning/Background/" + name,
                                     .width = width,
                                     .height = height,
                                     .svg = [=] { return document(width, height, art()); }});
}

void add_washing_pictures(bake::Registry& registry)
{
    for (const char* path :
         {"Assets/Ziroza/Games/Cleaning/Cleaning.png", "Assets/Images/Games/Cleaning/Cleaning.png"}) {
        // Built afresh on each pass, because the list is moved into the recipe below.
        std::vector<bake::FrameRecipe> frames;
        add_frames(frames);
        registry.add(bake::SheetRecipe{.path = path, .frames = std::move(frames)});
    }
    // sky() takes a size while picture() wants a function without arguments, hence the lambda. The
    // two sizes must agree, or the sky would not fit its picture.
    picture(registry, "gradient.png", 512, 384, [] { return sky(512, 384); });
    picture(registry, "distantHill.png", 641, 336, distant_hill);
    picture(registry, "hills-front.png", 1705, 884, front_hills);
    picture(registry, "leftbottom-flowers.png", 463, 94, flower_row);
    picture(registry, "left-shribs.png", 342, 252, left_shrubs);
    picture(registry, "right-shribs.png", 200, 272, right_shrubs);
}

// Constructing this object at start-up hands the function over. Initialisation order between
// source files is not fixed, so the recipes must not rely on others being registered first.
const bake::Recipes pictures(add_washing_pictures);

}  // namespace

}  // namespace zr::washing_art
