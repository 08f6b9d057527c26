/*
 * Names the washing game's art: the sprite sheet, the background folder, the shadow panel and the
 * sheet's frames in order. Sequences count from 1, so Unicorn at index 0 is frame 1 and foam1 at
 * index 14 is frame 15; inserting or moving a name shifts the numbers of the names after it.
 */
#pragma once

#include <array>
#include <string_view>

namespace zr::cleaning {

inline constexpr const char* kCleaningSheet = "Assets/Ziroza/Games/Cleaning/Cleaning.png";
// Ends in a slash so that a file name can be appended directly.
inline constexpr const char* kBackgroundFolder = "Assets/Ziroza/Games/Cleaning/Background/";
inline constexpr const char* kShadowPanel = "Assets/Interface/shadow-panel.png";

// The sheet's frames in their stored order: sprite sequences name frames by their place here, from 1.
inline constexpr std::array<std::string_view, 50> kCleaningFrames{
    "Unicorn",    "bar-base", "bar-blow", "bar-progress", "bar-rain", "bar-sponge", "bar-sun",
    "bar-target", "blow-eff", "blow-p1",  "blow-p2",      "blow-p3",  "blow",       "bubble",
    "foam1",      "foam2",    "foam3",    "foam4",        "foam5",    "foam6",      "foam7",
    "foam8",      "foam9",    "leaf-001", "leaf-002",     "leaf-003", "leaf-004",   "leaf-005",
    "leaf-006",   "leaf-007", "leaf-008", "leaf-009",     "leaf",     "rain-drop1", "rain-drop2",
    "rain",       "sponge",   "stain1",   "stain2",       "stain3",   "stain4",     "stain5",
    "stain6",     "stain7",   "stain8",   "sun-halo",     "sun",      "uacc1",      "uacc2",
    "uacc3"};

}  // namespace zr::cleaning
