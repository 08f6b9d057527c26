// The dragon that hovers at the far end of the course, drawn whole about the centre of its body with its
// tail, wings and face at the game's offsets; each part is then cut out about its own offset, so that the
// parts put back at those offsets rejoin into the figure.
#include "dragon_art.hpp"

#include "kit/dragon.hpp"

#include <fmt/format.h>

namespace zr::dragon_art {
namespace {

using namespace kit;

// The game's offsets of the parts from the body's centre.
constexpr Point kTailAt{103, 30}, kWingAt{105, -20}, kFaceAt{0, -80};
constexpr double kHeadScale = 0.5;
constexpr Point kHeadCentre{0, -74};  // the kit's head origin, so the head's box centres on the face's offset
constexpr Tone kBelly{{0xFFF3CF}, {0xF8DDA6}, {0xD09A58}};

constexpr std::string_view kBodyHalf = "0,-76 26,-76 48,-62 58,-34 64,0 62,36 48,62 26,74 0,76";
constexpr std::string_view kBellyHalf = "0,-56 18,-56 32,-42 38,-16 40,12 36,40 24,58 0,62";
constexpr std::string_view kArm = "M36,-34C58,-30 64,-8 50,2C40,9 28,2 30,-8C31,-14 34,-18 38,-20";
constexpr std::string_view kFootHalf = "0,-20 14,-20 24,-10 24,6 14,18 0,20";
constexpr std::string_view kTailSpine = "40,44 78,62 116,58 138,36";

Drawing tail()
{
    const Tone& coat = tone::dragon;
    Drawing art =
        lock(kTailSpine, 38, coat, {.peak = .1, .side = 1, .root = .95, .weight = 4.5, .glossy = false});
    return art +
           place(form(kHeart, tone::aqua, {2, -3}, shine("-7,-8 -3,-11", 2.5), 2.6), 142, 30, 1.25, 210);
}

Drawing wing(bool right)
{
    const Drawing left = place(dragon_wing(), -38, 22, 1.0, 6);
    return right ? mirrored(left) : left;
}

// A pale band across the belly, dipping in the middle.
Drawing band(double y)
{
    return ink(fmt::format("-30,{0} 0,{1} 30,{0}", y, y + 10), 3.5, kBelly.line);
}

Drawing foot()
{
    const Drawing pads = oval(0, 4, 11, 9, kBelly.fill) + oval(-10, -9, 4, 4.5, kBelly.fill) +
                         oval(0, -13, 4, 4.5, kBelly.fill) + oval(10, -9, 4, 4.5, kBelly.fill);
    return form(symmetric(kFootHalf), tone::dragon, {2, -5}, pads, 4);
}

Drawing body()
{
    const Tone& coat = tone::dragon;
    Drawing art = place(foot(), -30, 80, .95, 12) + place(foot(), 30, 80, .95, -12);
    Drawing belly = fill(symmetric(kBellyHalf), kBelly.fill);
    for (const double y : {-30.0, -4.0, 22.0}) belly += band(y);
    art += form(symmetric(kBodyHalf), coat, {4, -8}, belly);
    return art + pair(fill(kArm, coat.fill, {coat.line, 4.5}));
}

Drawing face(DragonFace expression)
{
    return place(dragon_head(expression), kHeadCentre.x, kHeadCentre.y, kHeadScale);
}

}  // namespace

std::vector<bake::FrameRecipe> dragon_frames()
{
    constexpr int kFaceW = 172, kFaceH = 196;
    auto face_frame = [](const char* name, DragonFace f) {
        return frame(name, kFaceW, kFaceH, kFaceAt, [f] { return face(f); });
    };
    return {frame("body", 150, 190, {0, 0}, body),
            face_frame("face-bllow", DragonFace::puffing),
            face_frame("face-sad", DragonFace::sad),
            face_frame("face-standard", DragonFace::calm),
            face_frame("face-surprised", DragonFace::surprised),
            frame("tail", 140, 110, kTailAt, tail),
            frame("wing-l", 150, 150, {-kWingAt.x, kWingAt.y}, [] { return wing(false); }),
            frame("wing-r", 150, 150, kWingAt, [] { return wing(true); })};
}

}  // namespace zr::dragon_art
