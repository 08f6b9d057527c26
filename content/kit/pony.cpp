/*
 * Draws the side-view pony as vector pieces about the body's centre, then stands it on the ground.
 * side_figure() is the hub: it poses four legs with leg(), gets the face and mane from head(), and
 * stacks the results as named pieces in paint order. From the hoof soles it also works out how far
 * the body must rise. side_pony() joins those pieces and applies the turn and lift once, leaving
 * the shadow where it is. y grows downward, so a larger y is lower in the picture. The shapes and
 * tables are constants, and no state is kept between calls.
 */
#include "kit/pony.hpp"

#include "kit/hair.hpp"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <numbers>

namespace zr::kit {
namespace {

constexpr std::string_view kHead =
    "M-5,-118C66,-120 114,-78 119,-16C121,6 119,22 125,35C130,45 144,52 147,70C151,101 124,126 86,127"
    "C68,128 54,125 42,121C0,132 -52,126 -88,99C-122,74 -134,34 -130,-10C-123,-75 -75,-116 -5,-118Z";
constexpr std::string_view kMuzzle = "M138,45C110,38 70,44 50,65C32,85 34,110 52,134L180,134Z";
constexpr std::string_view kBody =
    "M-138,-2C-138,-46 -104,-70 -64,-64C-30,-59 2,-50 18,-88L32,-140L92,-130C84,-88 112,-58 114,-16"
    "C116,42 62,76 -4,76C-70,76 -138,56 -138,-2Z";
struct Dapple {
    double x, y, size;
};
constexpr std::array<Dapple, 5> kDapples{
    {{-100, -26, 8}, {-78, -40, 6}, {-78, -16, 5.5}, {-58, -30, 4}, {-108, -4, 4}}};
constexpr std::string_view kEarHollow = "M-14,6C-24,-20 -16,-44 0,-60C17,-44 24,-20 14,6Z";
constexpr std::string_view kEarHollowShade = "M-14,6C-24,-20 -16,-44 0,-60C-6,-40 -8,-18 -2,6Z";
constexpr std::string_view kHorn =
    "M-21,14C-24,4 -22,-6 -18,-10C-21,-18 -18,-28 -13,-33C-15,-42 -12,-50 -8,-55C-8,-68 -5,-80 -3,-88"
    "Q0,-95 3,-88C6,-80 9,-72 9,-65C13,-60 15,-52 14,-45C19,-40 21,-32 19,-24C24,-16 25,0 21,14Z";
constexpr std::array<Brush, 3> kHornGrooves{
    {{"-19,-10 2,-9 20,-25", 4}, {"-14,-33 2,-33 15,-46", 3.6}, {"-9,-55 2,-56 10,-66", 3.2}}};
constexpr std::array<Brush, 2> kHornGloss{{{"9,-24 9,-28 8,-34", 4}, {"4,-64 3,-72 1,-80", 3}}};
constexpr std::string_view kWing =
    "M6,8C18,-34 -12,-74 -62,-100C-92,-116 -122,-130 -134,-122C-144,-110 -128,-88 -110,-76"
    "C-142,-84 -150,-66 -136,-52C-126,-42 -112,-37 -98,-35C-124,-30 -120,-12 -102,-6C-90,-2 -78,-3 -68,-5"
    "C-80,10 -60,20 -38,16C-20,22 -2,20 6,8Z";
constexpr std::array<Brush, 3> kWingGaps{
    {{"-112,-77 -90,-66 -62,-56", 4.5}, {"-100,-35 -78,-32 -54,-31", 4.5}, {"-70,-5 -54,-7 -40,-11", 4.5}}};
constexpr std::string_view kWingDown =
    "M10,14C20,-30 -6,-62 -44,-82C-66,-88 -70,-66 -54,-56C-72,-52 -66,-32 -46,-32"
    "C-58,-18 -44,-6 -30,-10C-30,8 -12,16 10,14Z";
constexpr std::string_view kHoof = "M-23,-4C-26,6 -28,16 -28,23C-25,32 27,33 31,23C30,14 27,4 23,-4Z";
// The bottom corners of kHoof, measured from the ankle. leg() turns them with the shin and
// side_figure() finds the ground from them, so they must follow a change to the hoof's lower edge
// or the pony will float or sink.
constexpr std::array<Point, 2> kHoofCorners{{{-30, 28}, {32, 28}}};
// The sides and scalloped hem of kSock, left open at the top so that no line crosses the leg where
// the sock meets it. Change both paths together.
constexpr std::string_view kSockEdge =
    "M-22,-22C-22,-12 -26,-6 -30,0Q-26,9 -16,4Q-9,13 0,6Q10,13 17,4Q27,8 30,0"
    "C26,-6 22,-12 22,-22";
constexpr std::string_view kSock = "M-22,-22C-22,-12 -26,-6 -30,0Q-26,9 -16,4Q-9,13 0,6Q10,13 17,4Q27,8 30,0"
                                   "C26,-6 22,-12 22,-22L22,-27Q0,-17 -22,-27Z";
constexpr std::array<Brush, 2> kSadBrows{{{"-56,-12 -34,-18 -20,-32", 5.5}, {"74,-44 84,-32 100,-28", 5}}};
constexpr std::array<Brush, 2> kColtBrows{{{"-56,-20 -38,-34 -14,-29", 7}, {"68,-42 84,-47 100,-37", 6}}};
constexpr std::array<DizzyStar, 3> kDizzyStars{
    {{-168, -156, 24, -14}, {-56, -210, 19, 10}, {160, -180, 26, 18}}};
// Measured from the head's centre, close to where head() puts the two ears and the horn.
constexpr std::array<Point, 3> kHeadGuides{{{-76, -82}, {70, -84}, {42, -122}}};
constexpr int kLegSteps = 14;
constexpr double kAnkleWidth = 44;
constexpr double kFarHoofLift = 4;  // far hooves stand this much further up the picture

// What an expression does to the side face.
struct Look {
    // Steers more than the eyes: sad also brings its own brows and a tear, and dizzy brings the
    // stars.
    Eye eyes;
    SideMouth mouth;
    // Added to the near ear's angle and, at 70% with the sign reversed, to the far ear's, so a
    // negative value spreads the ears outward. Sad's -40 gives -66 for the near ear and 56 for the
    // far one.
    double ears;
};
// Indexed by the numeric value of Expression, so the rows must stay in the order of that enum.
constexpr std::array<Look, 7> kLooks{{
    {Eye::open, SideMouth::smile, 0},
    {Eye::open, SideMouth::happy, 0},
    {Eye::smiling, SideMouth::laugh, -6},
    {Eye::open, SideMouth::open, 6},
    {Eye::sad, SideMouth::sad, -40},
    {Eye::asleep, SideMouth::rest, -26},
    {Eye::dizzy, SideMouth::wobbly, -30},
}};

// Shared by the six gallop poses so that the tail does not change height within the loop.
constexpr double kGallopTail = .76;

// A coat, sock or hoof tone, dimmed toward the coat's line on a far limb.
Tone limb_tone(const Pony& pony, const Tone& tone, bool far)
{
    // A near limb keeps its tone unchanged.
    if (!far) return tone;
    // The coat's line is swapped in just for the blend, then the tone's own line is put back. A
    // far leg in tone::milk is filled with 0xF5E0E8 and shaded with 0xE8CDD9, which is 18% of the
    // way from that fill to the line.
    return dimmed(tone.with_line(pony.coat.line)).with_line(tone.line);
}

// A flared hoof under a scalloped sock, hanging from the ankle.
Drawing foot(const Pony& pony, bool far)
{
    const Drawing hoof =
        form(kHoof, limb_tone(pony, pony.hoof, far), {9, -4}, shine("20,9 23,15 24,22", 5, .65), 4);
    // The edge is stroked over the hoof and the sock is painted on top, hiding the inner half of
    // the stroke. The butt ends stop the line level with the sock's top.
    return hoof + stroke(kSockEdge, pony.coat.line, 8.4, "butt") +
           shaded(kSock, limb_tone(pony, pony.sock, far), {11, 0});
}

// Nostrils, brows, eyes and mouth of the three-quarter head.
Drawing features(const Pony& pony, Eye eyes, SideMouth mouth)
{
    const Tone& coat = pony.coat;
    const Colour nostril = nostril_colour(pony);
    Drawing art = oval(92, 68, 4, 5.6, nostril, -22) + oval(128, 63, 3.4, 5.2, nostril, 14);
    art += shine("92,53 103,49 115,50", 4.5, .7);
    // Sad brows replace the colt brows, with or without lashes; the other looks get brows only
    // when the pony has no lashes.
    const bool sad = eyes == Eye::sad;
    if (sad)
        art += brush_lines(kSadBrows, coat.line);
    else if (!pony.lashes)
        art += brush_lines(kColtBrows, coat.line);
    art += place(eye(eyes, pony.iris, coat, {.lashes = pony.lashes}), -26, sad ? 31 : 26, 1.06);
    // The far eye is flipped by the negative stretch and narrowed to 74%, because that side of the
    // head turns away from the viewer.
    art += place(stretch(eye(eyes, pony.iris, coat, {.mirrored = true, .lashes = pony.lashes}), -.74, .96),
                 80, sad ? 12 : 8);
    art += place(side_mouth(mouth, lip_colour(coat)), 11, 21, .82);
    if (sad) art += place(form(kDrop, tone::sky, {2, -3}, oval(3, 5, 2.5, 4, colour::white), 2.5), -52, 82);
    return art;
}

// Blue dots on the joints, for the model sheet.
Drawing rig_guides(const Pose& pose, const std::array<Leg, 4>& legs)
{
    Drawing art;
    std::vector<Point> joints;
    for (std::size_t i = 0; i < legs.size(); ++i) {
        // These are unturned body coordinates. The guides are a piece like the others, so the
        // figure's turn and lift reach them later.
        const Point hip = pose.hips[i], knee = legs[i].knee;
        art += stroke(fmt::format("M{:.0f},{:.0f}L{:.0f},{:.0f}", hip.x, hip.y, knee.x, knee.y),
                      colour::guide_blue, 5);
        joints.push_back(hip);
        joints.push_back(knee);
    }
    const Point neck = kNeck + pose.nod;
    joints.insert(joints.end(), {neck, kTailRoot, {14, -14}, {0, 0}});
    // Repeats the mapping of on_neck in side_figure(): offset by the head's centre, turn about the
    // neck, then move to the neck. The two must agree or the dots drift off the head.
    for (const Point root : kHeadGuides) joints.push_back(neck + rotate(root + kHeadCentre, pose.head));
    for (const Point joint : joints)
        art += oval(joint.x, joint.y, 12, 12, colour::white) +
               oval(joint.x, joint.y, 8.5, 8.5, colour::guide_blue);
    return art;
}

}  // namespace

// Only the first and fourth poses set air; in the other four the lowest hoof stays on the ground.
const std::array<Pose, 6> kGallop{{
    {.legs = {{{-60, 12}, {-78, 20}, {60, 14}, {44, 12}}},
     .body = -4,
     .head = 2,
     .mane = 14,
     .tail = 18,
     .tail_height = kGallopTail,
     .air = 44},
    {.legs = {{{-26, 2}, {-48, 6}, {46, 44}, {26, 30}}},
     .body = 6,
     .head = -3,
     .mane = 17,
     .tail = 24,
     .tail_height = kGallopTail},
    {.legs = {{{20, 4}, {-12, 2}, {18, 60}, {-10, 60}}},
     .body = 8,
     .head = -3,
     .mane = 12,
     .tail = 26,
     .tail_height = kGallopTail},
    {.legs = {{{-26, 80}, {-16, 44}, {-24, 56}, {-26, 50}}},
     .body = 1,
     .head = 1,
     .mane = 6,
     .tail = 18,
     .tail_height = kGallopTail,
     .air = 20},
    {.legs = {{{-50, 90}, {-50, 62}, {-4, 8}, {-10, 14}}},
     .body = -7,
     .head = 5,
     .mane = 3,
     .tail = 10,
     .tail_height = kGallopTail},
    {.legs = {{{-62, 62}, {-88, 58}, {42, 2}, {20, 0}}},
     .body = -12,
     .head = 7,
     .mane = 8,
     .tail = 12,
     .tail_height = kGallopTail},
}};

Drawing ear(const Tone& coat)
{
    const Drawing hollow =
        fill(kEarHollow, tone::inner_ear.fill) + fill(kEarHollowShade, tone::inner_ear.shade);
    return form(kEar, coat, {7, -2}, hollow);
}

Drawing horn()
{
    return form(kHorn, tone::gold, {8, 0},
                brush_lines(kHornGrooves, tone::gold.line) + brush_lines(kHornGloss, colour::white), 4);
}

Drawing wing(const Tone& tone)
{
    const Drawing down = fill(kWingDown, mix(tone.fill, colour::white, .7), {tone.shade, 3});
    return form(kWing, tone, {4, -8}, brush_lines(kWingGaps, tone.line) + down, 4);
}

Drawing ear_flowers(const Tone& tone)
{
    return place(flower(tone), -24, 12, .66, 20) + place(flower(tone::snow), 8, 0, .95);
}

Drawing dizzy_stars(std::span<const DizzyStar> stars)
{
    Drawing art;
    for (const DizzyStar& star : stars)
        art += place(form(star_outline(star.radius, .55), tone::gold, {1, -4}, {}, 3), star.x, star.y, 1,
                     star.angle);
    return art;
}

Drawing dizzy_stars()
{
    return dizzy_stars(kDizzyStars);
}

Colour nostril_colour(const Pony& pony)
{
    return mix(pony.muzzle.shade, pony.coat.line, .75);
}

Drawing ground_shadow(double x, double radius, Colour colour)
{
    // The height stays at 18 whatever the radius, so a smaller shadow becomes narrower but not
    // flatter.
    return oval(x, -2, radius, 18, colour, 0, .16);
}

Layers head(const Pony& pony, Expression expression, double sway)
{
    const Tone& coat = pony.coat;
    const Mane& mane = side_mane(pony.mane);
    const Look look = kLooks[static_cast<int>(expression)];
    // The muzzle is laid in shade, then covered by the head shape in the fill colour, clipped to
    // the muzzle. The shift of 5,-10 is the one given to the head's own form below, so the shading
    // lines up across both.
    const Drawing muzzle =
        fill(kMuzzle, pony.muzzle.shade) + clip(kMuzzle, place(fill(kHead, pony.muzzle.fill), 5, -10));
    // Paint order matters from here: the far ear goes under the head, the near ear over the side
    // mane and crown, and the forelock over the foot of the horn.
    Drawing art = place(ear(flat_shade(coat)), 78, -99, .92, 28 - look.ears * .7);
    art += form(kHead, coat, {5, -10}, muzzle + cheek(-52, 82));
    art += features(pony, look.eyes, look.mouth);
    art += turn_about(draw_hair(mane.side, pony), kManeRoot, sway);
    art += draw_hair(mane.crown, pony);
    art += place(ear(coat), -76, -90, 1, look.ears - 26);
    if (pony.horn) art += place(horn(), 44, -118, 1.12, 13);
    art += draw_hair(mane.forelock, pony);
    if (pony.ear_flower) art += place(ear_flowers(*pony.ear_flower), -78, -72);
    if (look.eyes == Eye::dizzy) art += dizzy_stars();
    // The back mane turns about the same root by the same sway as the side mane, so the two move
    // as one. It is returned apart because the body is painted between them.
    return {turn_about(draw_hair(mane.back, pony), kManeRoot, sway), art};
}

Leg leg(const Pony& pony, const Bones& bones, Point hip, Joint angles, bool far, double fold)
{
    // The knee angle is relative to the upper bone. In pose::stand the near foreleg has 3 and -3,
    // so its shin hangs straight and its hoof lies flat.
    const double hip_angle = angles.hip, shin_angle = angles.hip + angles.knee;
    const Point knee = hip + rotate({0, bones.upper * fold}, hip_angle);
    const Point ankle = knee + rotate({0, bones.lower}, shin_angle);
    // The extra points between the joints hold the curve close to the bones, so the bend gathers
    // at the knee.
    const std::array<Point, 5> controls{hip, between(hip, knee, .55), knee, between(knee, ankle, .6), ankle};
    std::vector<double> widths;
    for (int i = 0; i <= kLegSteps; ++i) {
        // A half cosine eases the width from top_width at the hip to the ankle width at taper_end.
        // For kForeleg that is 64 at the start, 54 at .37 and 44 from .74 on.
        const double taper =
            .5 + .5 * std::cos(std::numbers::pi * std::min(1.0, double(i) / kLegSteps / bones.taper_end));
        widths.push_back(kAnkleWidth + (bones.top_width - kAnkleWidth) * taper);
    }
    const Ribbon skin = ribbon(spline(controls, kLegSteps), widths);
    const Tone tone = limb_tone(pony, pony.coat, far);
    const std::string outline = skin.outline();
    // The shade is a strip along one edge that starts with no width at the hip and reaches its
    // full extent about 45% of the way down.
    Drawing art =
        fill(outline, tone.fill) +
        fill(skin.band([](double) { return 1.0; }, [](double t) { return 1 - .5 * std::min(1.0, t * 2.2); }),
             tone.shade);
    if (!far) {
        // The outline fades in along the lower leg, so the joint with the body shows no seam.
        Ribbon rim = skin;
        for (double& width : rim.widths) width += 4;
        for (int s = 0; s < 2; ++s) {
            // The first seam belongs to the back edge and the second to the front. A seam must not
            // exceed the number of points in the edge, since it offsets the iterator.
            const Line full = rim.edge(s == 0 ? 1.0 : -1.0);
            const Line edge(full.begin() + bones.seams[s], full.end());
            std::vector<double> line_widths;
            // Widths run .3, 1.8, 3.3 and then stay at 4.6, so the line is full three steps after
            // its seam.
            for (std::size_t i = 0; i < edge.size(); ++i) line_widths.push_back(std::min(4.6, .3 + 1.5 * i));
            art += fill(ribbon(edge, line_widths).band(), tone.line);
        }
    }
    // The inner placement hangs the foot at the end of the lower bone and the outer one turns both
    // about the knee, which puts it at the ankle computed above.
    art += place(place(foot(pony, far), 0, bones.lower), knee.x, knee.y, 1, shin_angle);
    const std::array<Point, 2> soles{ankle + rotate(kHoofCorners[0], shin_angle),
                                     ankle + rotate(kHoofCorners[1], shin_angle)};
    return {underline(outline, tone.line), art, knee, ankle, soles};
}

SideFigure side_figure(const Pony& pony, const Pose& pose, Expression expression, SideStage stage)
{
    constexpr std::array<const Bones*, 4> builds{&kForeleg, &kForeleg, &kHindLeg, &kHindLeg};
    constexpr std::array<bool, 4> far{false, true, false, true};
    std::array<Leg, 4> legs;
    for (std::size_t i = 0; i < legs.size(); ++i)
        legs[i] = leg(pony, *builds[i], pose.hips[i], pose.legs[i], far[i], pose.fold);
    const auto& [near_fore, far_fore, near_hind, far_hind] = legs;
    const Layers face = head(pony, expression, pose.mane);
    const Point neck = kNeck + pose.nod;
    const auto on_neck = [&](const Drawing& drawing, Point shift) {
        const Point at = neck + shift;
        return place(place(drawing, kHeadCentre.x, kHeadCentre.y), at.x, at.y, 1, pose.head);
    };

    // A lowered tail grows longer to make up for it: a height of .76 gives a length of 1.144.
    const Drawing tail = stretch(draw_hair(side_mane(pony.mane).tail, pony), 1 + (1 - pose.tail_height) * .6,
                                 pose.tail_height);
    SideFigure figure;
    auto& pieces = figure.pieces;
    // The order of these pushes is the paint order. Far legs go in whole behind the body, while
    // near legs are split, with the outline before the body and the skin after it. The second
    // string must name a bone that side_pony_rig() creates.
    pieces.push_back({"tail", "tail", place(tail, kTailRoot.x, kTailRoot.y, 1, pose.tail)});
    pieces.push_back({"far fore", "far fore", far_fore.line + far_fore.art});
    pieces.push_back({"far hind", "far hind", far_hind.line + far_hind.art});
    pieces.push_back({"back mane", "head", on_neck(face.back, {})});
    pieces.push_back({"near fore line", "near fore", near_fore.line});
    pieces.push_back({"near hind line", "near hind", near_hind.line});
    pieces.push_back(
        {"body", "body", form(kBody, pony.coat, {3, -16}, on_neck(fill(kHead, pony.coat.shade), {-4, 18}))});
    pieces.push_back({"near fore", "near fore", near_fore.art});
    pieces.push_back({"near hind", "near hind", near_hind.art});
    // Painted after the near legs because the hind leg's skin would otherwise cover the spots on
    // the rump.
    Drawing dapples;
    for (const Dapple& dapple : kDapples)
        dapples += oval(dapple.x, dapple.y, dapple.size, dapple.size * .85, pony.sock.fill, 0, .85);
    pieces.push_back({"dapples", "body", dapples});
    if (pony.wing)
        pieces.push_back(
            {"wing", "wing", place(wing(*pony.wing), kWingRoot.x, kWingRoot.y, 1.08, pose.wing - 8)});
    pieces.push_back({"head", "head", on_neck(face.front, {})});
    if (stage.guides) pieces.push_back({"guides", "body", rig_guides(pose, legs)});
    // Drop the lowest hoof to the ground.
    double lowest = -1e9;
    // Soles are turned with the body before comparing, as the whole figure will be. In pose::stand
    // the near forehoof wins at about 167.9, and the far hooves, even with their 4 added, stay
    // above that.
    for (std::size_t i = 0; i < legs.size(); ++i)
        for (const Point sole : legs[i].soles)
            lowest = std::max(lowest, rotate(sole, pose.body).y + (far[i] ? kFarHoofLift : 0));
    // A fixed body height replaces the measured one, as in pose::lie, where the hooves do not
    // carry the body. Air is added in both cases.
    figure.lift = pose.body_height.value_or(lowest) + pose.air;
    figure.turn = pose.body;
    // The shadow shrinks as the pony rises: an air of 40 leaves a radius of 116.
    if (stage.shadow) figure.shadow = ground_shadow(-12, 156 - pose.air, *stage.shadow);
    return figure;
}

Drawing side_pony(const Pony& pony, const Pose& pose, Expression expression, SideStage stage)
{
    const SideFigure figure = side_figure(pony, pose, expression, stage);
    Drawing art;
    for (const SidePiece& piece : figure.pieces) art += piece.drawing;
    // The shadow stays outside the placement, so it neither tilts nor leaves the ground.
    return figure.shadow + place(art, 0, -figure.lift, 1, figure.turn);
}

}  // namespace zr::kit
