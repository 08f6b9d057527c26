#pragma once

#include <string>

namespace zr::kit::review {

// The three model sheets laid out from the kit: the side view (1800 x 1200), a whole screen (1600 x 900)
// and the other views with the supporting cast and props (1800 x 1400). Each is a whole SVG document.
std::string pony_sheet();
std::string scene_sheet();
std::string cast_sheet();

}  // namespace zr::kit::review
