#pragma once

#include "Classes/services.hpp"

namespace zr {

// The full-screen picture at the back of most screens: 1124 x 576 units from the group's origin.
class Background : public Group {
public:
    enum class Kind { plain, menu };
    Background(Services& services, Kind kind);
};

inline constexpr float kBackgroundWidth = 1124, kBackgroundHeight = 576;

}  // namespace zr
