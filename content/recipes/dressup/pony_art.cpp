// The upright pony of the dress-up game: the hero standing on her hind legs, her forelegs held out as arms,
// with her own simple dress, mane and tail. Body parts are drawn in the front view's units about the ground
// and the head's centre, then set on the figure.
#include "dressup_art.hpp"

#include "kit/framing.hpp"
#include "kit/hair.hpp"
#include "kit/views.hpp"
#include "kit/wardrobe.hpp"

#include <fmt/format.h>

namespace zr::dressup_art {
namespace {

using namespace kit;

const Pony& hero()
{
    static const Pony pony = [] {
        Pony p = cast::hero;
        p.ear_flower.reset();  // the earring has the ear to itself
        return p;
    }();
    return pony;
}

// A rounder, broader body than the plain upright view, so that the arms can start at its shoulders.
constexpr std::string_view kBody =
    "0,-318 34,-318 60,-310 74,-288 80,-262 84,-236 86,-200 90,-164 90,-128 86,-96 48,-84 0,-84";
constexpr std::string_view kTummy = "0,-236 30,-236 52,-190 52,-156 52,-122 30,-104 0,-104";
constexpr Bones kHindLeg{70, 46, 74, .8, {3, 4}};
constexpr Point kHip{40, -136};
// Forelegs held out as arms: long enough to carry a bag and a balloon string.
constexpr Bones kArm{66, 58, 54, .72, {3, 2}};
constexpr double kArmScale = .76;
constexpr Joint kArmOut{-76, -12};
constexpr Point kTailRoot{190, 270};

Drawing figure_at_ground(const Drawing& art)
{
    return place(art, kGround.x, kGround.y, kBodyScale);
}

// An arm on the right of the picture, from the shoulder at its origin.
Drawing arm_art()
{
    const Leg limb = leg(hero(), kArm, {0, 0}, kArmOut);
    return place(limb.line + limb.art, 0, 0, kArmScale);
}

}  // namespace

Drawing body()
{
    const Pony& pony = hero();
    const Leg hind = leg(pony, kHindLeg, kHip, {-3, 3});
    Drawing art = ground_shadow(0, 84) + pair(hind.line + hind.art);
    const Drawing markings = fill(symmetric(kTummy), pony.muzzle.fill);
    art += form(symmetric(kBody), pony.coat, {0, -12}, markings);
    return figure_at_ground(art);
}

Drawing head()
{
    return place(front_head_parts(hero(), FrontFace::happy).head, kHeadCentre.x, kHeadCentre.y, kHeadScale);
}

Drawing left_arm()
{
    return turn_about(place(mirrored(arm_art()), kLeftShoulder.x, kLeftShoulder.y), kLeftArmPivot,
                      kLeftArmTurn);
}

Drawing right_arm()
{
    return place(arm_art(), kRightShoulder.x, kRightShoulder.y);
}

Drawing default_dress()
{
    // A short everyday sundress, plainer than anything in the wardrobe.
    constexpr Tone kCloth{{0xDFF5EE}, {0xBDE8DA}, {0x3F917A}};
    return figure_at_ground(place(stretch(dress(kCloth, tone::aqua), .78, .82), 0, -300 * (1 - .82)));
}

namespace {

// The side view's tail, peeping out from behind the hips and falling to the right.
Drawing tail_of(const Pony& pony, Point root = kTailRoot, double scale = .74)
{
    return place(draw_hair(side_mane(pony.mane).tail, pony),
                 At{.x = root.x, .y = root.y, .scale = scale, .angle = 34, .flip = true});
}

}  // namespace

Drawing default_hair()
{
    // Swept to the right, where the wardrobe's manes leave the head's edge free.
    const FrontHeadParts parts = front_head_parts(hero(), FrontFace::happy);
    const Drawing back = clip_outside(parts.skull, parts.back_hair, {-400, -400, 800, 800});
    const Drawing mane = clip("M-400,-400H60V400H-400Z", back + parts.side_hair) + parts.front_hair;
    return place(mirrored(mane), kHeadCentre.x + 8, kHeadCentre.y + 2, kHeadScale * .93);
}

Drawing default_tail()
{
    return tail_of(hero(), {186, 250}, .56);
}

namespace {

// A hairdo to put on: a rounded bob no wider than the head, so that it fits the wardrobe's column.
constexpr std::string_view kBob = "M-146,-5C-146,-100 -80,-158 0,-158C80,-158 146,-100 146,-5C146,100 90,180 "
                                  "0,180C-90,180 -146,100 -146,-5Z";
// The two styles that are worn turned are cut short where the turn would carry them furthest: turned back
// on their way to the wardrobe, that side would stand out past the column's right edge on a narrow screen.
// Worn turned the most, the high sweep ends above the eye on the right; the swept bob ends at the cheek.
constexpr std::string_view kHighSweep =
    "M-140,-100C-120,-150 -70,-158 0,-158C90,-158 176,-100 160,-70C140,-40 110,-30 70,-10C40,6 20,12 0,12"
    "C-50,10 -90,-30 -112,-66C-124,-84 -136,-92 -140,-100Z";
constexpr std::string_view kSweptBob =
    "M-146,-40C-146,-110 -80,-158 0,-158C90,-158 150,-110 150,-66C145,-44 125,-12 110,2C95,16 75,30 50,40"
    "C30,46 10,40 -10,28C-50,0 -90,-34 -120,-56C-138,-66 -146,-56 -146,-40Z";

// The hair inside the cut; where the cut crosses a lock, the lock ends in its own outline, as though it had
// been combed to that length, rather than in a bare edge.
Drawing cut_hair(std::string_view cut, const Drawing& hair, Colour line)
{
    constexpr double kOutline = 1.035;  // the cut grown by this much holds the lock ends' outline
    const std::string name = next_id("clip");
    const Drawing ends = fmt::format("<clipPath id=\"{0}\"><path transform=\"scale({1})\" "
                                     "d=\"{2}\"/></clipPath><g clip-path=\"url(#{0})\">{3}</g>",
                                     name, kOutline, cut, silhouette(hair, line, {-400, -400, 800, 800}));
    return ends + clip(cut, hair);
}

// `swept_right` combs the forelock to the right, away from the short side.
Drawing hairdo(const Pony& pony, const Drawing& extra = {}, double lean = 0, double size = 1,
               std::string_view cut = kBob, bool swept_right = false)
{
    const FrontHeadParts parts = front_head_parts(pony, FrontFace::happy);
    const Drawing back = clip_outside(parts.skull, parts.back_hair, {-400, -400, 800, 800});
    const Drawing bob =
        place(cut_hair(cut, place(back + parts.side_hair, -lean, 0), pony.hair[0].line), lean, 0);
    const Drawing forelock = swept_right ? mirrored(parts.front_hair) : parts.front_hair;
    return place(bob + forelock + extra, kHeadCentre.x, kHeadCentre.y, kHeadScale * size);
}

}  // namespace

Drawing hair_style(int variant)
{
    Pony pony = hero();
    switch (variant) {
    case 1:
        pony.mane = ManeStyle::braid;
        pony.hair = {tone::lilac, tone::pink, tone::snow};
        pony.hair_tie = tone::aqua;
        return hairdo(pony, place(bow(tone::aqua), -70, -118, 1.1, -20), 0, .92, kHighSweep, true);
    case 2:
        pony.mane = ManeStyle::ringlets;
        pony.hair = {tone::gold, tone::peach, tone::cream};
        return hairdo(pony, place(flower(tone::pink), 74, -112, 1.1) + place(flower(tone::sky), 104, -86, .8),
                      0, .92, kSweptBob);
    default:
        pony.mane = ManeStyle::ponytail;
        pony.hair = {tone::aqua, Tone{{0xC4F5E6}, {0x92E0CE}, tone::aqua.line}, tone::sky};
        pony.hair_tie = tone::pink;
        pony.ear_flower = tone::pink;
        return place(hairdo(pony, {}, 22), 13, 0);  // swept right, clear of the left edge
    }
}

Drawing tail_style(int variant)
{
    Pony pony = hero();
    switch (variant) {
    case 1:
        pony.mane = ManeStyle::braid;
        pony.hair = {tone::lilac, tone::pink, tone::snow};
        pony.hair_tie = tone::aqua;
        break;
    case 2:
        pony.mane = ManeStyle::ringlets;
        pony.hair = {tone::gold, tone::peach, tone::cream};
        break;
    default:
        pony.mane = ManeStyle::waves;
        pony.hair = {tone::aqua, Tone{{0xC4F5E6}, {0x92E0CE}, tone::aqua.line}, tone::sky};
        break;
    }
    return tail_of(pony, kTailRoot, .64);  // short enough for three to stand in the column
}

}  // namespace zr::dressup_art
