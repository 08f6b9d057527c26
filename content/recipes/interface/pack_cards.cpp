// The pictures of the second game pack's home cards: clouds and a castle, the dragon hop, dressing up,
// jumping up the clouds, the music keys, pancakes, the colour flip and the bubble cannon.
#include "shell_art.hpp"

#include "kit/controls.hpp"
#include "kit/dragon.hpp"
#include "kit/framing.hpp"
#include "kit/monsters.hpp"
#include "kit/props.hpp"
#include "kit/scenery.hpp"
#include "kit/wardrobe.hpp"

#include <array>
#include <fmt/format.h>

namespace zr::shell {
namespace {

using namespace kit;

// Paints the back layer first, so the front covers it where the two overlap. The heads on the
// music and colour flip cards pass through here before being fitted, since fit is given one flat
// drawing.
Drawing whole(const Layers& layers)
{
    return layers.back + layers.front;
}

Drawing tinted_cloud(const Tone& tone, double x, double y, double scale, bool flip = false)
{
    return place(form(kCloud, tone, {6, -13}, {}, 3.5), {.x = x, .y = y, .scale = scale, .flip = flip});
}

// Two notes joined by a beam, about 50 across.
Drawing notes(Colour colour)
{
    // Each stem stands just inside the right edge of its note head: the left head reaches from
    // -23.5 to -2.5 and its stem is at -5, the right one reaches 25.5 with its stem at 23. The
    // stem tops, -13 and -21, follow the slope of the beam's upper edge, so moving a stem means
    // moving the beam too.
    Drawing art = oval(-13, 17, 10.5, 8, colour, -20) + oval(15, 12, 10.5, 8, colour, -20);
    art += stroke("M-5,15V-13", colour, 6) + stroke("M23,10V-21", colour, 6);
    return art + fill("M-8,-12L26,-22V-11L-8,-1Z", colour, {colour, 3});
}

Drawing clouds_castle()
{
    Drawing art =
        card_backdrop({Colour{0xF58FB8}, Colour{0xFFB88A}, Colour{0xFFE0A0}}, Colour{0xFFF6D0}, 220);
    art += place(cloud(), 40, 40, .26) + place(cloud(), {.x = 184, .y = 110, .scale = .22, .flip = true});
    art += place(castle(), 110, 262, .5);
    art += place(cloud(), 110, 318, .74) + place(cloud(), {.x = 24, .y = 340, .scale = .46, .flip = true}) +
           place(cloud(), 200, 346, .42);
    art += place(prop(PropKind::key), 160, 70, .55, -35);
    return art + sparkle(122, 40, 11, tone::gold.fill) + sparkle(196, 36, 7) + sparkle(24, 150, 8);
}

// The origin is the centre of the cap, so x and y give the spot where something would stand, and
// scaling keeps that spot still. The body hangs about 76 units below it. The cap is drawn last to
// hide the body's flat top edge.
Drawing pillar(double x, double y, double scale)
{
    const Tone stone{{0xD9C8FA}, {0xB3A0E6}, {0x5A4796}};
    Drawing art = form("M-30,0V70Q0,82 30,70V0Z", stone, {8, 0}, {}, 3);
    art +=
        form("M-34,0A34,12 0 1 1 34,0A34,12 0 1 1 -34,0Z", tone::lilac.with_line(stone.line), {0, -3}, {}, 3);
    return place(art, x, y, scale);
}

Drawing dragon_hop()
{
    Drawing art = card_backdrop({Colour{0x34307E}, Colour{0x5E4FB4}, Colour{0xA58AE6}}, Colour{0xFFE8A0}, 90);
    // A crescent from two arcs that bulge the same way. The inner radius of 20 is less than half
    // the 45.6 between the end points, so SVG enlarges it to about 22.8. Moving an end point
    // therefore changes the thickness of the moon.
    art += fill("M188,36A26,26 0 1 1 160,72A20,20 0 1 0 188,36Z", Colour{0xFFEFA8});
    for (const Point spot :
         std::array<Point, 6>{{{30, 40}, {96, 24}, {140, 120}, {20, 150}, {206, 160}, {64, 96}}})
        art += sparkle(spot.x, spot.y, 6, Colour{0xFFF2B8});
    art += place(flying_dragon(), 96, 118, .42);
    // Rows of pillars getting nearer, with a gap in the middle row.
    for (const double x : {64.0, 110.0, 156.0}) art += pillar(x, 196, .5);
    // The rows are painted from far to near, so nearer caps cover the feet of the pillars behind.
    // At scale .5 the far bodies end near y 234, while these caps begin near 231.
    for (const double x : {40.0, 180.0}) art += pillar(x, 240, .72);
    for (const double x : {30.0, 110.0, 190.0}) art += pillar(x, 304, 1);
    // A dash of 2 with round ends 4.5 wide shows as a 6.5 long bead, and the 11 gap shrinks to
    // 6.5, giving an even dotted trail. It starts close to where the pony is placed and runs left,
    // the way the flipped pony goes.
    art += stroke("M110,290C110,240 80,226 56,238", Colour{0xFFEFA8}, 4.5, "round", "2 11");
    art += place(side_pony(cast::blossom, pose::jump, Expression::happy, {.shadow = std::nullopt}),
                 {.x = 120, .y = 300, .scale = .2, .flip = true});
    return art;
}

Drawing dress_up()
{
    Drawing art = card_backdrop({Colour{0xFF9EC4}, Colour{0xFFD0DE}, Colour{0xFFE9F0}}, colour::white, 170);
    // Curtain folds hang at both sides, and the wide step from 64 to 156 keeps the middle clear
    // for the pony.
    for (const double x : {20.0, 64.0, 156.0, 200.0})
        art += ink(fmt::format("{},0 {},120 {},220", x, x + 6, x - 2), 14, Colour{0xFFB8D2}, .8);
    art += oval(110, 346, 92, 18, Colour{0xF56C98}, 0, .3);
    // The fitted box covers x 8 to 212, so its middle is 110, the same as the floor oval's. Shift
    // both together, and keep the oval first so the hooves are painted over it.
    art +=
        place(fit(upright_pony(cast::hero, party_outfit(), {ArmPose::wave, ArmPose::down}, FrontFace::happy),
                  kUprightPonyBounds, 204, 300),
              8, 54);
    return art + sparkle(30, 40, 11) + sparkle(196, 64, 9) + sparkle(28, 250, 8) + sparkle(196, 300, 10);
}

Drawing jump_up()
{
    Drawing art = card_backdrop({Colour{0x5DB8EC}, Colour{0xFFE3EE}, Colour{0xFFC8A0}}, colour::white, 180);
    const Tone pink{{0xFFB8D0}, {0xF592B6}, {0xBC5C8C}};
    const Tone gold{{0xFFE27A}, {0xFBC748}, {0xC27C22}};
    const Tone mint{{0xA8EDC8}, {0x7CD6AE}, {0x3F917A}};
    const Tone sky{{0xA8DCFA}, {0x7CC0F0}, {0x4C83BC}};
    // A zigzag of coloured clouds up the card; the pony leaps from the gold one up to the mint one.
    art += tinted_cloud(sky, 156, 86, .34, true) + tinted_cloud(mint, 64, 170, .36);
    art += tinted_cloud(gold, 158, 262, .38, true) + tinted_cloud(pink, 62, 346, .42);
    // The trail and the pony's position are plain numbers worked out against the gold cloud at
    // 158,262 and the mint one at 64,170. Moving either cloud leaves them behind unless they are
    // changed as well.
    art += stroke("M176,236C168,186 128,160 96,150", tone::plum.line, 4.5, "round", "2 11");
    art += place(side_pony(cast::lavender, pose::jump, Expression::happy, {.shadow = std::nullopt}),
                 {.x = 132, .y = 250, .scale = .24, .angle = 16, .flip = true});
    return art + sparkle(30, 30, 10) + sparkle(120, 20, 7);
}

Drawing music_keys()
{
    Drawing art =
        card_backdrop({Colour{0x1F6C80}, Colour{0x2A8794}, Colour{0x6FCFCB}}, Colour{0xFFF6C8}, 120);
    art += glow(110, 150, 100, 130, Colour{0xFFF6C8}, .45, .3);
    art += place(fit(whole(front_head(cast::toffee, FrontFace::happy)), kFrontHeadBounds, 132, 134), 44, 34);
    constexpr std::array<Tone, 9> keys{tone::rose, tone::orange, tone::gold,  tone::lime, tone::green,
                                       tone::aqua, tone::sky,    tone::lilac, tone::pink};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Whole-number division turns the index into a column and a row: i = 5 gives column 2 and
        // row 1, so x is 176 and y is 254.
        const double x = 44 + 66.0 * (i % 3), y = 204 + 50.0 * (i / 3);
        // Key 4 is the centre of the three by three grid. Its glow has to be painted before the
        // key itself, or it would wash out the key's colour.
        if (i == 4) art += glow(x, y + 14, 44, 34, colour::white, .9, .3);
        art += place(form(rounded_box(-26, 0, 52, 32, 10), keys[i], {0, -5}, {}, 3), x, y);
        art += place(fill(rounded_box(-18, 4, 36, 6, 3), colour::white, {}, .5), x, y);
    }
    // Shelves share the keys' row pitch of 50. A key is 32 tall, so the first row ends at 236 and
    // its shelf starts at 240; change one pitch and the other must follow.
    for (int shelf = 0; shelf < 3; ++shelf)
        art += fill(rounded_box(6, 240 + 50.0 * shelf, 208, 6, 3), Colour{0xE8D7FF}, {}, .6);
    art += place(notes(Colour{0xFFE98F}), 34, 50, .6, -12) + place(notes(Colour{0xFFFFFF}), 190, 112, .5, 10);
    return art + sparkle(190, 40, 9) + sparkle(26, 150, 7);
}

Drawing pancakes()
{
    Drawing art = card_backdrop({Colour{0xFFE6A0}, Colour{0xFFF4DA}, Colour{0xFFDDB4}}, colour::white, 120);
    // Only squares with an even row and column sum are painted, and the backdrop serves as the
    // other colour. The cloth covers x 0 to 220 from y 232 down, and must come before the stack
    // that stands on it.
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 5; ++column)
            if ((row + column) % 2 == 0) art += box(column * 44, 232 + row * 40, 44, 40, Colour{0xFFFFFF});
    art += place(prop(PropKind::pancakes), 110, 278, 1.25);
    // A pancake tossed high above the stack.
    const Drawing cake =
        form("M-40,0C-40,-16 40,-16 40,0C40,16 -40,16 -40,0Z", tone::biscuit, {0, -4},
             ink("-26,-2 0,-6 26,-2", 3, tone::biscuit.shade), 3.5) +
        form(rounded_box(-10, -10, 20, 12, 4), tone::gold.with_line(Colour{0xD9A659}), {2, -2}, {}, 2);
    // The cake is built around its own origin, so the tilt turns it about its middle and does not
    // swing it away from 112,104.
    art += place(cake, 112, 104, 1.2, -14);
    for (const double x : {84.0, 112.0, 140.0})
        art += ink(fmt::format("{},186 {},166 {},148", x, x + 1, x), 6, tone::peach.line, .6);
    art += place(prop(PropKind::strawberry), 40, 40, .36, -16);
    return art + sparkle(190, 40, 10) + sparkle(30, 200, 8) + sparkle(198, 210, 8);
}

