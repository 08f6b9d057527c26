#pragma once

#include "Classes/Fx/cartoon_fx.hpp"

namespace zr::spare {

// The older copy of the stages' cartoon effects, over the same effects sheet. Its bursts from a point,
// round a rectangle and between two heights are the stages' own; it adds two presets the stages never
// needed: the dinosaur's big double-spread star burst and a flat spray of tiny circles. It has no hearts
// and no rising star stream, so it shares the stages' presets privately and names the ones it keeps.
// Each call returns a new group in `parent`.
class CartoonFxCopy : private fx::CartoonFx {
public:
    using fx::CartoonFx::CartoonFx;

    using fx::CartoonFx::emitSmallCirclesFromPoint;
    using fx::CartoonFx::emitSmallStarsFromPoint;
    using fx::CartoonFx::emitSmallStarsFromPointUpAndDown;
    using fx::CartoonFx::emitSmallStarsFromPointWithColor;
    using fx::ParticleSheet::emitConfetti;
    using fx::ParticleSheet::emitConfettiAround;
    using fx::ParticleSheet::emitSmallStars;
    using fx::ParticleSheet::emitSmallStarsAround;
    using fx::ParticleSheet::sheet;

    // Sixty stars over a band 200 wide, thrown twice as far as the up-and-down burst.
    Group& emitBigDinoStars(Node& parent, float x, float y);
    // Ten small circles that all start at once and fly out wide and low, fading; crumb brown unless a
    // colour (RRGGBB) is given.
    Group& emitTinyCirclesFromPoint(Node& parent, float x, float y,
                                    std::optional<std::string> colour = std::nullopt);
};

}  // namespace zr::spare
