#pragma once

// The dress-up clothing table and the pony's fixed layout. Header only, so that the pictures are drawn from
// the very numbers the game places them by.
#include <array>
#include <optional>
#include <string_view>

namespace zr::dressup {

inline constexpr const char* kSheet = "Assets/Images/Games/dressup/dressup-pony.png";
inline constexpr const char* kBackground = "Assets/Images/Games/dressup/DressUpBg.png";
inline constexpr const char* kSoundFolder = "Assets/Images/Games/dressup/Sounds/";

// Where a worn piece goes, in the pony's own units: its top-left corner, its layer (1 to the front, -1 to
// the back, 0 where it was put on), its scale on the pony, the extra factor in the wardrobe, its turn.
struct Spot {
    float x = 0, y = 0;
    int index = 0;
    float scale = 1, boardScale = 1, rotation = 0;
};

inline constexpr int kVariants = 3;
inline constexpr std::array<std::string_view, 9> kKinds{"bags", "balloon",    "braclet", "dress", "earring",
                                                        "hair", "sunglasses", "tail",    "tiara"};
using KindSpots = std::array<Spot, kVariants>;
inline constexpr std::array<KindSpots, 9> kSpots{{
    {{{-179, 90, 1}, {-195, 80, 1}, {-185, 85, 1}}},
    {{{250, -285, 1}, {230, -285, 1}, {258, -290, 1}}},
    {{{270, 75, 1, .4f, 1.5f}, {270, 65, 1, .4f, 1.5f}, {270, 75, 1, .4f, 1.5f}}},
    {{{-73, 10, 0, 2, .45f}, {-113, 40, 0, 2, .45f}, {-93, 30, 0, 2, .45f}}},
    {{{-73, -130, 1, .5f, 1.5f, -30}, {-73, -130, 1, .5f, 1.5f, -30}, {-73, -130, 1, .5f, 1.5f, -30}}},
    {{{125, -275, 1, 1, 1, 60}, {55, -250, 1, 1, 1, 30}, {0, -230, 1, 1, 1, 0}}},
    {{{80, -160, 1, 1, 1, 40}, {80, -160, 1, 1, 1, 40}, {80, -160, 1, 1, 1, 40}}},
    {{{170, 210, -1}, {170, 210, -1}, {170, 210, -1}}},
    {{{30, -280, 1, 1, 1, 20}, {30, -260, 1, 1, 1, 20}, {30, -280, 1, 1, 1, 20}}},
}};

constexpr std::optional<std::size_t> kind_number(std::string_view kind)
{
    for (std::size_t i = 0; i < kKinds.size(); ++i)
        if (kKinds[i] == kind) return i;
    return std::nullopt;
}

// The spot of a kind's variant (1 to 3).
constexpr const Spot& spot(std::size_t kind, int variant)
{
    return kSpots[kind][static_cast<std::size_t>(variant - 1)];
}

// Two sets of kinds that no game asks for; only their names are kept.
inline constexpr std::array<std::string_view, 6> kBigFirst{"balloon", "cap",   "juice",
                                                           "tshirt",  "shoes", "skateboard"};
inline constexpr std::array<std::string_view, 8> kBigSecond{"belt",  "chest", "flag",   "hat",
                                                            "pants", "shirt", "shoose", "tie"};

// The pony's parts: where each goes inside the pony, from the frames' own sizes.
namespace layout {
inline constexpr float kBodyScale = 1.25f;
inline constexpr float kLeftHandX = 30, kLeftHandY = 90;  // its right edge and middle
inline constexpr float kRightHandGap = 20, kRightHandY = 60;
inline constexpr float kDressX = -12, kDressY = 40, kDressScaleX = 1.25f, kDressScaleY = 1.2f;
inline constexpr float kHeadX = -50;
inline constexpr float kHairX = 45, kHairY = 10;  // from the head's corner
inline constexpr float kTailScale = 1.2f, kTailInset = 20, kTailDrop = 1.8f;

constexpr float head_y(float body_height, float head_height)
{
    return -(body_height / 2 + head_height / 4);
}
}  // namespace layout

// The sheet's frames in their stored order.
inline constexpr std::array<std::string_view, 37> kFrames{
    "bags-1",          "bags-2",          "bags-3",       "balloon-1",       "balloon-2",
    "balloon-3",       "braclet-1-front", "braclet-1",    "braclet-2-front", "braclet-2",
    "braclet-3-front", "braclet-3",       "dress-1",      "dress-2",         "dress-3",
    "dress-default",   "earring-1",       "earring-2",    "earring-3",       "hair-1",
    "hair-2",          "hair-3",          "hair-default", "pony-body",       "pony-head",
    "pony-left-hand",  "pony-right-hand", "sunglasses-1", "sunglasses-2",    "sunglasses-3",
    "tail-1",          "tail-2",          "tail-3",       "tail-default",    "tiara-1",
    "tiara-2",         "tiara-3"};

}  // namespace zr::dressup
