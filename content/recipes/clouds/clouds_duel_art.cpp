// The duel's sheet: the unicorn standing, jumping, holding up its move in a magic bubble and cheering; the
// dragon flying with a flapping wing and a puff of fire, playing its move and dizzy once beaten; the move
// buttons, the moves themselves (a rock, a sheet of paper, a pair of scissors: things, never words) and the
// captions of a turn.
#include "clouds_art.hpp"

#include "kit/controls.hpp"
#include "kit/dragon.hpp"
#include "kit/framing.hpp"
#include "kit/lettering.hpp"
#include "kit/pony.hpp"
#include "kit/props.hpp"

#include <fmt/format.h>

namespace zr::clouds_art {
namespace {

using namespace kit;

// Every pony frame shares one box and one ground line, so that its poses swap in place.
constexpr int kPonyBox = 210;
constexpr Rect kPonyArea{-380, -690, 660, 700};

Drawing pony(const Pose& pose, Expression face)
{
    return side_pony(cast::hero, pose, face);
}

bake::FrameRecipe pony_frame(std::string name, int width, const Pose& pose, Expression face)
{
    return frame(std::move(name), width, kPonyBox, {0, 0},
                 [pose, face] { return fit(pony(pose, face), kPonyArea, kPonyBox, kPonyBox, 2); });
}

Drawing move_object(const std::string& move)
{
    if (move == "rock") return prop(PropKind::rock);
    if (move == "paper") return prop(PropKind::paper);
    return prop(PropKind::scissors);
}

// The pony's magic bubble that its move appears in: a pink-rimmed soap bubble with a glow and twinkles.
Drawing bubble()
{
    Drawing art = glow(60, 60, 60, 60, Colour{0xFFE0F0}, .7, .55);
    art += place(fill(circle(50), Gradient{Colour{0xFFF4FA}, Colour{0xF6D2EC}}, {tone::pink.fill, 4.5}, .8),
                 60, 60);
    art += shine("26,44 36,28 52,20", 7, .95) + oval(88, 90, 5, 3.5, colour::white, -40, .8);
    return art + sparkle(104, 22, 9) + sparkle(14, 98, 7) + sparkle(108, 96, 5, Colour{0xFFF3A0});
}

Drawing sparkle_trail()
{
    return sparkle(12, 14, 6) + sparkle(30, 8, 4) + sparkle(46, 16, 7);
}

Drawing round_button(bool active)
{
    if (active)
        return glow(48, 48, 48, 48, Colour{0xFFF3A0}, .95, .55) +
               fill(circle(42), Colour{0xFFFFFF}, {tone::gold.fill, 6}, 0);
    Drawing art = oval(48, 52, 42, 42, colour::ink, 0, .2);
    art += place(fill(circle(42), Colour{0xFFFFFF}), 48, 47);
    art +=
        place(fill(circle(36), Gradient{Colour{0xD9C8FA}, Colour{0xA57FE8}}, {Colour{0x7350B4}, 3}), 48, 47);
    art += place(fill(circle(32), Colour{0xF8F2FF}), 48, 47);
    return art + shine("24,30 34,20 48,16", 5, .8);
}

Drawing dragon_sign(const std::string& move)
{
    return place(fill(circle(40), Colour{0xFFF3CF}, {tone::dragon.line, 4}), 0, 0) +
           place(move_object(move), 0, 0, .46);
}

Drawing caption_bubble(const std::string& move)
{
    Drawing art = fill("M-44,-34C-44,-50 44,-50 44,-34V20C44,34 30,36 10,36L0,50L-8,36C-30,36 -44,34 -44,20Z",
                       Colour{0xFFFFFF}, {Colour{0x7350B4}, 4});
    return art + place(move_object(move), 0, -6, .42);
}

Drawing win_caption()
{
    Drawing art = glow(0, 0, 110, 90, Colour{0xFFF3A0}, .8, .4);
    art += place(star(), 0, -8, 1.05);
    art += sparkle(-86, -40, 12) + sparkle(90, -30, 10) + sparkle(70, 56, 12) + sparkle(-70, 50, 9);
    return art + caption(0, 88, "Yay!", {.size = 44, .colour = tone::gold.fill, .outline = tone::rose.line});
}

Drawing oops_caption()
{
    constexpr Tone kPuff{{0xE6E0F8}, {0xCFC5EE}, {0x7B6AB0}};
    Drawing art = form(puff("-80,16 -84,-12 -52,-36 -10,-46 34,-41 70,-25 86,3 66,27 20,34 -40,34"), kPuff,
                       {5, -10}, {}, 4.5);
    art += oval(-22, -8, 7, 9, colour::ink) + oval(22, -8, 7, 9, colour::ink);
    art += oval(-20, -11, 2.5, 2.5, colour::white) + oval(24, -11, 2.5, 2.5, colour::white);
    art += oval(0, 18, 10, 12, colour::mouth) + oval(-40, 10, 9, 6, colour::blush, 0, .6) +
           oval(40, 10, 9, 6, colour::blush, 0, .6);
    return art + place(fill(kDrop, tone::sky.fill, {tone::sky.line, 3}), 64, -40, .9);
}

// The forearm that reaches out towards the pony, thick at the shoulder and rounded at the wrist.
Drawing dragon_arm()
{
    const Tone& coat = tone::dragon;
    return form("M62,4C46,2 26,6 12,10C2,13 0,24 8,28C22,30 44,28 62,28Z", coat, {2, -5},
                ink("18,14 30,12", 2.5, coat.line), 4);
}

// An open paw with pale pads, held up.
Drawing dragon_paw()
{
    const Tone& coat = tone::dragon;
    constexpr Tone kPads{{0xFFF3CF}, {0xF8DDA6}, {0xD09A58}};
    Drawing art =
        form("M40,20C40,6 30,0 20,2C8,4 2,14 4,24C6,34 18,40 30,36C38,34 40,28 40,20Z", coat, {2, -4}, {}, 4);
    art += oval(22, 22, 8, 7, kPads.fill);
    for (const Point toe : {Point{10, 12}, Point{10, 24}, Point{16, 33}})
        art += oval(toe.x, toe.y, 3.5, 3.5, kPads.fill);
    return art;
}

void add_characters(bake::Registry& registry)
{
    std::vector<bake::FrameRecipe> f;
    f.push_back(frame("button-active", 96, 96, {0, 0}, [] { return round_button(true); }));
    f.push_back(frame("button-standard", 96, 96, {0, 0}, [] { return round_button(false); }));
    f.push_back(fitted("dragon-body", 240, 190, {-250, -350, 500, 372},
                       [] { return sitting_dragon(DragonFace::calm); }));
    f.push_back(fitted("dragon-defeated", 240, 190, {-250, -350, 500, 372},
                       [] { return sitting_dragon(DragonFace::dizzy, -10); }));
    f.push_back(fitted("dragon-flay-body", 200, 206, {-130, -130, 330, 340},
                       [] { return mirrored(flying_dragon(false)); }));
    f.push_back(fitted(
        "dragon-flay-fier", 90, 50, {-145, -70, 150, 80}, [] { return mirrored(flame()); }, 0));
    // The wings rise from the dragon's back: each is drawn from its root at its frame's bottom-left corner,
    // and the frames are as wide as puts that root on the back.
    f.push_back(frame("dragon-flay-wing-back", 440, 80, {6, 78}, [] {
        return place(mirrored(place(dragon_wing(), 0, 0, 1, 0)), 0, 0, .5, -28) + Drawing{};
    }));
    f.push_back(frame("dragon-flay-wing-front", 250, 96, {6, 94},
                      [] { return place(mirrored(dragon_wing()), 0, 0, .7, -12); }));
    f.push_back(frame("dragon-hand-default", 44, 40, {0, 0}, dragon_paw));
    f.push_back(frame("dragon-left-wing", 80, 66, {76, 64}, [] { return place(dragon_wing(), 0, 0, .6); }));
    f.push_back(frame("dragon-lower-arm", 64, 32, {0, 0}, dragon_arm));
    f.push_back(fitted("dragon-paper", 84, 84, {-42, -42, 84, 84}, [] { return dragon_sign("paper"); }));
    f.push_back(
        frame("dragon-right-wing", 80, 66, {0, 64}, [] { return place(mirrored(dragon_wing()), 0, 0, .6); }));
    f.push_back(fitted("dragon-rock", 84, 84, {-42, -42, 84, 84}, [] { return dragon_sign("rock"); }));
    f.push_back(fitted("dragon-sizers", 84, 84, {-42, -42, 84, 84}, [] { return dragon_sign("sizers"); }));
    f.push_back(fitted("oops", 180, 110, {-100, -70, 200, 127}, oops_caption, 0));
    f.push_back(fitted(
        "paper", 90, 94, {-46, -52, 92, 104}, [] { return caption_bubble("paper"); }, 0));
    f.push_back(frame("pon-leef", 120, 120, {0, 0}, bubble));
    f.push_back(pony_frame("pony-1", kPonyBox, pose::stand, Expression::happy));
    f.push_back(pony_frame("pony-2", kPonyBox, pose::jump, Expression::laughing));
    f.push_back(frame("pony-action-leg", 60, 30, {0, 0}, sparkle_trail));
    f.push_back(pony_frame("pony-action", kPonyBox, pose::prance, Expression::happy));
    f.push_back(fitted(
        "pony-paper", 64, 64, kPropBounds, [] { return move_object("paper"); }, 0));
    f.push_back(fitted(
        "pony-rock", 64, 64, kPropBounds, [] { return move_object("rock"); }, 0));
    f.push_back(fitted(
        "pony-sizers", 64, 64, kPropBounds, [] { return move_object("sizers"); }, 0));
    f.push_back(pony_frame("pony-win", kPonyBox, pose::rear, Expression::laughing));
    f.push_back(frame("poof", 80, 60, {40, 30}, [] { return puff_cloud(tone::snow, 2, false); }));
    f.push_back(fitted(
        "rock-object", 70, 70, kPropBounds, [] { return move_object("rock"); }, 0));
    f.push_back(fitted(
        "rock", 90, 94, {-46, -52, 92, 104}, [] { return caption_bubble("rock"); }, 0));
    f.push_back(fitted(
        "sizers", 90, 94, {-46, -52, 92, 104}, [] { return caption_bubble("sizers"); }, 0));
    f.push_back(
        frame("shadow", 160, 30, {80, 15}, [] { return oval(0, 0, 76, 12, colour::ground_shadow, 0, .25); }));
    f.push_back(fitted("win", 240, 220, {-120, -110, 240, 220}, win_caption, 0));
    registry.add(bake::SheetRecipe{.path = "Assets/Images/Games/Clouds/treasure-characters.png",
                                   .frames = std::move(f)});
}

const bake::Recipes characters(add_characters);

}  // namespace
}  // namespace zr::clouds_art
