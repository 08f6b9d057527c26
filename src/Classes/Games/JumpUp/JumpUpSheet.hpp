#pragma once

#include <string>

namespace zr::jumpup {

inline constexpr const char* kJumpUpSheet = "Assets/Images/Games/JumpUp/JumpUp.png";
// The dusk sky of the clouds game serves this game too.
inline constexpr const char* kJumpUpBackground = "Assets/Images/Games/Clouds/clouds-bg.jpg";
inline constexpr int kPuffKinds = 7;
// One of the seven little cloud puffs, 1 to 7.
inline std::string puff_picture(int n)
{
    return "Assets/Images/UI/puffs/p" + std::to_string(n) + ".png";
}

}  // namespace zr::jumpup
