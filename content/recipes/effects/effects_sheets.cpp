// The effects sheets: the seven-step puff that the games' tools play, the particles that the cartoon
// effects tint (hearts, circles, clouds and stars, all drawn in white), the dizzy stars that circle the
// dragon's head, and the small twinkle of the star bursts.
#include "effects_art.hpp"

#include "bake/recipe.hpp"
#include "kit/controls.hpp"
#include "kit/curves.hpp"
#include "kit/framing.hpp"
#include "kit/scenery.hpp"

#include <array>
#include <cmath>
#include <fmt/format.h>
#include <numbers>

namespace zr::effects_art {
namespace {

using namespace kit;

constexpr Tone kPuff{{0xFFFFFF}, {0xEDE6FA}, {0xB7A6DA}};
constexpr std::array<Colour, 3> kGlints{{{0xFFE98F}, {0xFFB3CB}, {0xB4E4FB}}};

// A round cloud of scallops about the origin; the wobble keeps it from looking stamped.
Drawing puff_ball(double radius, int bumps, double turn)
{
    std::string corners;
    for (int i = 0; i < bumps; ++i) {
        const double a = (turn + 360.0 * i / bumps) * std::numbers::pi / 180;
        const double r = radius * (i % 2 ? .9 : 1.0);
        corners += fmt::format("{:.1f},{:.1f} ", std::cos(a) * r, std::sin(a) * r);
    }
    const std::string outline = puff(corners, .62);
    return form(outline, kPuff, {radius * .12, -radius * .2},
                shine(fmt::format("{:.1f},{:.1f} {:.1f},{:.1f} {:.1f},{:.1f}", -radius * .55, -radius * .35,
                                  -radius * .3, -radius * .62, 0.0, -radius * .7),
                      radius * .16),
                2.8);
}

// One step of the puff: a middle ball, a ring of smaller ones and glints, as the puff grows and scatters.
struct PuffStep {
    int width, height;
    double middle;     // radius of the middle ball; 0 when it has gone
    int ring;          // balls around it
    double ring_at;    // their distance from the middle
    double ring_size;  // their radius
    double opacity;
    int glints;
};

constexpr std::array<PuffStep, 7> kPuffSteps{{
    {75, 74, 25, 0, 0, 0, 1, 2},
    {107, 103, 32, 5, 26, 13, 1, 3},
    {140, 140, 38, 6, 38, 17, 1, 4},
    {162, 161, 40, 7, 46, 19, 1, 5},
    {177, 175, 30, 8, 56, 18, .9, 6},
    {180, 173, 0, 8, 64, 15, .75, 7},
    {179, 176, 0, 9, 72, 9, .5, 8},
}};

Drawing puff_step(const PuffStep& step)
{
    Drawing art;
    for (int i = 0; i < step.ring; ++i) {
        const double a = (20 + 360.0 * i / step.ring) * std::numbers::pi / 180;
        art += place(puff_ball(step.ring_size, 7, i * 23.0), std::cos(a) * step.ring_at,
                     std::sin(a) * step.ring_at);
    }
    if (step.middle > 0) art += puff_ball(step.middle, 9, 10);
    for (int i = 0; i < step.glints; ++i) {
        const double a = (55 + 360.0 * i / step.glints) * std::numbers::pi / 180;
        const double r = step.ring_at + step.ring_size + 6 + (i % 2) * 6;
        art +=
            sparkle(std::cos(a) * r, std::sin(a) * r, 5 + (i % 3), kGlints[static_cast<std::size_t>(i) % 3]);
    }
    const double reach = std::max(step.middle, step.ring_at + step.ring_size) + 18;
    return fit(place(art, At{.opacity = step.opacity}), {-reach, -reach, 2 * reach, 2 * reach}, step.width,
               step.height);
}

// A particle in tintable white, fitted to its frame.
Drawing particle(std::string_view outline, Rect bounds, int width, int height, const std::string& gleam)
{
    return fit(form(outline, kTintable, kLight, shine(gleam, 4), 3), bounds, width, height, 1.5);
}

Drawing circle_particle()
{
    const Drawing gleam = oval(-6, -7, 5, 3.5, colour::white, -35, .9);
    return fit(form(circle(15), kTintable, {3, -5}, gleam, 2.5), {-17, -17, 34, 35}, 34, 34);
}

Drawing cloud_particle()
{
    return fit(form(puff("-22,8 -20,-6 -8,-14 6,-14 18,-6 24,6 12,12 -10,12", .6), kTintable, {3, -6},
                    shine("-12,-6 -4,-10 4,-10", 4), 3),
               {-30, -22, 60, 40}, 59, 40);
}

// Three gold stars on a flat ellipse, nearer ones larger; `phase` turns them along it.
Drawing dizzy_stars(double phase, double width, double height)
{
    struct Star {
        double depth;
        Drawing art;
    };
    std::array<Star, 3> stars;
    for (int i = 0; i < 3; ++i) {
        const double a = (phase + 120.0 * i) * std::numbers::pi / 180;
        const double depth = (std::sin(a) + 1) / 2;  // 1 at the front
        const double r = height * (.3 + .14 * depth);
        const double x = width / 2 + std::cos(a) * (width / 2 - r),
                     y = height / 2 + std::sin(a) * height * .14;
        stars[static_cast<std::size_t>(i)] = {
            depth, place(form(star_outline(r, .5), tone::gold, {1, -2}, shine("-2,-5 0,-7 2,-7", 1.5), 1.6),
                         x, y, 1, i * 17.0)};
    }
    std::sort(stars.begin(), stars.end(), [](const Star& a, const Star& b) { return a.depth < b.depth; });
    Drawing art;
    for (const Star& s : stars) art += s.art;
    return boxed(art, width, height);
}

constexpr int kDizzySourceWidth = 384, kDizzySourceHeight = 512;

bake::FrameRecipe dizzy_frame(int number, double phase, int width, int height)
{
    return {.name = fmt::format("stars-fx-{}", number),
            .width = kDizzySourceWidth,
            .height = kDizzySourceHeight,
            .svg = [=] {
                return document(kDizzySourceWidth, kDizzySourceHeight, dizzy_stars(phase, width, height));
            }};
}

// A five-pointed twinkle with a soft heart of light: drawn additively, so its corners must stay clear.
Drawing twinkle()
{
    return fit(glow(0, 0, 7, 7, colour::white, .7, .3) + fill(star_outline(13, .42), colour::white, {}, .9) +
                   sparkle(0, 0, 9),
               {-16, -16, 32, 32}, 16, 16);
}

std::vector<bake::FrameRecipe> effects_frames()
{
    std::vector<bake::FrameRecipe> frames;
    for (std::size_t i = 0; i < kPuffSteps.size(); ++i) {
        const PuffStep step = kPuffSteps[i];
        frames.push_back(whole_frame(fmt::format("ex{}", i + 1), step.width, step.height,
                                     [step] { return puff_step(step); }));
    }
    frames.push_back(whole_frame("heart", 18, 18, [] {
        return fit(form(kHeart, kTintable, {2, -4}, {}, 2.5), {-15, -19, 30, 35}, 18, 18, .5);
    }));
    frames.push_back(whole_frame("particle-circle", 34, 34, circle_particle));
    frames.push_back(whole_frame("particle-cloud", 59, 40, cloud_particle));
    const std::string star = star_outline(26, .5);
    const Rect star_bounds{-27, -28, 54, 54};
    frames.push_back(whole_frame("particle-star-small", 54, 57,
                                 [=] { return particle(star, star_bounds, 54, 57, "-5,-13 -2,-18 2,-19"); }));
    frames.push_back(whole_frame("particle-star", 60, 60,
                                 [=] { return particle(star, star_bounds, 60, 60, "-5,-13 -2,-18 2,-19"); }));
    return frames;
}

void add_effects_sheets(bake::Registry& registry)
{
    // The games and the stages each load their own copy of the one table.
    for (const char* path : {"Assets/Ziroza/Games/Fx/FX.png", "Assets/Images/Fx/FX.png"})
        registry.add(
            bake::SheetRecipe{.path = path, .frames = effects_frames(), .width = 1020, .height = 183});
    registry.add(bake::SheetRecipe{
        .path = "Assets/Images/Fx/stars-fx.png",
        .frames = {dizzy_frame(1, 20, 66, 26), dizzy_frame(2, 60, 66, 26), dizzy_frame(3, 100, 70, 28)},
        .width = 210,
        .height = 32});
    registry.add(bake::PictureRecipe{.path = "common/Images/star.png", .width = 16, .height = 16, .svg = [] {
                                         return document(16, 16, twinkle());
                                     }});
}

const bake::Recipes effects_sheets(add_effects_sheets);

}  // namespace
}  // namespace zr::effects_art
