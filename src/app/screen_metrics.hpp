#pragma once

#include <string>

namespace zr {

// How the content area sits on a screen. The layout formulas work only for some screen shapes, so they
// are handed the largest part of the screen whose shape works, with bars around it.
struct ScreenMetrics {
    double aspect_ratio;  // long side over short side, rounded down to one decimal
    double size_factor;   // 1.85 at 1.3 exactly, else 0.95
    double content_long;  // the content area's sides from the formulas
    double content_short;
    float content_width;  // what layouts use: the whole used part in content units
    float content_height;
    float scale;                                                  // pixels per content unit
    int viewport_x, viewport_y, viewport_width, viewport_height;  // the used part, in pixels
    std::string aspect;                                           // "wi" above 1.5, else "sq"
    float global_scale = 1.25f;

    static ScreenMetrics for_pixels(int width, int height);
};

}  // namespace zr
