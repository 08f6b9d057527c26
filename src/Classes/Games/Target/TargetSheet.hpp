/*
 * Names the art and sound locations of the target game and holds the picture sizes its layout
 * needs. The pieces look frames up by name, so those strings must match the sheet.
 */
#pragma once

#include "Classes/services.hpp"
#include "platform/display/sprite.hpp"

#include <array>
#include <string_view>

namespace zr::target {

inline constexpr const char* kSheet = "Assets/Images/Games/Target/target-pool.png";
inline constexpr const char* kSplashSheet = "Assets/Images/Games/Target/splash-fx.png";
// A whole picture of its own, loaded by path and not as a frame of kSheet.
inline constexpr const char* kPonyInPool = "Assets/Images/Games/Target/ponyinpool.png";
inline constexpr const char* kBgTop = "Assets/Images/Games/Target/bg-top.jpg";
inline constexpr const char* kBgBottom = "Assets/Images/Games/Target/bg-bottom.png";
// Ends in a slash, so a file name can be appended directly.
inline constexpr const char* kSoundFolder = "Assets/Images/Games/Target/Sounds/";

// The sheet's frames in their stored order.
inline constexpr std::array<std::string_view, 19> kFrames{"ball",
                                                          "platform-back",
                                                          "platform-bottom",
                                                          "platform-open",
                                                          "pony-1",
                                                          "pony-2",
                                                          "pony-3",
                                                          "pony-4",
                                                          "pony-5",
                                                          "pony-6",
                                                          "pony-7",
                                                          "pony-8",
                                                          "pony-shadow",
                                                          "pool",
                                                          "slingshot-holder",
                                                          "slingshot-placer",
                                                          "slingshot-string-left",
                                                          "slingshot-string-right",
                                                          "target"};
// Pool plays frames 1 to 12 of kSplashSheet in one 750 ms run, 62.5 ms each; a changed count
// alters the pace and must fit the sheet.
inline constexpr int kSplashFrames = 12;
// Pool also uses the height to set the splash down from the water's top edge, so changing it moves
// the splash.
inline constexpr int kSplashWidth = 118, kSplashHeight = 30;

// The background pictures' sizes in content units. The game shows the sky 542.5 wide, as tall as it reaches
// down to the meadow; the meadow is stretched across the screen.
inline constexpr float kBgWidth = 540, kBgTopHeight = 542.5f, kBgBottomHeight = 419.5f;
// Equal to kBgTopHeight, which makes the shown sky square, and 2.5 wider than kBgWidth.
inline constexpr float kBgTopWidth = 542.5f;

}  // namespace zr::target
