#pragma once

#include "Classes/Fx/particles.hpp"

#include <optional>
#include <string>

namespace zr::games {

inline constexpr const char* kGamesEffectsSheet = "Assets/Ziroza/Games/Fx/FX.png";
inline constexpr const char* kFireworksPop = "fireworks-pop";

// The mini-games' cartoon effects, over the games' copy of the effects sheet: star, circle and heart
// bursts where something lands, and the confetti of the completion dialog. Each call returns a new group
// in `parent`; the caller may move it where the effect belongs.
class CartoonFx : public fx::ParticleSheet {
public:
    explicit CartoonFx(Services& services) : ParticleSheet(services, kGamesEffectsSheet) {}

    // In the colour given (RRGGBB), else pastel colours.
    Group& emitSmallStarsFromPoint(Node& parent, float x, float y,
                                   std::optional<std::string> colour = std::nullopt);
    // "red", "yellow", "green" or "blue"; any other name gives palette colours.
    Group& emitSmallStarsFromPointWithColor(Node& parent, float x, float y, const std::string& name);
    // Twenty of one frame and one colour, with a firework's pop.
    Group& emitSmallCirclesFromPoint(Node& parent, float x, float y);
    // Ten hearts about (20, 20) of the returned group, whatever the point: the caller places the group.
    Group& emitHearts(Node& parent, float x, float y);
};

// How one game's closing bursts differ from the plain ones.
struct ClosingBurstOptions {
    Ms lead = Ms{0};  // added to every burst's time (some games let each burst run a 1 ms step)
    std::string tag;  // so that the game can pause, resume and cancel them with its other closing tweens
};

// The closing celebration of a won game: ten circle bursts over the screen in a shuffled order, one every
// 200 ms, each a wait owned by `owner`, so they end with it.
void closing_bursts(Services& services, Node& owner, const ClosingBurstOptions& options = {});

}  // namespace zr::games
