#pragma once

#include <string_view>

namespace zr::target {

// The tuning of one screen shape. Square screens take `tablet`, wide ones `between`, the widest `mobile`.
struct Config {
    std::string_view name;
    float mainScale;          // the pool, platform and pony pictures
    float poolDown;           // kept with the profile; nothing reads it
    float goDown;             // how far a ball falls after its highest point
    float addTargetY;         // the target stands this much higher
    float addPoolY;           // the splash's offset within the pool
    float slingReleaseScale;  // the ball's height times this is added to the aim
    float winDistance;        // kept with the profile; the bonus is measured on the sensor instead

    // Below 1.5 `tablet`, from 1.5 up to 2 `between`, from 2 on `mobile`.
    static const Config& for_aspect(double aspect_ratio);
};

inline constexpr Config kMobile{"mobile", 1, 0.75f, 500, 45, 5, 1.25f, 550};
inline constexpr Config kBetween{"between", 0.85f, 0.6f, 250, 0, 20, 1, 500};
inline constexpr Config kTablet{"tablet", 0.75f, 0.5f, 200, -50, 20, 0.5f, 480};

}  // namespace zr::target
