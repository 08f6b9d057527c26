/*
 * Names the picture files of the race and fixes the order of its sheet's frames, from which
 * `frame_number` gets a frame's number by its place in the list. An inserted or removed name
 * therefore shifts the numbers of the frames after it. The array's length is written out, so a
 * 31st name needs a larger length to compile.
 */
#pragma once

#include <array>
#include <string_view>

namespace zr::running {

inline constexpr const char* kRunningSheet = "Assets/Ziroza/Games/Running/Running.png";
// The sky, hills and road come from files of their own, though the sheet lists frames with the
// same names; `Stage` fills the road by repeating its picture.
inline constexpr const char* kSkyPicture = "Assets/Ziroza/Games/Running/gradient.png";
inline constexpr const char* kHillsPicture = "Assets/Ziroza/Games/Running/background-pattern.png";
inline constexpr const char* kRoadPicture = "Assets/Ziroza/Games/Running/road-node.png";
inline constexpr const char* kEffectsSheet = "Assets/Ziroza/Games/Fx/FX.png";

// The race sheet's frames in their stored order: sprite sequences name frames by their place here, from 1.
inline constexpr std::array<std::string_view, 30> kRunningFrames{"background-pattern",
                                                                 "btn-down",
                                                                 "btn-up",
                                                                 "end-princess",
                                                                 "finishline",
                                                                 "gradient",
                                                                 "obs-Log",
                                                                 "obs-Stones",
                                                                 "progress-bg",
                                                                 "progress-end",
                                                                 "progress-fg",
                                                                 "progress-unicorn",
                                                                 "road-node",
                                                                 "star-glow",
                                                                 "star",
                                                                 "u-jump1",
                                                                 "u-jump2",
                                                                 "u-jump3",
                                                                 "u-jump4",
                                                                 "u-jump5",
                                                                 "u-jump6",
                                                                 "u-jump7",
                                                                 "u-run1",
                                                                 "u-run2",
                                                                 "u-run3",
                                                                 "u-run4",
                                                                 "u-run5",
                                                                 "u-run6",
                                                                 "u-stand",
                                                                 "u-stars"};

// Compares whole names in order and returns the first match's place: "star" gives 15, although
// "star-glow" stands before it at 14. Being `constexpr`, it can be worked out at compile time when
// the name is a constant.
constexpr int frame_number(std::string_view name)
{
    for (std::size_t i = 0; i < kRunningFrames.size(); ++i)
        if (kRunningFrames[i] == name) return static_cast<int>(i) + 1;
    // Numbers start at 1, so 0 can't be mistaken for a frame and marks an unknown name.
    return 0;
}

}  // namespace zr::running
