/*
 * Holds the picture paths, the frame names and the number of foods that the feeding game's parts
 * share. Frames are asked for by name when pictures are made, while frame_number turns a name into
 * its place for sequences that count. The order of the list is therefore data: moving, adding or
 * dropping a name shifts the number of every frame after it.
 */
#pragma once

#include <array>
#include <string_view>

namespace zr::feeding {

// The one sheet that the buttons, the plates and the table take their frames from by name.
inline constexpr const char* kFeedingSheet = "Assets/Ziroza/Games/Feeding/Feeding.png";
inline constexpr const char* kFeedingBackground = "Assets/Ziroza/Games/Feeding/Background.png";
// A picture of its own outside the sheet, so it has no entry in kFeedingFrames.
inline constexpr const char* kPointingTip = "Assets/Interface/pointing-tip.png";
// The clock's pie keeps its own brush and round mask, beside the sheet.
inline constexpr const char* kClockBrush = "Assets/Ziroza/Games/Feeding/brush.png";
inline constexpr const char* kClockMask = "Assets/Ziroza/Games/Feeding/mask.jpg";

// The sheet's frames in their stored order: sprite sequences name frames by their place here, from 1.
inline constexpr std::array<std::string_view, 40> kFeedingFrames{"bar-base",
                                                                 "bar-progress",
                                                                 "bar-target",
                                                                 "bf1",
                                                                 "bf2",
                                                                 "bf3",
                                                                 "bf4",
                                                                 "bf5",
                                                                 "bf6",
                                                                 "chef1",
                                                                 "chef2",
                                                                 "chef3",
                                                                 "chef4",
                                                                 "chef5",
                                                                 "clock-arrow",
                                                                 "clock-base",
                                                                 "eye-o",
                                                                 "eye-s",
                                                                 "eye-w",
                                                                 "f1",
                                                                 "f2",
                                                                 "f3",
                                                                 "f4",
                                                                 "f5",
                                                                 "f6",
                                                                 "mouth-a",
                                                                 "mouth-c1",
                                                                 "mouth-c2",
                                                                 "mouth-c3",
                                                                 "mouth-kiss",
                                                                 "mouth-nj",
                                                                 "mouth-smile",
                                                                 "plate",
                                                                 "progress-chef",
                                                                 "progress-star",
                                                                 "table",
                                                                 "topLight",
                                                                 "u-body",
                                                                 "u-head",
                                                                 "unicorn"};

// Searches the list from the start and counts from 1: "bar-base" is 1, "bf1" is 4, "chef1" is 10
// and "unicorn" is 40. Being constexpr, it can also be worked out while compiling, where a
// static_assert could check a name.
constexpr int frame_number(std::string_view name)
{
    for (std::size_t i = 0; i < kFeedingFrames.size(); ++i)
        if (kFeedingFrames[i] == name) return static_cast<int>(i) + 1;
    // No frame has the number 0, so it marks an unknown name; a caller must test for it before
    // using the result as a place.
    return 0;
}

// Has to agree with the frames "f1" to "f6" and "bf1" to "bf6": both the food order and the button
// row build names by counting up to it. The button row also stores its buttons in an array of six,
// so a larger number needs more room there too.
inline constexpr int kFoods = 6;

}  // namespace zr::feeding
