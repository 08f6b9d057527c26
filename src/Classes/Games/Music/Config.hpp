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

inline constexpr int kNoteSets = 4;  // the instruments the nine notes are played on

}  // namespace zr::music
