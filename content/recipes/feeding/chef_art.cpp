// The chef: a cocoa-coated pony in a tall white hat and jacket, seen from the waist up behind the table,
// in five poses drawn about the middle of the bottom edge.
#include "feeding_art.hpp"

#include "kit/face.hpp"
#include "kit/pony.hpp"

#include <fmt/format.h>

namespace zr::feeding_art {
namespace {

using namespace kit;

constexpr Tone kCoat = tone::biscuit;
constexpr Tone kHair = tone::cocoa;
constexpr Tone kJacket = tone::snow;
constexpr Tone kScarf = tone::red;
constexpr Colour kIris{0x5C8E3E};

struct ChefPose {
    Eye left, right;
    int mouth;                   // 0 smile, 1 laugh, 2 "oh"
    double left_arm, right_arm;  // degrees from hanging down, outwards
    double hat_tilt;
};

constexpr ChefPose kPoses[] = {
    {Eye::smiling, Eye::smiling, 1, 150, 150, -4},  // both hooves up
    {Eye::open, Eye::wink, 1, 20, 140, 5},          // one hoof up, a wink
    {Eye::open, Eye::open, 2, 60, 60, 0},           // surprised
    {Eye::open, Eye::open, 0, 25, 25, 0},           // waiting
    {Eye::smiling, Eye::smiling, 1, 95, 95, -8},    // clapping
};

Drawing arm(double angle, bool right)
{
    // A sleeve hanging from the shoulder, turned outwards, with a hoof at its end.
    const Drawing sleeve = form(rounded_box(-13, -4, 26, 58, 13), kJacket, {3, -6}, {}, 3.5) +
                           form(rounded_box(-12, 46, 24, 20, 10), kCoat, {2, -3}, {}, 3.5);
    const double turn = right ? -angle : angle;
    return place(sleeve, right ? 40 : -40, -120, 1, turn);
}

Drawing mouth(int kind)
{
    const Colour line = colour::mouth;
    if (kind == 1)
        return open_mouth("M-13,-3 C-6,-6 6,-6 13,-3 C11,8 5,12 0,12 C-5,12 -11,8 -13,-3Z", {0, 8}, 5, line);
    if (kind == 2)
        return open_mouth("M-6,-6 C-2,-8 2,-8 6,-6 C7,2 4,7 0,7 C-4,7 -7,2 -6,-6Z", {0, 4}, 3, line);
    return ink("-12,-3 -5,4 5,4 12,-3", 3.5, line);
}

Drawing chef(const ChefPose& pose)
{
    Drawing art;
    // Jacket with two rows of buttons, scarf at the neck.
    art += form("M-52,0 C-54,-50 -48,-112 -30,-128 L30,-128 C48,-112 54,-50 52,0Z", kJacket, {4, -10}, {}, 4);
    for (const double y : {-96.0, -70.0, -44.0, -18.0})
        for (const double x : {-12.0, 12.0}) art += oval(x, y, 3.5, 3.5, tone::stone.shade);
    art += arm(pose.left_arm, false) + arm(pose.right_arm, true);
    art += form("M-26,-134 C-10,-124 10,-124 26,-134 L22,-118 C8,-112 -8,-112 -22,-118Z", kScarf, {2, -3}, {},
                3.5);
    art += place(form("M0,0 L-14,18 L4,14Z", kScarf, {1, -2}, {}, 3), 14, -120);
    // Head: ears, face, muzzle, hair fringe.
    art += place(ear(kCoat), -34, -196, .45, -20) + place(mirrored(ear(kCoat)), 34, -196, .45, 20);
    art += form("M0,-222 C34,-222 48,-196 48,-170 C48,-142 28,-128 0,-128 C-28,-128 -48,-142 -48,-170 "
                "C-48,-196 -34,-222 0,-222Z",
                kCoat, {5, -10}, oval(0, -146, 30, 18, mix(kCoat.fill, colour::white, .45)), 4);
    art += lock("-4,-222 -20,-214 -32,-200", 20, kHair) + lock("4,-222 20,-214 30,-202", 16, kHair);
    art += cheek(-30, -150, .45) + cheek(30, -150, .45);
    art += place(eye(pose.left, kIris, kCoat), -16, -176, .3);
    art += place(eye(pose.right, kIris, kCoat, {.mirrored = true}),
                 At{.x = 16, .y = -176, .scale = .3, .flip = true});
    art += place(mouth(pose.mouth), 0, -146);
    // The tall hat: a puffed crown over a band.
    const Drawing hat = form(puff("-30,-20 -40,-64 -14,-86 14,-86 40,-64 30,-20"), kJacket, {4, -10}, {}, 4) +
                        form(rounded_box(-32, -26, 64, 22, 8), kJacket, {2, -4}, {}, 4);
    art += place(hat, 0, -208, 1, pose.hat_tilt);
    return art;
}

}  // namespace

std::vector<bake::FrameRecipe> chef_frames()
{
    // One source box for every pose, feet (the bottom edge) at its middle.
    constexpr int kWidth = 150, kHeight = 200;
    constexpr double kSize = .65;
    std::vector<bake::FrameRecipe> frames;
    for (std::size_t i = 0; i < std::size(kPoses); ++i)
        frames.push_back(frame(fmt::format("chef{}", i + 1), kWidth, kHeight, {kWidth / 2.0, kHeight},
                               [i] { return place(chef(kPoses[i]), 0, 0, kSize); }));
    return frames;
}

}  // namespace zr::feeding_art
