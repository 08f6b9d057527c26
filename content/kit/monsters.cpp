/*
 * Draws five monsters and hands out each as a whole, as a body or as a face. A figure stands near
 * y = 0 with x = 0 down its middle and y negative upwards, and its function takes flags for the
 * parts wanted. figure_part picks that function, and the public functions choose the flags.
 * monster_body and monster_face each shift their part by the kind's face_height, which brings the
 * face's centre to the origin, so a body and a face placed at the same point line up.
 */
#include "kit/monsters.hpp"

#include "kit/dragon.hpp"
#include "kit/face.hpp"
#include "kit/pony.hpp"
#include "kit/props.hpp"
#include "kit/views.hpp"

namespace zr::kit {
namespace {

constexpr std::string_view kFoot = "M-22,-16C-30,4 -14,6 4,6C30,6 32,-14 14,-22Z";
constexpr std::string_view kArm = "M-10,-14C8,-16 22,-22 32,-32C46,-42 58,-24 48,-10C36,8 12,16 -10,16Z";

constexpr std::string_view kJelly =
    "M0,-170C58,-170 80,-120 82,-70C83,-44 104,-34 100,-14C96,4 70,2 58,-6C48,8 18,8 "
    "6,-2C-8,10 -40,8 -50,-6C-66,4 -98,4 -100,-16C-102,-34 -83,-44 -82,-70C-80,-120 "
    "-58,-170 0,-170Z";
constexpr std::string_view kFluff =
    "0,-178 40,-168 72,-142 88,-102 84,-62 60,-28 22,-14 -22,-14 -60,-28 -84,-62 -88,-102 -72,-142 -40,-168";
// Like kBean and kBun, this is the right half alone, starting and ending on x = 0 so that
// symmetric can add the left without a gap.
constexpr std::string_view kSprout =
    "0,-178 14,-178 20,-166 36,-156 66,-138 90,-116 90,-76 90,-26 50,-8 0,-8";
constexpr std::string_view kBean = "0,-186 44,-186 64,-156 66,-120 68,-96 78,-80 78,-54 78,-18 40,-10 0,-10";
constexpr std::string_view kBun = "0,-140 64,-140 106,-104 106,-58 106,-16 60,-8 0,-8";
constexpr std::string_view kBunEar =
    "M46,-134C58,-172 110,-176 126,-136C136,-108 124,-84 108,-90C92,-96 98,-128 "
    "74,-124Q52,-118 46,-134Z";
struct Spot {
    double x, y, size;
};
constexpr std::array<Spot, 3> kBunSpots{{{-18, -122, 9}, {6, -128, 6}, {22, -120, 4}}};
constexpr Colour kBeanTummy{0xEADCFF};

// A pony mouth, centred at height y.
Drawing mouth(FrontMouth kind, const Tone& tone, double y, double scale = .9)
{
    // The inner place brings the mouth's centre from y 108 to the origin before the outer one
    // scales it. In a single step the 108 would be scaled too, and the mouth would miss y.
    return place(place(front_mouth(kind, lip_colour(tone)), 0, -108), 0, y, scale);
}

// A blush on each side.
Drawing cheeks(double apart, double y)
{
    return pair(cheek(apart, y, .55));
}

// Two stubby feet.
Drawing feet(const Tone& tone, double apart)
{
    // kFoot reaches down to y 6, so a height of -6 puts the soles on y = 0.
    return pair(place(form(kFoot, tone, {2, -5}), apart, -6));
}

// A stubby arm reaching to the right.
Drawing arm(const Tone& tone, double x, double y, double angle)
{
    return place(form(kArm, tone, {2, -6}), x, y, 1, angle);
}

// An antenna with an ornament at (x, y).
Drawing feeler(std::string_view spine, const Tone& tone, const Drawing& tip, double x, double y)
{
    // The fill lies over a wider stroke in the line colour, which leaves a line of (14 - 6) / 2 =
    // 4 on each side.
    return stroke(spine, tone.line, 14) + stroke(spine, tone.fill, 6) + place(tip, x, y);
}

// Blue and wobbly, with one big eye and one feeler.
Drawing jelly(bool body, bool face)
{
    const Tone& skin = tone::sky;
    const Drawing bobble = form(circle(13), tone::gold, {2, -4}, shine("1,-8 6,-6 8,-1", 3.5), 4);
    // Feeler and arms come before the skin, which hides where they join it.
    Drawing art = feeler("M0,-166Q-6,-196 16,-206", skin, bobble, 22, -208) + pair(arm(skin, 74, -80, -8));
    art += form(kJelly, skin, kLight, cheeks(54, -62) + shine("38,-150 58,-138 65,-114", 8));
    const Drawing big_eye =
        stretch(eye(Eye::open, Colour{0x8A5BD0}, skin, {.lashes = false, .gaze = -3}), 1.14, 1);
    // The cheeks are part of the body in all five figures, so a body alone keeps its blush, while
    // the eyes and mouth go with the face.
    return (body ? art : Drawing{}) +
           (face ? place(big_eye, 0, -106) + mouth(FrontMouth::happy, skin, -48) : Drawing{});
}

// Pink and furry, with two small horns.
Drawing fluff(bool body, bool face)
{
    const Tone& skin = tone::pink;
    Drawing art = pair(place(dragon_horn(), -44, -170, .85, -14)) + feet(skin, 36);
    art += form(puff(kFluff, .62), skin, kLight, cheeks(58, -72));
    const Drawing look = place(eye_pair(Eye::open, Eye::open, Colour{0x27B5C4}, skin, 34, .66), 0, -104) +
                         mouth(FrontMouth::smile, skin, -66, .6);
    return (body ? art : Drawing{}) + (face ? look : Drawing{});
}

// Green and giggling, with two leaves on top.
Drawing sprout(bool body, bool face)
{
    const Tone& skin = tone::lime;
    Drawing art = leaf("0,-172 -14,-204 -52,-204", 26) + leaf("0,-172 10,-212 54,-220", 30);
    art += feet(skin, 34) + pair(arm(skin, 80, -82, -24));
    art += form(symmetric(kSprout), skin, kLight, cheeks(56, -66) + shine("36,-142 60,-128 70,-106", 8));
    const Drawing look = place(eye_pair(Eye::smiling, Eye::smiling, Colour{}, skin, 33, .62, false), 0, -96) +
                         mouth(FrontMouth::laugh, skin, -62, .8);
    return (body ? art : Drawing{}) + (face ? look : Drawing{});
}

// Tall and lilac, with three eyes and heart feelers.
Drawing bean(bool body, bool face)
{
    const Tone& skin = tone::lilac;
    const Colour iris{0xE09A3C};
    const Drawing tip = place(form(kHeart, tone::pink, {1, -3}, {}, 3.5), 0, 0, 1, 20);
    Drawing art = pair(feeler("M24,-178Q28,-202 46,-212", skin, tip, 52, -216)) + feet(skin, 32);
    // The two arms have different angles, so they are built apart and the second is mirrored; pair
    // would give both the same pose.
    art += arm(skin, 62, -90, -20) + mirrored(arm(skin, 66, -78, 60));
    art += form(symmetric(kBean), skin, kLight, oval(0, -22, 46, 34, kBeanTummy) + cheeks(48, -86));
    const Drawing look = place(eye_pair(Eye::open, Eye::open, iris, skin, 33, .5, false), 0, -118) +
                         place(eye(Eye::open, iris, skin, {.lashes = false}), 0, -152, .46) +
                         mouth(FrontMouth::happy, skin, -86, .7);
    return (body ? art : Drawing{}) + (face ? look : Drawing{});
}

// Wide and golden, with floppy ears and a wink.
Drawing bun(bool body, bool face)
{
    const Tone& skin = tone::gold;
    Drawing spots;
    for (const Spot& spot : kBunSpots) spots += oval(spot.x, spot.y, spot.size, spot.size * .8, skin.shade);
    Drawing art = feet(skin, 48) + form(symmetric(kBun), skin, kLight, spots + cheeks(70, -50));
    // Unlike the horns, leaves and feelers of the other figures, the ears come after the body and
    // so hang over it.
    art += pair(form(kBunEar, tone::orange, {3, -8}));
    const Drawing look =
        place(eye_pair(Eye::open, Eye::wink, Colour{0x3FB58A}, skin, 38, .62, false), 0, -80) +
        mouth(FrontMouth::happy, skin, -46, .8);
    return (body ? art : Drawing{}) + (face ? look : Drawing{});
}

// The figure's parts by kind: its body, its face, or both.
Drawing figure_part(MonsterKind kind, bool body, bool face)
{
    switch (kind) {
    case MonsterKind::jelly:
        return jelly(body, face);
    case MonsterKind::fluff:
        return fluff(body, face);
    case MonsterKind::sprout:
        return sprout(body, face);
    case MonsterKind::bean:
        return bean(body, face);
    case MonsterKind::bun:
        return bun(body, face);
    }
    // A kind without a case gives an empty drawing, and face_height gives 0 for it.
    return {};
}

// Where each monster's face is centred on its body.
double face_height(MonsterKind kind)
{
    // Negative because y grows downwards. The numbers follow the layouts above: fluff's -88 lies
    // between its eyes at -104 and its mouth at -66. If a face is moved, its number must move with
    // it.
    switch (kind) {
    case MonsterKind::jelly:
        return -84;
    case MonsterKind::fluff:
        return -88;
    case MonsterKind::sprout:
        return -80;
    case MonsterKind::bean:
        return -118;
    case MonsterKind::bun:
        return -64;
    }
    return 0;
}

}  // namespace

Drawing monster_figure(MonsterKind kind)
{
    return figure_part(kind, true, true);
}

Drawing monster(MonsterKind kind)
{
    // The shadow comes first so that it lies under the figure.
    return ground_shadow(0, 104) + monster_figure(kind);
}

Drawing monster_body(MonsterKind kind)
{
    // The minus turns fluff's -88 into a move of 88 downwards. monster_face must use the same
    // shift, or the face would slip on its body.
    return place(figure_part(kind, true, false), 0, -face_height(kind));
}

Drawing monster_face(MonsterKind kind)
{
    return place(figure_part(kind, false, true), 0, -face_height(kind));
}

}  // namespace zr::kit
