#pragma once

#include <array>
#include <string_view>

namespace zr::music {

inline constexpr const char* kMusicSheet = "Assets/Images/Games/Music/pony-music.png";
inline constexpr const char* kMusicBackground = "Assets/Images/Games/Music/MusicBg.png";
inline constexpr const char* kSpotlight = "Assets/Images/Games/Music/spotlight.png";

inline constexpr int kKeyCount = 9;
// The keys' colours by index, 1 first.
inline constexpr std::array<std::string_view, kKeyCount> kKeyColours{
    "73d200", "e5a700", "d800ea", "00a2b8", "da0257", "0070e6", "ba5000", "009e5b", "990110"};

// A layout profile by the screen's shape; only the stage scale has an effect.
struct Profile {
    float stageScale, stageSpace, spaceY, spaceBetween;
};
inline constexpr Profile kMobile{1, 1.5f, 0, 20};
inline constexpr Profile kBetween{0.9f, 1.5f, -80, 0};
inline constexpr Profile kTablet{0.9f, 1, 10, 30};

// Below 1.5 the tablet profile, up to and including 2 the one between, above that the phone's.
constexpr const Profile& profile_for(double aspect_ratio)
{
    if (aspect_ratio < 1.5) return kTablet;
    if (aspect_ratio <= 2) return kBetween;
    return kMobile;
}

// The five levels: how many notes each tune has.
struct Level {
    int notes;
    int time;
};
inline constexpr std::array<Level, 5> kLevels{{{2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}}};
inline constexpr int kLevelCount = static_cast<int>(kLevels.size());

// The tunes the pony plays, by level: little melodies on the nine keys, which rise through one pentatonic
// scale, so each reads as a tune and none holds a key twice. One is drawn for each level.
inline constexpr std::size_t kTunesPerLevel = 4;
using Tune = std::array<int, 6>;  // keys, 0 past the tune's end
inline constexpr std::array<std::array<Tune, kTunesPerLevel>, kLevelCount> kTunes{{
    {{{4, 6}, {8, 6}, {5, 7}, {9, 6}}},
    {{{4, 3, 1}, {6, 8, 9}, {3, 2, 1}, {9, 8, 6}}},
    {{{1, 2, 3, 4}, {9, 8, 7, 6}, {1, 3, 4, 6}, {5, 4, 3, 1}}},
    {{{1, 2, 3, 4, 6}, {6, 5, 4, 3, 1}, {4, 6, 7, 8, 9}, {9, 8, 7, 5, 6}}},
    {{{1, 2, 3, 4, 5, 6}, {9, 8, 7, 6, 5, 4}, {1, 3, 4, 6, 8, 9}, {4, 5, 6, 3, 2, 1}}},
}};

inline constexpr int kNoteSets = 4;  // the instruments the nine notes are played on

}  // namespace zr::music
