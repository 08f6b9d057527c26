// The pony is the hero drawn side-on and facing left, her body a little larger than usual so that it
// holds all the dirt, her head up on the left where the tiara and the bow go; and the three things she
// wears once she is clean.
#include "washing_art.hpp"

#include "kit/pony.hpp"
#include "kit/props.hpp"
#include "kit/wardrobe.hpp"

#include <array>

namespace zr::washing_art {
namespace {

using namespace kit;

// Pony units, about the frame's middle.
constexpr Point kBodyCentre{22, 34};
constexpr double kBodyScale = .78;
constexpr Point kHeadCentre{-88, -40};
constexpr double kHeadScale = .58;
constexpr double kHeadTilt = -14;
constexpr Point kHornRoot{42, -134};
constexpr double kHornScale = .9, kHornTurn = 13;  // tips the horn away from the bar at the top of the screen
// Standing with the legs a little apart, so that the belly's dirt has a leg under it.
constexpr Pose kStand{.legs = {{{12, -12}, {-11, 11}, {8, -8}, {-10, 10}}}, .tail = -44};

}  // namespace

Drawing pony()
{
    // The horn rises from behind her forelock, a little shorter than usual so that it stays clear of the
    // bar at the top of the screen.
    Pony hero = cast::hero;
    hero.horn = false;
    const SideFigure figure = side_figure(hero, kStand, Expression::happy);
    Layers face = head(hero, Expression::happy);
    face.back += place(horn(), kHornRoot.x, kHornRoot.y, kHornScale, kHornTurn);
    Drawing body;
    for (const SidePiece& piece : figure.pieces)
        if (piece.bone != "head") body += piece.drawing;
    const At body_at{.x = kBodyCentre.x, .y = kBodyCentre.y, .scale = kBodyScale, .flip = true};
    const At head_at{
        .x = kHeadCentre.x, .y = kHeadCentre.y, .scale = kHeadScale, .angle = kHeadTilt, .flip = true};
    const At ground_at{
        .x = kBodyCentre.x, .y = kBodyCentre.y + figure.lift * kBodyScale, .scale = kBodyScale, .flip = true};
    return place(figure.shadow, ground_at) + place(face.back, head_at) + place(body, body_at) +
           place(face.front, head_at);
}

Drawing garland()
{
    // Five flowers on a green strand that hangs in a smile.
    constexpr std::array<Point, 5> kFlowers{{{-26, -8}, {-13, 2}, {0, 6}, {13, 2}, {26, -8}}};
    constexpr std::array<const Tone*, 5> kTones{&tone::pink, &tone::gold, &tone::sky, &tone::gold,
                                                &tone::pink};
    Drawing art = ink("-32,-14 -16,2 0,7 16,2 32,-14", 5, tone::leaf.line);
    art += place(kit::leaf("0,0 -8,4 -14,2", 8), -20, -2) + place(kit::leaf("0,0 8,4 14,2", 8), 20, -2);
    for (std::size_t i = 0; i < kFlowers.size(); ++i)
        art += place(flower(*kTones[i]), kFlowers[i].x, kFlowers[i].y, .32);
    return art;
}

Drawing tiara()
{
    return place(kit::tiara(), 0, 12, .5);
}

Drawing ribbon_bow()
{
    return place(bow(tone::rose), 0, 0, .62);
}

}  // namespace zr::washing_art
