/*
 * Draws the clothes as layered vector shapes and groups them into three outfits. Garments are
 * built from the path and point constants at the top, and pieces added later lie over earlier
 * ones, so the order of each sum decides what hides what. Coordinates grow downwards, hence the
 * negative heights above a ground at 0. The outfit functions call the garment functions and use
 * place() to move head and hand pieces from their own origin to where they are worn.
 */
#include "kit/wardrobe.hpp"

#include <array>

namespace zr::kit {
namespace {

// Right half of the outline, leaving the centre line and coming back to it; symmetric() supplies
// the left. Lists for symmetric() hold one point plus a multiple of three (10 here, 19 in kTiara),
// which fits cubic curves, so add or remove points in threes.
constexpr std::string_view kBodice =
    "0,-270 20,-270 36,-282 46,-302 62,-284 68,-240 76,-198 40,-190 20,-190 0,-190";
constexpr std::string_view kSkirt =
    "M-72,-208H72C100,-186 116,-146 124,-108Q112,-86 82,-94Q62,-72 30,-86Q0,-68 "
    "-30,-86Q-62,-72 -82,-94Q-112,-86 -124,-108C-116,-146 -100,-186 -72,-208Z";
constexpr std::array<Brush, 2> kSkirtFolds{{{"24,-176 30,-130 30,-88", 4}, {"58,-176 74,-136 82,-96", 4}}};
constexpr std::string_view kPetticoat =
    "128,-108 112,-82 82,-70 50,-63 17,-60 -17,-60 -50,-63 -82,-70 -112,-82 -128,-108";
constexpr std::string_view kSash = "M-71,-218Q0,-202 71,-218L77,-200Q0,-182 -77,-200Z";
constexpr std::string_view kSleeve = "M-29,24C-42,2 -28,-28 0,-28C28,-28 42,2 29,24Q0,32 -29,24Z";
constexpr std::string_view kSleeveFrill = "32,22 17,31 0,33 -17,31 -32,22";
// Dots at x 0 fall on their own mirror image in pair(), so five entries give eight dots.
constexpr std::array<Point, 5> kSkirtDots{{{0, -146}, {0, -104}, {50, -152}, {54, -112}, {94, -122}}};

constexpr std::string_view kTiara =
    "0,-62 8,-44 14,-32 24,-24 32,-28 38,-34 42,-42 48,-28 54,-20 62,-16 68,-18 "
    "72,-20 78,-24 76,-8 72,6 68,16 44,4 20,0 0,0";
struct Pearl {
    double x, y, size;
};
// Each pearl sits 2 above a tip of kTiara, as 42,-44 does over 42,-42, so move the two together.
constexpr std::array<Pearl, 3> kTiaraPearls{{{0, -64, 8}, {42, -44, 6.5}, {78, -26, 6}}};
constexpr std::string_view kLens = "M16,-12C16,-40 108,-46 110,-12C112,26 92,50 62,50C32,50 16,24 16,-12Z";
constexpr std::string_view kBridge = "M-18,-10Q0,-22 18,-10M108,-16L128,-22M-108,-16L-128,-22";
constexpr std::string_view kBag = "0,44 16,44 30,44 38,46 48,64 54,90 48,104 42,114 20,114 0,114";
constexpr std::string_view kBagFlap = "0,40 20,40 34,40 46,42 50,70 26,82 0,82";
constexpr std::string_view kBagHandle = "M-24,48C-30,-32 30,-32 24,48";

constexpr std::string_view kHatPuff = "-58,-36 -80,-96 -30,-122 30,-122 80,-96 58,-36";
constexpr std::string_view kHatBand = "M-64,-44Q0,-58 64,-44L60,6Q0,-8 -60,6Z";
constexpr std::array<Brush, 3> kHatPleats{
    {{"-34,-54 -42,-76 -40,-98", 4}, {"34,-54 42,-76 40,-98", 4}, {"0,-58 0,-74 0,-90", 4}}};
constexpr std::string_view kApron =
    "0,-264 14,-264 26,-264 34,-266 36,-234 42,-210 62,-198 74,-170 80,-136 72,-112 "
    "62,-94 30,-90 0,-90";
constexpr std::string_view kApronFrill =
    "76,-160 80,-130 70,-102 44,-88 15,-84 -15,-84 -44,-88 -70,-102 -80,-130 -76,-160";
constexpr std::string_view kApronStraps = "M26,-262L32,-306M-26,-262L-32,-306M-74,-200H74";
constexpr std::string_view kSpoon = "0,-114 26,-114 28,-70 6,-56 5,-20 7,20 7,44 7,54 3,54 0,54";
constexpr std::string_view kApronPocket = "0,-166 10,-166 22,-166 32,-167 34,-136 22,-120 0,-120";

// A frill of scallops in white, lined in the garment's colour.
Drawing frill(std::string_view corners, const Tone& cloth, Point light, double weight)
{
    return form(scallops(corners) + 'Z', tone::snow.with_line(cloth.line), light, {}, weight);
}

}  // namespace

Drawing dress(const Tone& cloth, const Tone& trim)
{
    Drawing dots;
    for (const Point dot : kSkirtDots) dots += oval(dot.x, dot.y, 6, 6, gleam(cloth));
    const Drawing pattern = pair(brush_lines(kSkirtFolds, cloth.shade) + dots);
    // Back to front: petticoat, bodice, skirt, sash, bow. At its middle the sash spans -210 to
    // -191 and so hides the skirt's top edge at -208; the bow at -200 sits halfway down it.
    Drawing art = frill(kPetticoat, cloth, {0, -6}, 3.5);
    art += form(symmetric(kBodice), cloth, {5, -4}) + form(kSkirt, cloth, {6, -9}, pattern);
    return art + form(kSash, trim, {0, -5}, {}, 3.5) + place(bow(trim), 0, -200, .8);
}

Drawing puff_sleeve(const Tone& cloth)
{
    return frill(kSleeveFrill, cloth, {0, -3}, 3) + form(kSleeve, cloth, {-3, -7}, {}, 4);
}

Drawing tiara()
{
    Drawing art = form(symmetric(kTiara), tone::gold, {3, -6}, pair(shine("28,-12 44,-12 60,-4", 4)), 4);
    Drawing pearls;
    for (const Pearl& pearl : kTiaraPearls)
        pearls += oval(pearl.x, pearl.y, pearl.size + 3, pearl.size + 3, tone::gold.line) +
                  oval(pearl.x, pearl.y, pearl.size, pearl.size, colour::white);
    art += pair(pearls);
    return art + place(form(kHeart, tone::rose, {1, -3}, {}, 2.6), 0, -19, .8);
}

Drawing sunglasses(const Tone& frame)
{
    // A wide dark stroke under a narrower bright one leaves an outline of (16 - 9) / 2 = 3.5 on
    // each side. The bridge, the bag handle and the apron straps come to 3.5 in the same way.
    const Drawing rim = stroke(kLens, frame.line, 16) + stroke(kLens, frame.fill, 9);
    const Drawing glint = shine("20,-20 4,4 -12,28", 10, .55) + shine("32,-6 22,10 12,26", 5, .55);
    Drawing art = stroke(kBridge, frame.line, 15) + stroke(kBridge, frame.fill, 8);
    art += pair(fill(kLens, Gradient{tone::plum.line, tone::plum.shade, tone::pink.fill}) + rim);
    // The glints stay out of pair(), which would mirror one of them; both must lean the same way.
    // The lenses centre on 63 and -63, so 60 and -66 set each glint 3 to the left.
    return art + place(glint, 60, 0) + place(glint, -66, 0);
}

Drawing handbag(const Tone& leather)
{
    // The handle goes first so that the bag, whose top is at 44, covers the handle's ends at 48.
    Drawing art = stroke(kBagHandle, leather.line, 13) + stroke(kBagHandle, leather.fill, 6);
    const Drawing flap = fill(symmetric(kBagFlap), gleam(leather), {leather.line, 3.5});
    return art + form(symmetric(kBag), leather, {-4, -8}, flap, 4) +
           place(form(kHeart, tone::gold, {1, -3}, {}, 3.5), 0, 82, .7);
}

Drawing chef_hat()
{
    return form(scallops(kHatPuff) + 'Z', tone::snow, {7, -11}, brush_lines(kHatPleats, tone::snow.shade)) +
           form(kHatBand, tone::snow, {8, -5}, {}, 4);
}

Drawing apron(const Tone& cloth)
{
    const Drawing pocket = fill(symmetric(kApronPocket), colour::white, {cloth.line, 3.5}) +
                           place(fill(kHeart, cloth.shade), 0, -144, .75);
    // The waist tie at -200 runs behind the apron and shows just at its ends: it reaches 74 to
    // each side, the apron about 62 at that height.
    Drawing art = stroke(kApronStraps, cloth.line, 16) + stroke(kApronStraps, cloth.fill, 9);
    art += frill(kApronFrill, cloth, {0, -5}, 3.5);
    return art +
           form(symmetric(kApron), cloth, {5, -8}, ink("-46,-204 0,-194 46,-204", 4, cloth.line) + pocket, 4);
}

Drawing wooden_spoon()
{
    return form(symmetric(kSpoon), tone::biscuit, {4, -3}, oval(0, -84, 12, 18, tone::biscuit.shade), 4);
}

Outfit day_outfit()
{
    return {.body = dress(tone::lilac, tone::gold), .sleeve = puff_sleeve(tone::lilac)};
}

Outfit party_outfit()
{
    return {.body = dress(tone::rose, tone::gold),
            .sleeve = puff_sleeve(tone::rose),
            .head = place(sunglasses(tone::rose), 0, 12) + place(tiara(), 0, -124),
            .left_hand = place(handbag(tone::aqua), -20, -4, 1.2)};
}

Outfit chef_outfit()
{
    // No sleeve is given, so that member keeps its default. Designated initialisers must follow
    // the order in which Outfit declares its members.
    return {.body = apron(tone::coral),
            .head = place(chef_hat(), 4, -112, 1, 4),
            .right_hand = place(wooden_spoon(), 12, -4, 1.1, 22),
            .covers_horn = true};
}

}  // namespace zr::kit
