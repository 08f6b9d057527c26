// The unicorn is drawn as one figure about the bottom of her body, with her head pivot, eyes and mouth at
// the game's offsets; each part is then cut out at those offsets so that the parts rejoin exactly.
#include "feeding_art.hpp"

#include "kit/face.hpp"
#include "kit/pony.hpp"

#include <fmt/format.h>

namespace zr::feeding_art {
namespace {

using namespace kit;

constexpr Tone kCoat = tone::snow;
constexpr Tone kMane = tone::lilac;
constexpr Tone kManeTip = tone::pink;
constexpr Colour kIris{0x8A5CD6};

// Figure units: origin at the bottom of the body; these match the game's part offsets.
constexpr Point kHeadPivot{-5, -45};
constexpr Point kMouthAt{-8, -52};
constexpr Point kRightEyeAt{7, -81};
constexpr Point kLeftEyeAt{-20, -81};
constexpr double kEyeScale = 0.3;

Drawing back_mane()
{
    return lock("-34,-112 -50,-100 -54,-70 -50,-22", 26, kMane) +
           lock("30,-112 62,-100 70,-70 66,-20", 32, kMane) +
           lock("-40,-100 -50,-80 -50,-50 -44,-8", 18, kManeTip) +
           lock("40,-100 58,-80 60,-50 52,-10", 18, kManeTip);
}

Drawing body()
{
    const std::string chest =
        "M-52,-70 C-40,-112 50,-112 62,-70 C74,-40 80,-14 78,0 L-68,0 C-70,-14 -64,-40 -52,-70Z";
    Drawing art = back_mane();
    art += form(chest, kCoat, {4, -8}, oval(5, -20, 36, 16, mix(kCoat.fill, colour::white, .6)), 4);
    // Two front hooves resting on the table edge.
    for (const double x : {-34.0, 44.0})
        art += form(rounded_box(x - 17, -26, 34, 26, 12), kCoat, {2, -4},
                    box(x - 17, -9, 34, 9, tone::lilac.shade), 3.5);
    return art;
}

Drawing head_shape()
{
    const Point o = kHeadPivot;
    Drawing art;
    art += place(ear(kCoat), o.x - 36, o.y - 78, 0.5, -24);
    art += place(mirrored(ear(kCoat)), o.x + 36, o.y - 78, 0.5, 24);
    const std::string face = fmt::format("M{0},{1} C{2},{1} {3},{4} {3},{5} C{3},{6} {7},{8} {9},{8} "
                                         "C{10},{8} {11},{6} {11},{5} C{11},{4} {12},{1} {0},{1}Z",
                                         o.x, o.y - 104, o.x + 40, o.x + 54, o.y - 84, o.y - 44, o.y - 14,
                                         o.x + 30, o.y + 10, o.x, o.x - 30, o.x - 54, o.x - 40);
    art += form(face, kCoat, {5, -10},
                oval(o.x - 3, o.y - 8, 34, 22, mix(kCoat.fill, tone::blossom.fill, .35)), 4);
    art += cheek(o.x - 34, o.y - 18, 0.5) + cheek(o.x + 30, o.y - 18, 0.5);
    for (const double side : {-1.0, 1.0})
        art += oval(o.x - 3 + side * 9, o.y - 12, 2.6, 1.8, tone::blossom.line);
    // The forelock over the brow, clear of the eyes.
    art += lock(fmt::format("{},{} {},{} {},{} {},{}", o.x + 14, o.y - 104, o.x - 6, o.y - 102, o.x - 26,
                            o.y - 90, o.x - 38, o.y - 66),
                24, kMane);
    art += lock(fmt::format("{},{} {},{} {},{} {},{}", o.x + 8, o.y - 104, o.x + 26, o.y - 100, o.x + 36,
                            o.y - 90, o.x + 42, o.y - 72),
                16, kManeTip);
    return art + place(horn(), o.x, o.y - 96, 0.34);
}

// Eyes are drawn as the right one (outer corner to the right); the game mirrors the left eye.
Drawing eye_art(Eye kind)
{
    return place(eye(kind, kIris, kCoat, {.mirrored = true}), At{.scale = kEyeScale, .flip = true});
}

enum class Mouth { open, chew1, chew2, chew3, kiss, munch, smile };

Drawing mouth_art(Mouth kind)
{
    const Colour line = colour::mouth;
    switch (kind) {
    case Mouth::open:
        return open_mouth("M-9,-3 C-6,-5 6,-5 9,-3 C8,6 4,9 0,9 C-4,9 -8,6 -9,-3Z", {0, 6}, 4, line);
    case Mouth::chew1:
        return ink("-8,0 -3,3 3,3 8,0", 3, line) + oval(-11, 2, 4, 3, tone::blossom.shade);
    case Mouth::chew2:
        return open_mouth("M-7,-2 C-3,-4 3,-4 7,-2 C6,3 3,5 0,5 C-3,5 -6,3 -7,-2Z", {0, 4}, 2.5, line);
    case Mouth::chew3:
        return ink("-8,1 -3,-2 3,-2 8,1", 3, line) + oval(11, 2, 4, 3, tone::blossom.shade);
    case Mouth::kiss:
        return stroke(circle(3.5), line, 2.6);
    case Mouth::munch:
        return ink("-9,-1 -4,2 0,0 4,2 9,-1", 3, line) + oval(-12, 1, 4, 3, tone::blossom.shade) +
               oval(12, 1, 4, 3, tone::blossom.shade);
    case Mouth::smile:
        return ink("-9,-2 -4,3 4,3 9,-2", 3, line);
    }
    return {};
}

Drawing whole()
{
    Drawing art = body() + head_shape();
    art += place(eye_art(Eye::open), kRightEyeAt.x, kRightEyeAt.y);
    art += place(mirrored(eye_art(Eye::open)), kLeftEyeAt.x, kLeftEyeAt.y);
    return art + place(mouth_art(Mouth::smile), kMouthAt.x, kMouthAt.y);
}

}  // namespace

std::vector<bake::FrameRecipe> unicorn_frames()
{
    // Each part's box in figure units: the body's top centre at (5, -120), the head's pivot 80 % down its
    // box, the eyes and mouths centred on their places.
    constexpr int kBodyW = 150, kBodyH = 120, kHeadW = 120, kHeadH = 175;
    std::vector<bake::FrameRecipe> frames;
    frames.push_back(frame("u-body", kBodyW, kBodyH, {kBodyW / 2.0 - 5, kBodyH}, body, false));
    frames.push_back(frame("u-head", kHeadW, kHeadH,
                           {kHeadW / 2.0 - kHeadPivot.x, kHeadH * .8 - kHeadPivot.y}, head_shape, false));
    auto eye_frame = [](const char* name, Eye kind) {
        return frame(name, 26, 28, {13, 14}, [kind] { return eye_art(kind); });
    };
    frames.push_back(eye_frame("eye-o", Eye::open));
    frames.push_back(eye_frame("eye-s", Eye::wink));
    frames.push_back(eye_frame("eye-w", Eye::smiling));
    const std::pair<const char*, Mouth> mouths[] = {{"mouth-a", Mouth::open},     {"mouth-c1", Mouth::chew1},
                                                    {"mouth-c2", Mouth::chew2},   {"mouth-c3", Mouth::chew3},
                                                    {"mouth-kiss", Mouth::kiss},  {"mouth-nj", Mouth::munch},
                                                    {"mouth-smile", Mouth::smile}};
    for (const auto& [name, kind] : mouths)
        frames.push_back(frame(name, 34, 22, {17, 9}, [kind] { return mouth_art(kind); }));
    frames.push_back(frame("unicorn", 170, 180, {85, 178}, whole));
    return frames;
}

}  // namespace zr::feeding_art
