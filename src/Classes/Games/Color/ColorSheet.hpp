#pragma once

#include <array>
#include <string>

namespace zr::color {

inline constexpr const char* kColorSheet = "Assets/Images/Games/Color/Color.png";
inline constexpr const char* kColorBackground = "Assets/Images/Games/Color/Background.png";
inline constexpr const char* kHintHand = "Assets/Images/hand.png";
inline constexpr float kHandWidth = 61, kHandHeight = 182.5f;

// The two colours a cell shows: "r" is the pony's first picture, "b" its second, drawn over the first.
enum class CellColour { r, b };

// A pony of the sheet and the splash tints of its colour set.
struct PonyLook {
    const char* name;
    const char* tint_to_b;
    const char* tint_to_r;
};
inline constexpr std::array<PonyLook, 3> kPonies{{
    {"pony1", "0073cc", "ff5175"},
    {"pony2", "0073cc", "ff5175"},
    {"pony3", "9e6cdf", "d0784a"},
}};
inline constexpr int kSplashKinds = 6;  // "splash1" to "splash6"; the sheet's "splash7" is spare

inline std::string frame_of(const PonyLook& pony, CellColour colour)
{
    return std::string(pony.name) + (colour == CellColour::r ? "-c1" : "-c2");
}

}  // namespace zr::color
