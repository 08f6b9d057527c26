#pragma once

#include "Classes/services.hpp"
#include "platform/display/picture.hpp"

#include <optional>
#include <string>

namespace zr::fx {

// The settings every emitter is made with, in the order the callers give them.
struct EmitterOptions {
    float radiusRange = 60;  // mean distance a star travels
    float thickness = 1;     // side of the square drawn when there is no particle picture
    Ms particleDuration = 800ms;
    float initAlpha = 1;  // starting opacity of a square particle
    float endAlpha = 0.3f;
    std::optional<std::string> particleImage;
    float particleImageWidth = 8, particleImageHeight = 8;
};

// The tint value that asks for a fresh random colour for every particle.
inline constexpr float kRandomTint = -1;

// What the star bursts and the balloon shower share: their settings, a tint and an on/off switch. The
// emitter keeps no list of its particles: each is a node of the group it was emitted into, runs one tween
// of its own and removes itself, so removing that group ends everything an emitter started.
class Emitter {
public:
    Emitter(Services& services, EmitterOptions options);
    virtual ~Emitter() = default;
    Emitter(const Emitter&) = delete;
    Emitter& operator=(const Emitter&) = delete;

    void Activate() { isactive = true; }
    void Deactivate() { isactive = false; }
    // The same as Deactivate: particles in flight go on, and Activate makes the emitter work again.
    void Destroy() { isactive = false; }
    // Components left out become kRandomTint; kRandomTint in r asks for a random tint per particle.
    void setColor(float r = kRandomTint, float g = kRandomTint, float b = kRandomTint);

    EmitterOptions options;
    std::optional<float> colorR, colorG, colorB;  // none until setColor
    bool isactive = true;

protected:
    // The particle the family draws, at (x, y) about its middle: the picture at its size and a random scale
    // of 0.5 to 1.5, or, without a picture, a square of `thickness` at `initAlpha`.
    Node& particle(Node& group, float x, float y);
    // A random colour, or the fixed tint, or nothing when setColor was never called.
    std::optional<Colour> tint();
    Colour random_colour();
    Services& services_;
};

// The offset (cos(angle + 90), sin(angle + 90)) times length, angle in degrees: 0 points straight down the
// screen, 90 to the left.
Vec2 VecFromAngleFixed(float angle, std::optional<float> length = std::nullopt);

// Small stars thrown outward from a point, blended additively; a piece or a pair put right.
class StarBurst : public Emitter {
public:
    using Emitter::Emitter;
    // One star in `group`; nothing while inactive or without an x.
    void emit(Node& group, std::optional<float> x, float y);
};

// The jigsaw's variant: each star starts on the edge of the rectangle of half sizes w and h around the
// point, so that a placed piece lights up along its outline. A picture is required; its stars always take
// a random colour and fade to 0.3.
class EdgeStarBurst : public Emitter {
public:
    using Emitter::Emitter;
    void emit(Node& group, std::optional<float> x, float y, float w, float h);
};

// The burst of small star pictures that a placed piece or a found pair gives, in every picture activity.
inline const EmitterOptions kStarPictureBurst{.radiusRange = 60,
                                              .thickness = 1,
                                              .particleDuration = 800ms,
                                              .initAlpha = 1,
                                              .endAlpha = 0.3f,
                                              .particleImage = "common/Images/star.png",
                                              .particleImageWidth = 8,
                                              .particleImageHeight = 8};

// The five-second shower of theme balloons that closes the puzzle, memory and shadow activities.
inline const EmitterOptions kBalloonPictureShower{.radiusRange = 100,
                                                  .thickness = 1,
                                                  .particleDuration = 5000ms,
                                                  .initAlpha = 1,
                                                  .endAlpha = 1,
                                                  .particleImage = std::nullopt,
                                                  .particleImageWidth = 85,
                                                  .particleImageHeight = 113};

}  // namespace zr::fx
