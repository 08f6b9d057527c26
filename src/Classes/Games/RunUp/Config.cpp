/*
 * Picks one of three fixed tunings by aspect ratio; all share the road times and segment total and
 * differ in how things fall and drift.
 */
#include "Classes/Games/RunUp/Config.hpp"

#include <string_view>

namespace zr::runup {
namespace {

constexpr Config::Road kRoad{500ms, 400ms, 350ms, 300ms, 300ms};
constexpr Config kMobile{kRoad, {50, 0.2f, 6000ms, 3000ms}, {12, 1.5f, 400ms}, 150};
constexpr Config kBetween{kRoad, {75, 0.25f, 5500ms, 3000ms}, {10, 1.5f, 400ms}, 150};
constexpr Config kTablet{kRoad, {120, 0.5f, 3000ms, 1500ms}, {12, 1.5f, 400ms}, 150};

}  // namespace

const char* Config::profile(double aspect_ratio)
{
    if (aspect_ratio < 1.5) return "tablet";
    return aspect_ratio <= 2 ? "between" : "mobile";
}

const Config& Config::of(double aspect_ratio)
{
    // Held as a string_view so that == compares the letters, not the pointers.
    const std::string_view name = profile(aspect_ratio);
    return name == "tablet" ? kTablet : name == "between" ? kBetween : kMobile;
}

}  // namespace zr::runup
