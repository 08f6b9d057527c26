#pragma once

#include "Classes/services.hpp"
#include "platform/display/picture.hpp"

#include <array>
#include <optional>
#include <string>

namespace zr::fx {

// One burst of cartoon particles. The record belongs to the caller; emitSmallStars turns a negative
// xMax or yMax into its absolute value in it, so a record handed on carries the positive value.
struct Particles {
    int count = 0;
    Ms time{};                           // each particle's tween
    float xSpawn = 0, ySpawn = 0;        // spawn centre
    float xSpawnVar = 0, ySpawnVar = 0;  // each start coordinate is centre +- this, in whole units
    float xMax = 0, yMax = 0;            // stars: bound of a random offset; confetti: the exact offset
    float rotation = 0;                  // end rotation within +- this, in degrees
    int sizeMin = 1, sizeMax = 1;        // scale is a whole number in this range, over ten
    Ms pDelay{};                         // particle i starts after i times this
    std::string pImage;                  // a frame of the effects sheet, or kRectangle for confetti
    std::optional<std::string> color;    // RRGGBB for every star; else a palette colour each
    std::optional<float> endAlpha;       // stars only; 1 when absent
};

inline constexpr const char* kRectangle = "rect";
inline constexpr const char* kSmallStar = "particle-star-small";
inline constexpr const char* kCircle = "particle-circle";
inline constexpr const char* kHeart = "heart";

// Nine pastel colours, drawn from uniformly.
inline constexpr std::array<const char*, 9> kPastels{"ffb2b9", "ffe0b8", "ffffb7", "b8ffc8", "b9e1ff",
                                                     "d3dffa", "dec2e1", "f4d9e2", "f8e8de"};

// A burst from a point, as the libraries' presets give it: the travel bound on each axis is a whole number
// from the range times the step, drawn once per call.
struct PointBurst {
    int count;
    Ms time;
    Vec2 spread;
    std::array<int, 2> travel_x, travel_y;
    float step;
    int sizeMin, sizeMax;
    Ms delay;
    const char* frame;
};

// The generators of the cartoon effects, bound to one effects sheet. Every call builds its particles at
// once, hidden, in a new group added to `parent`; each particle shows when its delayed tween starts and
// removes itself when it ends. The group stays, emptied, until its owner removes it.
class ParticleSheet {
public:
    ParticleSheet(Services& services, const std::string& sheet);

    // Particles that scatter by a random offset and turn, fading to endAlpha.
    Group& emitSmallStars(Node& parent, Particles& record);
    // Rectangles ("rect") or frames that travel by exactly (xMax, yMax), palette-coloured and opaque.
    Group& emitConfetti(Node& parent, Particles& record);

    // Confetti and circles thrown out from the four edges of a rectangle: 80 of each.
    Group& emitConfettiAround(Node& parent, float left, float right, float top, float bottom);
    // Stars and circles in two layers: spawned at (x, y1) and (x, y2), each +- (dx, y2).
    Group& emitSmallStarsAround(Node& parent, float x, float dx, float y1, float y2);

    const SheetRef& sheet() const { return sheet_; }

protected:
    // The record of a preset burst at (x, y), with its travel drawn.
    Particles at_point(const PointBurst& burst, float x, float y);
    Colour pastel();
    Picture& particle(Node& group, const std::string& frame, int sizeMin, int sizeMax);
    Vec2 spawn(const Particles& record);
    // The delayed tween that shows the particle, moves it and removes it at the end.
    void launch(Node& particle, Props to, const Particles& record, int index);

    Services& services_;
    SheetRef sheet_;
};

}  // namespace zr::fx
