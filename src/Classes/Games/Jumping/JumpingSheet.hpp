#pragma once

#include <array>
#include <string_view>

namespace zr::jumping {

inline constexpr const char* kJumpingSheet = "Assets/Ziroza/Games/Jumping/Jumping.png";
inline constexpr const char* kSkyPicture = "Assets/Ziroza/Games/Jumping/background.png";
inline constexpr const char* kStarsNear = "Assets/Ziroza/Games/Jumping/stars-pattern.png";
inline constexpr const char* kStarsFar = "Assets/Ziroza/Games/Jumping/stars-pattern1.png";

// The sheet's frames in their stored order: sprite sequences name frames by their place here, from 1.
inline constexpr std::array<std::string_view, 18> kJumpingFrames{
    "baloons",    "bar-base",  "bar-progress", "bar-target", "bar-unicorn", "end-unicorn",
    "life-empty", "life-full", "one_jump",     "p-baloon1",  "p-baloon2",   "p-baloon3",
    "p-cloud1",   "p-cloud2",  "p-rainbow",    "two_jumps",  "unicorn1",    "unicorn2"};

constexpr int frame_number(std::string_view name)
{
    for (std::size_t i = 0; i < kJumpingFrames.size(); ++i)
        if (kJumpingFrames[i] == name) return static_cast<int>(i) + 1;
    return 0;
}

// The row's numbers, shared by the game, its pieces and whoever plays it.
inline constexpr float kStep = 95;          // the platform pitch
inline constexpr float kPlatformTop = -60;  // the platforms' top edge in the row
inline constexpr float kFirstPlatformX = -15;
inline constexpr int kGroups = 29;
inline constexpr int kFinishPlatforms = 3;
inline constexpr int kLives = 3;

}  // namespace zr::jumping
