// The wardrobe: three of each kind, drawn where the pony wears them. Held things hang from her hooves,
// head things sit on her head's front view.
#include "dressup_art.hpp"

#include "kit/props.hpp"
#include "kit/wardrobe.hpp"

#include <array>
#include <stdexcept>
#include <string>

namespace zr::dressup_art {
namespace {

using namespace kit;

// Where the wave leaves the left hoof, and where the right one is: bags and strings hang from them.
constexpr Point kLeftHoof{-92, 98};
constexpr Point kRightHoof{292, 108};
constexpr Point kRightWrist{283, 110};
// Only the ear's offset is scaled, so the point follows the head if its centre or scale changes:
// 96 - 108 x .76 = 13.92 and -45 - 62 x .76 = -92.12 on the figure.
constexpr Point kLeftEarTip{kHeadCentre.x - 108 * kHeadScale,
                            kHeadCentre.y - 62 * kHeadScale};  // an earring hangs here

// Takes art in the head's own units about its centre and gives it in the figure's units; shades
// and crown both go through here, so their numbers are not figure points.
Drawing on_head(const Drawing& art)
{
    return place(art, kHeadCentre.x, kHeadCentre.y, kHeadScale);
}

// Bags: a handbag, a round purse and a little basket of flowers, each hanging by its handle.
Drawing bag(int variant)
{
    // The middle of this curve comes to about 0,1, so the origin is the point a bag hangs by, and
    // placing the bag at the hoof puts the handle's top there.
    constexpr std::string_view kHandle = "M-26,52C-32,-16 32,-16 26,52";
    Drawing art;
    switch (variant) {
    case 1: {
        constexpr std::string_view kBag = "0,44 18,44 34,44 42,48 52,66 56,92 50,106 44,116 20,116 0,116";
        constexpr std::string_view kFlap = "0,40 22,40 36,40 48,44 52,70 28,84 0,84";
        // A wide dark stroke under a narrow light one leaves a rim of 3.5 on each side, (13 - 6) /
        // 2. The handle goes in before the body, which then covers its open ends at y 52.
        art = stroke(kHandle, tone::aqua.line, 13) + stroke(kHandle, tone::aqua.fill, 6);
        art += form(symmetric(kBag), tone::aqua, {-4, -8},
                    fill(symmetric(kFlap), gleam(tone::aqua), {tone::aqua.line, 3.5}), 4);
        art += place(form(kHeart, tone::rose, {1, -3}, {}, 3.5), 0, 84, .8);
        return place(art, kLeftHoof.x, kLeftHoof.y - 2);
    }
    case 2: {
        constexpr std::string_view kPurse = "0,40 30,40 58,54 62,86 62,110 34,124 0,124";
        constexpr std::string_view kClasp = "M-16,44Q-16,30 -6,30Q0,30 0,40Q0,30 6,30Q16,30 16,44";
        art = stroke(kHandle, tone::rose.line, 13) + stroke(kHandle, tone::rose.fill, 6);
        Drawing dots;
        for (const Point p : std::array<Point, 4>{{{-30, 76}, {0, 96}, {30, 76}, {0, 64}}})
            dots += oval(p.x, p.y, 5, 5, colour::white, 0, .85);
        art += form(symmetric(kPurse), tone::rose, {-5, -9}, dots, 4);
        art += stroke(kClasp, tone::gold.line, 8) + stroke(kClasp, tone::gold.fill, 4);
        return place(art, kLeftHoof.x, kLeftHoof.y - 2, 1.08);
    }
    // Variant 3, and any number but 1 or 2, gets the basket.
    default: {
        constexpr std::string_view kBasket = "0,58 34,58 56,58 60,66 56,100 46,118 24,122 0,122";
        art = stroke(kHandle, tone::biscuit.line, 13) + stroke(kHandle, tone::biscuit.fill, 6);
        // The flowers go over the handle but under the basket, whose rim at y 58 hides their lower
        // halves so that they seem to stand inside it.
        art += place(flower(tone::pink), -24, 54, .6) + place(flower(tone::gold), 18, 50, .6) +
               place(flower(tone::sky), -2, 44, .55);
        Drawing weave = pair(ink("20,70 22,116", 3.5, tone::biscuit.shade) +
                             ink("42,68 40,110", 3.5, tone::biscuit.shade));
        // These strokes already run across both sides, from -54 to 54, so they are added outside
        // the pair that holds the uprights.
        weave += ink("-54,86 0,90 54,86", 3.5, tone::biscuit.shade) +
                 ink("-50,102 0,106 50,102", 3.5, tone::biscuit.shade);
        art += form(symmetric(kBasket), tone::biscuit, {-4, -8}, weave, 4);
        art += place(bow(tone::lilac), 0, 62, .5);
        return place(art, kLeftHoof.x, kLeftHoof.y - 2);
    }
    }
}

// Balloons: round, a heart and a star, each on a wavy string down to the right hoof.
Drawing balloon(int variant)
{
    struct Look {
        Tone tone;
        Point centre;
        double size;
    };
    constexpr std::array<Look, 3> kLooks{
        {{tone::pink, {318, -160}, 1}, {tone::red, {300, -168}, 1.15}, {tone::gold, {322, -170}, 1.05}}};
    // Variants count from 1 and the index is not checked, so the number must be 1 to 3; gown and
    // shades look theirs up in the same way.
    const Look& look = kLooks[static_cast<std::size_t>(variant - 1)];
    constexpr std::string_view kRound =
        "M0,-62C36,-62 56,-30 56,2C56,38 28,62 0,62C-28,62 -56,38 -56,2C-56,-30 -36,-62 0,-62Z";
    constexpr std::string_view kHeartBalloon =
        "M0,60C-34,34 -62,10 -60,-22C-58,-52 -22,-62 0,-34C22,-62 58,-52 60,-22C62,10 34,34 0,60Z";
    // The outline below is only a view, so this string has to stay alive until the balloon is
    // drawn.
    const std::string star = star_outline(64, .55);
    const std::string_view outline = variant == 1   ? kRound
                                     : variant == 2 ? kHeartBalloon
                                                    : std::string_view(star);
    // How far below its centre the balloon is tied, before scaling. For the round one the knot
    // falls at 318, -160 + 62 = -98; for the star at 322, -170 + 56 x 1.05 = -111.2.
    const double bottom = variant == 3 ? 56 : 62;
    const Point knot{look.centre.x, look.centre.y + bottom * look.size};
    // The first curve ends at 296,38, above the hoof, and S mirrors its last control point there,
    // so the string runs on without a kink to the hoof at 292,108. Only the upper end depends on
    // the variant.
    const std::string string = "M" + xy(knot) + " C" + xy({knot.x - 20, knot.y + 60}) + " " +
                               xy({knot.x + 22, knot.y + 110}) + " " +
                               xy({kRightHoof.x + 4, kRightHoof.y - 70}) + " S" +
                               xy({kRightHoof.x - 4, kRightHoof.y - 20}) + " " + xy(kRightHoof);
    const Drawing gloss = shine("-34,-30 -24,-44 -8,-50", 9) + oval(-30, -10, 4, 5, colour::white, 0, .8);
    Drawing art = stroke(string, look.tone.line, 4) + stroke(string, colour::white, 2);
    // The knot lies over the string's end and under the balloon, which covers its tip. It is not
    // scaled with the balloon.
    art += place(form("M-8,10L0,-2L8,10Q0,14 -8,10Z", look.tone, kLight, {}, 3), knot.x, knot.y);
    art += place(form(outline, look.tone, {7, -8}, gloss, 4), look.centre.x, look.centre.y, look.size);
    if (variant == 3) {
        // A star balloon has a face.
        Drawing face = oval(-16, 0, 5, 7, colour::pupil) + oval(16, 0, 5, 7, colour::pupil);
        // Both glints sit 2 to the right of their eyes, at -14 and 18, rather than mirrored, so
        // the light comes from one side.
        face += oval(-14, -3, 1.8, 1.8, colour::white) + oval(18, -3, 1.8, 1.8, colour::white);
        face += ink("-9,14 0,20 9,14", 4, colour::mouth) + cheek(-28, 12, .3) + cheek(28, 12, .3);
        art += place(face, look.centre.x, look.centre.y + 4, look.size);
    }
    return art;
}

// Bracelets round the right wrist: a gold bangle with a heart, a string of beads, a ribbon with a star.
// The front is the part over the wrist; the back shows only while the bracelet is off.
Drawing bracelet(int variant, bool front)
{
    // The two bands share their ends at 0,-30 and 0,30 and bulge opposite ways, to 12 on the right
    // and -6 on the left, so together they close into a ring seen at a slant.
    constexpr std::string_view kFrontBand = "M0,-30C9,-26 12,-10 12,0C12,12 9,26 0,30";
    constexpr std::string_view kBackBand = "M0,-30C-4,-26 -6,-10 -6,0C-6,12 -4,26 0,30";
    Drawing art;
    switch (variant) {
    case 1:
        // With `front` set the far half is left out, while the near half and its charm keep their
        // places, so the front part lies exactly over the whole bracelet.
        if (!front) art += stroke(kBackBand, tone::gold.line, 11) + stroke(kBackBand, tone::gold.shade, 6);
        art += stroke(kFrontBand, tone::gold.line, 12) + stroke(kFrontBand, tone::gold.fill, 7);
        art += place(form(kHeart, tone::rose, {1, -3}, {}, 2.5), 16, 26, .7);
        break;
    case 2: {
        // The front string stops at 0,30; the whole one goes on up the left side and back to its
        // start. A bead is set on each point of the resulting line, even ones snow and odd ones
        // aqua.
        const Line beads = spline(front ? "0,-30 10,-16 12,0 10,16 0,30"
                                        : "0,-30 10,-16 12,0 10,16 0,30 -4,16 -5,0 -4,-16 0,-30",
                                  front ? 6 : 12);
        for (std::size_t i = 0; i < beads.size(); ++i)
            art += bead(beads[i].x, beads[i].y, 6, i % 2 ? tone::aqua : tone::snow);
        break;
    }
    default:
        if (!front) art += stroke(kBackBand, tone::lilac.line, 11) + stroke(kBackBand, tone::lilac.shade, 6);
        art += stroke(kFrontBand, tone::lilac.line, 12) + stroke(kFrontBand, tone::lilac.fill, 7);
        art += place(form(star_outline(12, .5), tone::gold, {1, -2}, {}, 2.5), 12, -4);
        break;
    }
    return place(art, kRightWrist.x, kRightWrist.y);
}

// Gowns: a bodice and a bell skirt over a frilled petticoat, with puffed sleeves on the held-out arms.
Drawing gown(int variant)
{
    struct Look {
        Tone cloth, trim;
        double width;
    };
    constexpr std::array<Look, 3> kLooks{
        {{tone::rose, tone::gold, 1}, {tone::lilac, tone::aqua, 1.18}, {tone::aqua, tone::snow, 1.09}}};
    const Look& look = kLooks[static_cast<std::size_t>(variant - 1)];
    // Only the width is stretched, so every gown keeps the same height and hem. The dress is drawn
    // about the ground point, like the pony's body, and needs the same ground and scale to fit
    // her.
    const Drawing skirt =
        place(stretch(dress(look.cloth, look.trim), look.width, 1), kGround.x, kGround.y, kBodyScale);
    const Drawing sleeve = puff_sleeve(look.cloth);
    // The sleeves are placed apart from the skirt's stretch, so they stay on the shoulders however
    // wide the gown is. The mirrored one needs the opposite turn, 76 against -76.
    return skirt + place(sleeve, kRightShoulder.x - 4, kRightShoulder.y + 2, .85, -76) +
           place(mirrored(sleeve), kLeftShoulder.x + 4, kLeftShoulder.y + 2, .85, 76);
}

// Earrings hanging from the left ear: a hoop with a heart, a pearl drop and a star.
Drawing earring(int variant)
{
    // The hoop starts at the origin, which is the point on the ear, and ends at 0,14; the charms
    // are centred below that.
    Drawing art = stroke("M0,0C-8,2 -9,12 0,14", tone::gold.line, 5) +
                  stroke("M0,0C-8,2 -9,12 0,14", tone::gold.fill, 2.5);
    switch (variant) {
    case 1:
        art += place(form(kHeart, tone::rose, {1, -3}, {}, 2.8), 0, 28, .9);
        break;
    case 2:
        art += bead(0, 22, 5, tone::snow) + place(form(kDrop, tone::sky, {1, -3}, {}, 2.6), 0, 40, .9);
        break;
    default:
        art += place(form(star_outline(13, .5), tone::gold, {1, -2}, {}, 2.6), 0, 28);
        break;
    }
    // Not passed through on_head: the ear tip is already a figure point, so the earring keeps its
    // own size and is not shrunk by the head's scale.
    return place(art, kLeftEarTip.x, kLeftEarTip.y);
}

// Sunglasses over both eyes: hearts, rounds and stars.
Drawing shades(int variant)
{
    struct Look {
        Tone frame;
        std::array<Colour, 3> glass;
    };
    const std::array<Look, 3> looks{{{tone::rose, {Colour{0x8E2F58}, Colour{0xC2457E}, Colour{0xFF8FB1}}},
                                     {tone::aqua, {Colour{0x1F4F7A}, Colour{0x2F78A8}, Colour{0x7FD0F0}}},
                                     {tone::gold, {Colour{0x5A2E80}, Colour{0x8A4FB8}, Colour{0xE39BF2}}}}};
    const Look& look = looks[static_cast<std::size_t>(variant - 1)];
    const std::string star = star_outline(48, .62);
    const std::string_view heart =
        "M0,44C-52,12 -58,-22 -38,-38C-20,-50 -5,-38 0,-26C5,-38 20,-50 38,-38C58,-22 52,12 0,44Z";
    const std::string_view round =
        "M0,-44C30,-44 48,-24 48,2C48,30 28,46 0,46C-28,46 -48,30 -48,2C-48,-24 -30,-44 0,-44Z";
    const std::string_view lens = variant == 1 ? heart : variant == 2 ? round : std::string_view(star);
    // The glass goes first, so the frame's strokes cover its edge, and the shine lies on top of
    // both.
    const Drawing one = fill(lens, Gradient{look.glass[0], look.glass[1], look.glass[2]}) +
                        stroke(lens, look.frame.line, 12) + stroke(lens, look.frame.fill, 6) +
                        shine("-26,-14 -12,-28", 8, .6);
    constexpr double kApart = 62, kEyeLine = 16;  // as the head's eyes
    constexpr std::string_view kBridge = "M-24,-10Q0,-26 24,-10";
    // The bridge is drawn before the lenses so that they cover its ends at -24 and 24. The lens is
    // placed twice unmirrored, which keeps the shine on the same side of each.
    const Drawing art = stroke(kBridge, look.frame.line, 13) + stroke(kBridge, look.frame.fill, 6) +
                        place(one, -kApart, 0) + place(one, kApart, 0);
    return on_head(place(art, 0, kEyeLine));
}

// Tiaras on the crown: gold with a heart, silver with blue drops, rose gold with a star.
Drawing crown(int variant)
{
    // The right half only, from the middle peak out to the side and back along the base to 0,0.
    // The first point and the last must stay on x 0 for the halves to meet.
    constexpr std::string_view kHalf =
        "0,-62 8,-44 14,-32 24,-24 32,-28 38,-34 42,-42 48,-28 54,-20 62,-16 68,-18 "
        "72,-20 78,-24 76,-8 72,6 68,16 44,4 20,0 0,0";
    constexpr Tone kSilver{{0xF4F6FF}, {0xC9CFE8}, {0x7481B0}};
    constexpr Tone kRoseGold{{0xFFD3C2}, {0xF2A98F}, {0xB5604B}};
    const Tone metal = variant == 1 ? tone::gold : variant == 2 ? kSilver : kRoseGold;
    Drawing art = form(symmetric(kHalf), metal, {3, -6}, pair(shine("28,-12 44,-12 60,-4", 4)), 4);
    Drawing pearls;
    // One pearl for each peak of the half outline, 2 above its tip: the peak at 42,-42 has its
    // pearl at 42,-44. Move a peak and its pearl must move too.
    for (const Point p : std::array<Point, 3>{{{0, -64}, {42, -44}, {78, -26}}})
        pearls += variant == 2 ? bead(p.x, p.y, 7, tone::sky)
                               : oval(p.x, p.y, 9, 9, metal.line) + oval(p.x, p.y, 6.5, 6.5, colour::white);
    art += pair(pearls);
    if (variant == 1) art += place(form(kHeart, tone::rose, {1, -3}, {}, 2.6), 0, -19, .8);
    if (variant == 2) art += place(form(kDrop, tone::sky, {1, -3}, {}, 2.6), 0, -20, .9);
    if (variant == 3) art += place(form(star_outline(13, .5), tone::gold, {1, -2}, {}, 2.6), 0, -20);
    // This scale multiplies with the head's: .82 x .76 = .6232 on the figure, with the base at y
    // -45 - 112 x .76 = -130.12.
    return on_head(place(art, 0, -112, .82));
}

}  // namespace

// The sheet calls this once to measure a frame and again to draw it, so the same arguments must
// give art of the same extent each time. Only the bracelet heeds `front`.
Drawing piece(std::string_view kind, int variant, bool front)
{
    if (kind == "bags") return bag(variant);
    if (kind == "balloon") return balloon(variant);
    // The kinds are matched letter for letter against the part of a frame's name before its dash,
    // so a spelling changed here must change there as well.
    if (kind == "braclet") return bracelet(variant, front);
    if (kind == "dress") return gown(variant);
    if (kind == "earring") return earring(variant);
    // Manes and tails come from the pony's own drawing code, already set in place on the figure.
    if (kind == "hair") return hair_style(variant);
    if (kind == "sunglasses") return shades(variant);
    if (kind == "tail") return tail_style(variant);
    if (kind == "tiara") return crown(variant);
    // An unknown kind stops with an error rather than giving an empty drawing.
    throw std::invalid_argument("no such piece: " + std::string(kind));
}

}  // namespace zr::dressup_art
