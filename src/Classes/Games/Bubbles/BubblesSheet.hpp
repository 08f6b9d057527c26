/*
 * Holds the picture paths, frame names and frame counts of the bubbles game as compile-time
 * constants, with no code that runs. The values describe image files, so the two must change
 * together: nothing here checks that a path exists or that a count matches its sheet. Being
 * inline, each constant is a single object however many sources include the header.
 */
#pragma once

#include <array>
#include <string_view>

namespace zr::bubbles {

// Ends in a slash so that a file name can be appended directly. The paths below repeat the folder
// in full and are not built from it, so moving the folder means editing each of them.
inline constexpr const char* kFolder = "Assets/Images/Games/Bubbles/";
// kMainFrames lists this sheet's frames by position, so inserting or removing one shifts the
// number of every later frame: "mblob-1" is number 19 and "mface-1" number 24.
inline constexpr const char* kMainSheet = "Assets/Images/Games/Bubbles/pony-bubbles.png";
inline constexpr const char* kElectricSheet = "Assets/Images/Games/Bubbles/electric/electric.png";
inline constexpr const char* kBlinkSheet = "Assets/Images/Games/Bubbles/shape-blink/shape-blink.png";
inline constexpr const char* kSmokeSheet = "Assets/Images/Games/Bubbles/smoke-explosion/smoke-explosion.png";
inline constexpr const char* kBackground = "Assets/Images/Games/Bubbles/background.png";

// The main sheet's frames in their stored order (frame numbers count from 1 in this order).
inline constexpr std::array<std::string_view, 43> kMainFrames{"bonus-bomb",    "bonus-electricity",
                                                              "bonus-rapidF",  "bonus-slow",
                                                              "bonus-wraper",  "btn-left",
                                                              "btn-right",     "cannon-cog1",
                                                              "cannon-cog2",   "cannon-frame",
                                                              "cannon-reddot", "cannon-small",
                                                              "cannon",        "electricity-emeiter",
                                                              "ground",        "hat",
                                                              "heart-gray",    "heart",
                                                              "mblob-1",       "mblob-2",
                                                              "mblob-3",       "mblob-4",
                                                              "mblob-5",       "mface-1",
                                                              "mface-2",       "mface-3",
                                                              "mface-4",       "mface-5",
                                                              "orb-1",         "orb-2",
                                                              "orb-3",         "orb-4",
                                                              "orb-5",         "orb-6",
                                                              "pipe-input",    "pipe-output",
                                                              "pony-end",      "pony-level-over",
                                                              "pony-pause",    "pony-stand-1",
                                                              "pony-stand-2",  "shilld",
                                                              "treasure-prop"};

// Monster bodies and faces come in fives, and any face sits on any body.
inline constexpr int kMonsterLooks = 5;
// Separate from kMonsterLooks although both are 5, so either can change alone. It is not the
// number of "orb" frames, of which the main sheet lists six, numbers 29 to 34.
inline constexpr int kBallColours = 5;

// These sheets have no list of names here, only a count each, so a loop over their frames has
// nothing but these numbers to stop it.
inline constexpr int kElectricFrames = 6, kBlinkFrames = 5, kSmokeFrames = 6;

}  // namespace zr::bubbles
