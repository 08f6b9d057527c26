// The pictures of the first game pack's home cards: feeding a unicorn, the lane race, platform jumping and
// washing a pony. The pony is always the biggest thing on the card, doing the game's one action.
#include "shell_art.hpp"

#include "kit/controls.hpp"
#include "kit/framing.hpp"
#include "kit/props.hpp"
#include "kit/scenery.hpp"
#include "kit/views.hpp"

#include <array>
#include <fmt/format.h>

namespace zr::shell {
namespace {

using namespace kit;

Drawing whole(const Layers& layers)
{
    return layers.back + layers.front;
}

// Short curved strokes that say "this is moving fast", trailing to the left of (x, y).
Drawing speed_lines(double x, double y, Colour colour)
{
    Drawing art;
    for (int i = 0; i < 3; ++i)
        art += ink(fmt::format("{},{} {},{} {},{}", x, y + i * 22, x - 26, y + i * 22 - 2, x - 52 + i * 8,
                               y + i * 22 + 1),
                   6, colour, .8);
    return art;
}

Drawing feeding()
{
    Drawing art = card_backdrop({Colour{0xFFD6B0}, Colour{0xFFF0DC}, Colour{0xFFD9C2}}, colour::white, 120);
    art += place(fit(whole(front_head(cast::lavender, FrontFace::open)), kFrontHeadBounds, 196, 200), 12, 44);
    // An apple on its way from its plate into the open mouth.
    art += stroke("M176,274C206,250 204,214 178,200", tone::peach.line, 4.5, "round", "2 11");
    art += place(prop(PropKind::apple), 162, 196, .34, -12);
    // The table and the plates waiting in a row.
    art += fill(rounded_box(-10, 266, 240, 120, 16), Gradient{tone::biscuit.fill, tone::biscuit.shade},
                {tone::biscuit.line, 4});
    art += stroke("M-10,280H230", Colour{0xFFE2B0}, 5);
    constexpr std::array<PropKind, 2> food{PropKind::carrot, PropKind::strawberry};
    for (std::size_t i = 0; i < food.size(); ++i) {
        const double x = 62 + 100.0 * i;
        const std::string plate =
            fmt::format("M{},308A40,12 0 1 1 {},308A40,12 0 1 1 {},308", x - 40, x + 40, x - 40);
        art += fill(plate, colour::white, {Colour{0xC9B6E8}, 3});
        art += place(prop(food[i]), x, 290, .4);
    }
    return art + sparkle(34, 200, 9) + sparkle(200, 44, 10);
}

Drawing lane_race()
{
    Drawing art = card_backdrop({Colour{0x9FDCF8}, Colour{0xD9F1FD}, Colour{0xC6F0B0}}, colour::white, 90);
    art += place(cloud(), 60, 56, .28) + place(cloud(), {.x = 170, .y = 96, .scale = .22, .flip = true});
    art += fill("M-10,150C60,128 150,140 230,132V380H-10Z", Gradient{Colour{0xB9EC8E}, Colour{0x74CB74}});
    // Three lanes running to the right, with a star to catch and a log to jump.
    constexpr std::array<Colour, 3> lanes{{{0xFFEDC4}, {0xFBE3B4}, {0xFFEDC4}}};
    for (std::size_t i = 0; i < lanes.size(); ++i) {
        const double y = 196 + 54.0 * i;
        art += fill(rounded_box(-10, y, 240, 46, 6), lanes[i], {Colour{0xEBD49C}, 3});
        if (i < 2) art += stroke(fmt::format("M0,{}H220", y + 50), colour::white, 4, "round", "14 12");
    }
    // The finish flag at the far right.
    art += stroke("M196,190V100", Colour{0x8C5335}, 5);
    Drawing checks = fill("M196,102H236V136H196Z", colour::white);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            if ((row + column) % 2 == 0)
                checks += box(196 + column * 11.3, 102 + row * 11.3, 11.3, 11.3, Colour{0x7B5CB8});
    art += clip("M196,102C206,96 216,108 236,100V136C216,144 206,130 196,136Z", checks);
    art += place(star(), 186, 275, .34);
    art += place(
        fit(side_pony(cast::hero, kGallop[0], Expression::laughing), Rect{-300, -560, 560, 580}, 170, 176),
        22, 96);
    return art + speed_lines(40, 196, colour::white);
}

Drawing platform_jump()
{
    Drawing art = card_backdrop({Colour{0xB4E4FB}, Colour{0xF3F1FF}, Colour{0xFFE3EE}}, colour::white, 200);
    for (std::size_t i = 0; i < kRainbow.size(); ++i) {
        const double radius = 120 - 10.0 * i;
        art += stroke(fmt::format("M{},380A{},{} 0 0 1 {},380", 110 - radius, radius, radius, 110 + radius),
                      kRainbow[i], 10.4, "round", "");
    }
    // Two cloud platforms with a gap between them, and the pony leaping across.
    art += place(cloud(), 40, 306, .42) + place(cloud(), {.x = 196, .y = 262, .scale = .42, .flip = true});
    art += stroke("M46,256C70,150 150,130 184,210", tone::lilac.line, 5, "round", "2 13");
    art += place(fit(side_pony(cast::ice, pose::jump, Expression::happy, {.shadow = std::nullopt}),
                     Rect{-300, -600, 580, 620}, 176, 188),
                 {.x = 26, .y = 44, .angle = -6});
    return art + sparkle(196, 44, 11) + sparkle(30, 60, 8) + sparkle(120, 330, 8);
}

Drawing washing()
{
    Drawing art = card_backdrop({Colour{0x8CE6DF}, Colour{0xD5F6F2}, Colour{0xA9E4F5}}, colour::white, 170);
    // Bath tiles behind, and the tub in front.
    for (int row = 0; row < 5; ++row)
        art += stroke(fmt::format("M0,{}H220", 40 + row * 52), Colour{0xFFFFFF}, 2.5, "round", "");
    art += place(fit(sitting_pony(cast::blossom, FrontFace::happy), kSittingPonyBounds, 200, 236), 10, 54);
    // Foam on the head and round the pony.
    const Tone foam{colour::white, {0xE2F1FA}, {0x9CC5E0}};
    art += form(puff("60,92 78,66 110,58 142,66 162,92 130,100 90,100"), foam, {4, -6}, {}, 3);
    art += fill(rounded_box(4, 268, 212, 110, 30), Gradient{Colour{0xFFFFFF}, Colour{0xD8ECF8}},
                {Colour{0x7FB2D9}, 4});
    art += form(puff("4,282 30,256 70,262 110,252 150,262 190,254 216,280 110,290"), foam, {4, -6}, {}, 3);
    constexpr std::array<Point, 7> bubbles{
        {{30, 200}, {190, 180}, {176, 120}, {40, 120}, {200, 230}, {24, 40}, {150, 30}}};
    for (std::size_t i = 0; i < bubbles.size(); ++i)
        art += bead(bubbles[i].x, bubbles[i].y, 9 + 4.0 * (i % 3), tone::aqua.with_line(Colour{0x7FB2D9}));
    art += place(prop(PropKind::sponge), 176, 318, .5, -14);
    return art;
}

void add_game_cards(bake::Registry& registry)
{
    registry.add(card_picture("Assets/Ziroza/Games/card-feed.png", feeding));
    registry.add(card_picture("Assets/Ziroza/Games/card-race.png", lane_race));
    registry.add(card_picture("Assets/Ziroza/Games/card-jump.png", platform_jump));
    registry.add(card_picture("Assets/Ziroza/Games/card-wash.png", washing));
}

const bake::Recipes game_cards(add_game_cards);

}  // namespace
}  // namespace zr::shell
