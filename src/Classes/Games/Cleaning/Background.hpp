#pragma once

#include "Classes/services.hpp"

namespace zr::cleaning {

// The meadow behind the pony: the sky stretched over the screen, the hills scaled to its width, flowers
// along the bottom and bushes in both corners.
class Background : public Group {
public:
    explicit Background(Services& services);
};

}  // namespace zr::cleaning
