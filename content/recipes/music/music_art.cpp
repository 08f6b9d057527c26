// The music game's pictures: the pony in its five poses, the nine coloured keys on their shelves, the round
// stage with its beam of light, the spotlight of a sounding key and the concert hall behind it all.
#include "bake/kit_frames.hpp"
#include "bake/recipe.hpp"
#include "kit/controls.hpp"
#include "kit/framing.hpp"
#include "kit/pony.hpp"
#include "kit/shapes.hpp"

#include <fmt/format.h>

#include <array>
#include <cmath>

namespace zr::music_art {
namespace {

using namespace kit;

constexpr const char* kFolder = "Assets/Images/Games/Music/";

// The singer: a pink unicorn with wings and an aqua ponytail, facing the keys on her left.
constexpr const Pony& kSinger = cast::blossom;
constexpr double kPonyScale = 0.23;
constexpr int kPonyW = 176, kPonyH = 172;
constexpr double kFeetY = 166;
constexpr SideStage kNoShadow{.shadow = std::nullopt};

// The key colours, as the game tints its lights with them.
constexpr std::array<std::uint32_t, 9> kKeyColours{0x73d200, 0xe5a700, 0xd800ea, 0x00a2b8, 0xda0257,
                                                   0x0070e6, 0xba5000, 0x009e5b, 0x990110};
// A key's frame by shelf: the keys grow toward the child.
struct KeySize {
    int width, height;
};
constexpr std::array<KeySize, 3> kKeySizes{{{100, 84}, {121, 102}, {146, 122}}};
constexpr int kShelfW = 380, kShelfH = 100;

Tone key_tone(std::uint32_t rgb)
{
    const Colour c{rgb};
    return {mix(c, colour::white, .35), c, mix(c, Colour{0x2A1040}, .35)};
}

Drawing posed(const Pose& pose, Expression face, const Drawing& extra = {})
{
    const Drawing figure = mirrored(side_pony(kSinger, pose, face, kNoShadow));
    return place(figure + extra, kPonyW / 2.0, kFeetY, kPonyScale);
}

Drawing hearts()
{
    constexpr std::array<std::array<double, 4>, 4> kAt{
        {{-250, -560, 1.5, -15}, {150, -600, 1.9, 12}, {-330, -360, 1.2, -25}, {230, -420, 1.1, 20}}};
    Drawing art;
    for (const auto& [x, y, size, turn] : kAt)
        art += place(form(kHeart, tone::rose, {2, -4}, shine("-8,-6 -4,-10", 2.5), 3), x, y, size, turn);
    return art;
}

Drawing calm_sparkles()
{
    return sparkle(-300, -330, 26, Colour{0xFFF3B0}) + sparkle(210, -380, 22, Colour{0xFFF3B0}) +
           sparkle(-60, -470, 18, colour::white);
}

// A round drum pad seen from above the front: a lit top with a white rim and a little note, and a deeper
// side band. Drawn in a 100 x 84 box about its centre.
Drawing key_pad(std::uint32_t rgb)
{
    const Tone t = key_tone(rgb);
    constexpr std::string_view kBody = "M-44,-10A44,26 0 0 1 44,-10V10A44,26 0 0 1 -44,10Z";
    constexpr std::string_view kTop = "M-44,-10A44,26 0 0 1 44,-10A44,26 0 0 1 -44,-10Z";
    Drawing art = oval(0, 20, 44, 14, Colour{0x3A1F5C}, 0, .22);
    art += fill(kBody, Gradient{t.shade, t.line}, Edge{t.line, 4});
    art += stroke("M-40,6A41,22 0 0 0 40,6", mix(t.shade, colour::white, .25), 2.5);
    art += fill(kTop, Gradient{mix(t.fill, colour::white, .35), t.fill, t.shade});
    art += stroke("M-38,-10A38,21 0 0 1 38,-10A38,21 0 0 1 -38,-10Z", colour::white, 3.5);
    art += oval(-16, -22, 12, 5, colour::white, -12, .7);
    // The note: a round head, a stem and a flag, flattened onto the top.
    const Drawing note = oval(-5, 4, 7, 5.5, colour::white, -20) +
                         box(0.5, -18, 3.6, 22, colour::white, 1.5) +
                         fill("M3,-18C10,-15 13,-11 11,-5C10,-9 7,-11 3,-11Z", colour::white);
    art += place(stretch(note, 1.1, .7), 4, -9);
    return art;
}

Drawing key_frame(int index, int width, int height)
{
    return stretch(place(key_pad(kKeyColours[static_cast<std::size_t>(index - 1)]), 50, 46), width / 100.0,
                   height / 84.0);
}

// A shelf: a rounded riser with a soft top and a row of little lights along its front.
Drawing shelf()
{
    constexpr Tone kRiser{{0xFFE9F4}, {0xF3C6E0}, {0xA9649A}};
    constexpr std::string_view kTop =
        "M24,18C120,10 260,10 356,18C370,19 376,28 376,40V52H4V40C4,28 10,19 24,18Z";
    constexpr std::string_view kFront = "M4,50H376V78C376,88 368,94 356,94H24C12,94 4,88 4,78Z";
    Drawing art = fill(kFront, Gradient{Colour{0xD58BC6}, Colour{0xA65FA8}}, Edge{kRiser.line, 4});
    art += fill(kTop, Gradient{kRiser.fill, kRiser.shade}, Edge{kRiser.line, 4});
    art += ink("30,24 190,19 350,24", 3, colour::white, .8);
    for (int i = 0; i < 9; ++i) {
        const double x = 30 + i * 40;
        const Colour bulb{kKeyColours[static_cast<std::size_t>(i)]};
        art += glow(x, 72, 11, 11, mix(bulb, colour::white, .5), .6, .2);
        art += oval(x, 72, 5, 5, mix(bulb, colour::white, .55));
    }
    return art;
}

// The round stage, 230 x 84 about its centre.
Drawing stage_floor()
{
    constexpr Tone kRim{{0xFFE5A0}, {0xF7C35E}, {0xB7772A}};
    Drawing art = fill("M-110,-8A110,34 0 0 0 110,-8V10A110,34 0 0 1 -110,10Z",
                       Gradient{Colour{0xC879C8}, Colour{0x8E4FA6}}, Edge{Colour{0x6E3A8C}, 4});
    for (int i = 0; i < 7; ++i) {
        const double a = (i + 0.5) / 7 * 3.14159;
        const double x = -100 * std::cos(a), y = 8 + 30 * std::sin(a);
        art += glow(x, y, 9, 9, Colour{0xFFF2B8}, .7, .2) + oval(x, y, 4, 4, Colour{0xFFF6D0});
    }
    art += oval(0, -8, 110, 34, Gradient{kRim.fill, kRim.shade}) +
           stroke("M-110,-8A110,34 0 0 1 110,-8A110,34 0 0 1 -110,-8Z", kRim.line, 4);
    art += oval(0, -10, 92, 26, Gradient{Colour{0xFFF4FA}, Colour{0xFBD3EA}});
    art += ink("-60,-26 0,-31 60,-26", 3.5, colour::white, .9);
    return art;
}

// A beam of light falling onto the stage, 220 x 280, its foot at the bottom centre.
Drawing beam()
{
    constexpr std::string_view kCone = "M80,0H140L214,270C180,284 40,284 6,270Z";
    const std::string id = next_id("beam");
    Drawing art = fmt::format(
        R"svg(<defs><linearGradient id="{0}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFF6FF" )svg"
        R"svg(stop-opacity="0"/><stop offset="0.6" stop-color="#FFF0FA" stop-opacity="0.35"/><stop offset="1" )svg"
        R"svg(stop-color="#FFFFFF" stop-opacity="0.7"/></linearGradient></defs><path d="{1}" fill="url(#{0})"/>)svg",
        id, kCone);
    art += glow(110, 262, 100, 18, Colour{0xFFFFFF}, .8, .3);
    return art;
}

Drawing spotlight(double size)
{
    return glow(size / 2, size / 2, size / 2, size / 2, colour::white, 1, .15);
}

Drawing music_note(int kind, const Tone& t)
{
    Drawing art = form("M-14,10C-14,2 -4,-3 4,-1V-40H10C12,-30 22,-26 24,-16C18,-22 14,-24 10,-24V12"
                       "C10,20 0,25 -6,23C-11,22 -14,17 -14,10Z",
                       t, {2, -4}, {}, 3);
    if (kind == 2) art += place(art, 26, -6);
    if (kind == 3) art += sparkle(22, -34, 8, colour::white);
    return art + shine("-8,6 -4,2", 2.5);
}

// The hall: a lilac wall under rose curtains, strings of little lights and a warm wooden stage floor.
Drawing hall(double width, double height)
{
    constexpr double W = 1280, H = 720;
    Drawing art =
        box(0, 0, W, H, Gradient{Colour{0x8C6AD8}, Colour{0xB996F0}, Colour{0xE9C6F6}, Colour{0xFFDCEB}});
    // Soft pools of light on the wall.
    art += glow(340, 300, 260, 220, Colour{0xFFF0FA}, .35, .1) +
           glow(980, 320, 300, 240, Colour{0xFFF6E0}, .35, .1);
    // Floor boards.
    constexpr double kFloor = 560;
    art += box(0, kFloor, W, H - kFloor, Gradient{Colour{0xF7C98E}, Colour{0xE8A86A}});
    art += stroke(fmt::format("M0,{0}H{1}", kFloor, W), Colour{0xC98650}, 5);
    for (int i = 1; i < 9; ++i) {
        const double x0 = W / 2 + (i - 4.5) * 170, x1 = W / 2 + (i - 4.5) * 260;
        art += stroke(fmt::format("M{},{}L{},{}", x0, kFloor + 4, x1, H), Colour{0xD99A5E}, 3);
    }
    art += glow(W / 2, kFloor + 70, 520, 60, Colour{0xFFF1D6}, .45, .2);
    // Curtains: deep folds down both sides, tied back.
    constexpr Tone kVelvet{{0xF2709E}, {0xD24C80}, {0x942E5C}};
    auto curtain = [&](bool right) {
        Drawing c = fill("M0,0H190C176,160 150,300 110,420C96,470 92,520 100,620H0Z",
                         Gradient{kVelvet.fill, kVelvet.shade}, Edge{kVelvet.line, 5});
        for (const double x : {40.0, 86.0, 132.0})
            c += ink(fmt::format("{},20 {},260 {},560", x, x - 8 + x * .2, x * .5), 9, kVelvet.line, .35);
        // A gold rope gathers the curtain, its tassel hanging down.
        c += ink("-4,398 60,414 124,404", 15, tone::gold.line) +
             ink("-4,396 60,411 122,401", 10, tone::gold.fill);
        c += form("M118,404C126,418 132,440 130,458C122,464 110,464 104,458C102,440 108,418 118,404Z",
                  tone::gold, {2, -4}, shine("114,420 113,440", 2.2), 3);
        return right ? place(mirrored(c), W, 0) : c;
    };
    art += curtain(false) + curtain(true);
    // The valance: scallops along the top with gold fringe.
    Drawing scallops;
    for (int i = 0; i < 10; ++i) {
        const double x = i * 128;
        scallops += fill(fmt::format("M{0},0H{1}V40C{1},80 {0},80 {0},40Z", x, x + 128),
                         Gradient{kVelvet.fill, kVelvet.shade}, Edge{kVelvet.line, 4});
        scallops += ink(fmt::format("{},66 {},78 {},66", x + 14, x + 64, x + 114), 5, tone::gold.fill, .95);
    }
    art += scallops;
    // Strings of little coloured lights.
    for (int i = 0; i < 16; ++i) {
        const double t = i / 15.0, x = 200 + 880 * t, y = 104 + 40 * std::sin(t * 3.14159);
        const Colour bulb{kKeyColours[static_cast<std::size_t>(i % 9)]};
        art += glow(x, y + 6, 14, 14, mix(bulb, colour::white, .5), .5, .2) +
               oval(x, y + 6, 6, 7, mix(bulb, colour::white, .45));
    }
    art += stroke("M200,104Q640,184 1080,104", Colour{0x6E4FA8}, 2.5);
    // A few faint notes drifting on the wall, at the edges.
    art += place(music_note(1, tone::lilac), 250, 230, 1.2, -10) +
           place(music_note(2, tone::sky), 780, 215, 1.1, 8);
    return stretch(art, width / W, height / H);
}

Drawing pony_card()
{
    const Layers face = head(kSinger, Expression::happy);
    return card(tone::blossom, Colour{0xFFF3F8}, place(face.back + face.front, 0, 0, .5));
}

Drawing cheering_hooves()
{
    Drawing art;
    for (int i = 0; i < 5; ++i)
        art += place(form("M-14,40C-16,10 -12,-20 -4,-34C2,-40 10,-36 12,-28C14,-10 14,18 14,40Z",
                          tone::lavender, {2, -4}, box(-12, -36, 24, 12, tone::gold.fill, 5), 3),
                     30 + i * 56, 50, 1, (i % 2 ? 10 : -10));
    return art;
}

constexpr bake::KitFrames frame{.trim = false};

void add_music_art(bake::Registry& registry)
{
    std::vector<bake::FrameRecipe> frames;
    frames.push_back(frame("bg-hands", 300, 100, cheering_hooves, true));
    for (int k = 1; k <= 9; ++k) {
        const KeySize size = kKeySizes[static_cast<std::size_t>((k - 1) / 3)];
        frames.push_back(frame(fmt::format("btn-{}", k), size.width, size.height,
                               [k, size] { return key_frame(k, size.width, size.height); }));
    }
    frames.push_back(frame(
        "light-spot", 128, 128, [] { return spotlight(128); }, true));
    const std::array<Tone, 3> note_tones{tone::rose, tone::sky, tone::gold};
    for (int k = 1; k <= 3; ++k)
        frames.push_back(frame(
            fmt::format("note-{}", k), 72, 72,
            [k, note_tones] {
                return place(music_note(k, note_tones[static_cast<std::size_t>(k - 1)]), 28, 52);
            },
            true));
    frames.push_back(frame("platform-1", kShelfW, kShelfH, shelf));
    frames.push_back(frame(
        "pony-card", 160, 200, [] { return place(pony_card(), 80, 100, .8); }, true));
    frames.push_back(
        frame("pony-default", kPonyW, kPonyH, [] { return posed(pose::stand, Expression::happy); }));
    frames.push_back(
        frame("pony-hart", kPonyW, kPonyH, [] { return posed(pose::rear, Expression::laughing, hearts()); }));
    frames.push_back(frame("pony-loses", kPonyW, kPonyH, [] { return posed(pose::stand, Expression::sad); }));
    frames.push_back(
        frame("pony-love", kPonyW, kPonyH, [] { return posed(pose::jump, Expression::laughing); }));
    frames.push_back(frame("pony-meditation", kPonyW, kPonyH,
                           [] { return posed(pose::lie, Expression::asleep, calm_sparkles()); }));
    frames.push_back(frame("pony-stage-glow", 220, 280, beam));
    frames.push_back(frame("pony-stage", 240, 96, [] { return place(stage_floor(), 120, 46); }));
    registry.add(
        bake::SheetRecipe{.path = std::string(kFolder) + "pony-music.png", .frames = std::move(frames)});

    registry.add(bake::PictureRecipe{
        .path = std::string(kFolder) + "spotlight.png", .width = 128, .height = 128, .svg = [] {
            return document(128, 128, spotlight(128));
        }});
    constexpr int kHallW = 1280, kHallH = 720;
    registry.add(bake::PictureRecipe{
        .path = std::string(kFolder) + "MusicBg.png", .width = kHallW, .height = kHallH, .svg = [] {
            return document(kHallW, kHallH, hall(kHallW, kHallH));
        }});
}

const bake::Recipes recipes(add_music_art);

}  // namespace
}  // namespace zr::music_art