// The pony arrives by value, so changing its coat leaves the shared cast member untouched.
// Everything but the coat stays the same, which makes the two heads a matching pair.
Pony recoloured(Pony pony, const Tone& coat)
{
    pony.coat = coat;
    return pony;
}

Drawing colour_flip()
{
    Drawing art = card_backdrop({Colour{0x8BD877}, Colour{0xC6F0B0}, Colour{0x68C272}}, colour::white, 180);
    // Both heads are drawn once before the loop and reused by the six tiles.
    const Layers pink_head = front_head(recoloured(cast::colt, tone::rose), FrontFace::happy);
    const Layers blue_head = front_head(recoloured(cast::colt, tone::sky), FrontFace::happy);
    constexpr std::array<bool, 6> pink{true, false, true, true, false, true};
    for (std::size_t i = 0; i < pink.size(); ++i) {
        const double x = 62 + 96.0 * (i % 2), y = 78 + 106.0 * (i / 2);
        // Tile 4, bottom left at 62,290, is caught mid-turn. It is squeezed while still centred on
        // the origin, from 84 wide to about 46, and only then moved into place; squeezing after
        // placing would shift it sideways as well.
        const bool turning = i == 4;
        Drawing tile = form(rounded_box(-42, -46, 84, 92, 16),
                            pink[i] ? tone::pink.with_line(Colour{0xBC5C8C}) : tone::sky, {0, -4}, {}, 3);
        tile += fill(rounded_box(-34, -38, 68, 76, 11), pink[i] ? Colour{0xFFF0F6} : Colour{0xEEF8FF});
        tile += place(fit(whole(pink[i] ? pink_head : blue_head), kFrontHeadBounds, 70, 70), -35, -34);
        art += place(turning ? stretch(tile, .55, 1) : tile, x, y);
    }
    // The arrowhead is drawn pointing right. Turning it by -120 aims it up and left, close to the
    // direction in which the curve arrives at 62,316.
    art += stroke("M118,312C104,336 76,336 62,316", tone::green.line, 5) +
           place(fill("M-8,-8L8,0L-8,8Z", tone::green.line, {tone::green.line, 5}), 60, 312, 1, -120);
    return art + sparkle(204, 30, 8) + sparkle(16, 340, 8);
}

