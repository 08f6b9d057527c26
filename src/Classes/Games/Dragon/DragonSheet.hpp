#pragma once

#include "Classes/services.hpp"
#include "platform/display/sprite.hpp"

#include <array>
#include <string_view>

namespace zr::dragon {

inline constexpr const char* kPonySheet = "Assets/Images/Games/Dragon/pony-koopa.png";
inline constexpr const char* kDragonSheet = "Assets/Images/Games/Dragon/pony-dragon.png";
inline constexpr const char* kFireSheet = "Assets/Images/Games/Dragon/fierball.png";
inline constexpr const char* kSmokeSheet = "Assets/Images/Games/Dragon/smoke.png";
inline constexpr const char* kStarsSheet = "Assets/Images/Fx/stars-fx.png";
inline constexpr const char* kSkyPattern = "Assets/Images/Games/Dragon/skye-pattern.png";
inline constexpr const char* kSoundFolder = "Assets/Images/Games/Dragon/Sounds/";

// The sheets' frames in their stored order: sequences name frames by their place here, from 1.
inline constexpr std::array<std::string_view, 14> kPonyFrames{
    "bg-falling-star", "bg-moon",   "bg-star",         "mountain-1",        "mountain-2",
    "mountain-3",      "pilar",     "pony-bring-back", "pony-burned-smoke", "pony-burned",
    "pony-default",    "pony-jump", "pony-win",        "side-particle-fx"};
inline constexpr std::array<std::string_view, 8> kDragonFrames{
    "body", "face-bllow", "face-sad", "face-standard", "face-surprised", "tail", "wing-l", "wing-r"};
inline constexpr int kFireFrames = 4;
inline constexpr int kSmokeFrames = 27;

template <std::size_t N>
constexpr int frame_number(const std::array<std::string_view, N>& frames, std::string_view name)
{
    for (std::size_t i = 0; i < N; ++i)
        if (frames[i] == name) return static_cast<int>(i) + 1;
    return 0;
}

// A sprite starts its clock when it first joins a tree on the stage; the actors are built before the game
// joins the scene's view, so their sprites join the stage first and then move into place.
inline Sprite& add_sprite(Services& services, Node& parent, const char* sheet,
                          std::vector<Sequence> sequences)
{
    auto& sprite = services.engine.stage.add<Sprite>(services.pictures.sheet(sheet), std::move(sequences));
    sprite.move_to(parent);
    return sprite;
}

// Column c (1 to 5, left to right) of a row as wide as the screen.
inline float column_x(float W, int column)
{
    return W / 5 * static_cast<float>(column) - W / 10;
}

inline constexpr int kColumns = 5;

}  // namespace zr::dragon
