#pragma once

#include "Classes/Fx/particles.hpp"

namespace zr::fx {

inline constexpr const char* kEffectsSheet = "Assets/Images/Fx/FX.png";
inline constexpr const char* kStarsSheet = "Assets/Images/Fx/stars-fx.png";

// The small celebrations of the clouds and music stages, over their own copy of the effects sheet: pastel
// bursts from a point and a long stream of rising stars. Each call returns a new group in `parent`.
class CartoonFx : public ParticleSheet {
public:
    explicit CartoonFx(Services& services) : ParticleSheet(services, kEffectsSheet) {}

    Group& emitSmallStarsFromPoint(Node& parent, float x, float y);
    // "red", "yellow", "green" or "blue"; any other name gives palette colours.
    Group& emitSmallStarsFromPointWithColor(Node& parent, float x, float y, const std::string& name);
    // In the colour given (RRGGBB), else a warm crumb brown; they fade out as they fly.
    Group& emitSmallCirclesFromPoint(Node& parent, float x, float y,
                                     std::optional<std::string> colour = std::nullopt);
    Group& emitSmallHeartsFromPoint(Node& parent, float x, float y);
    Group& emitSmallStarsFromPointUpAndDown(Node& parent, float x, float y);
    // 500 stars, one every 200 ms, each rising `rise` from y within the band x .. x + width over 2.5 s.
    Group& starsUpDown(Node& parent, float x, float y, float rise, float width);
};

// The colour of a named star burst, if the name is one of the four.
std::optional<std::string> named_star_colour(const std::string& name);

}  // namespace zr::fx
