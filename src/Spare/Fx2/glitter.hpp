#pragma once

#include "Classes/services.hpp"

namespace zr::spare {

inline constexpr const char* kGlitterPicture = "common/Images/glitter.png";

// A burst of sixty warm-white flakes that fly out from (x, y) of `parent`, turning and fading as they go.
// The flakes and the timer that lets them out belong to `parent`, so the burst ends with it.
void generateGlitterFoam(Services& services, Group& parent, float x, float y);

}  // namespace zr::spare
