/*
 * Picks the tuning by aspect ratio: 1.33 gets `kTablet`, 1.78 `kBetween`, 2.17 `kMobile`.
 */
#include "Classes/Games/Target/Config.hpp"

namespace zr::target {

const Config& Config::for_aspect(double aspect_ratio)
{
    if (aspect_ratio < 1.5) return kTablet;
    if (aspect_ratio < 2) return kBetween;
    return kMobile;
}

}  // namespace zr::target
