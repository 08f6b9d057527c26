// The racing unicorn, drawn from the side with the kit's figure: a six-pose gallop, a seven-pose leap, a
// standing pose and a dizzy one. Every frame shares one scale and one ground line.
#include "race_art.hpp"

#include "kit/cast.hpp"
#include "kit/framing.hpp"
#include "kit/pony.hpp"
#include "kit/props.hpp"

#include <fmt/format.h>

namespace zr::race_art {
namespace {

using namespace kit;

constexpr int kFrameWidth = 120, kFrameHeight = 116;
constexpr double kPonyScale = 0.166;
// The ground below the body, in frame units: the body sits about the frame's middle.
constexpr Point kGround{66, 108};

double lerp(double a, double b, double t)
{
    return a + (b - a) * t;
}

// A pose part of the way from one to another, joint by joint.
Pose between(const Pose& a, const Pose& b, double t)
{
    Pose p = a;
    for (std::size_t i = 0; i < p.legs.size(); ++i) {
        p.legs[i].hip = lerp(a.legs[i].hip, b.legs[i].hip, t);
        p.legs[i].knee = lerp(a.legs[i].knee, b.legs[i].knee, t);
    }
    p.body = lerp(a.body, b.body, t);
    p.head = lerp(a.head, b.head, t);
    p.mane = lerp(a.mane, b.mane, t);
    p.tail = lerp(a.tail, b.tail, t);
    p.wing = lerp(a.wing, b.wing, t);
    p.tail_height = lerp(a.tail_height, b.tail_height, t);
    p.air = lerp(a.air, b.air, t);
    return p;
}

// The leap: crouch, push off, rise with the forelegs tucked, soar, reach down, land, and roll back into
// the gallop.
std::array<Pose, 7> leap()
{
    Pose crouch = pose::gather;
    crouch.air = 0;
    crouch.body = 4;
    Pose push = kGallop[5];
    push.body = -16;
    Pose rise = between(kGallop[5], pose::jump, 0.6);
    Pose soar = pose::jump;
    soar.wing = 0;
    Pose reach_down = pose::reach;
    reach_down.air = 30;
    reach_down.body = 2;
    Pose land = pose::land;
    Pose roll = kGallop[2];
    return {crouch, push, rise, soar, reach_down, land, roll};
}

Drawing figure(const Pose& pose, Expression expression)
{
    return place(side_pony(cast::hero, pose, expression), 0, 0, kPonyScale);
}

bake::FrameRecipe pony(std::string name, Pose pose, Expression expression = Expression::happy)
{
    return frame(std::move(name), kFrameWidth, kFrameHeight, kGround,
                 [pose, expression] { return figure(pose, expression); });
}

}  // namespace

std::vector<bake::FrameRecipe> pony_frames()
{
    std::vector<bake::FrameRecipe> frames;
    const auto jumps = leap();
    for (std::size_t i = 0; i < jumps.size(); ++i)
        frames.push_back(pony(fmt::format("u-jump{}", i + 1), jumps[i], Expression::laughing));
    for (std::size_t i = 0; i < kGallop.size(); ++i)
        frames.push_back(pony(fmt::format("u-run{}", i + 1), kGallop[i]));
    frames.push_back(pony("u-stand", pose::stand, Expression::laughing));
    frames.push_back(pony("u-stars", pose::stand, Expression::dizzy));
    return frames;
}

bake::FrameRecipe pony_icon()
{
    return frame("progress-unicorn", 46, 46, {23, 23}, [] {
        const Layers face = head(cast::hero, Expression::happy);
        Drawing art = form(circle(21), tone::snow.with_line(tone::lilac.line), {0, -3}, {}, 3);
        art += clip(circle(19.5), place(face.back + face.front, 4, 10, 0.105));
        return art + stroke(circle(21), tone::lilac.line, 3);
    });
}

bake::FrameRecipe princess()
{
    return frame("end-princess", 150, 170, {80, 158}, [] {
        Drawing art = place(side_pony(cast::blossom, pose::prance, Expression::laughing),
                            At{.scale = .2, .flip = true});
        return art + place(prop(PropKind::crown), -10, -97, .26, 8) + sparkle(-70, -120, 6) +
               sparkle(40, -110, 5);
    });
}

}  // namespace zr::race_art