// The barrel points straight up with the middle of its breech at the origin, so the angle given to
// place swings the muzzle about the breech.
Drawing cannon()
{
    const Tone barrel = tone::sky;
    Drawing art =
        form("M-24,0L-17,-104Q0,-112 17,-104L24,0Z", barrel, {7, 0}, shine("-8,-94 -10,-50 -12,-12", 6), 4);
    art += form(rounded_box(-23, -116, 46, 18, 9), tone::gold, {0, -3}, {}, 3.5);
    return art + form(rounded_box(-22, -58, 44, 12, 6), tone::gold, {0, -3}, {}, 3);
}

Drawing bubble_cannon()
{
    Drawing art = card_backdrop({Colour{0x7FDFDA}, Colour{0xD5F6F2}, Colour{0xFFF4DA}}, colour::white, 170);
    art += fill("M-10,316C60,300 160,300 230,310V380H-10Z", Gradient{Colour{0xB9EC8E}, Colour{0x74CB74}});
    art += place(monster(MonsterKind::jelly), 62, 132, .36) + place(monster(MonsterKind::fluff), 166, 96, .3);
    art += bead(44, 236, 22, tone::aqua.with_line(Colour{0x3F9FB0}));
    // Balls on their way from the muzzle to the fluffy monster, which is just being hit.
    constexpr std::array<Tone, 3> balls{tone::rose, tone::gold, tone::lilac};
    // Each ball moves 7 right and 34 up, a slope of about 12 degrees, to match the tilt of the
    // cannon below. The muzzle lands near 134,212 and the first ball is at 142,190. A new cannon
    // angle needs a new step here.
    for (std::size_t i = 0; i < balls.size(); ++i) art += bead(142 + 7.0 * i, 190 - 34.0 * i, 10, balls[i]);
    art += sparkle(150, 92, 10, tone::gold.fill) + sparkle(186, 80, 8, tone::gold.fill);
    art += place(cannon(), {.x = 110, .y = 326, .angle = 12});
    // Painted after the barrel, so the carriage hides the breech.
    art += place(form("M-46,0C-46,-44 46,-44 46,0Q0,10 -46,0Z", tone::pink, {5, -6}, {}, 4), 110, 330);
    return art + sparkle(30, 36, 9) + sparkle(200, 250, 8);
}

// Each entry pairs an output path with a drawing function, which is handed over uncalled.
void add_pack_cards(bake::Registry& registry)
{
    registry.add(card_picture("Assets/Images/GameCards/Clouds.png", clouds_castle));
    registry.add(card_picture("Assets/Images/GameCards/Dragon.png", dragon_hop));
    registry.add(card_picture("Assets/Images/GameCards/DressUp.png", dress_up));
    registry.add(card_picture("Assets/Images/GameCards/JumpUp.png", jump_up));
    registry.add(card_picture("Assets/Images/GameCards/Music.png", music_keys));
    registry.add(card_picture("Assets/Images/GameCards/Pancakes.png", pancakes));
    registry.add(card_picture("Assets/Images/GameCards/Color.png", colour_flip));
    registry.add(card_picture("Assets/Images/GameCards/Bubbles.png", bubble_cannon));
}

// Constructing this object is what passes add_pack_cards on. Nothing else here refers to that
// function, so without this line the eight cards would not be registered.
const bake::Recipes pack_cards(add_pack_cards);

}  // namespace
}  // namespace zr::shell
