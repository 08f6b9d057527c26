#pragma once

#include "kit/cast.hpp"
#include "kit/face.hpp"
#include "kit/shapes.hpp"

#include <array>
#include <optional>
#include <span>
#include <vector>

// The pony from the side, facing right, with its head in three-quarter view.
namespace zr::kit {

enum class Expression { smile, happy, laughing, eating, sad, asleep, dizzy };

// Pivots, from the body's centre, facing right. The head's centre is measured from the neck.
inline constexpr Point kNeck{62, -88};
inline constexpr Point kHeadCentre{18, -88};
inline constexpr Point kTailRoot{-124, -30};
inline constexpr Point kWingRoot{-4, -4};
inline constexpr Point kManeRoot{-70, -80};
// Legs are always listed as near fore, far fore, near hind, far hind.
inline constexpr std::array<Point, 4> kHips{{{40, 24}, {80, 17}, {-84, 11}, {-40, 2}}};

inline constexpr std::string_view kEar =
    "M-25,14C-46,-16 -34,-58 -4,-80Q0,-83 4,-80C34,-58 46,-16 25,14Q0,26 -25,14Z";

// The build of a leg. `seams` are the steps at which its back and front lines fade in.
struct Bones {
    double upper;
    double lower;
    double top_width;
    double taper_end;
    std::array<int, 2> seams;
};
inline constexpr Bones kForeleg{68, 48, 64, .74, {4, 5}};
inline constexpr Bones kHindLeg{80, 52, 106, .66, {3, 2}};

// A leg's joint angles; 0 hangs straight down and positive swings it backward.
struct Joint {
    double hip;
    double knee;
};

// A drawn leg: `line` goes under the body and `art` over it, so that there is no seam.
struct Leg {
    Drawing line;
    Drawing art;
    Point knee;
    Point ankle;
    std::array<Point, 2> soles;
};

// Joint angles of the whole figure, with the lift off the ground.
struct Pose {
    std::array<Joint, 4> legs;
    double body = 0;
    double head = 0;
    double mane = 0;
    double tail = 0;
    double wing = 0;
    double tail_height = 1;
    double air = 0;
    std::array<Point, 4> hips = kHips;
    Point nod{};
    double fold = 1;
    std::optional<double> body_height;
};

namespace pose {
inline constexpr Pose stand{.legs = {{{3, -3}, {-6, 4}, {17, -17}, {0, -2}}}};
inline constexpr Pose prance{.legs = {{{2, -2}, {-78, 76}, {18, -18}, {0, -2}}}, .head = -5};
inline constexpr Pose reach{.legs = {{{-62, 16}, {-82, 40}, {58, 14}, {38, 20}}},
                            .body = -6,
                            .head = 2,
                            .mane = 14,
                            .tail = 24,
                            .tail_height = .76,
                            .air = 26};
inline constexpr Pose land{.legs = {{{-4, 4}, {-38, 6}, {30, 50}, {52, 36}}},
                           .body = 7,
                           .head = -5,
                           .mane = 8,
                           .tail = 14,
                           .tail_height = .76};
inline constexpr Pose gather{.legs = {{{-40, 84}, {-72, 90}, {-14, 34}, {-40, 46}}},
                             .body = -3,
                             .head = 4,
                             .mane = 4,
                             .tail = 8,
                             .tail_height = .86,
                             .air = 10};
inline constexpr Pose jump{.legs = {{{-72, 96}, {-88, 84}, {66, 16}, {50, 16}}},
                           .body = -18,
                           .head = 10,
                           .mane = 22,
                           .tail = 14,
                           .wing = 12,
                           .air = 40};
inline constexpr Pose rear{.legs = {{{-34, 76}, {-66, 70}, {48, -8}, {14, 26}}},
                           .body = -40,
                           .head = 28,
                           .mane = 8,
                           .tail = 30,
                           .hips = {{kHips[0], kHips[1], kHips[2], {-58, 30}}}};
inline constexpr Pose lie{.legs = {{{-76, -14}, {-80, -12}, {-42, -48}, {-66, -20}}},
                          .head = 10,
                          .tail = 14,
                          .tail_height = .72,
                          .hips = {{{76, 46}, {100, 34}, {-96, 22}, {-70, 10}}},
                          .nod = {6, 16},
                          .fold = .62,
                          .body_height = 84};
}  // namespace pose

// One stride, looping: fly, land on the forefeet, roll over them, gather, plant the hind feet, push off.
extern const std::array<Pose, 6> kGallop;

// The figure's parts: an upright ear, the gold horn, a feathered wing, the flowers under an ear.
Drawing ear(const Tone& coat);
Drawing horn();
Drawing wing(const Tone& tone);
Drawing ear_flowers(const Tone& tone);

// A little star round a head: where it sits, how big, how turned.
struct DizzyStar {
    double x, y, radius, angle;
};
Drawing dizzy_stars(std::span<const DizzyStar> stars);
Drawing dizzy_stars();
// The muzzle's shade, darkened toward the coat's line.
Colour nostril_colour(const Pony& pony);
// The tinted oval that a figure stands on.
Drawing ground_shadow(double x, double radius, Colour colour = colour::ground_shadow);

// A drawing in two layers: what goes behind the body, and the rest.
struct Layers {
    Drawing back;
    Drawing front;
};
// The three-quarter head about its centre; `sway` turns the mane.
Layers head(const Pony& pony, Expression expression, double sway = 0);

// One smooth skin over two bones, ending in a foot. `fold` shortens the upper bone.
Leg leg(const Pony& pony, const Bones& bones, Point hip, Joint angles, bool far = false, double fold = 1);

// A piece of the side view and the bone it moves with.
struct SidePiece {
    std::string_view name;
    std::string_view bone;
    Drawing drawing;
};
// The side view before it is stood on the ground: its pieces in paint order, drawn about the body's centre,
// which is then turned by `turn` and lifted by `lift` so that the lowest hoof touches the ground.
struct SideFigure {
    Drawing shadow;
    std::vector<SidePiece> pieces;
    double lift = 0;
    double turn = 0;
};

struct SideStage {
    std::optional<Colour> shadow = colour::ground_shadow;
    bool guides = false;  // dots on the joints, for a model sheet
};
SideFigure side_figure(const Pony& pony, const Pose& pose, Expression expression = Expression::happy,
                       SideStage stage = {});
// Room for the whole side view, facing right, in any pose and for any of the cast (mirror it to face left).
inline constexpr Rect kSidePonyBounds{-360, -660, 620, 680};
// Room for the three-quarter head about its centre, hair, stars and all.
inline constexpr Rect kSideHeadBounds{-250, -240, 450, 480};
// The whole pony, with the origin on the ground below its body.
Drawing side_pony(const Pony& pony, const Pose& pose, Expression expression = Expression::happy,
                  SideStage stage = {});

}  // namespace zr::kit
