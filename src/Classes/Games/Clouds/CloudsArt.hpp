/*
 * Compile-time paths handed to the picture loader, plus the hint hand's size. They are inline
 * constexpr, so any number of source files can include them without clashing at link time. Two
 * sheets, the treasure and the characters, hold many named frames that the code picks by name,
 * while the effects sheet is cut by frame number.
 */
#pragma once

// Where the clouds game's pictures and sheets live.
namespace zr::clouds {

// The paths below spell this folder out in full, so changing it here moves none of them.
inline constexpr const char* kFolder = "Assets/Images/Games/Clouds/";
inline constexpr const char* kTreasureSheet = "Assets/Images/Games/Clouds/treasure.png";
inline constexpr const char* kCharactersSheet = "Assets/Images/Games/Clouds/treasure-characters.png";
inline constexpr const char* kEffectsSheet = "Assets/Ziroza/Games/Fx/FX.png";

inline constexpr const char* kBackground = "Assets/Images/Games/Clouds/clouds-bg.jpg";
inline constexpr const char* kPlainStar = "Assets/Images/Games/Clouds/fx-stars.png";
inline constexpr const char* kFallingStar = "Assets/Images/Games/Clouds/fx-falling-stars.png";
inline constexpr const char* kCloudPattern = "Assets/Images/Games/Clouds/cloud-pattern.jpg";
inline constexpr const char* kHand = "Assets/Images/Games/Clouds/hand-gesture-click.png";
inline constexpr const char* kBrush = "Assets/Images/Games/Clouds/Circle.png";
inline constexpr const char* kScratchPuff = "Assets/Images/Games/Clouds/cloudParticle.png";
inline constexpr const char* kBurstPuff = "Assets/Images/Games/Clouds/cloud.png";
inline constexpr const char* kPaper = "Assets/Images/Games/Clouds/paper.png";
inline constexpr const char* kCastle = "Assets/Images/Games/Clouds/castle.png";
inline constexpr const char* kCastleInside = "Assets/Images/Games/Clouds/castle-bg.png";
// The bar's pictures sit in the shared UI folder, outside the game's own.
inline constexpr const char* kBarBase = "Assets/Images/UI/ProgressBar/bar-base.png";
inline constexpr const char* kBarFill = "Assets/Images/UI/ProgressBar/bar-progress.png";

// The hint hand's size before the widgets' scale.
inline constexpr float kHandWidth = 46.5f * 1.2f, kHandHeight = 94 * 1.2f;

}  // namespace zr::clouds
