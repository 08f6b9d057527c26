// The bubble cannon's moving pictures and its sky: the storm's bolt, the bonus bubble's twinkling burst,
// the monster's puff of smoke, and the background.
#include "bubbles_art.hpp"

#include "kit/scenery.hpp"

#include <array>
#include <cmath>
#include <fmt/format.h>

namespace zr::bubbles_art {
namespace {

using namespace kit;

// The bolt is shown stretched four times across and twice down, so it is drawn at its shown size and
// squeezed into the frame.
constexpr int kBoltWidth = 284, kBoltHeight = 504;
// These must match the stretch used on screen: 284 x 504 is drawn as if it were 1136 x 1008.
constexpr double kAcross = 4, kDown = 2;
// Blink and smoke share this frame, drawn about its centre at 240, 135. The farthest smoke stars
// sit about 123 from it, inside the half height.
constexpr int kBurstWidth = 480, kBurstHeight = 270;
constexpr Colour kBoltGlow{0x9EE6FF}, kBoltCore{0xFFFDE8}, kBoltEdge{0x6FA8FF};

// The number only shifts the phases of the sines, so frames differ in shape but the same number
// gives the same bolt on each bake.
Drawing bolt_frame(int number)
{
    // Half the shown width, 568: the strands run from -568 to 568.
    const double half = kBoltWidth * kAcross / 2;
    Drawing art;
    for (int strand = 0; strand < 2; ++strand) {
        std::string path = fmt::format("M{},0", -half);
        const int kinks = 22;
        for (int i = 1; i <= kinks; ++i) {
            const double x = -half + 2 * half * i / kinks;
            // The last kink returns to zero, where the path also starts, so both strands meet at
            // either end. A step of 2.3 radians throws neighbouring kinks far apart. For number 1,
            // strand 0, i = 1 this is 18 * sin(4.0), about -13.6.
            const double y = (i == kinks) ? 0 : 18 * std::sin(i * 2.3 + number * 1.7 + strand * 2.0);
            path += fmt::format(" L{:.1f},{:.1f}", x, y);
        }
        // Widest first: the narrower strokes leave the edge and glow showing as rims.
        art += stroke(path, kBoltEdge, strand ? 5 : 14, "round");
        art += stroke(path, kBoltGlow, strand ? 3 : 8, "round");
        art += stroke(path, kBoltCore, strand ? 1.5 : 3.5, "round");
    }
    // One sparkle per seventh of the width, moved by at most .3 of a slot, so neighbours cannot
    // change places.
    for (int i = 0; i < 7; ++i)
        art += sparkle(-half + (i + .5 + .3 * std::sin(number + i)) * 2 * half / 7,
                       20 * std::cos(i * 1.3 + number), 7, kBoltCore);
    // Squeezing comes before placing, so 568 becomes 142, exactly half the frame, and the offset
    // is in frame pixels.
    return place(stretch(art, 1 / kAcross, 1 / kDown), kBoltWidth / 2.0, kBoltHeight / 2.0);
}

// A ring of rainbow twinkles and little bubbles that opens out and fades.
Drawing blink_frame(int number)
{
    // For numbers 0 to 4 the radius grows from 14 to 82, and the fade is 1, 1, 1, .75, .5.
    const double radius = 14 + number * 17, fade = number < 3 ? 1 : 1 - (number - 2) * .25;
    Drawing art = stroke(circle(radius), Colour{0x7CC4EA}, 4.5 - number * .7);
    for (int i = 0; i < 8; ++i) {
        const Point p = rotate({0, -radius}, 45.0 * i + number * 8);
        const Colour colour = kRainbow[static_cast<std::size_t>(i) % kRainbow.size()];
        // A darker copy, slightly larger and one unit lower, leaves a rim under the twinkle.
        art += place(fill(kSparkle, mix(colour, Colour{0x40224F}, .25)), p.x, p.y + 1, .75 + number * .18);
        art += place(fill(kSparkle, colour), p.x, p.y, .7 + number * .18);
        // The extra 22 degrees, about half of the 45 degree step, put the bubbles between the
        // twinkles.
        const Point q = rotate({0, -radius * .7}, 45.0 * i + 22 + number * 8);
        const double bubble = 3 + number * .8;
        art += place(oval(0, 0, bubble, bubble, colour::white, 0, .4) +
                         stroke(circle(bubble), Colour{0x7CC4EA}, 1.8) +
                         oval(-bubble * .35, -bubble * .35, bubble * .3, bubble * .3, colour::white),
                     q.x, q.y);
    }
    return place(art, At{.x = kBurstWidth / 2.0, .y = kBurstHeight / 2.0, .opacity = fade});
}

// Soft puffs that swell and thin out, with a few stars.
Drawing smoke_frame(int number)
{
    constexpr std::array<Point, 7> kPuffs{
        {{0, 0}, {-1, -.6}, {1, -.5}, {-1.2, .5}, {1.1, .6}, {0, -1}, {0, 1}}};
    const double spread = 6 + number * 13, size = 8 + number * 7;
    // Numbers 0 to 3 stay at .95, then 4 gives .70 and 5 gives .45.
    const double opacity = number <= 3 ? .95 : .95 - (number - 3) * .25;
    Drawing art;
    for (std::size_t i = 0; i < kPuffs.size(); ++i) {
        const double r = size * (i == 0 ? 1.1 : .8);
        // Being 1.5 larger and 1.5 lower, this oval shares the puff's top edge and shows 3 units
        // below it.
        art += oval(kPuffs[i].x * spread, kPuffs[i].y * spread + 1.5, r + 1.5, r * .9 + 1.5, Colour{0xB9A6E0},
                    0, opacity * .8);
        art += oval(kPuffs[i].x * spread, kPuffs[i].y * spread, r, r * .9, Colour{0xE9E0F7}, 0, opacity);
        art += oval(kPuffs[i].x * spread - r * .2, kPuffs[i].y * spread - r * .25, r * .7, r * .6,
                    colour::white, 0, opacity);
    }
    // Stars start at number 2, the frame named 03, once the puffs have spread.
    if (number >= 2)
        for (int i = 0; i < 5; ++i) {
            const Point p = rotate({0, -(spread + size * 1.2)}, 72.0 * i + 20);
            art += sparkle(p.x, p.y, 6 + number, i % 2 ? Colour{0xFFD0DE} : Colour{0xFFE98F});
        }
    return place(art, kBurstWidth / 2.0, kBurstHeight / 2.0);
}

// Sky, far clouds and two bands of soft hills, calm in the middle where the monsters come down.
Drawing backdrop()
{
    constexpr double w = 1600, h = 900;
    Drawing art = box(0, 0, w, h, Gradient{{0x6EC6F5}, {0xB4E4FB}, {0xF3F1FF}, {0xFFE3EE}});
    // The fifth cloud hangs lowest and is the smallest, at .5; the others alternate between .75
    // and .67.
    const std::array<Point, 5> clouds{{{170, 140}, {520, 90}, {980, 170}, {1380, 110}, {1250, 330}}};
    for (std::size_t i = 0; i < clouds.size(); ++i)
        art += place(cloud(), clouds[i].x, clouds[i].y, i == 4 ? .5 : .75 - .08 * static_cast<double>(i % 2));
    // The hills go from back to front, and each runs down to the bottom edge, so no gap opens
    // between them.
    art += fill(
        "M0,640C200,560 420,600 620,620C860,640 1060,560 1300,580C1440,590 1540,610 1600,600L1600,900L0,900Z",
        Colour{0xCDC4F4});
    art +=
        fill("M0,700C240,660 480,720 760,700C1040,680 1260,640 1600,690L1600,900L0,900Z", Colour{0xAEE0DC});
    art += fill("M0,780C300,750 600,790 900,770C1200,750 1400,770 1600,760L1600,900L0,900Z",
                Gradient{{0xB9EC8E}, {0x74CB74}});
    for (const double x : {90.0, 1500.0}) art += place(far_tree(), x, 790, .6);
    return art;
}

void add_effects(bake::Registry& registry)
{
    std::vector<bake::FrameRecipe> bolts, blinks, smoke;
    // The lambda copies i, so it still has its number after the loop ends. The origin is 0, 0
    // because bolt_frame has already centred its drawing.
    for (int i = 1; i <= 6; ++i)
        bolts.push_back(frame(
            fmt::format("electric_{:02}", i), kBoltWidth, kBoltHeight, {0, 0}, [i] { return bolt_frame(i); },
            true));
    // File numbers are odd, 01 to 09, while the drawing gets 0 to 4.
    for (int i = 0; i < 5; ++i)
        blinks.push_back(frame(
            fmt::format("shape-blink_{:02}", 2 * i + 1), kBurstWidth, kBurstHeight, {0, 0},
            [i] { return blink_frame(i); }, true));
    for (int i = 1; i <= 6; ++i)
        smoke.push_back(frame(
            fmt::format("smoke-explosion_{:02}", i), kBurstWidth, kBurstHeight, {0, 0},
            [i] { return smoke_frame(i - 1); }, true));
    registry.add(bake::SheetRecipe{.path = std::string(kFolder) + "electric/electric.png",
                                   .frames = std::move(bolts)});
    registry.add(bake::SheetRecipe{.path = std::string(kFolder) + "shape-blink/shape-blink.png",
                                   .frames = std::move(blinks)});
    registry.add(bake::SheetRecipe{.path = std::string(kFolder) + "smoke-explosion/smoke-explosion.png",
                                   .frames = std::move(smoke)});
    registry.add(bake::PictureRecipe{
        .path = std::string(kFolder) + "background.png", .width = 1024, .height = 576, .svg = [] {
            // A scale of .64 turns 1600 x 900 into exactly 1024 x 576.
            return document(1024, 576, place(backdrop(), 0, 0, .64));
        }});
}

// Nothing here reads this constant; its construction at start-up is what hands over add_effects.
const bake::Recipes effects(add_effects);

}  // namespace
}  // namespace zr::bubbles_art
